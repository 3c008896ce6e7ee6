// The wing side of a junction: every chordwise column of a panel's network (root point to tip
// point, a straight line on gridloft's ruled panels) cut or carried on so that its root point is
// where the line leaves the body, the spanwise stations between keeping their rule: a station at
// the fraction f of the old root-to-tip line stands at the fraction f of the new one.
#pragma once

#include <vector>

#include "wgs/network.h"
#include "wgs/point.h"

namespace wgstool {

// The point at the fraction s of the way from a to b: the one expression by which both the
// junction curve and the cut wing's root line are made, so that they agree to the bit.
wgs::point3 along(const wgs::point3& a, const wgs::point3& b, double s);

// `net`'s points (x, y, z line after line) with column k's root moved to the fraction
// `rootat[k]` of its line from the root; the tip line is kept exactly. `rootat` holds one value
// per point of a line.
std::vector<float> cutwing(const wgs::network& net, const std::vector<double>& rootat);

}  // namespace wgstool
