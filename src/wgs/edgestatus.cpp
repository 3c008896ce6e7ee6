// Judging the edges of a model: every edge against the edges near it (found by a sweep over
// their boxes), by the distance of its points to their polylines.
#include "wgs/edgestatus.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "wgs/parallel.h"
#include "wgs/placement.h"
#include "wgs/polyline.h"

namespace wgs {

namespace {

point3 midpoint(const point3& a, const point3& b) {
  return {0.5f * (a.x + b.x), 0.5f * (a.y + b.y), 0.5f * (a.z + b.z)};
}

bool alongline(side s) { return s == side::firstline || s == side::lastline; }

// The first and the last line of a network of one line are one line, and so on.
bool sameline(const networksurvey& n, side a, side b) {
  if (a == b) return true;
  if (alongline(a) != alongline(b)) return false;
  return alongline(a) ? n.head.lines == 1 : n.head.points == 1;
}

std::size_t sideindex(side s) {
  return static_cast<std::size_t>(std::find(allsides.begin(), allsides.end(), s) - allsides.begin());
}

// How one edge meets one other.
struct meeting {
  edgeref other;
  std::vector<bool> covered;  // side k of the edge abuts the other edge
  bool alongside = true;      // every point within its search radius of the other edge
  double maxgap = 0;
  double sumgap = 0;
};

struct candidate {
  std::size_t network = 0;  // index into the model's list
  side where = side::firstline;
  bounds box;  // widened by the edge's search radius
};

}  // namespace

const char* statename(edgestate s) {
  switch (s) {
    case edgestate::abuts:
      return "abuts";
    case edgestate::partial:
      return "partial";
    case edgestate::gap:
      return "gap";
    case edgestate::free:
      return "free";
    case edgestate::symmetry:
      return "symmetry";
    case edgestate::collapsed:
      break;
  }
  return "collapsed";
}

const char* sidename(side where) {
  switch (where) {
    case side::firstline:
      return "first-line";
    case side::lastline:
      return "last-line";
    case side::firstcolumn:
      return "first-column";
    case side::lastcolumn:
      break;
  }
  return "last-column";
}

modeljudgement judgeedges(const std::vector<networksurvey>& networks, float tolerance) {
  modeljudgement model;
  model.edges.resize(networks.size());
  const double tol = tolerance;

  // Planes the model reaches across: global ones, over the networks that ask for the image...
  for (int axis = 0; axis < 3; ++axis) {
    crossing c{axis, false, {}};
    std::vector<std::size_t> askers;
    float low = HUGE_VALF;
    float high = -HUGE_VALF;
    for (const networksurvey& n : networks) {
      if (n.head.globalsymmetry == nosymmetry || mirroraxis(n.head.globalsymmetry) != axis) continue;
      if (n.box.empty()) continue;
      askers.push_back(n.number);
      low = std::min(low, n.box.low[axis]);
      high = std::max(high, n.box.high[axis]);
      if (n.box.low[axis] < -tolerance && n.box.high[axis] > tolerance) c.networks.push_back(n.number);
    }
    if (low < -tolerance && high > tolerance) {
      if (c.networks.empty()) c.networks = askers;
      model.crossings.push_back(c);
    }
  }
  std::array<bool, 3> crossed{false, false, false};
  for (const crossing& c : model.crossings) crossed[static_cast<std::size_t>(c.axis)] = true;
  // ... and local ones, each network in its own coordinates.
  std::vector<bool> localcrossed(networks.size(), false);
  for (std::size_t i = 0; i < networks.size(); ++i) {
    const networksurvey& n = networks[i];
    if (n.head.localsymmetry == nosymmetry) continue;
    if (n.locallow < -tolerance && n.localhigh > tolerance) {
      localcrossed[i] = true;
      model.crossings.push_back({mirroraxis(n.head.localsymmetry), true, {n.number}});
    }
  }

  // Every edge that can be a partner, with its box widened by how far it looks for one.
  std::vector<candidate> all;
  std::vector<std::vector<polyline>> lines(networks.size());
  std::vector<std::array<bool, 4>> iscollapsed(networks.size());
  for (std::size_t i = 0; i < networks.size(); ++i) {
    lines[i].reserve(4);
    for (std::size_t s = 0; s < 4; ++s) {
      const edge& e = networks[i].edges[s];
      lines[i].emplace_back(e);
      iscollapsed[i][s] = !e.points.empty() && collapsed(e, tolerance);
      if (iscollapsed[i][s] || e.points.empty()) continue;
      candidate c{i, allsides[s], {}};
      double reach = tol;
      for (std::size_t k = 0; k < e.points.size(); ++k) {
        c.box.add(e.points[k]);
        reach = std::max(reach, 0.1 * e.reach[k]);
      }
      if (c.box.empty()) continue;
      for (int a = 0; a < 3; ++a) {
        c.box.low[a] = static_cast<float>(c.box.low[a] - reach);
        c.box.high[a] = static_cast<float>(c.box.high[a] + reach);
      }
      all.push_back(c);
    }
  }
  // Pairs whose widened boxes overlap, by a sweep along x.
  std::sort(all.begin(), all.end(),
            [](const candidate& a, const candidate& b) { return a.box.low.x < b.box.low.x; });
  std::vector<std::vector<std::size_t>> near(all.size());
  for (std::size_t i = 0; i < all.size(); ++i) {
    for (std::size_t j = i + 1; j < all.size() && all[j].box.low.x <= all[i].box.high.x; ++j) {
      const bounds& a = all[i].box;
      const bounds& b = all[j].box;
      if (a.low.y > b.high.y || b.low.y > a.high.y || a.low.z > b.high.z || b.low.z > a.high.z)
        continue;
      if (all[i].network == all[j].network &&
          sameline(networks[all[i].network], all[i].where, all[j].where))
        continue;
      near[i].push_back(j);
      near[j].push_back(i);
    }
  }

  std::vector<std::array<bool, 4>> judged(networks.size(), {false, false, false, false});
  const auto judge = [&](std::size_t ni, std::size_t s, const std::vector<std::size_t>& others) {
    const networksurvey& n = networks[ni];
    const edge& e = n.edges[s];
    edgejudgement& j = model.edges[ni][s];
    j.points = e.points.size();
    const std::size_t count = e.points.size();
    const std::size_t sides = count > 0 ? count - 1 : 0;

    std::vector<meeting> meetings;
    for (std::size_t o : others) {
      const candidate& c = all[o];
      const std::size_t os = sideindex(c.where);
      const polyline& line = lines[c.network][os];
      meeting m{{networks[c.network].number, c.where}, std::vector<bool>(sides, false), true, 0, 0};
      std::vector<double> d(count);
      for (std::size_t k = 0; k < count; ++k) {
        d[k] = line.near(e.points[k], std::max(tol, 0.1 * double{e.reach[k]}), true);
        if (!std::isfinite(d[k])) m.alongside = false;
      }
      for (std::size_t k = 0; k < sides; ++k) {
        m.covered[k] = d[k] <= tol && d[k + 1] <= tol &&
                       line.near(midpoint(e.points[k], e.points[k + 1]), tol) <= tol;
      }
      if (m.alongside) {
        for (double g : d) {
          m.maxgap = std::max(m.maxgap, g);
          m.sumgap += g;
        }
      }
      meetings.push_back(std::move(m));
    }

    std::vector<bool> covered(sides, false);
    // Partners in the order their first abutting side comes along the edge.
    std::vector<std::pair<std::size_t, std::size_t>> firstside;  // side, meeting
    for (std::size_t m = 0; m < meetings.size(); ++m) {
      const auto at = std::find(meetings[m].covered.begin(), meetings[m].covered.end(), true);
      if (at == meetings[m].covered.end()) continue;
      firstside.push_back({static_cast<std::size_t>(at - meetings[m].covered.begin()), m});
      for (std::size_t k = 0; k < sides; ++k) covered[k] = covered[k] || meetings[m].covered[k];
    }
    std::sort(firstside.begin(), firstside.end());
    const std::size_t abutting = static_cast<std::size_t>(std::count(covered.begin(), covered.end(), true));

    const header& h = n.head;
    // A plane is no boundary where the model reaches across it, nor for a network that lies in it
    // whole: its image is itself and closes nothing.
    bool ownlocal = false;
    const int own = ownplane(n, tolerance, ownlocal);
    const bool globalboundary = e.globalplane <= tolerance &&
                                !crossed[static_cast<std::size_t>(mirroraxis(h.globalsymmetry))] &&
                                !(own >= 0 && !ownlocal);
    const bool localboundary = e.localplane <= tolerance && !localcrossed[ni] &&
                               !(own >= 0 && ownlocal);

    if (sides > 0 && abutting == sides) {
      j.status = edgestate::abuts;
      for (const auto& [k, m] : firstside) j.with.push_back(meetings[m].other);
      const networksurvey& partner = networks[j.with.front().network - 1];
      const edge& f = partner.edges[sideindex(j.with.front().where)];
      j.partnerpoints = f.points.size();
      j.pointforpoint = j.with.size() == 1 && abuts(e, f, tolerance);
    } else if (globalboundary || localboundary) {
      j.status = edgestate::symmetry;
      j.localplane = !globalboundary;
      j.planeaxis = mirroraxis(globalboundary ? h.globalsymmetry : h.localsymmetry);
    } else if (abutting > 0) {
      j.status = edgestate::partial;
      for (const auto& [k, m] : firstside) j.with.push_back(meetings[m].other);
      j.partnerpoints = networks[j.with.front().network - 1]
                            .edges[sideindex(j.with.front().where)]
                            .points.size();
      for (std::size_t k = 0; k < sides;) {
        if (covered[k]) {
          ++k;
          continue;
        }
        std::size_t last = k;
        while (last + 1 < sides && !covered[last + 1]) ++last;
        j.open.push_back({k + 1, last + 2});  // sides k..last join points k+1 .. last+2
        k = last + 1;
      }
      // The open stretch may still run alongside the partner, as at a cap that meets its
      // surface near the leading and trailing edges only: how far it stands off then.
      for (const auto& [k, m] : firstside) {
        if (meetings[m].alongside) {
          j.maxgap = meetings[m].maxgap;
          j.meangap = meetings[m].sumgap / static_cast<double>(count);
          break;
        }
      }
    } else {
      const meeting* best = nullptr;
      for (const meeting& m : meetings) {
        if (m.alongside && (best == nullptr || m.maxgap < best->maxgap)) best = &m;
      }
      if (best != nullptr) {
        j.status = edgestate::gap;
        j.with.push_back(best->other);
        j.maxgap = best->maxgap;
        j.meangap = best->sumgap / static_cast<double>(count);
        j.partnerpoints =
            networks[best->other.network - 1].edges[sideindex(best->other.where)].points.size();
      } else {
        j.status = edgestate::free;
      }
    }
  };

  // Each edge is judged on its own, into its own place, so the edges share out over the threads.
  inparallel(all.size(), [&](std::size_t c) { judge(all[c].network, sideindex(all[c].where), near[c]); });
  for (const candidate& c : all) judged[c.network][sideindex(c.where)] = true;
  // The edges that look for no partner: collapsed ones, empty ones and those with no finite
  // point, which are free.
  for (std::size_t i = 0; i < networks.size(); ++i) {
    for (std::size_t s = 0; s < 4; ++s) {
      if (judged[i][s]) continue;
      if (iscollapsed[i][s]) {
        model.edges[i][s].status = edgestate::collapsed;
        model.edges[i][s].points = networks[i].edges[s].points.size();
      } else {
        judge(i, s, {});
      }
    }
  }
  return model;
}

}  // namespace wgs
