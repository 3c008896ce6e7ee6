// The number format of the geometry file's point lines: 13 columns, right-aligned,
// d.dddddE+xx with six significant digits of the value's exact binary value, ties to even.
#pragma once

#include <cstddef>
#include <span>

namespace gridloftutilities {

inline constexpr int pointfieldwidth = 13;

// Writes exactly 13 characters for value and returns the end.
char* formatpoint(float value, char* out);

// Writes the fields of all values one after another, 13 characters each, and returns the end.
char* formatpoints(std::span<const float> values, char* out);

// The point lines of a network line: six fields to a text line, the last line holding what is
// left, each ending in '\n'.
inline constexpr std::size_t pointsperline = 6;
inline constexpr std::size_t pointlinewidth = pointsperline * pointfieldwidth + 1;

// The room formatpointlines needs for count values: their lines and a few bytes past them that
// the vector field may overwrite.
constexpr std::size_t pointlinesroom(std::size_t count) {
  return (count + pointsperline - 1) / pointsperline * pointlinewidth + 3;
}

// How the fields are made: the scalar formatter, or the vector field for whole groups of four
// lines where the processor has AVX2 (the scalar one for the rest). Both write the same bytes.
enum class fieldpath { scalar, vector };

// The vector path where the processor runs it, else the scalar one; decided once.
fieldpath fastestfieldpath();

// Writes the point lines of values into out, which has pointlinesroom(values.size()) bytes,
// and returns the end of the last line. The vector path asked for where the processor does not
// run it is the scalar one.
char* formatpointlines(std::span<const float> values, char* out,
                       fieldpath path = fastestfieldpath());

}  // namespace gridloftutilities
