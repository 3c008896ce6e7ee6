// What weld keeps of a model from its first reading: every network's survey (name, header,
// placed edges) and the edges in one list, network n's four at 4 (n - 1) in the order of
// wgs::allsides; and how weld's report names an edge.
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
};

// Reads the whole of `input`, one network at a time. Throws what the reader throws.
weldmodel readweldmodel(const std::string& input);

// The place of an edge in weldmodel::edges.
std::size_t edgeindex(const wgs::edgeref& r);

// "network 3 'WING-UPPER' line 11".
std::string edgelabel(const weldmodel& m, const wgs::edge& e);

}  // namespace wgstool
