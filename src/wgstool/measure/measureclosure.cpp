// Closure of components from check's edge judgement.
#include "wgstool/measure/measureclosure.h"

#include <algorithm>

#include "wgs/edges.h"
#include "wgstool/common/findingwords.h"

namespace wgstool {

namespace {

std::string label(const std::vector<wgs::networksurvey>& networks, const wgs::edgeref& e) {
  const wgs::networksurvey& n = networks[e.network - 1];
  return edgelabel(n.number, n.name, e.where, n.head);
}

}  // namespace

closure judgeclosure(const std::vector<wgs::networksurvey>& networks) {
  closure c;
  c.tolerance = wgs::choosetolerance(networks, wgs::tolerancerule{}).value;
  wgs::modeljudgement judged = wgs::judgeedges(networks, c.tolerance);
  c.edges = std::move(judged.edges);
  c.inownplane = std::move(judged.inownplane);
  c.crossedlocally.assign(networks.size(), false);
  for (const wgs::crossing& x : judged.crossings) {
    const std::string list = numberlist(x.networks);
    if (x.local) {
      for (std::size_t n : x.networks) c.crossedlocally[n - 1] = true;
      c.findings.push_back("network " + list + " reaches across its local plane of symmetry " +
                           planename(x.axis) + ": its local image is not counted");
    } else {
      c.crossed[static_cast<std::size_t>(x.axis)] = true;
      c.findings.push_back("the model reaches across the plane of symmetry " +
                           planename(x.axis) + " that the headers ask to image (networks " +
                           list + "): no image is counted there");
    }
  }
  return c;
}

std::vector<std::string> openedges(const closure& c, const std::vector<wgs::networksurvey>& networks,
                                   const std::vector<bool>& inset) {
  std::vector<std::string> open;
  for (std::size_t n = 0; n < networks.size(); ++n) {
    if (!inset[n]) continue;
    const wgs::header& h = networks[n].head;
    for (std::size_t s = 0; s < wgs::edgecount; ++s) {
      // The last line of a network of one line is its first, and so for columns.
      if ((wgs::allsides[s] == wgs::side::lastline && h.lines == 1) ||
          (wgs::allsides[s] == wgs::side::lastcolumn && h.points == 1)) {
        continue;
      }
      const wgs::edgejudgement& j = c.edges[n][s];
      const auto outside = [&](const wgs::edgeref& e) { return !inset[e.network - 1]; };
      // Abutting edges of the set close it: all of them, or one alone that matches the edge point
      // for point (where three edges meet, as at a crank with a closing network, one partner of
      // the set is enough; fragments need every one of theirs).
      const auto matches = [&](const wgs::edgeref& e) {
        const wgs::edge& other = networks[e.network - 1].edges[wgs::edgeindex(e.where)];
        return !outside(e) && wgs::abuts(networks[n].edges[s], other, c.tolerance);
      };
      const bool within = std::none_of(j.with.begin(), j.with.end(), outside) ||
                          std::any_of(j.with.begin(), j.with.end(), matches);
      // A network in its own plane of symmetry is its own image: its edges there close nothing.
      const bool ownplane = j.status == wgs::edgestate::symmetry && c.inownplane[n];
      if (j.status == wgs::edgestate::collapsed ||
          (j.status == wgs::edgestate::symmetry && !ownplane) ||
          (j.status == wgs::edgestate::abuts && within)) {
        continue;
      }
      std::string why = label(networks, {networks[n].number, wgs::allsides[s]}) + ": ";
      if (ownplane) {
        open.push_back(why + "in " + symmetryplane(j.planeaxis, j.localplane) +
                       " with its whole network, which closes nothing");
        continue;
      }
      if (j.status == wgs::edgestate::abuts) {
        why += "abuts outside the component:";
        for (const wgs::edgeref& e : j.with) {
          // The first and last line of a one-line network are one line: named once.
          const std::string other = label(networks, e);
          if (!outside(e) || why.find(other) != std::string::npos) continue;
          why += ' ';
          why += other;
        }
      } else {
        why += wgs::statename(j.status);
        if (j.status == wgs::edgestate::gap) {
          why += " of " + upto(j.maxgap) + " beside " + label(networks, j.with.front());
        } else if (j.status == wgs::edgestate::partial) {
          why += ", open at points " + stretchlist(j.open);
        }
      }
      open.push_back(why);
    }
  }
  return open;
}

}  // namespace wgstool
