// Pairing, then the clusters, made in named steps, and their targets.
#include "wgs/weldplan.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

#include "wgs/nearpoints.h"
#include "wgs/unionfind.h"

namespace wgs {

namespace {

// Whether point k of `a` pairs with point j of `b`: nearer to each other than to either one's
// neighbours along its edge.
bool unambiguous(const edge& a, std::size_t k, const edge& b, std::size_t j) {
  const double d = distance(a.points[k], b.points[j]);
  if (!(d < HUGE_VAL)) return false;  // not finite: pairs with nothing
  const std::size_t n = a.points.size();
  for (const std::size_t other : {j - 1, j + 1}) {
    if (other < n && !(d < distance(a.points[k], b.points[other]))) return false;
  }
  for (const std::size_t other : {k - 1, k + 1}) {
    if (other < n && !(d < distance(a.points[other], b.points[j]))) return false;
  }
  return true;
}

// Every point of every edge once: the corner that two edges of a network share is one slot.
struct slots {
  std::vector<std::tuple<std::size_t, std::size_t, std::size_t>> where;  // network, line, point
  std::vector<point3> at;
  std::vector<std::vector<std::size_t>> ofedge;  // the slot of point k of edge i
};

slots makeslots(const std::vector<edge>& edges, const std::vector<header>& headers) {
  slots s;
  std::map<std::tuple<std::size_t, std::size_t, std::size_t>, std::size_t> index;
  for (const edge& e : edges) {
    std::vector<std::size_t>& own = s.ofedge.emplace_back();
    for (std::size_t k = 0; k < e.points.size(); ++k) {
      const gridplace g = placeofedgepoint(e, k, headers[e.network - 1]);
      const auto key = std::make_tuple(e.network, g.line, g.point);
      const auto [it, added] = index.try_emplace(key, s.at.size());
      if (added) {
        s.where.push_back(key);
        s.at.push_back(e.points[k]);
      }
      own.push_back(it->second);
    }
  }
  return s;
}

std::size_t partnerof(const weldpair& p, std::size_t k, std::size_t n) {
  return p.pairing.reversed ? n - 1 - k : k;
}


// Joins that do not depend on the pairs: points within the tolerance of each other (the corner
// an edge shares with the next network's, a leading edge that an upper and a lower surface
// share) and the points of collapsed edges. Made once, for every round of planwelds to start
// from; a nose of thousands of coincident points costs no list of all its pairs.
unionfind fixedjoins(const std::vector<edge>& edges, const slots& s, float tolerance) {
  unionfind fixed(s.at.size());
  joinnearpoints(s.at, tolerance, fixed);
  for (std::size_t i = 0; i < edges.size(); ++i) {
    if (!collapsed(edges[i], tolerance)) continue;
    for (const std::size_t slot : s.ofedge[i]) fixed.join(s.ofedge[i].front(), slot);
  }
  return fixed;
}

// The clusters of one round: the fixed joins and those of the pairs not refused, and which
// clusters move (those that take in a point of a pair), by root.
struct weldclusters {
  unionfind sets;
  std::vector<bool> moving;
};

weldclusters clusterpairs(const unionfind& fixed, const std::vector<edge>& edges, const slots& s,
                          const std::vector<weldpair>& pairs, const std::vector<bool>& refused) {
  const std::size_t count = s.at.size();
  weldclusters c{fixed, std::vector<bool>(count, false)};
  std::vector<bool> welded(count, false);
  for (std::size_t i = 0; i < pairs.size(); ++i) {
    if (refused[i]) continue;
    const weldpair& p = pairs[i];
    const std::size_t n = edges[p.a].points.size();
    for (std::size_t k = 0; k < n; ++k) {
      const std::size_t one = s.ofedge[p.a][k];
      const std::size_t other = s.ofedge[p.b][partnerof(p, k, n)];
      c.sets.join(one, other);
      welded[one] = welded[other] = true;
    }
  }
  for (std::size_t i = 0; i < count; ++i) {
    if (welded[i]) c.moving[c.sets.find(i)] = true;
  }
  return c;
}

// A cluster must not take in two points of one edge that lie apart: the edge would fold. The
// pairs that lead into such a cluster are refused; returns whether any was, so that the
// clusters are made again without them.
bool refusefolding(weldclusters& c, const std::vector<edge>& edges, const slots& s,
                   const std::vector<weldpair>& pairs, float tolerance, std::vector<bool>& refused) {
  std::vector<bool> folding(s.at.size(), false);
  for (std::size_t e = 0; e < edges.size(); ++e) {
    std::map<std::size_t, std::size_t> first;  // cluster -> the edge's first slot in it
    for (const std::size_t slot : s.ofedge[e]) {
      const std::size_t root = c.sets.find(slot);
      if (!c.moving[root]) continue;
      const auto [it, added] = first.try_emplace(root, slot);
      if (!added && distance(s.at[it->second], s.at[slot]) > tolerance) folding[root] = true;
    }
  }
  bool any = false;
  for (std::size_t i = 0; i < pairs.size(); ++i) {
    if (refused[i]) continue;
    for (const std::size_t slot : s.ofedge[pairs[i].a]) {
      if (folding[c.sets.find(slot)]) {
        refused[i] = any = true;
        break;
      }
    }
  }
  return any;
}

bool lexicographic(const point3& a, const point3& b) {
  return std::tie(a.x, a.y, a.z) < std::tie(b.x, b.y, b.z);
}

// The target of each moving cluster, by root: the mean of its distinct places, in double.
std::map<std::size_t, point3> targetsof(const slots& s, weldclusters& c) {
  std::map<std::size_t, std::vector<point3>> places;
  for (std::size_t i = 0; i < s.at.size(); ++i) {
    const std::size_t root = c.sets.find(i);
    if (c.moving[root]) places[root].push_back(s.at[i]);
  }
  std::map<std::size_t, point3> target;
  for (auto& [root, list] : places) {
    std::sort(list.begin(), list.end(), lexicographic);
    list.erase(std::unique(list.begin(), list.end()), list.end());
    double sum[3] = {0, 0, 0};
    for (const point3& p : list) {
      for (int axis = 0; axis < 3; ++axis) sum[axis] += p[axis];
    }
    point3 t;
    for (int axis = 0; axis < 3; ++axis) {
      t[axis] = static_cast<float>(sum[axis] / static_cast<double>(list.size()));
    }
    target[root] = t;
  }
  return target;
}

// Every point of a moving cluster and its target, by network, line and point.
std::vector<pointmove> movesto(const slots& s, weldclusters& c,
                               const std::map<std::size_t, point3>& target) {
  std::vector<pointmove> moves;
  for (std::size_t i = 0; i < s.at.size(); ++i) {
    const std::size_t root = c.sets.find(i);
    if (!c.moving[root]) continue;
    const auto& [network, line, point] = s.where[i];
    moves.push_back({network, line, point, s.at[i], target.at(root)});
  }
  std::sort(moves.begin(), moves.end(), [](const pointmove& a, const pointmove& b) {
    return std::tie(a.network, a.line, a.point) < std::tie(b.network, b.line, b.point);
  });
  return moves;
}
}  // namespace

std::optional<pointpairing> pairpoints(const edge& a, const edge& b) {
  const std::size_t n = a.points.size();
  if (n < 2 || b.points.size() != n) return std::nullopt;
  std::optional<pointpairing> best;
  for (const bool reversed : {false, true}) {
    pointpairing p;
    p.reversed = reversed;
    double sum = 0;
    bool paired = true;
    for (std::size_t k = 0; k < n && paired; ++k) {
      const std::size_t j = reversed ? n - 1 - k : k;
      paired = unambiguous(a, k, b, j) && unambiguous(b, j, a, k);
      const double d = distance(a.points[k], b.points[j]);
      p.largest = std::max(p.largest, static_cast<float>(d));
      sum += d;
    }
    if (!paired) continue;
    p.mean = static_cast<float>(sum / static_cast<double>(n));
    if (!best || p.largest < best->largest) best = p;
  }
  return best;
}

gridplace placeofedgepoint(const edge& e, std::size_t k, const header& h) {
  const std::size_t lastline = static_cast<std::size_t>(h.lines) - 1;
  const std::size_t lastpoint = static_cast<std::size_t>(h.points) - 1;
  switch (e.where) {
    case side::firstline:
      return {0, k};
    case side::lastline:
      return {lastline, k};
    case side::firstcolumn:
      return {k, 0};
    case side::lastcolumn:
      break;
  }
  return {k, lastpoint};
}

weldresult planwelds(const std::vector<edge>& edges, const std::vector<header>& headers,
                     const std::vector<weldpair>& pairs, float tolerance) {
  const slots s = makeslots(edges, headers);
  const unionfind fixed = fixedjoins(edges, s, tolerance);
  std::vector<bool> refused(pairs.size(), false);
  weldclusters c = clusterpairs(fixed, edges, s, pairs, refused);
  while (refusefolding(c, edges, s, pairs, tolerance, refused)) {
    c = clusterpairs(fixed, edges, s, pairs, refused);
  }
  weldresult result;
  result.moves = movesto(s, c, targetsof(s, c));
  for (std::size_t i = 0; i < pairs.size(); ++i) {
    if (refused[i]) result.refused.push_back(i);
  }
  return result;
}

}  // namespace wgs
