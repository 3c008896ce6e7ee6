// First words that look meant as keywords.
#include "wgstool/lint/lintwords.h"

#include <algorithm>

#include "driver/valuereader.h"
#include "parse/keywords.h"
#include "parse/parse.h"
#include "wgstool/common/editdistance.h"

namespace wgstool {

namespace {

// Judges whether the first token of a line was meant as a keyword. lookslikekeyword checks the
// token's shape and hands its letters to resembledkeyword, which searches parse::dict for the
// nearest name. The word in its result is a view into the caller's token, so that text must
// outlive the result.
char upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }
bool isletter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

bool allletters(std::string_view word) {
  return !word.empty() && std::all_of(word.begin(), word.end(), isletter);
}

bool alluppercase(std::string_view word) {
  return std::none_of(word.begin(), word.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}

bool equalnocase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                            [](char x, char y) { return upper(x) == upper(y); });
}

bool startswithnocase(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() && equalnocase(text.substr(0, prefix.size()), prefix);
}

// A slot without a blank is taken whole, since substr clamps the npos that find returns.
std::string_view slotname(std::string_view slot) { return slot.substr(0, slot.find(' ')); }

}  // namespace

std::string_view resembledkeyword(std::string_view word) {
  std::string_view best;
  std::size_t bestdistance = 3;
  for (const std::string_view slot : parse::dict) {
    const std::string_view keyword = slotname(slot);
    // An empty name is a prefix of every word, so without this skip it would pass as a lengthened
    // keyword at distance 2.
    if (keyword.empty()) continue;
    std::size_t distance = editdistance(word, keyword);
    std::size_t reach = keyword.size() <= 4 ? 1 : 2;
    // A word that begins with a keyword is a lengthened keyword, within reach however long, but
    // no nearer than two edits: SECTONS is SECTION misspelt sooner than SECT lengthened.
    if (word.size() > keyword.size() && startswithnocase(word, keyword)) {
      // min keeps a distance of 1 for a word just one letter longer; the raised reach lets
      // keywords of four letters or fewer match at 2.
      distance = std::min<std::size_t>(distance, 2);
      reach = 2;
    }
    if (distance <= reach && distance < bestdistance) {
      best = keyword;
      bestdistance = distance;
    }
  }
  return best;
}

int keywordof(std::string_view word) { return parse::testkeyword(word, parse::dict); }

std::string_view keywordname(int keyword) {
  // Numbers start at 1 and the table at 0, so a 0 from keywordof must not come here: it would wrap
  // to a huge index.
  return slotname(parse::dict[static_cast<std::size_t>(keyword - 1)]);
}

bool readsnumber(std::string_view text) {
  float value = 0;
  return !text.empty() && text[0] != ',' && text[0] != '/' &&
         gridloft::readreal(text, value) == gridloft::readok;
}

missedkeyword lookslikekeyword(std::string_view token, bool alone, bool followedbynumber) {
  const bool statementshaped = alone || followedbynumber;
  // Only a blank separates a keyword from its number; these characters glue them into one token.
  const std::size_t glue = token.find_first_of("=:\t,;");
  if (glue != std::string_view::npos && glue > 0) {
    const std::string_view word = token.substr(0, glue);
    const bool valueafter = glue + 1 < token.size();
    // ROOTTE=3 has glue at 6 of 8 characters, so a value follows; "Note:" before prose has none
    // and stays quiet.
    if (!allletters(word) || !(valueafter || statementshaped)) return {};
    const std::string_view keyword = resembledkeyword(word);
    if (keyword.empty()) return {};
    return {missedkeyword::glued, word, keyword};
  }
  if (!allletters(token)) return {};
  if (alluppercase(token) || statementshaped) {
    const std::string_view keyword = resembledkeyword(token);
    if (!keyword.empty()) return {missedkeyword::resembles, token, keyword};
  }
  // Reached when no keyword is near, so the result carries an empty one.
  if (followedbynumber) return {missedkeyword::numbered, token, {}};
  return {};
}

}  // namespace wgstool
