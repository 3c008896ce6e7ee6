// Point distributions: n values from a first to a last value, with uniform, full-cosine,
// half-cosine or half-sine spacing. Both generators place their stations with it.
#pragma once

#include <cstddef>
#include <span>

namespace gridloftutilities {

inline constexpr float pi = 3.1415927f;
inline constexpr float halfpi = 1.5707964f;
inline constexpr float twopi = 6.2831855f;

// The spacing codes; every other value means uniform.
enum spacing : int { uniform = 0, fullcosine = 2, halfcosine = 3, halfsine = 4 };

// The n values from a to b with the spacing chosen by kind, one at a time: value k is what
// fillarray stores in element k. A generator that walks its stations in order uses this instead
// of an array, so its memory does not grow with the number of stations.
class pointdistribution {
 public:
  pointdistribution(float a, float b, std::size_t n, int kind = uniform)
      : a_(a), b_(b), n_(n), kind_(kind), step_(n > 2 ? 1.0f / static_cast<float>(n - 1) : 0.0f) {}

  std::size_t size() const { return n_; }
  // Value k, counted from 0; k must be below size().
  float operator[](std::size_t k) const;

 private:
  float a_, b_;
  std::size_t n_;
  int kind_;
  // The reciprocal of n - 1, formed once: the fractions are k times it, not k / (n - 1).
  float step_;
};

// Fills all of array: its ends are exact copies of a and b, the values between are
// a + (b - a) * f(t) for the uniform fractions t and the spacing f chosen by kind.
void fillarray(float a, float b, std::span<float> array, int kind = uniform);

}  // namespace gridloftutilities
