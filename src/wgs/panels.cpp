// Panel areas.
#include "wgs/panels.h"

#include <cmath>

namespace wgs {

float doublearea(const point3& a, const point3& b, const point3& c, const point3& d) {
  return length(cross(c - a, d - b));
}

namespace {

point3 pointat(const float* v) { return {v[0], v[1], v[2]}; }

// x * 0 is 0 for a finite x and NaN for the rest, so one sum tells whether all four corners are
// finite, without a branch for each coordinate.
bool finite(const point3& a, const point3& b, const point3& c, const point3& d) {
  const auto zero = [](const point3& p) { return p.x * 0.0f + p.y * 0.0f + p.z * 0.0f; };
  return zero(a) + zero(b) + zero(c) + zero(d) == 0.0f;
}

}  // namespace

std::size_t collapsedpanels(const network& net, float size, float flatness) {
  // Two neighbouring lines at a time, walked with pointers: a network of millions of panels.
  const std::size_t n = net.perline();
  std::size_t count = 0;
  for (std::size_t l = 0; l + 1 < net.lines(); ++l) {
    const float* line = net.xyz.data() + 3 * l * n;
    const float* next = line + 3 * n;
    for (std::size_t p = 0; p + 1 < n; ++p) {
      const point3 a = pointat(line + 3 * p);
      const point3 b = pointat(line + 3 * p + 3);
      const point3 c = pointat(next + 3 * p + 3);
      const point3 d = pointat(next + 3 * p);
      if (finite(a, b, c, d) && collapsedpanel(a, b, c, d, size, flatness)) ++count;
    }
  }
  return count;
}

}  // namespace wgs
