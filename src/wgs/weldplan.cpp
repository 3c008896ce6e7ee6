// Pairing, clusters by union-find, and the clusters' targets.
#include "wgs/weldplan.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numeric>
#include <tuple>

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

class unionfind {
 public:
  explicit unionfind(std::size_t n) : parent_(n) { std::iota(parent_.begin(), parent_.end(), 0); }
  std::size_t find(std::size_t i) {
    while (parent_[i] != i) i = parent_[i] = parent_[parent_[i]];
    return i;
  }
  void join(std::size_t a, std::size_t b) {
    a = find(a);
    b = find(b);
    if (a != b) parent_[std::max(a, b)] = std::min(a, b);
  }

 private:
  std::vector<std::size_t> parent_;
};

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
  const std::size_t count = s.at.size();

  // Joins that do not depend on the pairs: points within the tolerance of each other, found in
  // order of x, and the points of collapsed edges. They are made once, into a set of clusters
  // that every round below starts from; a pair is compared only when its points are not yet in
  // one cluster, so a nose of thousands of coincident points costs no list of all its pairs.
  unionfind fixed(count);
  std::vector<std::size_t> byx;
  for (std::size_t i = 0; i < count; ++i) {
    if (isfinite(s.at[i])) byx.push_back(i);
  }
  std::sort(byx.begin(), byx.end(), [&](std::size_t a, std::size_t b) { return s.at[a].x < s.at[b].x; });
  for (std::size_t i = 0; i < byx.size(); ++i) {
    for (std::size_t j = i + 1; j < byx.size() && s.at[byx[j]].x - s.at[byx[i]].x <= tolerance; ++j) {
      if (fixed.find(byx[i]) != fixed.find(byx[j]) && distance(s.at[byx[i]], s.at[byx[j]]) <= tolerance) {
        fixed.join(byx[i], byx[j]);
      }
    }
  }
  for (std::size_t i = 0; i < edges.size(); ++i) {
    if (!collapsed(edges[i], tolerance)) continue;
    for (const std::size_t slot : s.ofedge[i]) fixed.join(s.ofedge[i].front(), slot);
  }

  weldresult result;
  std::vector<bool> refused(pairs.size(), false);
  for (;;) {
    unionfind clusters = fixed;
    std::vector<bool> welded(count, false);
    for (std::size_t i = 0; i < pairs.size(); ++i) {
      if (refused[i]) continue;
      const weldpair& p = pairs[i];
      const std::size_t n = edges[p.a].points.size();
      for (std::size_t k = 0; k < n; ++k) {
        const std::size_t one = s.ofedge[p.a][k];
        const std::size_t other = s.ofedge[p.b][partnerof(p, k, n)];
        clusters.join(one, other);
        welded[one] = welded[other] = true;
      }
    }
    std::vector<bool> moving(count, false);
    for (std::size_t i = 0; i < count; ++i) {
      if (welded[i]) moving[clusters.find(i)] = true;
    }
    // A cluster must not take in two points of one edge that lie apart: the edge would fold.
    // The pairs that lead into such a cluster are left out, and the clusters made again.
    std::vector<bool> folding(count, false);
    for (std::size_t e = 0; e < edges.size(); ++e) {
      std::map<std::size_t, std::size_t> first;  // cluster -> the edge's first slot in it
      for (const std::size_t slot : s.ofedge[e]) {
        const std::size_t root = clusters.find(slot);
        if (!moving[root]) continue;
        const auto [it, added] = first.try_emplace(root, slot);
        if (!added && distance(s.at[it->second], s.at[slot]) > tolerance) folding[root] = true;
      }
    }
    bool again = false;
    for (std::size_t i = 0; i < pairs.size(); ++i) {
      if (refused[i]) continue;
      for (const std::size_t slot : s.ofedge[pairs[i].a]) {
        if (folding[clusters.find(slot)]) {
          refused[i] = again = true;
          break;
        }
      }
    }
    if (again) continue;

    // The target of each moving cluster: the mean of its distinct places, in double.
    std::map<std::size_t, std::vector<point3>> places;
    for (std::size_t i = 0; i < count; ++i) {
      const std::size_t root = clusters.find(i);
      if (!moving[root]) continue;
      std::vector<point3>& list = places[root];
      if (std::find(list.begin(), list.end(), s.at[i]) == list.end()) list.push_back(s.at[i]);
    }
    std::map<std::size_t, point3> target;
    for (const auto& [root, list] : places) {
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
    for (std::size_t i = 0; i < count; ++i) {
      const std::size_t root = clusters.find(i);
      if (!moving[root]) continue;
      const auto& [network, line, point] = s.where[i];
      result.moves.push_back({network, line, point, s.at[i], target[root]});
    }
    std::sort(result.moves.begin(), result.moves.end(), [](const pointmove& a, const pointmove& b) {
      return std::tie(a.network, a.line, a.point) < std::tie(b.network, b.line, b.point);
    });
    for (std::size_t i = 0; i < pairs.size(); ++i) {
      if (refused[i]) result.refused.push_back(i);
    }
    return result;
  }
}

}  // namespace wgs
