// Whether two surfaces pass through each other, from their panels' triangles (each panel split by
// the rule of panelsplit.h). Two triangles cross when each has corners farther than the tolerance
// on both sides of the other's plane and the lines they cut across each other's plane overlap by
// more than the tolerance: a surface that ends on another (its corners within the tolerance of
// the other's plane), two surfaces meeting along an edge, a point resting on a surface or two
// surfaces lying in one plane do not cross.
//
// A surface may pass through another exactly along a line of its points (a flat plate in z = 0
// through a body whose rings have a point at z = 0): then no triangle of it has corners beyond
// the tolerance on both sides of the other's, but triangles on both sides touch the same
// triangle of the other, which passes through their planes; surfacescross counts that as a
// crossing too. A fin standing on such a line is touched from both sides as well, but passes
// through nothing, and does not cross.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <vector>

#include "wgs/bounds.h"
#include "wgs/network.h"
#include "wgs/point.h"

namespace wgs {

using triangle = std::array<point3, 3>;

// A piece of the line along which two triangles cross: both ends lie on it.
struct crossingpiece {
  point3 from;
  point3 to;
};

// The piece along which p and q cross, each through the other (as above). Corners not finite
// and triangles with no area cross nothing.
std::optional<crossingpiece> trianglescross(const triangle& p, const triangle& q, double tolerance);

// The triangles of the network's panels (as placed by the caller) whose box comes within
// `margin` of `within`: the only ones that can cross a surface inside that box.
std::vector<triangle> trianglesnear(const network& net, const bounds& within, float margin);

// Where two sets of triangles cross: a point of the crossing (on the first piece found, in the
// first set's order) and the box of all pieces; `pieces` is 0 when they do not cross.
struct surfacecrossing {
  std::size_t pieces = 0;
  point3 where;
  bounds box;
};

// Every triangle of `a` against those of `b` near it, found through a uniform grid of cells over
// the box where both sets lie, so that the work follows the triangles and the cells they share,
// not their product.
surfacecrossing surfacescross(const std::vector<triangle>& a, const std::vector<triangle>& b,
                              double tolerance);

}  // namespace wgs
