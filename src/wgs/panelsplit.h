// The one rule by which a panel becomes two flat triangles, for every part of wgstool that needs
// triangles: measure's areas and volumes, and the STL, OBJ and VTK writers. A panel's four
// corners are taken in turn round it, a b c d; it is split along its shorter diagonal, along a-c
// when that is no longer than b-d, else along b-d. The shorter diagonal gives the flatter pair
// of triangles of a warped panel, and since every program that reads the writers' triangles
// then sees the surface measure sums, a volume checked in another tool is the same number.
//
// The lengths are compared in double over the floats as they are, so that the choice is the
// same whichever corner a caller starts from (a-c and c-a, b-d and d-b give the same squares) and
// for a mirror image (a reflection changes a sign, not a square).
#pragma once

#include <array>

#include "wgs/point.h"

namespace wgs {

// The square of the distance from p to q, in double.
inline double squaredistance(const point3& p, const point3& q) {
  const double dx = double{q.x} - double{p.x};
  const double dy = double{q.y} - double{p.y};
  const double dz = double{q.z} - double{p.z};
  return dx * dx + dy * dy + dz * dz;
}

// The rule on the squares of the diagonals, a-c and b-d, for a caller that has them at hand:
// whether the panel is split along a-c (else along b-d).
inline bool splitsalongac(double acsquared, double bdsquared) { return acsquared <= bdsquared; }

// Whether the panel a b c d is split along a-c (else along b-d).
inline bool splitsalongac(const point3& a, const point3& b, const point3& c, const point3& d) {
  return splitsalongac(squaredistance(a, c), squaredistance(b, d));
}

// The two triangles of the panel as positions among its corners (0 for a, 3 for d), each in the
// corners' own turning order, so they face the way the panel does: a b c and a c d, or a b d
// and b c d.
inline std::array<std::array<int, 3>, 2> paneltriangles(const point3& a, const point3& b,
                                                        const point3& c, const point3& d) {
  if (splitsalongac(a, b, c, d)) return {{{0, 1, 2}, {0, 2, 3}}};
  return {{{0, 1, 3}, {1, 2, 3}}};
}

}  // namespace wgs
