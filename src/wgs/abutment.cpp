// Matching every edge of a model against all the others.
#include "wgs/abutment.h"

#include <algorithm>
#include <cmath>

namespace wgs {

std::vector<edgestatus> classifyedges(const std::vector<edge>& edges,
                                      const std::vector<header>& headers, float tolerance) {
  std::vector<edgestatus> status(edges.size());
  for (std::size_t i = 0; i < edges.size(); ++i) {
    status[i].collapsed = collapsed(edges[i], tolerance);
    status[i].inplane = edges[i].localplane <= tolerance || edges[i].globalplane <= tolerance;
  }
  // Abutting edges have as many points and ends within the tolerance of each other, so sorting
  // by point count and by the smaller x of the two ends leaves only near neighbours to compare.
  std::vector<std::size_t> order;
  std::vector<float> key(edges.size());
  for (std::size_t i = 0; i < edges.size(); ++i) {
    const auto& p = edges[i].points;
    key[i] = std::fmin(p.front().x, p.back().x);
    if (!status[i].collapsed && !std::isnan(key[i])) order.push_back(i);
  }
  std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    const std::size_t na = edges[a].points.size();
    const std::size_t nb = edges[b].points.size();
    return na != nb ? na < nb : key[a] < key[b];
  });
  // The first and last line of a network of one line are the same line, and so on.
  const auto alongline = [](side s) {
    return s == side::firstline || s == side::lastline;
  };
  const auto sameedge = [&](const edge& a, const edge& b) {
    if (a.network != b.network || alongline(a.where) != alongline(b.where)) return false;
    const header& h = headers[a.network - 1];
    return alongline(a.where) ? h.lines == 1 : h.points == 1;
  };
  for (std::size_t i = 0; i < order.size(); ++i) {
    const edge& a = edges[order[i]];
    for (std::size_t j = i + 1; j < order.size(); ++j) {
      const edge& b = edges[order[j]];
      if (b.points.size() != a.points.size() || key[order[j]] - key[order[i]] > tolerance) break;
      if (sameedge(a, b) || !abuts(a, b, tolerance)) continue;
      status[order[i]].partners.push_back(order[j]);
      status[order[j]].partners.push_back(order[i]);
    }
  }
  return status;
}

}  // namespace wgs
