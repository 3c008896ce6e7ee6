// Which way the networks of a model face, from how their shared edges run: a network's outside
// is the side that the step to the next line crossed with the step to the next point looks to,
// so going round its boundary with the outside up runs along column 1 and the last line forwards
// and along the last column and line 1 backwards. Two networks that face the same way run their
// shared edge in opposite directions. A network whose shared edges run the same way as its
// neighbours' (more of them than run opposite) faces the other way from them; a closed component
// whose networks agree but whose volume comes out negative faces into itself.
//
// Works on what is kept of the networks and the edge judgement; nothing here throws except
// std::bad_alloc.
#pragma once

#include <cstddef>
#include <vector>

#include "wgs/edgestatus.h"

namespace wgs {

struct inwardnetwork {
  std::size_t network = 0;  // from 1
  // The networks whose shared edges run the same way as this one's (empty when it faces into
  // its closed component instead).
  std::vector<std::size_t> against;
  // Facing into its closed component: the component's networks, this one among them.
  std::vector<std::size_t> component;
};

// Every network that faces inward, in file order, the edges judged with `tolerance`. Only edges
// between two networks that abut (abuts or partial with a partner) or run alongside with a gap
// count, and a closed component is judged by its volume only when none of its networks asks for
// a local image.
std::vector<inwardnetwork> inwardfaces(const std::vector<networksurvey>& networks,
                                       const modeljudgement& judged, float tolerance);

// +1 when going round the network with its outside up runs along the edge in the order of its
// points, -1 when against it.
constexpr int boundarydirection(side where) {
  return where == side::firstcolumn || where == side::lastline ? 1 : -1;
}

// +1 when the points of `b` run the same way as those of `a` where they meet, -1 when the other
// way, 0 when too few points of `a` lie within `tolerance` of `b` to tell.
int samedirection(const edge& a, const edge& b, float tolerance);

}  // namespace wgs
