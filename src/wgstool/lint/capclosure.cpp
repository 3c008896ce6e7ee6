// The fit of a closing network, from the wing generator's own formulas.
#include "wgstool/lint/capclosure.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

#include "geometry/createwing.h"
#include "geometry/fillarray.h"
#include "geometry/wingthickness.h"

namespace wgstool {

using gridloftutilities::geometryparameters;

double spanangle(const geometryparameters& p) {
  const double dy = static_cast<double>(p.tipy) - p.rooty;
  const double dz = static_cast<double>(p.tipz) - p.rootz;
  return std::atan2(std::fabs(dz), std::fabs(dy)) * 180.0 / std::acos(-1.0);
}

double capmiss(const geometryparameters& p, bool tip) {
  const std::size_t n = static_cast<std::size_t>(p.rows) + 1;
  std::vector<float> x(n), t(n);
  gridloftutilities::fillarray(tip ? p.tiple : p.rootle, tip ? p.tipte : p.rootte, x,
                               tip ? p.itip : p.iroot);
  gridloftutilities::loadwingthicknessarray(p.sect, x, tip ? p.tctip : p.tcroot, t);
  const float dy = p.tipy - p.rooty;
  const float dz = p.tipz - p.rootz;
  const float h = gridloftutilities::hypot(dy, dz);
  const float c = dy / h;
  const float s = dz / h;
  // In the plane of the section (x is the same for all four points): offsets from the section's
  // y and z of the upper and lower surface points and of the network's two outer lines.
  double miss = 0;
  for (std::size_t i = 0; i < n; ++i) {
    const double uy = -s * t[i], uz = c * t[i];
    const double ly = s * t[i], lz = -c * t[i];
    const double above = t[i], below = -t[i];
    const auto apart = [](double y1, double z1, double y2, double z2) {
      return std::hypot(y1 - y2, z1 - z2);
    };
    const double straight = std::max(apart(uy, uz, 0, above), apart(ly, lz, 0, below));
    const double crossed = std::max(apart(uy, uz, 0, below), apart(ly, lz, 0, above));
    miss = std::max(miss, std::min(straight, crossed));
  }
  return miss;
}

}  // namespace wgstool
