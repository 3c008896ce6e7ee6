// The edges open beside each other, each pair once, and whether weld may close them: not at a
// plane of symmetry, not at the open thin end of a panel, and only point for point.
#include "wgstool/weld/weldpairs.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <utility>

#include "wgs/gridloftnames.h"
#include "wgstool/check/checkreport.h"
#include "wgstool/common/numbertext.h"

namespace wgstool {

namespace {

using edgepair = std::pair<std::size_t, std::size_t>;

// Two edges meet at a thin end, not across a gap, when the ways into their panels agree this
// well on the mean (the cosine of the angle between the panels, here 30 degrees): an upper and a
// lower surface that end side by side make about 1, since their panels run the same way; a
// crank, whose panels run away from each other, about -1; a tip cap across a surface's end
// about 0, and up to 0.71 on a fin of 45 degrees, whose cap is displaced in z alone.
constexpr double thinendcosine = 0.866;

// Every pair of edges of which one is judged gap or partial beside the other, in the order of
// the first edge met, each pair once, with the largest distance check measured between them (0
// when it measured none).
std::vector<std::pair<edgepair, double>> openpairs(const wgs::modeljudgement& judged) {
  std::vector<std::pair<edgepair, double>> open;
  std::map<edgepair, std::size_t> seen;
  for (std::size_t n = 0; n < judged.edges.size(); ++n) {
    for (std::size_t s = 0; s < 4; ++s) {
      const wgs::edgejudgement& j = judged.edges[n][s];
      if (j.status != wgs::edgestate::gap && j.status != wgs::edgestate::partial) continue;
      for (const wgs::edgeref& partner : j.with) {
        const std::size_t a = 4 * n + s;
        const std::size_t b = wgs::edgeindex(partner);
        if (a == b) continue;
        const edgepair key{std::min(a, b), std::max(a, b)};
        const auto [it, added] = seen.try_emplace(key, open.size());
        if (added) open.push_back({key, 0});
        // The gap is measured from the first partner only.
        if (partner == j.with.front()) open[it->second].second = std::max(open[it->second].second, j.maxgap);
      }
    }
  }
  return open;
}

// Why an edge is no partner for any: it lies in a plane of symmetry, or its network does whole.
std::optional<std::string> onplane(const weldmodel& m, const wgs::edge& e, float tolerance) {
  const wgs::header& h = m.headers[e.network - 1];
  bool local = false;
  if (const int own = wgs::ownplane(m.surveys[e.network - 1], tolerance, local); own >= 0) {
    return "network " + std::to_string(e.network) + " '" + m.names[e.network - 1] + "' lies wholly in " +
           (local ? "its local" : "the") + " plane of symmetry " + planename(own) + ", which closes nothing";
  }
  if (e.globalplane <= tolerance) {
    return edgelabel(m, e) + " lies on the plane of symmetry " + planename(wgs::mirroraxis(h.globalsymmetry));
  }
  if (e.localplane <= tolerance) {
    return edgelabel(m, e) + " lies on its local plane of symmetry " +
           planename(wgs::mirroraxis(h.localsymmetry));
  }
  return std::nullopt;
}

// Whether the panels of two paired edges lie on the same side of the joint: the open thin end
// of a panel (the tip of an upper and a lower surface without a cap), which a weld would fold.
bool thinend(const weldmodel& m, std::size_t ia, std::size_t ib, const wgs::pointpairing& pairing) {
  const std::vector<wgs::point3>& a = m.inward[ia];
  const std::vector<wgs::point3>& b = m.inward[ib];
  if (a.size() != b.size()) return false;
  double sum = 0;
  std::size_t points = 0;  // with a way into the panels on both edges
  for (std::size_t k = 0; k < a.size(); ++k) {
    const wgs::point3& u = a[k];
    const wgs::point3& v = b[pairing.reversed ? b.size() - 1 - k : k];
    const double lengths = double{wgs::length(u)} * double{wgs::length(v)};
    if (!(lengths > 0) || !std::isfinite(lengths)) continue;
    sum += double{wgs::dot(u, v)} / lengths;
    ++points;
  }
  return points > 0 && sum / static_cast<double>(points) > thinendcosine;
}

// Two surfaces of wings (gridloft's names) that end side by side at a crank: their sections
// differ. Two pieces of one surface (WING-LOWER, WING-LOWER2) are one panel: nothing to say of
// its section.
bool wingpanels(const weldmodel& m, const wgs::edge& a, const wgs::edge& b) {
  const auto surface = [&](const wgs::edge& e) -> std::optional<wgs::suffixedname> {
    std::optional<wgs::suffixedname> read = wgs::suffixof(m.names[e.network - 1]);
    const bool surface = read && (read->part == wgs::namepart::upper || read->part == wgs::namepart::lower);
    return surface ? read : std::nullopt;
  };
  const auto spanwise = [](const wgs::edge& e) {
    return e.where == wgs::side::firstline || e.where == wgs::side::lastline;
  };
  const std::optional<wgs::suffixedname> sa = surface(a), sb = surface(b);
  return sa && sb && sa->part == sb->part && sa->stem != sb->stem && a.network != b.network &&
         spanwise(a) && spanwise(b);
}

// What is said of two edges that cannot be paired point for point.
std::string notpaired(const weldmodel& m, const wgs::edge& a, const wgs::edge& b, double gap) {
  std::string why = a.points.size() != b.points.size()
                        ? std::to_string(a.points.size()) + " points against " +
                              std::to_string(b.points.size()) + ", not point for point"
                        : std::string("their points do not pair one for one");
  if (gap > 0) why += "; they stand up to " + shortreal(static_cast<float>(gap)) + " apart";
  if (wingpanels(m, a, b)) {
    why += "; the two wing panels' sections differ (another SECTION, or other ratios at the "
           "crank), as lint reports at the script's line";
  }
  return why;
}

}  // namespace

weldchoice choosepairs(const weldmodel& m, const wgs::modeljudgement& judged, float tolerance,
                       float distance, const std::vector<std::size_t>& ontoplane) {
  const auto movedontoplane = [&](std::size_t i) -> std::optional<std::string> {
    if (std::find(ontoplane.begin(), ontoplane.end(), i) == ontoplane.end()) return std::nullopt;
    return edgelabel(m, m.edges[i]) + " is moved onto the plane of symmetry instead";
  };
  weldchoice choice;
  for (const auto& [key, gap] : openpairs(judged)) {
    const auto [ia, ib] = key;
    const wgs::edge& a = m.edges[ia];
    const wgs::edge& b = m.edges[ib];
    const std::string both = edgelabel(m, a) + " and " + edgelabel(m, b) + ": ";
    const std::optional<wgs::pointpairing> pairing = wgs::pairpoints(a, b);
    std::optional<std::string> why = onplane(m, a, tolerance);
    if (!why) why = onplane(m, b, tolerance);
    if (!why) why = movedontoplane(ia);
    if (!why) why = movedontoplane(ib);
    if (why) {
      choice.leftalone.push_back(both + *why);
    } else if (a.points.size() != b.points.size() || !pairing) {
      choice.leftalone.push_back(both + notpaired(m, a, b, gap));
    } else if (thinend(m, ia, ib, *pairing)) {
      choice.leftalone.push_back(both + "the open thin end of a panel (the panels of both lie on the "
                                        "same side of the joint), which a weld would fold shut");
    } else if (distance >= 0 && pairing->largest > distance) {
      choice.leftalone.push_back(both + "gap " + realbeside(pairing->largest, distance) +
                                 " is larger than --distance " + realbeside(distance, pairing->largest));
    } else {
      choice.pairs.push_back({ia, ib, *pairing});
    }
  }
  return choice;
}

}  // namespace wgstool
