// Point distributions.
#include "geometry/fillarray.h"

#include <cmath>
#include <cstdint>

namespace gridloftutilities {

namespace {

float spaced(float t, int kind) {
  switch (kind) {
    case fullcosine:
      return (1.0f - std::cos(pi * t)) * 0.5f;
    case halfcosine:
      return 1.0f - std::cos(t * halfpi);
    case halfsine:
      return std::sin(t * halfpi);
    default:
      return t;
  }
}

}  // namespace

void fillarray(float a, float b, std::span<float> array, int kind) {
  const std::size_t n = array.size();
  if (n == 0) return;
  // The last value first, then the first, so that a single element holds a.
  array[n - 1] = b;
  array[0] = a;
  if (n <= 2) return;
  // The reciprocal is formed once and multiplied by i, so the fractions are those of the
  // program's rule to the last bit, not i / (n - 1).
  const float step = 1.0f / static_cast<float>(n - 1);
  const float range = b - a;
  for (std::size_t i = 1; i + 1 < n; ++i) {
    const float t = spaced(static_cast<float>(i) * step, kind);
    array[i] = a + range * t;
  }
}

}  // namespace gridloftutilities
