// Whether the edges of a model close its surfaces, judged by the rules wgstool check uses: an
// edge closes when it is collapsed to a point, abuts another network's edge, or lies in a
// symmetry plane whose image the header asks for and the model does not already reach across.
// Any other edge leaves the surface open.
#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "wgs/edges.h"
#include "wgs/network.h"

namespace wgstool {

enum class edgeclass { collapsed, abuts, symmetry, open };

struct edgejudgement {
  edgeclass status = edgeclass::open;
  std::vector<std::size_t> partners;  // the edges it abuts, as indexes into the edge list
};

// Points closer than this are one point: a thousandth of the smallest panel's diameter (its
// longer diagonal), as panel codes take it.
double edgetolerance(double smallestdiameter);

// Every edge, in the order given. `headers` holds the header of network n at n - 1;
// `reachedacross[c]` says that the model already reaches across the plane of global symmetry
// code c, so that no image is made there.
std::vector<edgejudgement> judgeedges(const std::vector<wgs::edge>& edges,
                                      const std::vector<wgs::header>& headers, float tolerance,
                                      const std::array<bool, 4>& reachedacross);

}  // namespace wgstool
