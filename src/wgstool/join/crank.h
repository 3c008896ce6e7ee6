// Whether two panels' end lines are one section at a crank, where a wing of several panels
// changes its dihedral, sweep or taper: such an end continues the other panel and is never a
// junction with a body, however near one it stands. Pure; nothing here throws.
#pragma once

#include <vector>

#include "wgs/point.h"

namespace wgstool {

// How far the end lines of two panels at a crank may differ where they should agree (the
// leading edge, each point's x), as a fraction of the chord: the digits gridloft writes.
constexpr double crankgap = 0.01;

// Whether end lines `a` and `b` are one section at a crank. gridloft moves a section's points
// off its chord line (along x, through the leading edge) in the plane across the span, along
// the panel's normal; two panels of other dihedral turn that offset differently, by any angle,
// and two of other thickness scale it. So the leading edges meet and each pair of points shares
// its x, however far apart the two lines stand across the span (`tol` what counts as one place).
bool crankline(const std::vector<wgs::point3>& a, const std::vector<wgs::point3>& b, double tol);

}  // namespace wgstool
