// Sides of an edge near a point, by a sorted index along the edge's longest axis.
#include "wgs/polyline.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "wgs/bounds.h"

namespace wgs {

double segmentdistance(const point3& p, const point3& a, const point3& b) {
  // Widened to double before subtracting, so that differences between large, close coordinates
  // keep their digits.
  const double ax = a.x, ay = a.y, az = a.z;
  const double ux = double{b.x} - ax, uy = double{b.y} - ay, uz = double{b.z} - az;
  const double px = double{p.x} - ax, py = double{p.y} - ay, pz = double{p.z} - az;
  const double along = ux * ux + uy * uy + uz * uz;
  // A side of zero length has no direction; t = 0 then measures the distance to a. Otherwise t is
  // clamped to the segment: for a = 0, b = 4 and p = 6 on one axis, 24 / 16 = 1.5 becomes 1 and
  // the distance is 2.
  double t = along > 0 ? (px * ux + py * uy + pz * uz) / along : 0.0;
  t = std::clamp(t, 0.0, 1.0);
  const double dx = px - t * ux, dy = py - t * uy, dz = pz - t * uz;
  return std::sqrt(dx * dx + dy * dy + dz * dz);
}

polyline::polyline(const edge& e) : points_(&e.points) {
  const std::vector<point3>& points = e.points;
  bounds box;
  for (const point3& p : points) box.add(p);
  const point3 extent = box.empty() ? point3{} : box.high - box.low;
  axis_ = extent.x >= extent.y && extent.x >= extent.z ? 0 : extent.y >= extent.z ? 1 : 2;
  // A lone point counts as one side of zero length, its end index held at the last point, so it
  // can still be found.
  const std::size_t sides = points.size() > 1 ? points.size() - 1 : points.size();
  sidereach_.assign(sides, 0.0);
  for (std::size_t j = 0; j < sides; ++j) {
    const point3& a = points[j];
    const point3& b = points[std::min(j + 1, points.size() - 1)];
    // A skipped side keeps its number and a reach of 0 but gets no entry in starts_, so side
    // numbers still match point indices.
    if (!isfinite(a) || !isfinite(b)) continue;
    starts_.push_back({std::min(a[axis_], b[axis_]), static_cast<std::uint32_t>(j)});
    longest_ = std::max(longest_, double{std::fabs(a[axis_] - b[axis_])});
    const double reach =
        0.1 * std::max(e.reach[j], e.reach[std::min(j + 1, points.size() - 1)]);
    sidereach_[j] = reach;
    widest_ = std::max(widest_, reach);
  }
  std::sort(starts_.begin(), starts_.end());
}


double polyline::near(const point3& p, double radius, bool theirs) const {
  if (!isfinite(p)) return std::numeric_limits<double>::infinity();
  const double c = p[axis_];
  const double window = theirs ? std::max(radius, widest_) : radius;
  // No side is longer than longest_ along the axis, so one that begins before this ends short of
  // the window: with c = 10, window 1 and longest_ 3, the search starts at 6.
  const auto first = std::lower_bound(
      starts_.begin(), starts_.end(),
      std::pair<float, std::uint32_t>{static_cast<float>(c - window - longest_), 0});
  double best = std::numeric_limits<double>::infinity();
  const std::vector<point3>& pts = *points_;
  for (auto it = first; it != starts_.end() && it->first <= c + window; ++it) {
    const std::size_t j = it->second;
    const double d = segmentdistance(p, pts[j], pts[std::min(j + 1, pts.size() - 1)]);
    // The window was widened for the largest reach of all, so each side is held to its own here.
    const double allowed = theirs ? std::max(radius, sidereach_[j]) : radius;
    if (d <= allowed) best = std::min(best, d);
  }
  return best;
}

}  // namespace wgs
