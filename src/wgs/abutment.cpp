// The abutment analysis: edge sides found through a grid of cells, runs, their ends' projections,
// and the cuts of the second pass.
#include "wgs/abutment.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <tuple>
#include <unordered_map>

#include "wgs/polyline.h"

namespace wgs {

namespace {

// The code's tolerance: 0.001 of the smallest diameter, a given one capped at 0.1 of it.
constexpr double relativetolerance = 0.001;
constexpr double largesttolerance = 0.1;

// One edge of the model, with the arc length at each of its points (where cuts are placed).
struct edgeline {
  std::size_t network = 0;  // from 1
  int number = 0;           // 1 to 4
  const std::vector<point3>* points = nullptr;
  std::vector<double> along;  // arc length at each point
  std::size_t firstside = 0;  // global number of its first side
};

// Where a point falls on an edge: the arc length of its foot, the foot, and how far it is.
struct foot {
  double along = 0;
  point3 at;
  double distance = HUGE_VAL;
  std::size_t side = 0;  // of the edge, from 0
};

point3 between(const point3& a, const point3& b, double t) {
  return {static_cast<float>(a.x + t * (double{b.x} - a.x)),
          static_cast<float>(a.y + t * (double{b.y} - a.y)),
          static_cast<float>(a.z + t * (double{b.z} - a.z))};
}

// The parameter (0 to 1) of the point of the segment a-b nearest p.
double nearestparameter(const point3& p, const point3& a, const point3& b) {
  const double dx = double{b.x} - a.x, dy = double{b.y} - a.y, dz = double{b.z} - a.z;
  const double squared = dx * dx + dy * dy + dz * dz;
  if (!(squared > 0)) return 0;
  const double t = ((double{p.x} - a.x) * dx + (double{p.y} - a.y) * dy + (double{p.z} - a.z) * dz) /
                   squared;
  return std::clamp(t, 0.0, 1.0);
}

// Edge sides by the cells of a grid they pass through, so that the sides near a point are
// found in the 27 cells around it. A side is sampled every half cell and entered in each
// sample's cell: a point within a quarter cell of the side is then within one cell of a sample.
class sidegrid {
 public:
  sidegrid(const std::vector<edgeline>& edges, double tolerance) : edges_(edges) {
    double total = 0;
    std::size_t count = 0;
    for (const edgeline& e : edges) {
      for (std::size_t k = 0; k + 1 < e.points->size(); ++k) {
        const double d = distance((*e.points)[k], (*e.points)[k + 1]);
        if (std::isfinite(d)) total += d;
        ++count;
        owner_.push_back(static_cast<std::uint32_t>(&e - edges.data()));
      }
    }
    cell_ = std::max(count > 0 ? total / static_cast<double>(count) : 0.0, 8 * tolerance);
    if (!(cell_ > 0) || !std::isfinite(cell_)) cell_ = 1;
    for (const edgeline& e : edges) {
      for (std::size_t k = 0; k + 1 < e.points->size(); ++k) enter(e, k);
    }
  }

  // Calls visit(edge index, side of that edge) for every side entered near p (each at least
  // once, perhaps more).
  template <class Visit>
  void near(const point3& p, Visit&& visit) const {
    if (!isfinite(p)) return;
    const auto [i, j, k] = cellof(p);
    for (std::int64_t a = i - 1; a <= i + 1; ++a) {
      for (std::int64_t b = j - 1; b <= j + 1; ++b) {
        for (std::int64_t c = k - 1; c <= k + 1; ++c) {
          const auto found = cells_.find(key(a, b, c));
          if (found == cells_.end()) continue;
          for (const std::uint32_t s : found->second) {
            const edgeline& e = edges_[owner_[s]];
            visit(owner_[s], s - e.firstside);
          }
        }
      }
    }
  }

  // Where p falls on edge `which`, among its sides near p; distance infinite when none is. With
  // a `hint` (an arc length along the edge), of the sides within `within` of p the one whose
  // foot is nearest the hint: where an edge closes on itself (a section's first and last point
  // at a trailing edge) a run end falls on both ends, and the run's own side tells which.
  foot on(const point3& p, std::size_t which, double hint = NAN, double within = 0) const {
    foot best;
    const edgeline& e = edges_[which];
    const bool hinted = !std::isnan(hint);
    near(p, [&](std::size_t edge, std::size_t k) {
      if (edge != which) return;
      const point3& a = (*e.points)[k];
      const point3& b = (*e.points)[k + 1];
      const double t = nearestparameter(p, a, b);
      const point3 f = between(a, b, t);
      const double d = distance(p, f);
      const foot here{e.along[k] + t * (e.along[k + 1] - e.along[k]), f, d, k};
      if (hinted && best.distance <= within && d <= within) {
        if (std::fabs(here.along - hint) < std::fabs(best.along - hint)) best = here;
      } else if (hinted && d <= within && !(best.distance <= within)) {
        best = here;
      } else if (d < best.distance) {
        best = here;
      }
    });
    return best;
  }

 private:
  std::tuple<std::int64_t, std::int64_t, std::int64_t> cellof(const point3& p) const {
    return {static_cast<std::int64_t>(std::floor(p.x / cell_)),
            static_cast<std::int64_t>(std::floor(p.y / cell_)),
            static_cast<std::int64_t>(std::floor(p.z / cell_))};
  }
  static std::uint64_t key(std::int64_t a, std::int64_t b, std::int64_t c) {
    const auto part = [](std::int64_t v) { return static_cast<std::uint64_t>(v) & 0x1fffff; };
    return part(a) << 42 | part(b) << 21 | part(c);
  }
  void enter(const edgeline& e, std::size_t k) {
    const point3& a = (*e.points)[k];
    const point3& b = (*e.points)[k + 1];
    if (!isfinite(a) || !isfinite(b)) return;
    const std::uint32_t side = static_cast<std::uint32_t>(e.firstside + k);
    const double steps = std::ceil(distance(a, b) / (cell_ / 2));
    const std::size_t n = static_cast<std::size_t>(std::max(1.0, steps));
    std::uint64_t last = 0;
    for (std::size_t s = 0; s <= n; ++s) {
      const auto [i, j, c] = cellof(between(a, b, static_cast<double>(s) / static_cast<double>(n)));
      const std::uint64_t here = key(i, j, c);
      if (s > 0 && here == last) continue;
      std::vector<std::uint32_t>& list = cells_[here];
      if (list.empty() || list.back() != side) list.push_back(side);
      last = here;
    }
  }

  const std::vector<edgeline>& edges_;
  std::vector<std::uint32_t> owner_;  // by global side number, its edge
  double cell_ = 1;
  std::unordered_map<std::uint64_t, std::vector<std::uint32_t>> cells_;
};

// A run of the first pass: sides [first, last) of edge `subject` (points first to last) lying
// on edge `object`, with the feet of its ends.
struct run {
  std::size_t subject = 0, object = 0;
  std::size_t first = 0, last = 0;  // points of the subject, from 0
  foot start, end;
};

// The object point taken for a run end at `at` whose other end falls at `other`: the nearest
// object point on this end's side of the middle of the two.
std::size_t takenpoint(const edgeline& e, const foot& at, double other, double& miss) {
  const double middle = (at.along + other) / 2;
  const bool below = at.along <= middle;
  const std::size_t n = e.along.size();
  std::size_t best = n;
  miss = HUGE_VAL;
  const auto consider = [&](std::size_t v) {
    if (below ? e.along[v] > middle : e.along[v] < middle) return;
    const double d = distance(at.at, (*e.points)[v]);
    if (d < miss) {
      miss = d;
      best = v;
    }
  };
  // The nearest object points are the ends of the foot's side; the end beyond the middle does
  // not count, and the other always lies on this end's side of it (at or before the foot).
  consider(at.side);
  consider(at.side + 1);
  if (best == n) best = below ? 0 : n - 1;
  return best;
}

bool collapsededge(const std::vector<point3>& points, double tolerance) {
  for (const point3& p : points) {
    if (!(distance(p, points.front()) <= tolerance)) return false;
  }
  return true;
}

}  // namespace

abutmentnetwork abutmentnetworkof(std::size_t rows, std::size_t columns,
                                  std::span<const point3> points, bool wake) {
  abutmentnetwork n;
  n.wake = wake;
  const auto at = [&](std::size_t row, std::size_t column) { return points[column * rows + row]; };
  if (rows == 0 || columns == 0) return n;
  for (std::size_t c = 0; c < columns; ++c) n.edges[0].push_back(at(0, c));
  for (std::size_t r = 0; r < rows; ++r) n.edges[1].push_back(at(r, columns - 1));
  for (std::size_t c = columns; c-- > 0;) n.edges[2].push_back(at(rows - 1, c));
  for (std::size_t r = rows; r-- > 0;) n.edges[3].push_back(at(r, 0));
  for (std::size_t c = 0; c + 1 < columns; ++c) {
    for (std::size_t r = 0; r + 1 < rows; ++r) {
      const double d = std::max(distance(at(r, c), at(r + 1, c + 1)),
                                distance(at(r + 1, c), at(r, c + 1)));
      if (d > 0 && std::isfinite(d)) n.smallestdiameter = std::min(n.smallestdiameter, d);
    }
  }
  return n;
}

double abutmenttolerance(double smallestdiameter, double given) {
  if (!std::isfinite(smallestdiameter)) return given > 0 ? given : 0;
  if (given > 0) return std::min(given, largesttolerance * smallestdiameter);
  return relativetolerance * smallestdiameter;
}

abutmentanalysis analyseabutments(std::span<const abutmentnetwork> networks, double given) {
  abutmentanalysis result;
  for (const abutmentnetwork& n : networks) {
    if (!n.wake) result.smallestdiameter = std::min(result.smallestdiameter, n.smallestdiameter);
  }
  const double tol = abutmenttolerance(result.smallestdiameter, given);
  result.tolerance = tol;

  std::vector<edgeline> edges;
  std::size_t sides = 0;
  for (std::size_t i = 0; i < networks.size(); ++i) {
    for (int k = 0; k < 4; ++k) {
      const std::vector<point3>& p = networks[i].edges[static_cast<std::size_t>(k)];
      if (p.size() < 2 || collapsededge(p, tol)) continue;
      edgeline e{i + 1, k + 1, &p, {}, sides};
      e.along.push_back(0);
      for (std::size_t j = 1; j < p.size(); ++j) {
        const double d = distance(p[j - 1], p[j]);
        e.along.push_back(e.along.back() + (std::isfinite(d) ? d : 0));
      }
      sides += p.size() - 1;
      edges.push_back(std::move(e));
    }
  }
  const sidegrid grid(edges, tol);

  // First pass: the sides of each subject that lie on each object, joined into runs.
  std::vector<run> runs;
  std::vector<std::size_t> candidates;
  for (std::size_t a = 0; a < edges.size(); ++a) {
    const edgeline& s = edges[a];
    const std::vector<point3>& p = *s.points;
    // For each object, its marked sides of this subject in order, with the direction of each.
    std::vector<std::tuple<std::size_t, std::size_t, int>> marked;  // object, side, direction
    for (std::size_t k = 0; k + 1 < p.size(); ++k) {
      candidates.clear();
      grid.near(p[k], [&](std::size_t b, std::size_t side) {
        if (b == a) return;
        const edgeline& o = edges[b];
        if (segmentdistance(p[k], (*o.points)[side], (*o.points)[side + 1]) <= tol) {
          candidates.push_back(b);
        }
      });
      std::sort(candidates.begin(), candidates.end());
      candidates.erase(std::unique(candidates.begin(), candidates.end()), candidates.end());
      for (const std::size_t b : candidates) {
        const point3 third = between(p[k], p[k + 1], 1.0 / 3);
        const point3 twothirds = between(p[k], p[k + 1], 2.0 / 3);
        if (!(grid.on(third, b).distance <= tol && grid.on(twothirds, b).distance <= tol)) continue;
        const foot from = grid.on(p[k], b);
        const foot to = grid.on(p[k + 1], b);
        if (!(to.distance <= tol)) continue;
        marked.emplace_back(b, k, to.along >= from.along ? 1 : -1);
      }
    }
    std::sort(marked.begin(), marked.end());
    for (std::size_t m = 0; m < marked.size();) {
      const auto [b, k, direction] = marked[m];
      std::size_t last = k + 1;
      std::size_t next = m + 1;
      while (next < marked.size() && std::get<0>(marked[next]) == b &&
             std::get<1>(marked[next]) == last && std::get<2>(marked[next]) == direction) {
        ++last;
        ++next;
      }
      // Each end's foot on the side of the run's own first or last side.
      const foot inner = grid.on(between(p[k], p[k + 1], 1.0 / 3), b);
      const foot outer = grid.on(between(p[last - 1], p[last], 2.0 / 3), b);
      runs.push_back(
          {a, b, k, last, grid.on(p[k], b, inner.along, tol), grid.on(p[last], b, outer.along, tol)});
      m = next;
    }
  }
  result.runs = runs.size();

  // The cuts on every edge: the ends of its own runs and the feet of the runs lying on it.
  std::vector<std::vector<double>> cuts(edges.size());
  for (const run& r : runs) {
    cuts[r.subject].push_back(edges[r.subject].along[r.first]);
    cuts[r.subject].push_back(edges[r.subject].along[r.last]);
    cuts[r.object].push_back(r.start.along);
    cuts[r.object].push_back(r.end.along);
  }
  for (std::vector<double>& c : cuts) {
    std::sort(c.begin(), c.end());
    c.erase(std::unique(c.begin(), c.end()), c.end());
  }

  std::vector<badsegment> second;
  for (const run& r : runs) {
    const edgeline& s = edges[r.subject];
    const edgeline& o = edges[r.object];
    badsegment b;
    b.subject = s.network;
    b.subjectedge = s.number;
    b.subjectfirst = r.first + 1;
    b.subjectlast = r.last + 1;
    b.object = o.network;
    b.objectedge = o.number;
    b.start = (*s.points)[r.first];
    b.end = (*s.points)[r.last];
    double missfirst = 0, misslast = 0;
    b.objectfirst = takenpoint(o, r.start, r.end.along, missfirst) + 1;
    b.objectlast = takenpoint(o, r.end, r.start.along, misslast) + 1;
    if (b.objectfirst > b.objectlast) std::swap(b.objectfirst, b.objectlast);
    bool bad = false;
    if (missfirst > tol) {
      bad = true;
      b.off = r.start.at;
      b.miss = missfirst;
    } else if (misslast > tol) {
      bad = true;
      b.off = r.end.at;
      b.miss = misslast;
    }
    if (bad) result.bad.push_back(b);

    // Second pass: every cut of either edge inside the run falls on a point of the other.
    bool cutbad = bad;
    const double lowsubject = s.along[r.first] + tol, highsubject = s.along[r.last] - tol;
    for (auto c = std::upper_bound(cuts[r.subject].begin(), cuts[r.subject].end(), lowsubject);
         !cutbad && c != cuts[r.subject].end() && *c < highsubject; ++c) {
      // A cut of the subject inside the run: a point of the subject's, or another run's foot.
      const auto v = std::lower_bound(s.along.begin(), s.along.end(), *c) - s.along.begin();
      const std::size_t k = static_cast<std::size_t>(std::max<std::ptrdiff_t>(v - 1, 0));
      const std::size_t end = std::min(k + 1, s.along.size() - 1);
      const double t = s.along[end] > s.along[k] ? (*c - s.along[k]) / (s.along[end] - s.along[k]) : 0;
      const point3 q = between((*s.points)[k], (*s.points)[end], t);
      const foot f = grid.on(q, r.object);
      double miss = 0;
      if (f.distance <= tol) {
        miss = std::min(distance(f.at, (*o.points)[f.side]), distance(f.at, (*o.points)[f.side + 1]));
      } else {
        miss = f.distance;
      }
      if (miss > tol) {
        cutbad = true;
        b.off = q;
        b.miss = miss;
      }
    }
    const double lowobject = std::min(r.start.along, r.end.along) + tol;
    const double highobject = std::max(r.start.along, r.end.along) - tol;
    for (auto c = std::upper_bound(cuts[r.object].begin(), cuts[r.object].end(), lowobject);
         !cutbad && c != cuts[r.object].end() && *c < highobject; ++c) {
      const auto v = std::lower_bound(o.along.begin(), o.along.end(), *c) - o.along.begin();
      const std::size_t k = static_cast<std::size_t>(std::max<std::ptrdiff_t>(v - 1, 0));
      const std::size_t end = std::min(k + 1, o.along.size() - 1);
      const double t = o.along[end] > o.along[k] ? (*c - o.along[k]) / (o.along[end] - o.along[k]) : 0;
      const point3 q = between((*o.points)[k], (*o.points)[end], t);
      double miss = HUGE_VAL;
      for (std::size_t j = r.first; j <= r.last; ++j) miss = std::min(miss, distance(q, (*s.points)[j]));
      if (miss > tol) {
        cutbad = true;
        b.off = q;
        b.miss = miss;
      }
    }
    if (cutbad) {
      b.pass = abutmentpass::cutpieces;
      second.push_back(b);
    }
  }
  const auto order = [](const badsegment& x, const badsegment& y) {
    return std::tie(x.subject, x.subjectedge, x.subjectfirst, x.object, x.objectedge) <
           std::tie(y.subject, y.subjectedge, y.subjectfirst, y.object, y.objectedge);
  };
  std::sort(result.bad.begin(), result.bad.end(), order);
  std::sort(second.begin(), second.end(), order);
  result.bad.insert(result.bad.end(), second.begin(), second.end());
  return result;
}

}  // namespace wgs
