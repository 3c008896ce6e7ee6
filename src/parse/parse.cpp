// Tokens and keywords of script lines.
#include "parse/parse.h"

#include <algorithm>
#include <array>

namespace parse {

namespace {

// Cuts a line into blank-separated tokens and looks tokens up in a table. parseline does the
// scanning on the length that significantlength leaves; gettoken and scanstring call it with room
// for one and two tokens and turn its bounds into text or positions. testkeyword works on a token
// already cut out and uses upcase to ignore case. Nothing is kept between calls.
std::size_t significantlength(std::string_view line) {
  const std::size_t end = line.find_last_not_of(' ');
  return end == std::string_view::npos ? 0 : end + 1;
}

}  // namespace

void upcase(std::span<char> text) {
  for (char& c : text) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - ('a' - 'A'));
  }
}

void parseline(std::string_view line, std::size_t& count, std::span<std::size_t> first,
               std::span<std::size_t> last) {
  const std::size_t capacity = std::min(first.size(), last.size());
  count = 0;
  if (capacity == 0) return;
  const std::size_t n = significantlength(line);
  bool intoken = false;
  // i is the position counted from 1, hence line[i - 1]. "  AB C" gives token 1 the bounds 3 and
  // 4, and token 2 the bounds 6 and 6.
  for (std::size_t i = 1; i <= n; ++i) {
    if (line[i - 1] == ' ') {
      if (intoken) {
        last[count - 1] = i - 1;
        if (count == capacity) return;
        intoken = false;
      }
    } else if (!intoken) {
      if (count == capacity) return;
      ++count;
      first[count - 1] = i;
      intoken = true;
    }
  }
  // Trailing blanks are cut off, so no blank follows the last token to close it in the loop.
  if (intoken) last[count - 1] = n;
}

int testkeyword(std::string_view token, std::span<const std::string_view> table) {
  if (table.empty()) return 0;
  const std::size_t width = table.front().size();
  // Cut first, then padded: "wing" becomes "WING    " and finds slot 2 of dict, while "righttips"
  // loses its ninth letter and finds slot 29.
  std::string key(token.substr(0, width));
  key.resize(width, ' ');
  upcase(key);
  for (std::size_t slot = 0; slot < table.size(); ++slot) {
    if (table[slot] == key) return static_cast<int>(slot + 1);
  }
  return 0;
}

void gettoken(std::string_view line, std::span<char> token) {
  std::array<std::size_t, 1> first{};
  std::array<std::size_t, 1> last{};
  std::size_t count = 0;
  parseline(line, count, first, last);
  // Blanked before the early return, so a line without tokens leaves no old text behind.
  std::fill(token.begin(), token.end(), ' ');
  if (count == 0) return;
  const std::string_view found = line.substr(first[0] - 1, last[0] - first[0] + 1);
  std::copy_n(found.begin(), std::min(found.size(), token.size()), token.begin());
}

void scanstring(std::string_view line, std::size_t& start, std::size_t& length,
                std::size_t& finish) {
  std::array<std::size_t, 2> first{};
  std::array<std::size_t, 2> last{};
  std::size_t count = 0;
  length = significantlength(line);
  parseline(line, count, first, last);
  start = count >= 1 ? first[0] : 0;
  // Room for two tokens is what tells the cases apart: "AB CD" gives finish 2, "AB" alone gives 0.
  finish = count == 2 ? last[0] : 0;
}

}  // namespace parse
