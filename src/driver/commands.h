// What each keyword number does: the command table of the script language. Most keywords store
// a number into one geometry parameter; the rest set a flag, copy the tip into the root, set the
// component name, or build a component. The keyword table of the parse module gives the
// numbers; a static_assert at the end proves the two tables agree slot for slot, so a keyword
// added without an action, or an action without a keyword, does not compile.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "geometry/parameters.h"
#include "parse/keywords.h"

namespace gridloft {

using gridloftutilities::geometryparameters;

// `nothing` is the action of number 0 (no keyword) and of the empty slots; `ignore` that of a
// keyword that is read and does nothing.
enum class action { nothing, ignore, body, wing, name, shift, flag, integer, real };

struct command {
  action what = action::nothing;
  std::int32_t geometryparameters::* integer = nullptr;
  float geometryparameters::* real = nullptr;
  bool geometryparameters::* flag = nullptr;
};

constexpr command integerinto(std::int32_t geometryparameters::* p) {
  return {action::integer, p, nullptr, nullptr};
}
constexpr command realinto(float geometryparameters::* p) {
  return {action::real, nullptr, p, nullptr};
}
constexpr command setflag(bool geometryparameters::* p) {
  return {action::flag, nullptr, nullptr, p};
}

// Indexed by keyword number, 0 to 70; numbers without an action do nothing.
inline constexpr std::array<command, 71> commands = [] {
  using gp = geometryparameters;
  std::array<command, 71> table{};
  table[1] = {action::body};
  table[2] = {action::wing};
  table[3] = {action::name};
  table[4] = setflag(&gp::asym);
  table[5] = {action::shift};
  table[11] = integerinto(&gp::nxbody);
  table[12] = integerinto(&gp::bodyshape);
  table[13] = integerinto(&gp::nfs);
  table[14] = integerinto(&gp::ntheta);
  table[21] = integerinto(&gp::rows);
  table[22] = integerinto(&gp::cols);
  table[23] = integerinto(&gp::iroot);
  table[24] = integerinto(&gp::itip);
  table[25] = integerinto(&gp::ispan);
  table[26] = integerinto(&gp::sect);
  table[27] = integerinto(&gp::sect);
  table[28] = setflag(&gp::lefttip);
  table[29] = setflag(&gp::righttip);
  table[30] = realinto(&gp::ynose);
  table[31] = realinto(&gp::lnose);
  table[32] = realinto(&gp::lbody);
  table[33] = realinto(&gp::ltail);
  table[34] = realinto(&gp::rnose);
  table[35] = realinto(&gp::radius);
  table[36] = realinto(&gp::rbase);
  table[37] = realinto(&gp::xnose);
  table[38] = realinto(&gp::znose);
  table[39] = realinto(&gp::zbase);
  table[40] = realinto(&gp::xstart);
  table[41] = realinto(&gp::cpfract);
  table[43] = setflag(&gp::makebase);
  table[44] = realinto(&gp::yaxis);
  table[45] = realinto(&gp::zaxis);
  table[46] = realinto(&gp::ynose);
  table[47] = realinto(&gp::ybase);
  table[51] = realinto(&gp::rootle);
  table[52] = realinto(&gp::rootle);
  table[53] = realinto(&gp::rootte);
  table[54] = realinto(&gp::rootte);
  table[55] = realinto(&gp::rooty);
  table[56] = realinto(&gp::rooty);
  table[57] = realinto(&gp::rootz);
  table[58] = realinto(&gp::rootz);
  table[59] = realinto(&gp::tiple);
  table[60] = realinto(&gp::tiple);
  table[61] = realinto(&gp::tipte);
  table[62] = realinto(&gp::tipte);
  table[63] = realinto(&gp::tipy);
  table[64] = realinto(&gp::tipy);
  table[65] = realinto(&gp::tipz);
  table[66] = realinto(&gp::tipz);
  table[67] = realinto(&gp::tcroot);
  table[68] = realinto(&gp::tctip);
  // Known keywords that do nothing.
  table[6] = {action::ignore};   // RTABLE
  table[69] = {action::ignore};  // XCAMBER
  table[70] = {action::ignore};  // ZCAMBER
  return table;
}();

// Whether a command table fits a keyword table: one command for number 0 and one for every
// slot; number 0 and every empty slot have no action; every keyword has one, with the member
// pointer its kind of action stores through, and no other.
constexpr bool agree(const auto& keywords, const auto& table) {
  if (table.size() != keywords.size() + 1 || table[0].what != action::nothing) return false;
  for (std::size_t number = 1; number < table.size(); ++number) {
    const command& c = table[number];
    const bool empty = keywords[number - 1].find_first_not_of(' ') == std::string_view::npos;
    if (empty != (c.what == action::nothing)) return false;
    if ((c.integer != nullptr) != (c.what == action::integer)) return false;
    if ((c.real != nullptr) != (c.what == action::real)) return false;
    if ((c.flag != nullptr) != (c.what == action::flag)) return false;
  }
  return true;
}
static_assert(agree(parse::dict, commands),
              "every keyword has an action and every empty keyword slot has none");

}  // namespace gridloft
