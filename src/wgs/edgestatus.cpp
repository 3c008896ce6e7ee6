// Judging the edges of a model: every edge against the edges near it, by distance to their
// polylines, the near ones found by sorting.
#include "wgs/edgestatus.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "wgs/panels.h"
#include "wgs/placement.h"

namespace wgs {

namespace {

constexpr double infinite = std::numeric_limits<double>::infinity();

double segmentdistance(const point3& p, const point3& a, const point3& b) {
  const double ax = a.x, ay = a.y, az = a.z;
  const double ux = double{b.x} - ax, uy = double{b.y} - ay, uz = double{b.z} - az;
  const double px = double{p.x} - ax, py = double{p.y} - ay, pz = double{p.z} - az;
  const double along = ux * ux + uy * uy + uz * uz;
  double t = along > 0 ? (px * ux + py * uy + pz * uz) / along : 0.0;
  t = std::clamp(t, 0.0, 1.0);
  const double dx = px - t * ux, dy = py - t * uy, dz = pz - t * uz;
  return std::sqrt(dx * dx + dy * dy + dz * dz);
}

point3 midpoint(const point3& a, const point3& b) {
  return {0.5f * (a.x + b.x), 0.5f * (a.y + b.y), 0.5f * (a.z + b.z)};
}

// An edge's sides (segments between neighbouring points), sorted by where they begin along the
// axis on which the edge is longest, so that the sides near a point are a short run of them.
// Sides with a point that is not finite are left out: nothing is near them.
class polyline {
 public:
  explicit polyline(const edge& e) : points_(&e.points) {
    const std::vector<point3>& points = e.points;
    bounds box;
    for (const point3& p : points) box.add(p);
    const point3 extent = box.empty() ? point3{} : box.high - box.low;
    axis_ = extent.x >= extent.y && extent.x >= extent.z ? 0 : extent.y >= extent.z ? 1 : 2;
    const std::size_t sides = points.size() > 1 ? points.size() - 1 : points.size();
    sidereach_.assign(sides, 0.0);
    for (std::size_t j = 0; j < sides; ++j) {
      const point3& a = points[j];
      const point3& b = points[std::min(j + 1, points.size() - 1)];
      if (!isfinite(a) || !isfinite(b)) continue;
      starts_.push_back({std::min(a[axis_], b[axis_]), static_cast<std::uint32_t>(j)});
      longest_ = std::max(longest_, double{std::fabs(a[axis_] - b[axis_])});
      const double reach =
          0.1 * std::max(e.reach[j], e.reach[std::min(j + 1, points.size() - 1)]);
      sidereach_[j] = reach;
      widest_ = std::max(widest_, reach);
    }
    std::sort(starts_.begin(), starts_.end());
  }

  // The distance from p to the nearest side that is within `radius` of it, or within a tenth of
  // that side's own reach with `theirs`: an edge runs alongside another when it is near by the
  // panels of either, so that the judgement is the same from both. Infinity when there is none.
  double near(const point3& p, double radius, bool theirs = false) const {
    if (!isfinite(p)) return infinite;
    const double c = p[axis_];
    const double window = theirs ? std::max(radius, widest_) : radius;
    const auto first = std::lower_bound(
        starts_.begin(), starts_.end(),
        std::pair<float, std::uint32_t>{static_cast<float>(c - window - longest_), 0});
    double best = infinite;
    const std::vector<point3>& pts = *points_;
    for (auto it = first; it != starts_.end() && it->first <= c + window; ++it) {
      const std::size_t j = it->second;
      const double d = segmentdistance(p, pts[j], pts[std::min(j + 1, pts.size() - 1)]);
      const double allowed = theirs ? std::max(radius, sidereach_[j]) : radius;
      if (d <= allowed) best = std::min(best, d);
    }
    return best;
  }

 private:
  const std::vector<point3>* points_;
  int axis_ = 0;
  double longest_ = 0;
  double widest_ = 0;
  std::vector<std::pair<float, std::uint32_t>> starts_;
  std::vector<double> sidereach_;  // by side number, a tenth of the larger reach of its ends
};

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

networksurvey surveyedges(const network& local) {
  networksurvey n;
  n.number = local.number;
  n.name = local.name;
  n.head = local.head;
  n.edges = edgesof(local);
  if (local.head.localsymmetry != nosymmetry) {
    const int axis = mirroraxis(local.head.localsymmetry);
    const std::size_t count = local.lines() * local.perline();
    for (std::size_t i = 0; i < count; ++i) {
      const float v = local.xyz[3 * i + static_cast<std::size_t>(axis)];
      if (!std::isfinite(v)) continue;
      n.locallow = std::min(n.locallow, v);
      n.localhigh = std::max(n.localhigh, v);
    }
  }
  return n;
}

void measureoffline(networksurvey& n, const network& placed) {
  const std::size_t count = placed.lines() * placed.perline();
  const float* v = placed.xyz.data();
  std::size_t i = 0;
  while (i < count && !isfinite(point3{v[3 * i], v[3 * i + 1], v[3 * i + 2]})) ++i;
  if (i == count) {
    n.offline = 0;
    return;
  }
  const point3 origin{v[3 * i], v[3 * i + 1], v[3 * i + 2]};
  point3 far = origin;
  double farthest = 0;
  for (const edge& e : n.edges) {
    for (const point3& p : e.points) {
      const double d = distance(origin, p);
      if (std::isfinite(d) && d > farthest) {
        farthest = d;
        far = p;
      }
    }
  }
  const double limit =
      0.1 * (std::isfinite(n.smallestdiameter) ? n.smallestdiameter : n.box.size());
  double worst = 0;
  const bool oneplace = farthest == 0;
  for (; i < count; ++i) {
    const point3 p{v[3 * i], v[3 * i + 1], v[3 * i + 2]};
    if (!isfinite(p)) continue;
    // From the line through origin and far; with no such line (every edge point at the origin),
    // from the origin itself.
    const double d = oneplace ? distance(origin, p) : [&] {
      const double ux = double{far.x} - origin.x, uy = double{far.y} - origin.y,
                   uz = double{far.z} - origin.z;
      const double px = double{p.x} - origin.x, py = double{p.y} - origin.y,
                   pz = double{p.z} - origin.z;
      const double cx = py * uz - pz * uy, cy = pz * ux - px * uz, cz = px * uy - py * ux;
      return std::sqrt(cx * cx + cy * cy + cz * cz) / farthest;
    }();
    worst = std::max(worst, d);
    if (worst > limit) {
      n.offline = HUGE_VALF;
      return;
    }
  }
  n.offline = static_cast<float>(worst);
}

networksurvey survey(network& net) {
  networksurvey n = surveyedges(net);
  applyplacement(net);
  n.box.addall(net.xyz.data(), net.lines() * net.perline());
  n.smallestdiameter = surveypanels(net, 0, 0).smallestdiameter;
  measureoffline(n, net);
  return n;
}

edgetolerance choosetolerance(const std::vector<networksurvey>& networks, tolerancerule rule) {
  edgetolerance t;
  t.smallestdiameter = HUGE_VALF;
  bounds model;
  for (const networksurvey& n : networks) {
    t.smallestdiameter = std::min(t.smallestdiameter, n.smallestdiameter);
    model.add(n.box);
  }
  t.ofmodelsize = !std::isfinite(t.smallestdiameter);
  t.modelsize = model.size();
  const double base = t.ofmodelsize ? model.size() : t.smallestdiameter;
  t.asked = rule.relative ? rule.value * base : rule.value;
  const double cap = largestrelativetolerance * base;
  t.capped = t.asked > cap;
  t.value = static_cast<float>(t.capped ? cap : t.asked);
  return t;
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

  for (std::size_t c = 0; c < all.size(); ++c) {
    const std::size_t s = sideindex(all[c].where);
    judge(all[c].network, s, near[c]);
    judged[all[c].network][s] = true;
  }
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

degeneracy degenerate(const networksurvey& n, float tolerance) {
  if (n.head.lines < 2 || n.head.points < 2) return degeneracy::toofew;
  if (!n.box.empty() && n.box.size() <= tolerance) return degeneracy::onepoint;
  if (n.offline <= tolerance) return degeneracy::oneline;
  return degeneracy::none;
}

int ownplane(const networksurvey& n, float tolerance, bool& local) {
  local = false;
  if (n.head.globalsymmetry != nosymmetry && !n.box.empty()) {
    const int axis = mirroraxis(n.head.globalsymmetry);
    if (std::fabs(n.box.low[axis]) <= tolerance && std::fabs(n.box.high[axis]) <= tolerance) return axis;
  }
  if (n.head.localsymmetry != nosymmetry && n.locallow <= n.localhigh &&
      std::fabs(n.locallow) <= tolerance && std::fabs(n.localhigh) <= tolerance) {
    local = true;
    return mirroraxis(n.head.localsymmetry);
  }
  return -1;
}

}  // namespace wgs
