// Shoelace areas of a body's stations.
#include "wgstool/measurebody.h"

#include <cmath>

namespace wgstool {

// Only y and z enter, so this is the area projected along x, and the direction of the points does
// not matter. A unit square sums to 2 or -2 and gives 1.
double sectionarea(const wgs::network& net, std::size_t line) {
  const std::size_t n = net.perline();
  double twice = 0;
  for (std::size_t p = 0; p < n; ++p) {
    const wgs::point3 a = net.at(line, p);
    // The modulo joins the last point to the first, closing the outline.
    const wgs::point3 b = net.at(line, (p + 1) % n);
    twice += static_cast<double>(a.y) * b.z - static_cast<double>(b.y) * a.z;
  }
  return std::fabs(twice) / 2;
}

// Measures from the first point, not between extremes: x of 0, -1 and 1 gives 1.
float xspread(const wgs::network& net, std::size_t line) {
  const float x = net.at(line, 0).x;
  float spread = 0;
  for (std::size_t p = 1; p < net.perline(); ++p) {
    const float d = std::fabs(net.at(line, p).x - x);
    // A NaN spreads without end.
    spread = std::isnan(d) ? HUGE_VALF : std::fmax(spread, d);
  }
  return spread;
}

}  // namespace wgstool
