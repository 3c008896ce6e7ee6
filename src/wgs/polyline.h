// An edge as a chain of sides (segments between neighbouring points), indexed so that the sides
// near a point are found without looking at all of them: sorted by where they begin along the
// axis on which the edge is longest. Sides with a point that is not finite are left out: nothing
// is near them. A polyline refers to the edge's points, which must outlive it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "wgs/edges.h"
#include "wgs/point.h"

namespace wgs {

// The distance from p to the segment from a to b, in double.
double segmentdistance(const point3& p, const point3& a, const point3& b);

class polyline {
 public:
  explicit polyline(const edge& e);

  // The distance from p to the nearest side that is within `radius` of it, or within a tenth of
  // that side's own reach (edge::reach, the larger of its ends') with `theirs`: an edge runs
  // alongside another when it is near by the panels of either, so that the judgement is the same
  // from both. Infinity when there is none, or when p is not finite.
  double near(const point3& p, double radius, bool theirs = false) const;

 private:
  const std::vector<point3>* points_;
  int axis_ = 0;
  double longest_ = 0;  // the longest side's extent along the axis
  double widest_ = 0;   // the largest of sidereach_
  std::vector<std::pair<float, std::uint32_t>> starts_;  // where each side begins, and its number
  std::vector<double> sidereach_;  // by side number, a tenth of the larger reach of its ends
};

}  // namespace wgs
