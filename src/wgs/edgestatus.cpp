// Judging the edges of a model: every edge against the edges near it (found by a sweep over
// their boxes), by the distance of its points to their polylines, and against its planes of
// symmetry, panel side by panel side.
#include "wgs/edgestatus.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "wgs/parallel.h"
#include "wgs/placement.h"
#include "wgs/polyline.h"

namespace wgs {

namespace {

// An edge runs alongside another edge, or a plane, when every point lies within this fraction of
// its reach (edge::reach) of it.
constexpr double alongsidefraction = 0.1;

// The point a fraction t of the way from a to b.
point3 between(const point3& a, const point3& b, float t) {
  return {a.x + t * (b.x - a.x), a.y + t * (b.y - a.y), a.z + t * (b.z - a.z)};
}

bool alongline(side s) { return s == side::firstline || s == side::lastline; }

// The first and the last line of a network of one line are one line, and so on.
bool sameline(const networksurvey& n, side a, side b) {
  if (a == b) return true;
  if (alongline(a) != alongline(b)) return false;
  return alongline(a) ? n.head.lines == 1 : n.head.points == 1;
}

// ---- Planes of symmetry -----------------------------------------------------------------------

// Full-span across a plane that the model reaches across by more than the tolerance on both
// sides: by more than fullspanfraction of its extent across it, on the side it reaches least.
bool fullspan(const crossing& c) {
  return c.across > fullspanfraction * c.extent;
}

// The global planes: over the networks that ask for the image in each, those that reach across.
void globalcrossings(const std::vector<networksurvey>& networks, float tolerance,
                     modeljudgement& model) {
  for (int axis = 0; axis < 3; ++axis) {
    crossing c{axis, false, {}, 0, 0};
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
    if (!(low < -tolerance && high > tolerance)) continue;
    if (c.networks.empty()) c.networks = askers;
    c.across = std::min(-low, high);
    c.extent = high - low;
    (fullspan(c) ? model.crossings : model.slight).push_back(c);
  }
}

// The local planes, each network in its own coordinates.
void localcrossings(const std::vector<networksurvey>& networks, float tolerance,
                    modeljudgement& model) {
  for (const networksurvey& n : networks) {
    if (n.head.localsymmetry == nosymmetry) continue;
    if (!(n.locallow < -tolerance && n.localhigh > tolerance)) continue;
    const crossing c{mirroraxis(n.head.localsymmetry), true, {n.number},
                     std::min(-n.locallow, n.localhigh), n.localhigh - n.locallow};
    (fullspan(c) ? model.crossings : model.slight).push_back(c);
  }
}

// Which planes of symmetry an edge of each network may lie on: those its header asks for that the
// model is not full-span across.
struct planes {
  std::array<bool, 3> globalset{false, false, false};  // set aside, by axis
  std::vector<bool> localset;                          // [network index]: its local plane
  bool global(const header& h) const {
    return h.globalsymmetry != nosymmetry &&
           !globalset[static_cast<std::size_t>(mirroraxis(h.globalsymmetry))];
  }
  bool local(const header& h, std::size_t index) const {
    return h.localsymmetry != nosymmetry && !localset[index];
  }
};

planes findplanes(const std::vector<networksurvey>& networks, float tolerance,
                  modeljudgement& model) {
  globalcrossings(networks, tolerance, model);
  localcrossings(networks, tolerance, model);
  planes p;
  p.localset.assign(networks.size(), false);
  for (const crossing& c : model.crossings) {
    if (!c.local) {
      p.globalset[static_cast<std::size_t>(c.axis)] = true;
    } else {
      p.localset[c.networks.front() - 1] = true;
    }
  }
  return p;
}

// ---- Partner edges ----------------------------------------------------------------------------

struct candidate {
  std::size_t network = 0;  // index into the model's list
  side where = side::firstline;
  bounds box;  // widened by the edge's search radius
};

// Every edge that can be a partner, with its box widened by how far it looks for one, and the
// edges that are near each.
struct partnersearch {
  std::vector<candidate> all;
  std::vector<std::vector<polyline>> lines;  // [network index][edgeindex]
  std::vector<std::array<bool, edgecount>> collapsed;
  std::vector<std::vector<std::size_t>> near;  // [candidate]: the candidates near it
};

void gathercandidates(const std::vector<networksurvey>& networks, float tolerance,
                      partnersearch& search) {
  search.lines.resize(networks.size());
  search.collapsed.resize(networks.size());
  for (std::size_t i = 0; i < networks.size(); ++i) {
    search.lines[i].reserve(edgecount);
    for (side s : allsides) {
      const edge& e = networks[i].edges[edgeindex(s)];
      search.lines[i].emplace_back(e);
      const bool point = !e.points.empty() && collapsed(e, tolerance);
      search.collapsed[i][edgeindex(s)] = point;
      if (point || e.points.empty()) continue;
      candidate c{i, s, {}};
      double reach = tolerance;
      for (std::size_t k = 0; k < e.points.size(); ++k) {
        c.box.add(e.points[k]);
        reach = std::max(reach, alongsidefraction * e.reach[k]);
      }
      if (c.box.empty()) continue;
      for (int a = 0; a < 3; ++a) {
        c.box.low[a] = static_cast<float>(c.box.low[a] - reach);
        c.box.high[a] = static_cast<float>(c.box.high[a] + reach);
      }
      search.all.push_back(c);
    }
  }
}

// Pairs whose widened boxes overlap, by a sweep along x.
void pairnear(const std::vector<networksurvey>& networks, partnersearch& search) {
  std::vector<candidate>& all = search.all;
  std::sort(all.begin(), all.end(),
            [](const candidate& a, const candidate& b) { return a.box.low.x < b.box.low.x; });
  search.near.assign(all.size(), {});
  for (std::size_t i = 0; i < all.size(); ++i) {
    for (std::size_t j = i + 1; j < all.size() && all[j].box.low.x <= all[i].box.high.x; ++j) {
      const bounds& a = all[i].box;
      const bounds& b = all[j].box;
      if (a.low.y > b.high.y || b.low.y > a.high.y || a.low.z > b.high.z || b.low.z > a.high.z)
        continue;
      if (all[i].network == all[j].network &&
          sameline(networks[all[i].network], all[i].where, all[j].where))
        continue;
      search.near[i].push_back(j);
      search.near[j].push_back(i);
    }
  }
}

// ---- One edge ---------------------------------------------------------------------------------

// How one edge meets one other.
struct meeting {
  edgeref other;
  std::vector<bool> covered;  // side k of the edge abuts the other edge
  bool alongside = true;      // every point within its search radius of the other edge
  double maxgap = 0;
  double sumgap = 0;
};

meeting meet(const edge& e, const polyline& line, const edgeref& other, double tol) {
  const std::size_t count = e.points.size();
  const std::size_t sides = count > 0 ? count - 1 : 0;
  meeting m{other, std::vector<bool>(sides, false), true, 0, 0};
  std::vector<double> d(count);
  for (std::size_t k = 0; k < count; ++k) {
    d[k] = line.near(e.points[k], std::max(tol, alongsidefraction * double{e.reach[k]}), true);
    if (!std::isfinite(d[k])) m.alongside = false;
  }
  const auto within = [&](const point3& p) { return line.near(p, tol) <= tol; };
  for (std::size_t k = 0; k < sides; ++k) {
    const point3& a = e.points[k];
    const point3& b = e.points[k + 1];
    m.covered[k] = d[k] <= tol && d[k + 1] <= tol && within(between(a, b, 1.0f / 3)) &&
                   within(between(a, b, 2.0f / 3));
  }
  if (m.alongside) {
    for (double g : d) {
      m.maxgap = std::max(m.maxgap, g);
      m.sumgap += g;
    }
  }
  return m;
}

// What a panel side of an edge is: on the plane of symmetry comes first.
enum class sidekind { onplane, abutting, open };

// The plane an edge's points are measured against: its global one if it may lie on that, else
// its local one; none when neither.
struct edgeplane {
  bool any = false;
  bool local = false;
  int axis = 0;
};

edgeplane planeof(const header& h, bool global, bool local) {
  if (global) return {true, false, mirroraxis(h.globalsymmetry)};
  if (local) return {true, true, mirroraxis(h.localsymmetry)};
  return {};
}

// Point k's distance from the plane; an edge made without its local offsets is on no local plane.
float offset(const edge& e, const edgeplane& p, std::size_t k) {
  if (!p.local) return std::fabs(e.points[k][p.axis]);
  return k < e.localoffset.size() ? e.localoffset[k] : HUGE_VALF;
}

// Each side's kind, and which plane the sides on a plane lie on.
std::vector<sidekind> classifysides(const edge& e, const std::vector<bool>& covered,
                                    const header& h, bool global, bool local, float tolerance,
                                    edgeplane& plane) {
  const std::size_t sides = covered.size();
  std::vector<sidekind> kinds(sides, sidekind::open);
  const edgeplane onglobal = planeof(h, global, false);
  const edgeplane onlocal = planeof(h, false, local);
  const auto on = [&](const edgeplane& p, std::size_t k) {
    return p.any && offset(e, p, k) <= tolerance && offset(e, p, k + 1) <= tolerance;
  };
  bool sawglobal = false;
  bool sawlocal = false;
  for (std::size_t k = 0; k < sides; ++k) {
    if (on(onglobal, k)) {
      kinds[k] = sidekind::onplane;
      sawglobal = true;
    } else if (on(onlocal, k)) {
      kinds[k] = sidekind::onplane;
      sawlocal = true;
    } else if (covered[k]) {
      kinds[k] = sidekind::abutting;
    }
  }
  // The global plane is named unless only the local one holds sides.
  plane = sawlocal && !sawglobal ? onlocal : planeof(h, global, local);
  return kinds;
}

// The stretches of points (from 1) joined by the sides of one kind.
std::vector<stretch> stretchesof(const std::vector<sidekind>& kinds, sidekind kind) {
  std::vector<stretch> found;
  for (std::size_t k = 0; k < kinds.size();) {
    if (kinds[k] != kind) {
      ++k;
      continue;
    }
    std::size_t last = k;
    while (last + 1 < kinds.size() && kinds[last + 1] == kind) ++last;
    found.push_back({k + 1, last + 2});  // sides k..last join points k+1 .. last+2
    k = last + 1;
  }
  return found;
}

// How far points first..last (from 1) stand off the plane when all of them lie within a tenth of
// their reach of it; -1 otherwise.
double offplane(const edge& e, const edgeplane& p, std::size_t first, std::size_t last,
                float tolerance) {
  if (!p.any) return -1;
  double largest = 0;
  for (std::size_t k = first - 1; k < last; ++k) {
    const double d = offset(e, p, k);
    if (!(d <= std::max(double{tolerance}, alongsidefraction * e.reach[k]))) return -1;
    largest = std::max(largest, d);
  }
  return largest;
}

// Everything one edge is judged by.
struct edgecase {
  const std::vector<networksurvey>& networks;
  const partnersearch& search;
  const planes& symmetry;
  float tolerance;
  std::size_t network;  // index
  side where;
  const edge& e() const { return networks[network].edges[edgeindex(where)]; }
  const edge& edgeof(const edgeref& r) const { return networks[r.network - 1].edges[edgeindex(r.where)]; }
};

// Partners in the order their first abutting side comes along the edge; a partner that meets
// only sides on the plane is none.
std::vector<std::size_t> partnerorder(const std::vector<meeting>& meetings,
                                      const std::vector<sidekind>& kinds) {
  std::vector<std::pair<std::size_t, std::size_t>> firstside;  // side, meeting
  for (std::size_t m = 0; m < meetings.size(); ++m) {
    for (std::size_t k = 0; k < kinds.size(); ++k) {
      if (kinds[k] == sidekind::abutting && meetings[m].covered[k]) {
        firstside.push_back({k, m});
        break;
      }
    }
  }
  std::sort(firstside.begin(), firstside.end());
  std::vector<std::size_t> order;
  for (const auto& [k, m] : firstside) order.push_back(m);
  return order;
}

void judgeabuts(const edgecase& c, const std::vector<meeting>& meetings,
                const std::vector<std::size_t>& order, edgejudgement& j) {
  j.status = edgestate::abuts;
  for (std::size_t m : order) j.with.push_back(meetings[m].other);
  const edge& f = c.edgeof(j.with.front());
  j.partnerpoints = f.points.size();
  j.pointforpoint = j.with.size() == 1 && abuts(c.e(), f, c.tolerance);
}

void judgesymmetry(const edgeplane& plane, edgejudgement& j) {
  j.status = edgestate::symmetry;
  j.localplane = plane.local;
  j.planeaxis = plane.axis;
}

void judgepartial(const edgecase& c, const std::vector<meeting>& meetings,
                  const std::vector<std::size_t>& order, const std::vector<sidekind>& kinds,
                  const edgeplane& plane, edgejudgement& j) {
  j.status = edgestate::partial;
  for (std::size_t m : order) j.with.push_back(meetings[m].other);
  if (!j.with.empty()) j.partnerpoints = c.edgeof(j.with.front()).points.size();
  j.open = stretchesof(kinds, sidekind::open);
  j.onplane = stretchesof(kinds, sidekind::onplane);
  j.abutting = stretchesof(kinds, sidekind::abutting);
  if (!j.onplane.empty() || plane.any) {
    j.planeaxis = plane.axis;
    j.localplane = plane.local;
  }
  for (const stretch& s : j.open) j.openoffplane.push_back(offplane(c.e(), plane, s.first, s.second, c.tolerance));
  // The open stretch may still run alongside the partner, as at a cap that meets its surface
  // near the leading and trailing edges only: how far it stands off then.
  for (std::size_t m : order) {
    if (meetings[m].alongside) {
      j.maxgap = meetings[m].maxgap;
      j.meangap = meetings[m].sumgap / static_cast<double>(c.e().points.size());
      break;
    }
  }
}

void judgegaporfree(const edgecase& c, const std::vector<meeting>& meetings,
                    const edgeplane& plane, edgejudgement& j) {
  const meeting* best = nullptr;
  for (const meeting& m : meetings) {
    if (m.alongside && (best == nullptr || m.maxgap < best->maxgap)) best = &m;
  }
  const std::size_t count = c.e().points.size();
  if (best != nullptr) {
    j.status = edgestate::gap;
    j.with.push_back(best->other);
    j.maxgap = best->maxgap;
    j.meangap = best->sumgap / static_cast<double>(count);
    j.partnerpoints = c.edgeof(best->other).points.size();
    return;
  }
  j.status = edgestate::free;
  j.planegap = count > 0 ? offplane(c.e(), plane, 1, count, c.tolerance) : -1;
  if (j.planegap >= 0) {
    j.planeaxis = plane.axis;
    j.localplane = plane.local;
  }
}

void judgeedge(const edgecase& c, const std::vector<std::size_t>& others, edgejudgement& j) {
  const networksurvey& n = c.networks[c.network];
  const edge& e = c.e();
  j.points = e.points.size();
  const std::size_t sides = j.points > 0 ? j.points - 1 : 0;

  std::vector<meeting> meetings;
  std::vector<bool> covered(sides, false);
  for (std::size_t o : others) {
    const candidate& p = c.search.all[o];
    const edgeref other{c.networks[p.network].number, p.where};
    meetings.push_back(meet(e, c.search.lines[p.network][edgeindex(p.where)], other, c.tolerance));
    for (std::size_t k = 0; k < sides; ++k) covered[k] = covered[k] || meetings.back().covered[k];
  }
  const bool global = c.symmetry.global(n.head);
  const bool local = c.symmetry.local(n.head, c.network);
  edgeplane plane;
  const std::vector<sidekind> kinds = classifysides(e, covered, n.head, global, local, c.tolerance, plane);
  const auto counted = [&](sidekind k) {
    return static_cast<std::size_t>(std::count(kinds.begin(), kinds.end(), k));
  };
  const std::size_t onplane = counted(sidekind::onplane);
  const std::size_t abutting = counted(sidekind::abutting);
  const std::vector<std::size_t> order = partnerorder(meetings, kinds);

  // An edge without sides (a single point) is on the plane when its points are.
  const bool pointonplane = [&] {
    if (sides > 0 || j.points == 0) return false;
    const double off = offplane(e, plane, 1, j.points, c.tolerance);
    return off >= 0 && off <= c.tolerance;
  }();
  if ((sides > 0 && onplane == sides) || pointonplane) {
    judgesymmetry(plane, j);
  } else if (sides > 0 && abutting == sides) {
    judgeabuts(c, meetings, order, j);
  } else if (sides > 0 && abutting > 0 && abutting + onplane == sides) {
    // Closed all along, part by the partners and part by the plane's image (a tailplane's root
    // in the plane of symmetry ahead of and behind the fin it stands on): it abuts.
    judgeabuts(c, meetings, order, j);
    j.onplane = stretchesof(kinds, sidekind::onplane);
    j.abutting = stretchesof(kinds, sidekind::abutting);
    j.planeaxis = plane.axis;
    j.localplane = plane.local;
  } else if (onplane + abutting > 0) {
    judgepartial(c, meetings, order, kinds, plane, j);
  } else {
    judgegaporfree(c, meetings, plane, j);
  }
}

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
  model.inownplane.resize(networks.size());
  for (std::size_t i = 0; i < networks.size(); ++i) {
    bool local = false;
    model.inownplane[i] = ownplane(networks[i], tolerance, local) >= 0;
  }
  const planes symmetry = findplanes(networks, tolerance, model);
  partnersearch search;
  gathercandidates(networks, tolerance, search);
  pairnear(networks, search);

  // Each edge is judged on its own, into its own place, so the edges share out over the threads.
  const auto judge = [&](std::size_t network, side where, const std::vector<std::size_t>& others) {
    const edgecase c{networks, search, symmetry, tolerance, network, where};
    judgeedge(c, others, model.edges[network][edgeindex(where)]);
  };
  inparallel(search.all.size(), [&](std::size_t i) {
    judge(search.all[i].network, search.all[i].where, search.near[i]);
  });
  // The edges that look for no partner: collapsed ones, empty ones and those with no finite
  // point, which are free.
  std::vector<std::array<bool, edgecount>> judged(networks.size(), {false, false, false, false});
  for (const candidate& c : search.all) judged[c.network][edgeindex(c.where)] = true;
  for (std::size_t i = 0; i < networks.size(); ++i) {
    for (side s : allsides) {
      if (judged[i][edgeindex(s)]) continue;
      edgejudgement& j = model.edges[i][edgeindex(s)];
      if (search.collapsed[i][edgeindex(s)]) {
        j.status = edgestate::collapsed;
        j.points = networks[i].edges[edgeindex(s)].points.size();
      } else {
        judge(i, s, {});
      }
    }
  }
  return model;
}

bool closedcomponent(const modeljudgement& m, const std::vector<std::size_t>& networks) {
  if (networks.empty()) return false;
  const auto member = [&](std::size_t n) {
    return std::find(networks.begin(), networks.end(), n) != networks.end();
  };
  for (std::size_t n : networks) {
    if (n == 0 || n > m.edges.size()) return false;
    if (n <= m.inownplane.size() && m.inownplane[n - 1]) return false;
    for (const edgejudgement& e : m.edges[n - 1]) {
      if (!closes(e.status)) return false;
      for (const edgeref& w : e.with) {
        if (!member(w.network)) return false;
      }
    }
  }
  return true;
}

}  // namespace wgs
