// The network that closes a body's open nose ring (a body with RNOSE above 0, an inlet), laid
// out as gridloft lays out the base network that BASENET asks for: two lines of the ring's
// points, one the ring itself and one its centre repeated. The base's ring comes first and
// faces aft; at the nose the centre line comes first, so that the network faces forward, out
// of a body whose axis runs aft in x, as every body that join finds does. A ring split into
// several networks is closed by one such network for each part, each given the same centre, so
// that each meets its part point for point and the parts meet one another along the centre's
// lines from the ring's split points.
// Pure functions, on the calling thread; nothing here throws but std::bad_alloc.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "wgs/point.h"

namespace wgstool {

// The points x, y, z of the closing network, line after line: 2 lines of ring.size() points.
// Its lines are swapped when the ring runs the other way round, so that it faces forward (-x)
// whichever way the ring's points run. Nothing is checked: a ring of fewer than 2 points gives
// a network without panels.
std::vector<float> nosenetwork(std::span<const wgs::point3> ring, const wgs::point3& centre);

// The name of the network closing the nose of the body named `body`: "NAME-NOSE", as gridloft
// names its base "NAME-BASE", trailing blanks of the name left out.
std::string nosename(std::string body);

}  // namespace wgstool
