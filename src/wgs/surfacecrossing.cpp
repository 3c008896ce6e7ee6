// Triangles crossing, and the grid that finds which triangles of two surfaces to try. The test
// works in double over the floats as given: the distances to a plane are differences of nearly
// equal products where two surfaces meet, and the tolerance they are judged by may be small.
#include "wgs/surfacecrossing.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "wgs/dvec.h"
#include "wgs/panelsplit.h"
#include "wgs/parallel.h"

namespace wgs {

namespace {

dvec along(const dvec& a, const dvec& b, double t) {
  return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
}
point3 tofloat(const dvec& v) {
  return {static_cast<float>(v.x), static_cast<float>(v.y), static_cast<float>(v.z)};
}

// The unit normal of a triangle; false for one with no area or a corner not finite.
bool unitnormal(const std::array<dvec, 3>& t, dvec& normal) {
  normal = crossed(minus(t[1], t[0]), minus(t[2], t[0]));
  const double size = std::sqrt(dotted(normal, normal));
  if (!(size > 0) || !std::isfinite(size)) return false;
  normal = {normal.x / size, normal.y / size, normal.z / size};
  return true;
}

// The signed distances of t's corners from the plane through `on` with unit normal n.
std::array<double, 3> distances(const std::array<dvec, 3>& t, const dvec& n, const dvec& on) {
  return {dotted(n, minus(t[0], on)), dotted(n, minus(t[1], on)), dotted(n, minus(t[2], on))};
}

// Where a triangle meets a plane that it straddles, as the stretch of positions along the
// line `direction` (a unit vector) and the points at its two ends.
struct cut {
  double low = std::numeric_limits<double>::infinity();
  double high = -std::numeric_limits<double>::infinity();
  dvec lowpoint{}, highpoint{};

  void add(const dvec& p, const dvec& direction) {
    const double s = dotted(direction, p);
    if (s < low) low = s, lowpoint = p;
    if (s > high) high = s, highpoint = p;
  }
};

cut cutacross(const std::array<dvec, 3>& t, const std::array<double, 3>& d, const dvec& direction) {
  cut c;
  for (int i = 0; i < 3; ++i) {
    const int j = (i + 1) % 3;
    if (d[i] == 0) c.add(t[i], direction);
    if ((d[i] < 0 && d[j] > 0) || (d[i] > 0 && d[j] < 0)) {
      c.add(along(t[i], t[j], d[i] / (d[i] - d[j])), direction);
    }
  }
  return c;
}

bounds boxof(const triangle& t) {
  bounds b;
  for (const point3& p : t) b.add(p);
  return b;
}

bool overlap(const bounds& a, const bounds& b, float margin) {
  for (int k = 0; k < 3; ++k) {
    if (a.low[k] > b.high[k] + margin || b.low[k] > a.high[k] + margin) return false;
  }
  return !a.empty() && !b.empty();
}

// The cells of the grid. A cell's side is twice the mean extent of the triangles put in it, so
// that each triangle touches a few cells and each cell holds a few triangles; no more than
// mostcells are made, the side growing instead.
constexpr std::size_t mostcells = std::size_t{1} << 22;

struct grid {
  bounds region;
  double side = 1;
  std::array<std::size_t, 3> cells{1, 1, 1};
  std::vector<std::size_t> first;  // where each cell's triangles begin in `members`, and one more
  std::vector<std::size_t> members;

  // A coordinate beyond the grid (a triangle reaching far past the region) is in its last cell;
  // the comparison comes before the conversion, which is undefined for a double past size_t.
  std::size_t cellof(float v, int k) const {
    const double i = std::floor((double{v} - region.low[k]) / side);
    if (!(i > 0)) return 0;
    if (!(i < static_cast<double>(cells[k] - 1))) return cells[k] - 1;
    return static_cast<std::size_t>(i);
  }
  std::size_t index(std::size_t i, std::size_t j, std::size_t k) const {
    return (i * cells[1] + j) * cells[2] + k;
  }
};

grid makegrid(const std::vector<bounds>& boxes,
                const std::vector<std::size_t>& kept, const bounds& region) {
  grid g;
  g.region = region;
  double extent = 0;
  for (std::size_t t : kept) {
    const bounds& x = boxes[t];
    extent += std::max({x.high.x - x.low.x, x.high.y - x.low.y, x.high.z - x.low.z});
  }
  const double largest = std::max({region.high.x - region.low.x, region.high.y - region.low.y,
                                   region.high.z - region.low.z});
  g.side = std::max(2 * extent / static_cast<double>(kept.size()), largest / 1e6);
  if (!(g.side > 0)) g.side = 1;
  for (;;) {
    std::size_t total = 1;
    for (int k = 0; k < 3; ++k) {
      g.cells[k] = static_cast<std::size_t>((double{region.high[k]} - region.low[k]) / g.side) + 1;
      total *= g.cells[k];
    }
    if (total <= mostcells) break;
    g.side *= 2;
  }
  const std::size_t total = g.cells[0] * g.cells[1] * g.cells[2];
  const auto eachcell = [&](const bounds& x, auto&& visit) {
    for (std::size_t i = g.cellof(x.low.x, 0); i <= g.cellof(x.high.x, 0); ++i)
      for (std::size_t j = g.cellof(x.low.y, 1); j <= g.cellof(x.high.y, 1); ++j)
        for (std::size_t k = g.cellof(x.low.z, 2); k <= g.cellof(x.high.z, 2); ++k) visit(g.index(i, j, k));
  };
  g.first.assign(total + 1, 0);
  for (std::size_t t : kept) eachcell(boxes[t], [&](std::size_t c) { ++g.first[c + 1]; });
  for (std::size_t c = 0; c < total; ++c) g.first[c + 1] += g.first[c];
  g.members.resize(g.first[total]);
  std::vector<std::size_t> next(g.first.begin(), g.first.end() - 1);
  for (std::size_t t : kept) eachcell(boxes[t], [&](std::size_t c) { g.members[next[c]++] = t; });
  return g;
}

}  // namespace

namespace {

// How a triangle lies against another's plane: through it, touching it from the side its normal
// points to or from the other (corners within the tolerance of the plane, the rest beyond it on
// that side), or neither (apart, or in the plane). Distances within the tolerance are set to 0,
// so that those corners are points of the cut.
enum class lie { through, above, below, apart };

lie lieof(std::array<double, 3>& d, double tolerance) {
  const double high = std::max({d[0], d[1], d[2]});
  const double low = std::min({d[0], d[1], d[2]});
  bool on = false;
  for (double& v : d) {
    if (std::fabs(v) > tolerance) continue;
    v = 0;
    on = true;
  }
  if (high > tolerance && low < -tolerance) return lie::through;
  if (!on) return lie::apart;
  return high > tolerance ? lie::above : low < -tolerance ? lie::below : lie::apart;
}

// How p and q meet: each's lie against the other's plane, and the piece of line that both
// hold, longer than the tolerance; nothing when they do not meet so.
struct meeting {
  lie p = lie::apart;  // against q's plane
  lie q = lie::apart;  // against p's plane
  crossingpiece piece;
};

std::optional<meeting> trianglesmeet(const triangle& p, const triangle& q, double tolerance) {
  const std::array<dvec, 3> a{todouble(p[0]), todouble(p[1]), todouble(p[2])};
  const std::array<dvec, 3> b{todouble(q[0]), todouble(q[1]), todouble(q[2])};
  dvec na{}, nb{};
  if (!unitnormal(a, na) || !unitnormal(b, nb)) return std::nullopt;
  meeting m;
  std::array<double, 3> da = distances(a, nb, b[0]);
  m.p = lieof(da, tolerance);
  if (m.p == lie::apart) return std::nullopt;
  std::array<double, 3> db = distances(b, na, a[0]);
  m.q = lieof(db, tolerance);
  if (m.q == lie::apart || (m.p != lie::through && m.q != lie::through)) return std::nullopt;
  dvec direction = crossed(na, nb);
  const double size = std::sqrt(dotted(direction, direction));
  if (!(size > 0)) return std::nullopt;
  direction = {direction.x / size, direction.y / size, direction.z / size};
  const cut ca = cutacross(a, da, direction);
  const cut cb = cutacross(b, db, direction);
  const double low = std::max(ca.low, cb.low);
  const double high = std::min(ca.high, cb.high);
  if (!(high - low > tolerance)) return std::nullopt;
  m.piece = {tofloat(ca.low > cb.low ? ca.lowpoint : cb.lowpoint),
             tofloat(ca.high < cb.high ? ca.highpoint : cb.highpoint)};
  return m;
}

// What one triangle has been touched by, from the side its normal points to and from the
// other; touched from both, the other surface passes through it along a line of its points.
constexpr unsigned touchedabove = 1, touchedbelow = 2, touchedboth = 3, counted = 4;

}  // namespace

std::optional<crossingpiece> trianglescross(const triangle& p, const triangle& q, double tolerance) {
  const auto m = trianglesmeet(p, q, tolerance);
  if (!m || m->p != lie::through || m->q != lie::through) return std::nullopt;
  return m->piece;
}

namespace {

// The triangles of strips [first, last) (the panels between line l and l + 1 being strip l).
// A strip that misses the box as a whole is passed over at once.
void trianglesinstrips(const network& net, const bounds& within, float margin, std::size_t first,
                       std::size_t last, std::vector<triangle>& found) {
  bounds line;
  line.addall(net.xyz.data() + 3 * first * net.perline(), net.perline());
  for (std::size_t l = first; l < last; ++l) {
    bounds strip = line;
    line = bounds{};
    line.addall(net.xyz.data() + 3 * (l + 1) * net.perline(), net.perline());
    strip.add(line);
    if (!overlap(strip, within, margin)) continue;
    for (std::size_t i = 0; i + 1 < net.perline(); ++i) {
      const std::array<point3, 4> corner{net.at(l, i), net.at(l, i + 1), net.at(l + 1, i + 1),
                                         net.at(l + 1, i)};
      bounds box;
      for (const point3& c : corner) box.add(c);
      if (!overlap(box, within, margin)) continue;
      for (const auto& t : paneltriangles(corner[0], corner[1], corner[2], corner[3])) {
        found.push_back({corner[t[0]], corner[t[1]], corner[t[2]]});
      }
    }
  }
}

}  // namespace

// The strips are shared out over the threads in runs of lines, and the runs' triangles joined in
// order, so the list is the one a single pass makes.
std::vector<triangle> trianglesnear(const network& net, const bounds& within, float margin) {
  std::vector<triangle> found;
  if (within.empty() || net.lines() < 2 || net.perline() < 2) return found;
  constexpr std::size_t smallestpart = std::size_t{1} << 16;  // panels
  const std::size_t strips = net.lines() - 1;
  const std::size_t parts =
      std::min<std::size_t>({defaultthreads(), strips, strips * net.perline() / smallestpart + 1});
  std::vector<std::vector<triangle>> part(parts);
  inparallel(parts, [&](std::size_t p) {
    trianglesinstrips(net, within, margin, strips * p / parts, strips * (p + 1) / parts, part[p]);
  });
  std::size_t total = 0;
  for (const auto& p : part) total += p.size();
  found.reserve(total);
  for (const auto& p : part) found.insert(found.end(), p.begin(), p.end());
  return found;
}

surfacecrossing surfacescross(const std::vector<triangle>& a, const std::vector<triangle>& b,
                              double tolerance) {
  surfacecrossing found;
  if (a.empty() || b.empty()) return found;
  // Triangles that touch within the tolerance are tried, though their boxes may miss by as much:
  // the boxes of b are widened by it, for the grid and for the tests alike.
  const auto margin = static_cast<float>(tolerance);
  bounds boxa, region;
  for (const triangle& t : a) boxa.add(boxof(t));
  std::vector<bounds> boxes(b.size());
  std::vector<std::size_t> kept;
  for (std::size_t t = 0; t < b.size(); ++t) {
    boxes[t] = boxof(b[t]);
    if (!boxes[t].empty()) {
      boxes[t].add(point3{boxes[t].low.x - margin, boxes[t].low.y - margin, boxes[t].low.z - margin});
      boxes[t].add(point3{boxes[t].high.x + margin, boxes[t].high.y + margin, boxes[t].high.z + margin});
    }
    if (!overlap(boxes[t], boxa, 0)) continue;
    kept.push_back(t);
    region.add(boxes[t]);
  }
  if (kept.empty()) return found;
  const grid g = makegrid(boxes, kept, region);
  std::vector<unsigned> toucheda(a.size(), 0), touchedb(b.size(), 0);
  for (std::size_t ti = 0; ti < a.size(); ++ti) {
    const triangle& t = a[ti];
    const bounds x = boxof(t);
    if (!overlap(x, region, 0)) continue;
    for (std::size_t i = g.cellof(x.low.x, 0); i <= g.cellof(x.high.x, 0); ++i)
      for (std::size_t j = g.cellof(x.low.y, 1); j <= g.cellof(x.high.y, 1); ++j)
        for (std::size_t k = g.cellof(x.low.z, 2); k <= g.cellof(x.high.z, 2); ++k) {
          const std::size_t cell = g.index(i, j, k);
          for (std::size_t m = g.first[cell]; m < g.first[cell + 1]; ++m) {
            const bounds& y = boxes[g.members[m]];
            if (!overlap(x, y, 0)) continue;
            // A pair sharing several cells is tried in the first of them only.
            if (g.cellof(std::max(x.low.x, y.low.x), 0) != i ||
                g.cellof(std::max(x.low.y, y.low.y), 1) != j ||
                g.cellof(std::max(x.low.z, y.low.z), 2) != k)
              continue;
            const std::size_t other = g.members[m];
            const auto met = trianglesmeet(t, b[other], tolerance);
            if (!met) continue;
            if (met->p != lie::through || met->q != lie::through) {
              // One passes through the other's plane, the other touches this one's: a crossing
              // once the touched one is touched from both sides.
              const bool ptouched = met->p == lie::through;
              unsigned& touched = ptouched ? toucheda[ti] : touchedb[other];
              const lie side = ptouched ? met->q : met->p;
              touched |= side == lie::above ? touchedabove : touchedbelow;
              if ((touched & touchedboth) != touchedboth || (touched & counted)) continue;
              touched |= counted;
            }
            if (found.pieces++ == 0) {
              found.where =
                  tofloat(along(todouble(met->piece.from), todouble(met->piece.to), 0.5));
            }
            found.box.add(met->piece.from);
            found.box.add(met->piece.to);
          }
        }
  }
  return found;
}

}  // namespace wgs
