// Which networks are bodies of revolution, as gridloft makes them: every line a ring, or the half
// of one on the positive-y side of its centre, in a plane across the x axis, the rings in order
// of x. Each ring's centre may stand off the axis (an upswept tail) and its radius may be zero (a
// pointed nose). Only the rings' centres and radii are kept, so memory follows the stations.
// Pure functions, on the calling thread; nothing here throws but std::bad_alloc.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "wgs/network.h"
#include "wgs/point.h"

namespace wgstool {

struct ring {
  double x = 0;
  double yc = 0;
  double zc = 0;
  double r = 0;
};

struct bodyshape {
  std::size_t network = 0;  // place in the file, from 1
  std::string name;
  bool full = false;  // whole rings; otherwise half rings on the positive-y side
  std::vector<ring> rings;  // in order of increasing x
  std::size_t perline = 0;  // points of a ring
};

// How far a ring's points may stray from its plane and circle, as a fraction of its radius (and
// of the body's size for a ring of no radius): gridloft writes them to some seven digits.
constexpr double ringtolerance = 1e-4;

// The body that `points` (a network's points as the model places them, line after line) makes,
// or nothing when some line is not a ring or the rings do not advance in x. Needs two lines or
// more and three points per line or more.
std::optional<bodyshape> recognisebody(const std::vector<wgs::point3>& points, std::size_t lines,
                                       std::size_t perline);

// The radius and centre of the body at `x`, taken linearly between the rings about it (a ring's
// own values at a station); nothing outside the rings' x range.
std::optional<ring> ringat(const bodyshape& body, double x);

}  // namespace wgstool
