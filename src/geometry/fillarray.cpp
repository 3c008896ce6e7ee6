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

float pointdistribution::operator[](std::size_t k) const {
  // The ends are copies, never computed through the spacing, and with one value it is a.
  if (k == 0) return a_;
  if (k + 1 == n_) return b_;
  const float t = spaced(static_cast<float>(k) * step_, kind_);
  return a_ + (b_ - a_) * t;
}

void fillarray(float a, float b, std::span<float> array, int kind) {
  const pointdistribution values(a, b, array.size(), kind);
  for (std::size_t k = 0; k < array.size(); ++k) array[k] = values[k];
}

}  // namespace gridloftutilities
