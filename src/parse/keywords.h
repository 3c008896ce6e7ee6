// The script's keyword table: 70 slots of 8 characters. A keyword's number is its slot number;
// empty slots hold eight blanks and only keep their numbers from being used.
#pragma once

#include <array>
#include <string_view>

namespace parse {

// Holds the fixed keyword list that testkeyword can search, with a compile-time check that its
// slots have one width. The position of an entry is its number, so a new keyword belongs in a
// blank slot; inserting or removing an entry would renumber those after it.
inline constexpr std::size_t keywordwidth = 8;

inline constexpr std::array<std::string_view, 70> dict = {
    "BODY    ", "WING    ", "NAME    ", "ASYM    ", "SHIFT   ",  //  1- 5
    "RTABLE  ", "        ", "        ", "        ", "        ",  //  6-10
    "NXBODY  ", "SHAPE   ", "NFS     ", "NTHETA  ", "        ",  // 11-15
    "        ", "        ", "        ", "        ", "        ",  // 16-20
    "ROWS    ", "COLS    ", "IROOT   ", "ITIP    ", "ISPAN   ",  // 21-25
    "SECTION ", "SECT    ", "LEFTTIP ", "RIGHTTIP", "YNOSE   ",  // 26-30
    "LNOSE   ", "LBODY   ", "LTAIL   ", "RNOSE   ", "RADIUS  ",  // 31-35
    "RBASE   ", "XNOSE   ", "ZNOSE   ", "ZBASE   ", "XSTART  ",  // 36-40
    "CPFRACT ", "        ", "BASENET ", "YAXIS   ", "ZAXIS   ",  // 41-45
    "YNOSE   ", "YBASE   ", "        ", "        ", "        ",  // 46-50
    "ROOTLE  ", "LEROOT  ", "ROOTTE  ", "TEROOT  ", "ROOTY   ",  // 51-55
    "YROOT   ", "ROOTZ   ", "ZROOT   ", "TIPLE   ", "LETIP   ",  // 56-60
    "TIPTE   ", "TETIP   ", "TIPY    ", "YTIP    ", "TIPZ    ",  // 61-65
    "ZTIP    ", "TCROOT  ", "TCTIP   ", "XCAMBER ", "ZCAMBER ",  // 66-70
};

// testkeyword pads its key to the width of the first slot and compares whole strings, so a slot
// written as "WING" without its four blanks would match no token. An entry left out of the list
// shows up here too, as a trailing slot of length 0.
constexpr bool allslotsarewide(const auto& table) {
  for (std::string_view slot : table) {
    if (slot.size() != keywordwidth) return false;
  }
  return true;
}
static_assert(allslotsarewide(dict), "every slot of the keyword table is 8 characters");

}  // namespace parse
