// The point-number field eight floats at a time with AVX2 integer arithmetic, for whole groups of
// four text lines (24 numbers). Only the line writer in pointformat.cpp and the tests use it.
#pragma once

#include <cstddef>

namespace gridloftutilities {

inline constexpr std::size_t pointgroupvalues = 24;  // four text lines of six numbers
inline constexpr std::size_t pointgroupbytes = 4 * (6 * 13 + 1);
// The vector stores are 16 bytes wide: up to this many bytes past a group's end are overwritten.
inline constexpr std::size_t pointgroupspill = 3;

// True when this build has the vector field and the processor runs it; decided once.
bool avx2fieldavailable();

// Writes groups * 24 values as text lines of six fields, each line ending in '\n', the same bytes
// as the scalar formatter, and returns the end. out needs room for groups * pointgroupbytes plus
// pointgroupspill bytes. Values outside the vector range (zero excepted: below 10^-12, from 10^6
// up, subnormals, infinities, NaN) are written by the scalar formatter in their place. Callable
// only when avx2fieldavailable(); on other builds it writes through the scalar formatter.
char* formatpointgroupsavx2(const float* values, std::size_t groups, char* out);

}  // namespace gridloftutilities
