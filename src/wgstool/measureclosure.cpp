// Edge statuses from the abutment matching that wgstool check uses.
#include "wgstool/measureclosure.h"

#include "wgs/abutment.h"

namespace wgstool {

// A smallest diameter of 0.5 gives a tolerance of 0.0005.
double edgetolerance(double smallestdiameter) { return 1e-3 * smallestdiameter; }

std::vector<edgejudgement> judgeedges(const std::vector<wgs::edge>& edges,
                                      const std::vector<wgs::header>& headers, float tolerance,
                                      const std::array<bool, 4>& reachedacross) {
  const std::vector<wgs::edgestatus> found = wgs::classifyedges(edges, headers, tolerance);
  std::vector<edgejudgement> judged(edges.size());
  for (std::size_t i = 0; i < edges.size(); ++i) {
    const wgs::edge& e = edges[i];
    // Networks are numbered from 1, the headers from 0.
    const wgs::header& h = headers[e.network - 1];
    edgejudgement& j = judged[i];
    const int code = h.globalsymmetry;
    // Only codes 1 to 3 may index the array; the range test must come first.
    const bool reached = code > 0 && code < 4 && reachedacross[static_cast<std::size_t>(code)];
    const bool global = e.globalplane <= tolerance && !reached;
    // Order decides: an edge that lies in a symmetry plane but also meets another network counts
    // as abutting and keeps its partners. An edge that passes none of the tests stays open, the
    // default.
    if (found[i].collapsed) {
      j.status = edgeclass::collapsed;
    } else if (!found[i].partners.empty()) {
      j.status = edgeclass::abuts;
      j.partners = found[i].partners;
    } else if (e.localplane <= tolerance || global) {
      j.status = edgeclass::symmetry;
    }
  }
  return judged;
}

}  // namespace wgstool
