// Cutting a panel's chordwise columns to the junction, station by station.
#include "wgstool/join/wingcut.h"

namespace wgstool {

// Moves the root and tip points of a panel's chordwise columns along their straight lines and
// respaces the stations between. The sums run in double and are rounded to float once, at the end.
wgs::point3 along(const wgs::point3& a, const wgs::point3& b, double s) {
  return {static_cast<float>(a.x + s * (double{b.x} - a.x)),
          static_cast<float>(a.y + s * (double{b.y} - a.y)),
          static_cast<float>(a.z + s * (double{b.z} - a.z))};
}

std::vector<float> cutwing(const wgs::network& net, const std::vector<double>& rootat,
                           const std::vector<double>& tipat) {
  const std::size_t lines = net.lines(), n = net.perline();
  std::vector<float> xyz(net.xyz.begin(), net.xyz.begin() + static_cast<std::ptrdiff_t>(3 * lines * n));
  for (std::size_t k = 0; k < n; ++k) {
    // Read from the network, not from the copy being overwritten, so every station is measured on
    // the old line.
    const wgs::point3 root = net.at(0, k), tip = net.at(lines - 1, k);
    const double dx = double{tip.x} - root.x, dy = double{tip.y} - root.y, dz = double{tip.z} - root.z;
    const double span = dx * dx + dy * dy + dz * dz;
    const double from = rootat.empty() ? 0 : rootat[k];
    // Tip fractions count from the tip, so they are turned round here: with rootat 0.2 and tipat
    // 0.1 the new line runs from 0.2 to 0.9, and a station halfway lands at 0.55.
    const double to = tipat.empty() ? 1 : 1 - tipat[k];
    for (std::size_t j = 0; j < lines; ++j) {
      if ((j == 0 && rootat.empty()) || (j + 1 == lines && tipat.empty())) continue;  // kept
      const wgs::point3 p = net.at(j, k);
      // The station's projection on the root-to-tip line; a column of no length gives 0 rather
      // than a division by zero.
      const double f = span > 0 ? ((p.x - double{root.x}) * dx + (p.y - double{root.y}) * dy +
                                   (p.z - double{root.z}) * dz) / span
                                : 0;
      const wgs::point3 q = j + 1 == lines ? along(tip, root, tipat[k])
                            : j == 0       ? along(root, tip, from)
                                           : along(root, tip, from + (to - from) * f);
      float* v = xyz.data() + 3 * (j * n + k);
      v[0] = q.x;
      v[1] = q.y;
      v[2] = q.z;
    }
  }
  return xyz;
}

}  // namespace wgstool
