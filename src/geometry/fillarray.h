// Point distributions: n values from a first to a last value, with uniform, full-cosine,
// half-cosine or half-sine spacing. Both generators place their stations with it.
#pragma once

#include <span>

namespace gridloftutilities {

inline constexpr float pi = 3.1415927f;
inline constexpr float halfpi = 1.5707964f;
inline constexpr float twopi = 6.2831855f;

// The spacing codes; every other value means uniform.
enum spacing : int { uniform = 0, fullcosine = 2, halfcosine = 3, halfsine = 4 };

// Fills all of array: its ends are exact copies of a and b, the values between are
// a + (b - a) * f(t) for the uniform fractions t and the spacing f chosen by kind.
void fillarray(float a, float b, std::span<float> array, int kind = uniform);

}  // namespace gridloftutilities
