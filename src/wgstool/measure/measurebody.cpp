// Shoelace areas of a body's stations.
#include "wgstool/measure/measurebody.h"

#include <cmath>

namespace wgstool {

double sectionarea(const wgs::network& net, std::size_t line) {
  const std::size_t n = net.perline();
  if (n == 0) return 0;
  const float* v = net.xyz.data() + 3 * line * n;
  // The side from the last point back to the first closes the polygon.
  double twice = static_cast<double>(v[3 * n - 2]) * v[2] - static_cast<double>(v[1]) * v[3 * n - 1];
  for (std::size_t p = 0; p + 1 < n; ++p, v += 3) {
    twice += static_cast<double>(v[1]) * v[5] - static_cast<double>(v[4]) * v[2];
  }
  return std::fabs(twice) / 2;
}

float xspread(const wgs::network& net, std::size_t line) {
  const std::size_t n = net.perline();
  const float* v = net.xyz.data() + 3 * line * n;
  const float x = v[0];
  float spread = 0;
  bool unordered = false;
  // Plain comparisons rather than std::fmax, a call the loop would make for every point; a NaN
  // is noted on the side and spreads without end.
  for (std::size_t p = 1; p < n; ++p) {
    const float d = std::fabs(v[3 * p] - x);
    unordered |= d != d;
    spread = d > spread ? d : spread;
  }
  return unordered ? HUGE_VALF : spread;
}

}  // namespace wgstool
