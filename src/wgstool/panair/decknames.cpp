// Making names short and unique for the deck.
#include "wgstool/panair/decknames.h"

#include <array>
#include <optional>
#include <set>
#include <string_view>
#include <utility>

#include "wgs/gridloftnames.h"
#include "wgstool/panair/deckwriter.h"

namespace wgstool::panair {

namespace {

// What gridloft's suffixes of a component's networks (wgs/gridloftnames.h) become in a short
// name; a nose join closed keeps its suffix, cut as the rest of the name is.
constexpr std::array<std::pair<wgs::namepart, std::string_view>, 5> shortsuffixes{{
    {wgs::namepart::upper, "-U"},
    {wgs::namepart::lower, "-L"},
    {wgs::namepart::rootcap, "-TL"},
    {wgs::namepart::tipcap, "-TR"},
    {wgs::namepart::base, "-B"},
}};

// The suffixes of the networks the deck adds, and their short forms.
constexpr std::array<std::pair<std::string_view, std::string_view>, 2> decksuffixes{{
    {"-WAKE", "-W"},
    {"-CARRY", "-C"},
}};

// Whether the panel code could read the text as a number: a sign, digits with a point among
// them, and an exponent of E or D or of a sign alone ("101", "3.", "-.5", "1.0E+00", "4.6D-01",
// "1.0+00").
bool readsasnumber(std::string_view text) {
  std::size_t i = 0;
  const auto digits = [&] {
    const std::size_t from = i;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i;
    return i - from;
  };
  const auto sign = [&] {
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  };
  sign();
  std::size_t mantissa = digits();
  if (i < text.size() && text[i] == '.') {
    ++i;
    mantissa += digits();
  }
  if (mantissa == 0) return false;
  if (i == text.size()) return true;
  const char c = text[i];
  if (c == 'E' || c == 'e' || c == 'D' || c == 'd') {
    ++i;
    sign();
  } else if (c == '+' || c == '-') {
    ++i;
  } else {
    return false;
  }
  return digits() > 0 && i == text.size();
}

// Blanks inside a name become underscores; blanks around it go.
std::string withoutblanks(std::string_view name) {
  const std::size_t first = name.find_first_not_of(" \t");
  if (first == std::string_view::npos) return "";
  const std::size_t last = name.find_last_not_of(" \t");
  std::string text(name.substr(first, last - first + 1));
  for (char& c : text) {
    if (c == ' ' || c == '\t') c = '_';
  }
  return text;
}

bool fitsasitis(const std::string& name) {
  return !name.empty() && name.size() <= namelength && !readsasnumber(name);
}

// A letter before a text that would read as a number. (Built by appending: g++ 12 warns
// falsely about the overlap of "N" + text.)
std::string numberfree(const std::string& text) {
  std::string result = "N";
  result += text;
  return result;
}

// The number of a piece at the end of `name`, as gridloft's names number a surface's pieces (2
// to 99, no leading zero): its digits, or none.
std::string_view piecenumber(std::string_view name) {
  const std::size_t last = name.find_last_not_of("0123456789");
  if (last == std::string_view::npos) return {};  // digits alone: a number, no piece's
  const std::string_view number = name.substr(last + 1);
  if (number.empty() || number.size() > 2 || number[0] == '0' || number == "1") return {};
  return number;
}

// The stem and the short suffix of a name: "WING-UPPER" is "WING" and "-U"; a piece keeps its
// number after the short suffix, "WING-UPPER2" is "WING" and "-U2", "WING-WAKE2" "-W2".
std::pair<std::string, std::string> stemandsuffix(const std::string& name) {
  if (std::optional<wgs::suffixedname> read = wgs::suffixof(name)) {
    for (const auto& [part, brief] : shortsuffixes) {
      if (part != read->part) continue;
      std::string suffix(brief);
      if (read->piece > 0) suffix += std::to_string(read->piece + 1);
      return {std::move(read->stem), suffix};
    }
  }
  const std::string_view number = piecenumber(name);
  const std::string_view unnumbered = std::string_view(name).substr(0, name.size() - number.size());
  for (const auto& [suffix, brief] : decksuffixes) {
    if (unnumbered.size() > suffix.size() && unnumbered.ends_with(suffix)) {
      return {std::string(unnumbered.substr(0, unnumbered.size() - suffix.size())),
              std::string(brief) + std::string(number)};
    }
  }
  return {name, ""};
}

// The first short form of `name` that is not taken: the stem cut to fit, then with 2, 3 ...
// in place of its last characters.
std::string shortform(const std::string& name, const std::set<std::string>& taken) {
  auto [stem, suffix] = stemandsuffix(name);
  if (stem.empty() || readsasnumber(stem)) stem = numberfree(stem);
  for (std::size_t number = 1;; ++number) {
    const std::string mark = number == 1 ? "" : std::to_string(number);
    const std::size_t room = namelength - suffix.size() - mark.size();
    std::string candidate = stem.substr(0, room) + mark + suffix;
    if (readsasnumber(candidate)) candidate = numberfree(candidate.substr(0, namelength - 1));
    if (!taken.contains(candidate)) return candidate;
  }
}

}  // namespace

std::vector<std::string> decknames(const std::vector<std::string>& names) {
  std::vector<std::string> result(names.size());
  std::set<std::string> taken;
  // Names that fit keep their text, the first of a repeated one only.
  std::vector<bool> kept(names.size(), false);
  for (std::size_t i = 0; i < names.size(); ++i) {
    const std::string name = withoutblanks(names[i]);
    if (fitsasitis(name) && taken.insert(name).second) {
      result[i] = name;
      kept[i] = true;
    }
  }
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (kept[i]) continue;
    std::string name = withoutblanks(names[i]);
    if (name.empty()) name = "NET" + std::to_string(i + 1);
    result[i] = shortform(name, taken);
    taken.insert(result[i]);
  }
  return result;
}

}  // namespace wgstool::panair
