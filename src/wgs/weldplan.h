// Where welding moves the points of edges that run alongside each other with a small gap: the
// point-for-point pairing of two edges, and the points that end on one point.
//
// Two edges of as many points are paired when each point's nearest point on the other edge is
// its partner and the partner's nearest is it, unambiguously: the two are nearer to each other
// than either is to the other's neighbours along the edges. The partners are then point k of
// one and point k, or n-1-k, of the other.
//
// Welded points are joined into clusters: the two points of every pair, every point within the
// tolerance of a point of the cluster (the corner an edge shares with the network's next edge,
// the leading edge that an upper and a lower surface share), and all the points of a collapsed
// edge, so that it stays collapsed. Every point of a cluster moves to one point: the mean of the
// cluster's distinct places. For a pair of edges that is the midpoint of each pair; where more
// edges meet, as at a crank's leading edge shared by four networks, it is the mean of the places
// they come from.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "wgs/edges.h"
#include "wgs/network.h"
#include "wgs/point.h"

namespace wgs {

struct pointpairing {
  bool reversed = false;  // point k of one edge with point n-1-k of the other
  float largest = 0;      // the largest and the mean distance of partners
  float mean = 0;
};

// The pairing of two edges as described above; nothing when they have different point counts
// or a point's partner is not unambiguous.
std::optional<pointpairing> pairpoints(const edge& a, const edge& b);

// Two edges to weld (indexes into the edge list) and how their points pair.
struct weldpair {
  std::size_t a = 0;
  std::size_t b = 0;
  pointpairing pairing;
};

// A point of a network and where it is to go.
struct pointmove {
  std::size_t network = 0;  // from 1
  std::size_t line = 0;     // from 0
  std::size_t point = 0;    // from 0
  point3 from;
  point3 to;
};

// Where point k of an edge lies in its network: line and point, from 0.
struct gridplace {
  std::size_t line = 0;
  std::size_t point = 0;
};
gridplace placeofedgepoint(const edge& e, std::size_t k, const header& h);

struct weldresult {
  std::vector<pointmove> moves;  // every point of every cluster that has a weld, by network
  // Pairs left out because welding them would join two points of one edge that lie apart, as
  // indexes into the list of pairs given.
  std::vector<std::size_t> refused;
};

// The clusters of the given pairs and the place each of their points goes to. `headers` holds
// the header of network n at n - 1; `tolerance` is the distance within which points are one.
weldresult planwelds(const std::vector<edge>& edges, const std::vector<header>& headers,
                     const std::vector<weldpair>& pairs, float tolerance);

}  // namespace wgs
