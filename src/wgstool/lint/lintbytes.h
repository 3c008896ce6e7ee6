// First words that would be keywords but for a byte gridloft cannot see past: a UTF-8
// byte-order mark in front (an editor's addition to the first line), a control byte such as NUL,
// or a letter outside ASCII (RÖWS). gridloft compares bytes, so each makes its line a comment.
// Also how such bytes are shown in a message, so that none is printed raw.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "wgstool/common/visibletext.h"

namespace wgstool {

struct spoiltword {
  enum kind { none, byteordermark, control, nonascii } why = none;
  std::string_view odd;      // the offending byte or UTF-8 sequence (the mark for byteordermark)
  std::string_view keyword;  // the keyword meant
  bool exact = false;        // without the odd bytes the word is that keyword itself
};

// Judges the first token of a line that matched no keyword. statementshaped: the line has no
// second token, or its second token reads as a number; a word in lower or mixed case is judged
// only then, so that prose stays quiet.
spoiltword findspoiltword(std::string_view token, bool statementshaped);


}  // namespace wgstool
