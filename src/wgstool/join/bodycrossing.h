// Where a straight line leaves a body of revolution: the surface between two rings is taken as
// the one whose centre and radius run linearly in x from ring to ring (through every ring, and a
// cylinder or cone exactly where the body is one), on which the distance from the line to the
// axis, squared, less the radius squared, is a quadratic in the line's parameter.
// Pure functions, on the calling thread; nothing here throws.
#pragma once

#include <optional>

#include "wgs/point.h"
#include "wgstool/join/bodyshape.h"

namespace wgstool {

// The line from `from` (s = 0) to `to` (s = 1): the largest s in [lowest, 1] at which it
// passes from inside the body to outside, or nothing when it does not. On a body of half rings
// only the crossing on the positive-y side counts. `lowest` below 0 reaches back past `from`
// (a chordwise line carried inward to a body it stops short of).
std::optional<double> leavesbody(const bodyshape& body, const wgs::point3& from,
                                 const wgs::point3& to, double lowest);

// Whether `p` lies inside the body (on its surface counts as inside), within x of its rings.
bool insidebody(const bodyshape& body, const wgs::point3& p);

}  // namespace wgstool
