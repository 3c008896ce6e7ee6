// Which way networks face: the directions of shared edges, and the volumes of closed components.
#include "wgs/facing.h"

#include <algorithm>
#include <numeric>

#include "wgs/polyline.h"

namespace wgs {

namespace {

// Points of one edge sampled to find the direction of the other: enough to pass over a stretch
// that does not meet, few enough that a long partner costs little.
constexpr std::size_t directionsamples = 17;

// Where along b (side index plus the fraction along it) the point nearest p lies, and how far.
std::pair<double, double> positionalong(const edge& b, const point3& p) {
  double best = HUGE_VAL;
  double where = 0;
  for (std::size_t k = 0; k + 1 < b.points.size(); ++k) {
    const double d = segmentdistance(p, b.points[k], b.points[k + 1]);
    if (d < best) {
      best = d;
      const point3 s = b.points[k + 1] - b.points[k];
      const double ss = dot(s, s);
      const point3 r = p - b.points[k];
      where = static_cast<double>(k) + (ss > 0 ? std::clamp(dot(r, s) / ss, 0.0, 1.0) : 0.0);
    }
  }
  return {where, best};
}

// Union-find over network indexes.
std::size_t root(std::vector<std::size_t>& parent, std::size_t i) {
  while (parent[i] != i) i = parent[i] = parent[parent[i]];
  return i;
}

struct links {
  std::vector<std::vector<std::size_t>> against;  // [index]: neighbours that run the same way
  std::vector<std::size_t> agreeing;              // [index]: links that run opposite ways
  std::vector<std::size_t> parent;                // components of abutting networks
};

// Whether the edge `w` runs alongside edge `where` of network `number` with a gap as well: a cap
// that lies in a plane of symmetry is its own image and closes nothing, though a surface's edge
// runs beside it.
bool mutualgap(const modeljudgement& judged, std::size_t number, side where, const edgeref& w) {
  const edgejudgement& back = judged.edges[w.network - 1][edgeindex(w.where)];
  if (back.status != edgestate::gap) return false;
  return std::any_of(back.with.begin(), back.with.end(), [&](const edgeref& r) {
    return r.network == number && r.where == where;
  });
}

links findlinks(const std::vector<networksurvey>& networks, const modeljudgement& judged,
                float tolerance) {
  links l;
  l.against.resize(networks.size());
  l.agreeing.assign(networks.size(), 0);
  l.parent.resize(networks.size());
  std::iota(l.parent.begin(), l.parent.end(), std::size_t{0});
  for (std::size_t i = 0; i < networks.size(); ++i) {
    for (side s : allsides) {
      const edgejudgement& j = judged.edges[i][edgeindex(s)];
      const bool gap = j.status == edgestate::gap;
      if (j.status != edgestate::abuts && j.status != edgestate::partial && !gap) continue;
      const edge& a = networks[i].edges[edgeindex(s)];
      // An edge that runs alongside another with a gap between (a tip cap standing off its
      // surfaces) tells the direction as well as one that abuts, its points within the gap.
      const float within =
          gap ? std::max(tolerance, static_cast<float>(j.maxgap * 1.001) + tolerance) : tolerance;
      for (const edgeref& w : j.with) {
        if (w.network == networks[i].number) continue;
        if (gap && !mutualgap(judged, networks[i].number, s, w)) continue;
        const edge& b = networks[w.network - 1].edges[edgeindex(w.where)];
        const int r = samedirection(a, b, within);
        if (r == 0) continue;
        l.parent[root(l.parent, i)] = root(l.parent, w.network - 1);
        if (boundarydirection(s) * boundarydirection(w.where) * r > 0) {
          l.against[i].push_back(w.network);
        } else {
          ++l.agreeing[i];
        }
      }
    }
  }
  return l;
}

}  // namespace

int samedirection(const edge& a, const edge& b, float tolerance) {
  const std::size_t n = a.points.size();
  if (n < 2 || b.points.size() < 2) return 0;
  const std::size_t samples = std::min(n, directionsamples);
  double first = -1;
  double last = -1;
  for (std::size_t k = 0; k < samples; ++k) {
    const point3& p = a.points[(n - 1) * k / (samples - 1)];
    const auto [where, distance] = positionalong(b, p);
    if (!(distance <= tolerance)) continue;
    if (first < 0) first = where;
    last = where;
  }
  if (first < 0 || last == first) return 0;
  return last > first ? 1 : -1;
}

std::vector<inwardnetwork> inwardfaces(const std::vector<networksurvey>& networks,
                                       const modeljudgement& judged, float tolerance) {
  links l = findlinks(networks, judged, tolerance);
  std::vector<inwardnetwork> found(networks.size());
  std::vector<bool> inward(networks.size(), false);
  for (std::size_t i = 0; i < networks.size(); ++i) {
    std::vector<std::size_t>& against = l.against[i];
    if (against.size() <= l.agreeing[i]) continue;
    std::sort(against.begin(), against.end());
    against.erase(std::unique(against.begin(), against.end()), against.end());
    found[i] = {networks[i].number, against, {}};
    inward[i] = true;
  }
  // Components whose networks all agree: closed ones that enclose a negative volume.
  std::vector<std::vector<std::size_t>> components(networks.size());
  for (std::size_t i = 0; i < networks.size(); ++i) components[root(l.parent, i)].push_back(i);
  for (const std::vector<std::size_t>& members : components) {
    if (members.empty()) continue;
    std::vector<std::size_t> numbers;
    double volume = 0;
    bool judgeable = true;
    for (std::size_t i : members) {
      numbers.push_back(networks[i].number);
      volume += networks[i].volume;
      judgeable = judgeable && !inward[i] && networks[i].head.localsymmetry == nosymmetry;
    }
    if (!judgeable || !(volume < 0) || !closedcomponent(judged, numbers)) continue;
    for (std::size_t i : members) {
      found[i] = {networks[i].number, {}, numbers};
      inward[i] = true;
    }
  }
  std::vector<inwardnetwork> result;
  for (std::size_t i = 0; i < networks.size(); ++i) {
    if (inward[i]) result.push_back(std::move(found[i]));
  }
  return result;
}

}  // namespace wgs
