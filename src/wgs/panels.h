// The panels of a network: the quadrilaterals between neighbouring points of neighbouring lines.
#pragma once

#include <cstddef>

#include "wgs/network.h"

namespace wgs {

// Twice the area of a panel, from the cross product of its diagonals: a triangle (two corners
// in one place, as at a body's nose) keeps its area, a panel folded onto a line or a point has
// none.
float doublearea(const point3& a, const point3& b, const point3& c, const point3& d);

// Panels whose area is no more than `area`. Panels with a corner that is not finite are left
// out; they are reported as such.
std::size_t collapsedpanels(const network& net, float area);

}  // namespace wgs
