// How one copy of a network is written as triangles so that the model's surface is watertight and
// faces one way where the grid is closed (seamplan.h works it out for every copy).
//
// Two networks that abut need not share their edge points: a wing root's edge holds the junction
// points, the body's edge beside it those and stations of its own between them. Each panel's two
// triangles (modelwriter.h) would then leave a T-junction, an edge of one triangle that no other
// triangle shares, which a mesher takes for a hole. So the points of other copies' edges that lie
// inside a side of a boundary panel are points of this copy as well: the triangle on that side is
// fanned from its opposite corner through them, or, when two of its sides hold such points (at a
// network's corner), from its centroid. And a copy whose faces look the other way from those of
// the copies it abuts is turned over, so that every closed surface faces out.
//
// Pure: nothing here reads or writes a file, and nothing throws.
#pragma once

#include <array>
#include <cstddef>
#include <map>
#include <utility>
#include <vector>

#include "wgs/network.h"
#include "wgstool/export/modelwriter.h"

namespace wgstool {

// A network's boundary, numbered as copyseams keys it: its first and last lines, its first and
// last columns.
enum class boundaryside : int { firstline = 0, lastline = 1, firstcolumn = 2, lastcolumn = 3 };

struct copyseams {
  /// Its faces are taken the other way round from its header's copy, to agree with its neighbours.
  bool turned = false;
  /// The points of other copies that lie inside a side of one of its boundary panels, all sides'
  /// one after the other: its extra points, numbered after its grid's.
  std::vector<wgs::point3> points;
  /// For each such side, (boundary, the panel side's lower point or line number): where its points
  /// begin in `points` and how many, in order from the side's lower-numbered end.
  std::map<std::pair<int, std::size_t>, std::pair<std::size_t, std::size_t>> sides;
  /// The triangles fanned from their centroid, (line, point, triangle 0 or 1), in the order of the
  /// panels: each centroid is an extra point after `points`, in this order.
  std::vector<std::array<std::size_t, 3>> centred;
  /// The triangles written for the copy.
  std::size_t triangles = 0;

  std::size_t extrapoints() const { return points.size() + centred.size(); }
};

// The points a block writes: its grid's, then its extra points.
inline std::size_t blockpointcount(const block& b) {
  return b.lines * b.perline + (b.seams != nullptr ? b.seams->extrapoints() : 0);
}

// The centroid of one of the panel's triangles.
inline wgs::point3 centroid(const block& b, const wgs::network& grid, std::size_t l, std::size_t p,
                            int t) {
  const auto tri = paneltriangles(b, grid, l, p)[t];
  double sum[3] = {0, 0, 0};
  for (const corner& c : tri) {
    const wgs::point3 v = grid.at(c.line, c.point);
    sum[0] += v.x;
    sum[1] += v.y;
    sum[2] += v.z;
  }
  return {static_cast<float>(sum[0] / 3), static_cast<float>(sum[1] / 3),
          static_cast<float>(sum[2] / 3)};
}

// Point n of the block: its grid's point n, or an extra point.
inline wgs::point3 blockpoint(const block& b, const wgs::network& grid, std::size_t n) {
  const std::size_t gridpoints = b.lines * b.perline;
  if (n < gridpoints) return grid.at(n / b.perline, n % b.perline);
  std::size_t j = n - gridpoints;
  if (j < b.seams->points.size()) return b.seams->points[j];
  const auto& c = b.seams->centred[j - b.seams->points.size()];
  return centroid(b, grid, c[0], c[1], static_cast<int>(c[2]));
}

// The boundary side and panel-side number of the side from corner a to corner b, when both lie on
// one boundary of the block; {-1, 0} otherwise.
inline std::pair<int, std::size_t> boundaryof(const block& b, const corner& x, const corner& y) {
  if (x.line == y.line && x.point != y.point && (x.line == 0 || x.line + 1 == b.lines)) {
    return {x.line == 0 ? 0 : 1, x.point < y.point ? x.point : y.point};
  }
  if (x.point == y.point && x.line != y.line && (x.point == 0 || x.point + 1 == b.perline)) {
    return {x.point == 0 ? 2 : 3, x.line < y.line ? x.line : y.line};
  }
  return {-1, 0};
}

// Calls face(i, j, k) for every triangle of panel (l, p), with the numbers of its points within the
// block (blockpoint), in the order that faces take them. Without seams, the panel's two
// triangles; with them, each fanned through the extra points on its sides.
template <class Face>
void eachpanelface(const block& b, const wgs::network& grid, std::size_t l, std::size_t p, Face&& face) {
  const auto number = [&](const corner& c) { return c.line * b.perline + c.point; };
  const auto both = paneltriangles(b, grid, l, p);
  const bool inside = l > 0 && l + 2 < b.lines && p > 0 && p + 2 < b.perline;
  for (int t = 0; t < 2; ++t) {
    const auto& c = both[t];
    if (b.seams == nullptr || b.seams->sides.empty() || inside) {
      face(number(c[0]), number(c[1]), number(c[2]));
      continue;
    }
    // The polygon of the triangle's corners with the extra points of its sides between them.
    std::vector<std::size_t> ring;
    int splitsides = 0;
    int split = -1;
    for (int i = 0; i < 3; ++i) {
      ring.push_back(number(c[i]));
      const auto at = b.seams->sides.find(boundaryof(b, c[i], c[(i + 1) % 3]));
      if (at == b.seams->sides.end()) continue;
      ++splitsides;
      split = i;
      const auto [first, count] = at->second;
      const bool forward = number(c[i]) < number(c[(i + 1) % 3]);
      const std::size_t base = b.lines * b.perline + first;
      for (std::size_t k = 0; k < count; ++k) ring.push_back(base + (forward ? k : count - 1 - k));
    }
    if (splitsides == 0) {
      face(ring[0], ring[1], ring[2]);
    } else if (splitsides == 1) {
      // Fanned from the corner opposite the split side, whose points run on from corner `split`.
      const std::size_t opposite = number(c[(split + 2) % 3]);
      std::size_t from = 0;
      while (ring[from] != number(c[split])) ++from;
      for (std::size_t k = 0; k + 1 < ring.size(); ++k) {
        const std::size_t a = ring[(from + k) % ring.size()];
        const std::size_t z = ring[(from + k + 1) % ring.size()];
        if (a == opposite || z == opposite) continue;
        face(a, z, opposite);
      }
    } else {
      const auto& centred = b.seams->centred;
      std::size_t g = 0;
      while (g < centred.size() && !(centred[g][0] == l && centred[g][1] == p &&
                                     centred[g][2] == static_cast<std::size_t>(t))) {
        ++g;
      }
      const std::size_t middle = b.lines * b.perline + b.seams->points.size() + g;
      for (std::size_t k = 0; k < ring.size(); ++k) face(middle, ring[k], ring[(k + 1) % ring.size()]);
    }
  }
}

}  // namespace wgstool
