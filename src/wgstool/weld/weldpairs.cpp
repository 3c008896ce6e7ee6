// The edges open beside each other, each pair once, and whether their points pair one for one.
#include "wgstool/weld/weldpairs.h"

#include <algorithm>
#include <optional>
#include <set>
#include <utility>

#include "wgstool/common/numbertext.h"

namespace wgstool {

namespace {

using edgepair = std::pair<std::size_t, std::size_t>;

// Every pair of edges of which one is judged gap or partial beside the other, in the order of
// the first edge met, each pair once.
std::vector<edgepair> openpairs(const wgs::modeljudgement& judged) {
  std::vector<edgepair> open;
  std::set<edgepair> seen;
  for (std::size_t n = 0; n < judged.edges.size(); ++n) {
    for (std::size_t s = 0; s < 4; ++s) {
      const wgs::edgejudgement& j = judged.edges[n][s];
      if (j.status != wgs::edgestate::gap && j.status != wgs::edgestate::partial) continue;
      for (const wgs::edgeref& partner : j.with) {
        const std::size_t a = 4 * n + s;
        const std::size_t b = edgeindex(partner);
        if (a == b) continue;
        const edgepair key{std::min(a, b), std::max(a, b)};
        if (seen.insert(key).second) open.push_back(key);
      }
    }
  }
  return open;
}

// Why two edges are not welded, or nothing when they are.
std::optional<std::string> whynot(const wgs::edge& a, const wgs::edge& b,
                                  const std::optional<wgs::pointpairing>& pairing, float distance) {
  if (a.points.size() != b.points.size()) {
    return std::to_string(a.points.size()) + " points against " + std::to_string(b.points.size()) +
           ", not point for point";
  }
  if (!pairing) return "their points do not pair one for one";
  if (distance >= 0 && pairing->largest > distance) {
    return "gap " + realbeside(pairing->largest, distance) + " is larger than --distance " +
           realbeside(distance, pairing->largest);
  }
  return std::nullopt;
}

}  // namespace

weldchoice choosepairs(const weldmodel& m, const wgs::modeljudgement& judged, float distance) {
  weldchoice choice;
  for (const auto& [ia, ib] : openpairs(judged)) {
    const wgs::edge& a = m.edges[ia];
    const wgs::edge& b = m.edges[ib];
    const std::optional<wgs::pointpairing> pairing = wgs::pairpoints(a, b);
    if (const auto reason = whynot(a, b, pairing, distance)) {
      choice.leftalone.push_back(edgelabel(m, a) + " and " + edgelabel(m, b) + ": " + *reason);
    } else {
      choice.pairs.push_back({ia, ib, *pairing});
    }
  }
  return choice;
}

}  // namespace wgstool
