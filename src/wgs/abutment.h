// How each edge of a model meets the rest: collapsed to a point, abutting other edges point for
// point, lying in a symmetry plane, or none of these, which makes it a free edge.
#pragma once

#include <cstddef>
#include <vector>

#include "wgs/edges.h"
#include "wgs/network.h"

namespace wgs {

struct edgestatus {
  bool collapsed = false;
  std::vector<std::size_t> partners;  // the edges it abuts, as indexes into the edge list
  bool inplane = false;               // in the plane of the network's local or global image
};

// The status of every edge, in the order given. `headers` holds the header of network n at
// n - 1; `tolerance` is the distance within which two points are one.
std::vector<edgestatus> classifyedges(const std::vector<edge>& edges,
                                      const std::vector<header>& headers, float tolerance);

}  // namespace wgs
