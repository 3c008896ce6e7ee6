// Splitting a script line into blank-separated tokens, and numbering a token by the keyword
// table. Only the blank separates tokens; there is no notion of comments, quotes or values here.
// Positions count from 1 and are inclusive at both ends.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

namespace parse {

// Upper-cases the letters a to z in place; every other character stays as it is.
void upcase(std::span<char> text);

// Finds up to as many tokens as the shorter of first and last has room for. count receives the
// number found; first[k-1] and last[k-1] the bounds of token k. Entries beyond count are left
// as they were, and the scan stops at the end of the token that fills the room.
void parseline(std::string_view line, std::size_t& count, std::span<std::size_t> first,
               std::span<std::size_t> last);

// The number of the slot of table that token names, compared on the width of the table's slots
// without regard to case, the first equal slot winning; 0 when none is equal.
int testkeyword(std::string_view token, std::span<const std::string_view> table);

// Fills the fixed-length text token with the first token of line, cut or padded with blanks.
void gettoken(std::string_view line, std::span<char> token);

// length: the length of line without trailing blanks; start: the first position of token 1, or 0;
// finish: the last position of token 1 when the line has a second token, else 0.
void scanstring(std::string_view line, std::size_t& start, std::size_t& length,
                std::size_t& finish);

}  // namespace parse
