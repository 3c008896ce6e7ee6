// Where a straight line crosses a wing surface as gridloft makes it: ruled between its root line
// and its tip line, every chordwise column a straight line from its root point to its tip point,
// so that between two neighbouring columns the surface is the bilinear patch of their four end
// points. On such a patch the line meets the ruling at column fraction w where the line, the
// ruling and the line from the line's start to the ruling's root are coplanar: a quadratic in w.
// Pure functions, on the calling thread; nothing here throws but std::bad_alloc.
#pragma once

#include <vector>

#include "wgs/point.h"

namespace wgstool {

/// One crossing of a line with a ruled surface.
struct ruledcrossing {
  double t = 0;    ///< where on the line: a + t (b - a)
  double u = 0;    ///< the column, continuous: k + w between columns k and k + 1, from 0
  double eta = 0;  ///< the fraction of the way from the root line to the tip line
};

// Every crossing of the line through `a` (t = 0) and `b` (t = 1), either way beyond them, with
// the surface ruled between `root` and `tip` (one point per column each, the same count, two or
// more), in order of t; a crossing on the side two patches share is given once. A line lying in
// a patch's ruling plane along its length gives none there. With `inboard` above 0 the surface
// is taken on past its root line by that fraction of the way to the tip (a tailplane's root line,
// which gridloft tilts with the section off the plane of symmetry it stands on).
std::vector<ruledcrossing> crossruled(const std::vector<wgs::point3>& root,
                                      const std::vector<wgs::point3>& tip, const wgs::point3& a,
                                      const wgs::point3& b, double inboard = 0);

}  // namespace wgstool
