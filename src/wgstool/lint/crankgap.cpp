// The gap at a crank, from the wing generator's own formulas for a station's points.
#include "wgstool/lint/crankgap.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

#include "geometry/createwing.h"
#include "geometry/fillarray.h"
#include "geometry/wingthickness.h"

namespace wgstool {

namespace {

using gridloftutilities::geometryparameters;

struct point {
  float x, y, z;
};

// The points of one station of a panel (e = 0 at the root, 1 at the tip), upper surface then
// lower, each from the leading edge to the trailing edge, operation by operation as the
// generator makes them.
std::vector<point> station(const geometryparameters& p, float e) {
  const std::size_t n = static_cast<std::size_t>(p.rows) + 1;
  std::vector<float> xroot(n), xtip(n), troot(n, 0.0f), ttip(n, 0.0f);
  gridloftutilities::fillarray(p.rootle, p.rootte, xroot, p.iroot);
  gridloftutilities::fillarray(p.tiple, p.tipte, xtip, p.itip);
  if (!(p.tcroot == 0.0f && p.tctip == 0.0f)) {
    gridloftutilities::loadwingthicknessarray(p.sect, xroot, p.tcroot, troot);
    gridloftutilities::loadwingthicknessarray(p.sect, xtip, p.tctip, ttip);
  }
  const float dy = p.tipy - p.rooty;
  const float dz = p.tipz - p.rootz;
  const float h = gridloftutilities::hypot(dy, dz);
  const float c = dy / h;
  const float s = dz / h;
  const float w = 1.0f - e;
  const float yspan = p.rooty + e * dy;
  const float zspan = p.rootz + e * dz;
  std::vector<point> points;
  for (const float side : {1.0f, -1.0f}) {
    for (std::size_t i = 0; i < n; ++i) {
      const float x = e * xtip[i] + w * xroot[i];
      const float t = e * ttip[i] + w * troot[i];
      if (side > 0.0f) {
        points.push_back({x, yspan - s * t, zspan + c * t});
      } else {
        points.push_back({x, yspan + s * t, zspan - c * t});
      }
    }
  }
  return points;
}

}  // namespace

double crankgap(const geometryparameters& inner, const geometryparameters& outer) {
  const std::vector<point> tip = station(inner, 1.0f);
  const std::vector<point> root = station(outer, 0.0f);
  double largest = 0;
  for (std::size_t k = 0; k < std::min(tip.size(), root.size()); ++k) {
    const double dx = double{tip[k].x} - root[k].x;
    const double dy = double{tip[k].y} - root[k].y;
    const double dz = double{tip[k].z} - root[k].z;
    largest = std::max(largest, std::sqrt(dx * dx + dy * dy + dz * dz));
  }
  return largest;
}

double dihedraldegrees(const geometryparameters& panel) {
  const double dy = double{panel.tipy} - panel.rooty;
  const double dz = double{panel.tipz} - panel.rootz;
  return std::atan2(dz, dy) * 180.0 / 3.14159265358979323846;
}

}  // namespace wgstool
