// The wing side of a junction: every chordwise column of a panel's network (root point to tip
// point, a straight line on gridloft's ruled panels) cut or carried on so that its root point (or
// its tip point, for a pylon meeting a nacelle with its tip) is where the line leaves the body,
// the spanwise stations between keeping their rule: a station at the fraction f of the old
// root-to-tip line stands at the fraction f of the new one.
// Pure functions, on the calling thread; nothing here throws but std::bad_alloc.
#pragma once

#include <vector>

#include "wgs/network.h"
#include "wgs/point.h"

namespace wgstool {

// The point at the fraction s of the way from a to b: the one expression by which both the
// junction curve and the cut wing's root line are made, so that they agree to the bit.
wgs::point3 along(const wgs::point3& a, const wgs::point3& b, double s);

// `net`'s points (x, y, z line after line) with column k's ends moved: its root to the fraction
// `rootat[k]` of its line from the root, its tip to the fraction `tipat[k]` of its line from the
// tip (each a junction's fraction as junction.h gives it; empty for an end left as it is, which
// is then kept exactly). The spanwise stations between keep their fractions of the way from the
// new root to the new tip. Each moved end is `along` the line from that end, as the junction
// curve is, so that the two agree to the bit. `rootat` and `tipat` hold one value per point of a
// line when not empty.
std::vector<float> cutwing(const wgs::network& net, const std::vector<double>& rootat,
                           const std::vector<double>& tipat = {});

}  // namespace wgstool
