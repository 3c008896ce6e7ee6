// What weld keeps of a model from its first reading: every network's survey (name, header,
// placed edges), the edges in one list, network n's four at 4 (n - 1) in the order of
// wgs::allsides, and the way from each edge point into its panels; and how weld's report names
// an edge.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "wgs/edges.h"
#include "wgs/edgestatus.h"

namespace wgstool {

struct weldmodel {
  std::vector<wgs::networksurvey> surveys;
  std::vector<std::string> names;
  std::vector<wgs::header> headers;
  std::vector<wgs::edge> edges;
  // For point k of edge i, inward[i][k] runs from it to the point one row into the network
  // (placed): which side of a joint the edge's panels lie on. Zero for a network of one row.
  std::vector<std::vector<wgs::point3>> inward;
};

// Reads the whole of `input`, one network at a time. Throws what the reader throws.
weldmodel readweldmodel(const std::string& input);

// "network 3 'WING-UPPER' line 11".
std::string edgelabel(const weldmodel& m, const wgs::edge& e);

}  // namespace wgstool
