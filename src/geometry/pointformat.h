// The number format of the geometry file's point lines: 13 columns, right-aligned,
// d.dddddE+xx with six significant digits of the value's exact binary value, ties to even.
#pragma once

#include <span>

namespace gridloftutilities {

inline constexpr int pointfieldwidth = 13;

// Writes exactly 13 characters for value and returns the end.
char* formatpoint(float value, char* out);

// Writes the fields of all values one after another, 13 characters each, and returns the end.
char* formatpoints(std::span<const float> values, char* out);

}  // namespace gridloftutilities
