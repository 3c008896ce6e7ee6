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

linearc arcof(const wgs::network& net, std::size_t line) {
  linearc a;
  const std::size_t n = net.perline();
  if (n == 0) return a;
  const wgs::point3 first = net.at(line, 0), last = net.at(line, n - 1);
  a = {first.x, 0, 0, first.y, first.z, last.y, last.z};
  const bool next = line + 1 < net.lines();
  for (std::size_t p = 0; p + 1 < n; ++p) {
    const wgs::point3 u = net.at(line, p), v = net.at(line, p + 1);
    a.own += double(u.y) * v.z - double(v.y) * u.z;
    if (next) {
      const wgs::point3 s = net.at(line + 1, p), t = net.at(line + 1, p + 1);
      a.cross += double(u.y) * t.z - double(v.y) * s.z + double(s.y) * v.z - double(t.y) * u.z;
    }
  }
  return a;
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
