// Which open edges lie nearly on their plane of symmetry, and their points put on it.
#include "wgstool/weld/planemoves.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

#include "wgs/weldplan.h"
#include "wgstool/measure/measurenames.h"

namespace wgstool {

namespace {

// How far off the plane an edge may stand, against the farthest its network reaches from it.
constexpr double alongplane = 0.1;

// A model is full-span across a plane when it reaches across it, on both sides, by more than
// this fraction of its extent along the plane's axis: then the plane closes nothing. A half
// model that dips a little across it is not.
constexpr double fullspan = 0.05;

bool fullspanacross(const weldmodel& m, int axis) {
  wgs::bounds box;
  for (const wgs::networksurvey& n : m.surveys) box.add(n.box);
  if (box.empty()) return false;
  const double low = box.low[axis];
  const double high = box.high[axis];
  return std::min(-low, high) > fullspan * (high - low);
}

// The component a network's name makes it part of (measure's reading of names), a re-made
// body's pieces taken as their body's.
std::string componentstem(std::string_view name) {
  std::string component = componentof(name).component;
  std::string body = piecestem(component);
  return body.empty() ? component : body;
}

bool open(wgs::edgestate s) {
  return s == wgs::edgestate::free || s == wgs::edgestate::gap || s == wgs::edgestate::partial;
}

}  // namespace

std::vector<planemove> edgesoffplane(const weldmodel& m, const wgs::modeljudgement& judged,
                                     float tolerance, float distance) {
  std::vector<planemove> found;
  for (std::size_t i = 0; i < m.edges.size(); ++i) {
    const wgs::edge& e = m.edges[i];
    const wgs::networksurvey& n = m.surveys[e.network - 1];
    if (n.head.globalsymmetry == wgs::nosymmetry || e.points.empty()) continue;
    const int axis = wgs::mirroraxis(n.head.globalsymmetry);
    bool local = false;
    if (fullspanacross(m, axis) || wgs::ownplane(n, tolerance, local) >= 0) continue;
    // Open, or closed only with the plane's help (abutting where it is off the plane), which a
    // stretch a little off the plane still needs moved onto it to stay closed.
    const wgs::edgejudgement& judgement = judged.edges[e.network - 1][static_cast<std::size_t>(e.where)];
    if (!open(judgement.status) && !(judgement.status == wgs::edgestate::abuts && !judgement.onplane.empty())) continue;
    if (!(e.globalplane > tolerance)) continue;  // on the plane already, or not finite
    const double reach = std::max(std::fabs(double{n.box.low[axis]}), std::fabs(double{n.box.high[axis]}));
    // The side the network stands on: that of its box's middle.
    const double side = (double{n.box.low[axis]} + double{n.box.high[axis]}) / 2;
    // Whether points `first` to `last` (from 0) stand near the plane and touch or cross it.
    const auto nearplane = [&](std::size_t first, std::size_t last, float& largest) {
      bool touches = false;
      for (std::size_t k = first; k <= last; ++k) {
        const float c = e.points[k][axis];
        const float limit = distance >= 0 ? distance : 0.1f * e.reach[k];
        if (!(std::fabs(c) <= limit)) return false;
        touches = touches || std::fabs(c) <= tolerance || (side > 0 ? c < 0 : c > 0);
        largest = std::fmax(largest, std::fabs(c));
      }
      return touches;
    };
    float largest = 0;
    // An edge that abuts another component's edge along a stretch keeps that stretch where it
    // is: only its open stretches may move (a T-tail's tailplane root, whose notch abuts the
    // fin's tip, which is not moved with it). Pieces of one component move together.
    const wgs::edgejudgement& j = judged.edges[e.network - 1][static_cast<std::size_t>(e.where)];
    const std::string own = componentstem(m.names[e.network - 1]);
    const bool abutting = (j.status == wgs::edgestate::partial || j.status == wgs::edgestate::abuts) && !j.abutting.empty() &&
                          std::any_of(j.with.begin(), j.with.end(), [&](const wgs::edgeref& w) {
                            return componentstem(m.names[w.network - 1]) != own;
                          });
    if (!abutting) {
      if (e.globalplane <= alongplane * reach && nearplane(0, e.points.size() - 1, largest)) {
        found.push_back({i, axis, e.globalplane, {}});
      }
      continue;
    }
    if (j.open.empty()) continue;
    largest = 0;
    const bool all = std::all_of(j.open.begin(), j.open.end(), [&](const wgs::stretch& s) {
      return s.first >= 1 && s.second <= e.points.size() && nearplane(s.first - 1, s.second - 1, largest);
    });
    if (all && largest > tolerance && largest <= alongplane * reach) found.push_back({i, axis, largest, j.open});
  }
  return found;
}

std::vector<std::size_t> addplanemoves(const weldmodel& m, const std::vector<planemove>& planes,
                                       weldmoves& moves) {
  std::vector<std::size_t> counts;
  for (const planemove& p : planes) {
    const wgs::edge& e = m.edges[p.edge];
    std::size_t count = 0;
    for (std::size_t k = 0; k < e.points.size(); ++k) {
      const bool inside = p.stretches.empty() || std::any_of(p.stretches.begin(), p.stretches.end(), [&](const wgs::stretch& s) {
                            return k + 1 >= s.first && k + 1 <= s.second;
                          });
      if (!inside) continue;
      const wgs::gridplace g = wgs::placeofedgepoint(e, k, m.headers[e.network - 1]);
      const gridkey key{e.network, g.line, g.point};
      const auto welded = moves.to.find(key);
      wgs::point3 to = welded != moves.to.end() ? welded->second : e.points[k];
      to[p.axis] = 0;
      if (to == e.points[k]) continue;
      moves.to[key] = to;
      moves.length[key] = wgs::length(to - e.points[k]);
      ++count;
    }
    counts.push_back(count);
  }
  return counts;
}

}  // namespace wgstool
