// Words spoilt by a byte, and showing bytes in messages.
#include "wgstool/lint/lintbytes.h"

#include <algorithm>
#include <string>

#include "wgstool/common/utf8.h"
#include "wgstool/lint/lintwords.h"

namespace wgstool {

namespace {

constexpr std::string_view byteordermark = "\xEF\xBB\xBF";

// The tab is left out because it is ordinary blank space in a script; DEL (0x7F) lies outside the
// low range and needs its own test.
bool iscontrol(unsigned char c) { return (c < 0x20 && c != '\t') || c == 0x7F; }
bool isletter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

}  // namespace


// Builds a cleaned copy of the token, then looks that copy up first as an exact keyword and then
// as a near miss. odd is a view into token, so the token's storage must outlive the result.
spoiltword findspoiltword(std::string_view token, bool statementshaped) {
  spoiltword found;
  std::string word;  // the token as meant: odd bytes left out, a foreign letter as one '?'
  if (token.starts_with(byteordermark)) {
    found.why = spoiltword::byteordermark;
    found.odd = token.substr(0, byteordermark.size());
    word = token.substr(byteordermark.size());
  } else {
    // Only the first odd byte is recorded as the reason, but later ones are still dropped or
    // replaced, so the cleaned word is complete.
    for (std::size_t i = 0; i < token.size();) {
      const auto c = static_cast<unsigned char>(token[i]);
      if (iscontrol(c)) {
        if (found.why == spoiltword::none) {
          found = {spoiltword::control, token.substr(i, 1), {}, false};
        }
        ++i;
      } else if (c >= 0x80) {
        // The minimum of 1 keeps the loop moving when utf8length finds no valid sequence at i; the
        // single byte is then taken as the odd one.
        const std::size_t length = std::max<std::size_t>(1, utf8length(token, i));
        if (found.why == spoiltword::none) {
          found = {spoiltword::nonascii, token.substr(i, length), {}, false};
        }
        word += '?';
        i += length;
      } else {
        word += static_cast<char>(c);
        ++i;
      }
    }
  }
  if (found.why == spoiltword::none) return {};
  // A digit or punctuation mark disqualifies the word, and so does having no letter at all, as
  // when only '?' or nothing is left.
  const bool wordlike = std::any_of(word.begin(), word.end(), isletter) &&
                        std::all_of(word.begin(), word.end(),
                                    [](char c) { return isletter(c) || c == '?'; });
  // '?' does not count as lower case, so RÖWS, cleaned to R?WS, is judged even when the line is
  // not shaped like a statement.
  const bool uppercase = std::none_of(word.begin(), word.end(), [](char c) { return c >= 'a' && c <= 'z'; });
  if (!wordlike || !(uppercase || statementshaped)) return {};
  if (const int keyword = word.empty() ? 0 : keywordof(word); keyword != 0) {
    found.keyword = keywordname(keyword);
    found.exact = true;
    return found;
  }
  found.keyword = resembledkeyword(word);
  if (found.keyword.empty()) return {};
  return found;
}

}  // namespace wgstool
