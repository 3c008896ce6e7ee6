// Thickness shapes of wing sections: every section is symmetric about its chord line and has
// the half-thickness of its section type, scaled by its thickness/chord ratio and its chord.
#pragma once

#include <cstdint>
#include <span>

namespace gridloftutilities {

// The section types; every other value above 0 is the parabolic arc.
enum sectiontype : std::int32_t {
  parabolicarc = 1,
  doublewedge = 2,
  hexagonal = 3,
  singlewedge = 4,
  nacafourdigit = 5,
};

// The normalised half-thickness at chord fraction xi (greatest value 0.5).
float wingthickness(std::int32_t sect, float xi);

// Half-thickness ordinates t of a section whose chordwise points are x (leading edge first):
// all zero for a type of 0 or less, a zero ratio, or a chord that is not positive.
void loadwingthicknessarray(std::int32_t sect, std::span<const float> x, float ratio,
                            std::span<float> t);

}  // namespace gridloftutilities
