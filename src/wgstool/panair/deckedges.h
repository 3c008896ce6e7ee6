// The edges of deck networks as point lists, and what the deck needs to know of them for wakes:
// which edges are trailing edges by their shape (for grids without gridloft's names), and
// whether a wake swept downstream from an edge passes through another network.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "wgs/point.h"
#include "wgstool/panair/deck.h"

namespace wgstool::panair {

// The points of an edge, in the order of the network's rows or columns.
std::vector<wgs::point3> edgepoints(const decknetwork& net, deckedge edge);

// The points one row or column inside the edge, point for point.
std::vector<wgs::point3> insidepoints(const decknetwork& net, deckedge edge);

// A trailing edge found by shape: two surfaces (of two networks, or two edges of one network
// wrapped round a section) that meet point for point, within `tolerance`, at an edge that is the
// aft end of both (every point inside it lies ahead of it in x) and at an acute angle there.
struct trailingedge {
  std::size_t network = 0;  // the first of the two, whose edge the wake leaves
  deckedge edge = deckedge::firstrow;
  std::size_t other = 0;    // the second
};

// Among the networks marked in `candidates`, every trailing edge by shape, each pair once.
std::vector<trailingedge> trailingedgesbyshape(const std::vector<decknetwork>& networks,
                                               const std::vector<bool>& candidates,
                                               float tolerance);

// The aft edge of a single sheet: the edge whose inside points all lie ahead of it.
std::optional<deckedge> aftedge(const decknetwork& net);

// The first network, other than those in `attached`, that the wake from `edge` of `parent`,
// swept along x to `xend`, passes through: a side of one of its panels crosses the wake's surface,
// or one of the wake's streamwise lines pierces a panel, downstream of the edge by more than
// `tolerance` and away from the wake's two side edges (which may run along a body). Nothing when
// the wake is clear.
std::optional<std::size_t> wakecrossing(const std::vector<decknetwork>& networks,
                                        std::size_t parent, deckedge edge, double xend,
                                        const std::vector<std::size_t>& attached,
                                        float tolerance);

}  // namespace wgstool::panair
