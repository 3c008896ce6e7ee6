// The first words of script lines that gridloft takes for comments but that look meant as
// keywords: misspelt (ROOTLEE), lengthened past the 8 characters that count (BASENETWORK), glued
// to their number (ROOTTE=3) or simply followed by a number. Prose and punctuation stay quiet.
#pragma once

#include <cstddef>
#include <string_view>

namespace wgstool {

// The keyword that word equals, begins with, or lies within reach of: two edits, one for a
// keyword of four letters or fewer; empty when none does. The nearest wins, the earlier in the
// keyword table among equals.
std::string_view resembledkeyword(std::string_view word);

// The keyword number of a word, 0 for none, compared as gridloft compares (its first 8
// characters, in any case).
int keywordof(std::string_view word);
// The name of keyword number keyword, from 1.
std::string_view keywordname(int keyword);
// A value text whose first number reads: not a comma or slash that keeps the old value.
bool readsnumber(std::string_view text);

struct missedkeyword {
  enum kind { none, resembles, glued, numbered } why = none;
  std::string_view word;     // the part of the token that looks like a keyword
  std::string_view keyword;  // the keyword it resembles, or empty (numbered only)
};

// Judges the first token of a line that matched no keyword. followedbynumber: the line's second
// token reads as a number; alone: the line has no second token. A word in lower or mixed case is
// judged only on a line shaped like a statement (alone or followed by a number), so that prose
// such as "Tip chord is short" gives nothing.
missedkeyword lookslikekeyword(std::string_view token, bool alone, bool followedbynumber);

}  // namespace wgstool
