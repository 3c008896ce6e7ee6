// The pairs of edges that run alongside each other without abutting: what a panel code sees as
// an open edge where the surface is meant to be closed (the crank of two wing panels with
// different dihedral, a tip cap off its surface), and what welding closes.
//
// Edge a runs alongside edge b when every point of each lies within a tenth of the local panel
// size of the other edge's line, the local size at a point being the longer of the edge's two
// sides that meet there. Such a pair is open unless every point of one lies within the tolerance
// of its partner point on the other. Collapsed edges are never open.
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "wgs/edges.h"
#include "wgs/network.h"
#include "wgs/weldplan.h"

namespace wgs {

struct openpair {
  std::size_t a = 0;  // indexes into the edge list, a < b
  std::size_t b = 0;
  // The point-for-point pairing, when there is one; none when the point counts differ or the
  // points do not pair unambiguously.
  std::optional<pointpairing> pairing;
  float largest = 0;  // the largest distance of a point of either edge from the other edge
};

// Every open pair, in the order of the edge list. `headers` holds the header of network n at
// n - 1.
std::vector<openpair> findopenpairs(const std::vector<edge>& edges,
                                    const std::vector<header>& headers, float tolerance);

// The abutment tolerance of a panel code: a thousandth of the smallest panel diameter, a panel's
// diameter being the longer of its diagonals. `smallest` is that diameter (panels without one
// left out); infinite when there is none.
constexpr float abutmentfraction = 0.001f;

// The longer diagonal of every panel of the network, the smallest of them; infinite for a
// network without a panel of some size. Points are taken as the header places them.
float smallestpaneldiameter(const network& placed);

}  // namespace wgs
