// Whether a panel is convex in its own plane, as a higher-order panel code requires: seen along
// its normal (across its diagonals), the turn at every corner is of one sign. A
// quadrilateral whose sides cross (a corner pulled across the opposite side) or that folds over
// itself turns both ways. A side of no length (a triangle, as at a body's nose) is passed over;
// a panel with no normal (collapsed onto a line or a point) is not judged here: check counts it
// as collapsed.
//
// Pure functions; the pass over a WGS network shares its lines out over the cores (parallel.h),
// the rest run on the caller's thread; nothing throws but std::bad_alloc.
#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "wgs/network.h"
#include "wgs/point.h"

namespace wgs {

/// Whether the panel with corners a, b, c, d (in turn) is convex.
bool convexpanel(const point3& a, const point3& b, const point3& c, const point3& d);

/// A panel by its place, both from 1: `row` between rows row and row + 1 (points row and row + 1
/// of a WGS line), `column` between columns (WGS lines) column and column + 1.
struct panelplace {
  std::size_t row = 0;
  std::size_t column = 0;
  friend bool operator==(const panelplace&, const panelplace&) = default;
};

/// The panels that are not convex, column after column, of `rows` x `columns` points given
/// column after column (the row running fastest, as a WGS line runs). Panels with a corner that
/// is not finite are passed over.
std::vector<panelplace> nonconvexpanels(std::size_t rows, std::size_t columns,
                                        std::span<const point3> points);

/// The same for a WGS network, in its own coordinates (a placement keeps convexity), in the
/// same order.
std::vector<panelplace> nonconvexpanels(const network& net);

}  // namespace wgs
