// Finding the points that split the copies' edges and the side each copy faces.
#include "wgstool/export/seamplan.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <deque>
#include <unordered_map>

#include "wgs/dvec.h"
#include "wgstool/export/copies.h"

namespace wgstool {

namespace {

// What the plan keeps of a copy from the reading: its shape, its four edges (boundaryside's
// order, each in the order of its points), the grid points inside its corner panels and the
// volume its triangles add.
struct copyedges {
  block shape;
  std::array<std::vector<wgs::point3>, 4> edges;
  std::array<wgs::point3, 4> inner;  // (1, 1), (1, last - 1), (last - 1, 1), (last - 1, last - 1)
  double volume = 0;
  std::size_t panels = 0;
  bool finite = true;  // every point; a copy with one that is not is written as it is

  bool faces() const { return shape.lines >= 2 && shape.perline >= 2; }
  // Whether it takes part in the seams: it has faces and holds only finite points.
  bool seamed() const { return faces() && finite; }

  // Point (l, p) of the copy, for a point on an edge or inside a corner panel.
  wgs::point3 at(std::size_t l, std::size_t p) const {
    if (l == 0) return edges[0][p];
    if (l + 1 == shape.lines) return edges[1][p];
    if (p == 0) return edges[2][l];
    if (p + 1 == shape.perline) return edges[3][l];
    return inner[(l == 1 ? 0 : 2) + (p == 1 ? 0 : 1)];
  }
};

copyedges keep(const block& b, const wgs::network& grid) {
  copyedges c;
  c.shape = b;
  const std::size_t lines = b.lines, perline = b.perline;
  for (std::size_t p = 0; p < perline; ++p) {
    c.edges[0].push_back(grid.at(0, p));
    c.edges[1].push_back(grid.at(lines - 1, p));
  }
  for (std::size_t l = 0; l < lines; ++l) {
    c.edges[2].push_back(grid.at(l, 0));
    c.edges[3].push_back(grid.at(l, perline - 1));
  }
  c.finite = std::all_of(grid.xyz.begin(), grid.xyz.end(), [](float v) { return std::isfinite(v); });
  if (!c.faces()) return c;
  const std::size_t l1 = lines > 2 ? 1 : 0, l2 = lines > 2 ? lines - 2 : 0;
  const std::size_t p1 = perline > 2 ? 1 : 0, p2 = perline > 2 ? perline - 2 : 0;
  c.inner = {grid.at(l1, p1), grid.at(l1, p2), grid.at(l2, p1), grid.at(l2, p2)};
  for (std::size_t l = 0; l + 1 < lines; ++l) {
    for (std::size_t p = 0; p + 1 < perline; ++p) {
      ++c.panels;
      for (const auto& t : paneltriangles(b, grid, l, p)) {
        const wgs::dvec a = wgs::todouble(grid.at(t[0].line, t[0].point));
        const wgs::dvec m = wgs::todouble(grid.at(t[1].line, t[1].point));
        const wgs::dvec z = wgs::todouble(grid.at(t[2].line, t[2].point));
        const double v = wgs::dotted(a, wgs::crossed(m, z)) / 6;
        if (std::isfinite(v)) c.volume += v;
      }
    }
  }
  return c;
}

// A point's bits, +0 for -0, so that equal points are equal keys.
std::array<std::uint32_t, 3> bits(const wgs::point3& p) {
  return {std::bit_cast<std::uint32_t>(p.x + 0.0f), std::bit_cast<std::uint32_t>(p.y + 0.0f),
          std::bit_cast<std::uint32_t>(p.z + 0.0f)};
}

// Every edge point of the copies that have faces, in cells of a uniform grid.
class pointcells {
 public:
  explicit pointcells(const std::vector<copyedges>& copies) {
    double total = 0;
    std::size_t count = 0;
    for (const copyedges& c : copies) {
      if (!c.seamed()) continue;
      for (const auto& edge : c.edges) {
        for (std::size_t i = 0; i + 1 < edge.size(); ++i) {
          const double d = wgs::distance(edge[i], edge[i + 1]);
          if (std::isfinite(d) && d > 0) {
            total += d;
            ++count;
          }
        }
      }
    }
    size_ = count > 0 ? total / count : 1;
    for (const copyedges& c : copies) {
      if (!c.seamed()) continue;
      for (const auto& edge : c.edges) {
        for (const wgs::point3& p : edge) {
          if (wgs::isfinite(p)) cells_[key(cell(p.x), cell(p.y), cell(p.z))].push_back(p);
        }
      }
    }
  }

  // Calls `each` with every point in the cells that the box from `low` to `high` touches.
  template <class Each>
  void near(const double low[3], const double high[3], Each&& each) const {
    const std::int64_t a[3] = {cell(low[0]), cell(low[1]), cell(low[2])};
    const std::int64_t b[3] = {cell(high[0]), cell(high[1]), cell(high[2])};
    // A box of more cells than there are points is looked through point by point.
    double boxcells = 1;
    for (int i = 0; i < 3; ++i) boxcells *= double(b[i] - a[i] + 1);
    if (boxcells > double(cells_.size())) {
      for (const auto& [key, points] : cells_) {
        for (const wgs::point3& p : points) each(p);
      }
      return;
    }
    for (std::int64_t i = a[0]; i <= b[0]; ++i) {
      for (std::int64_t j = a[1]; j <= b[1]; ++j) {
        for (std::int64_t k = a[2]; k <= b[2]; ++k) {
          const auto at = cells_.find(key(i, j, k));
          if (at == cells_.end()) continue;
          for (const wgs::point3& p : at->second) each(p);
        }
      }
    }
  }

 private:
  std::int64_t cell(double v) const { return static_cast<std::int64_t>(std::floor(v / size_)); }
  static std::uint64_t key(std::int64_t i, std::int64_t j, std::int64_t k) {
    const auto u = [](std::int64_t v) { return static_cast<std::uint64_t>(v) & 0x1fffffu; };
    return u(i) | (u(j) << 21) | (u(k) << 42);
  }

  double size_ = 1;
  std::unordered_map<std::uint64_t, std::vector<wgs::point3>> cells_;
};

// The points of other copies strictly inside the side from u to v, in order from u.
std::vector<wgs::point3> inside(const pointcells& cells, const wgs::point3& u, const wgs::point3& v) {
  std::vector<std::pair<double, wgs::point3>> found;
  const double length = wgs::distance(u, v);
  if (!std::isfinite(length) || !(length > 0)) return {};
  const double tolerance = 1e-3 * length;
  const wgs::dvec a = wgs::todouble(u), d = wgs::minus(wgs::todouble(v), a);
  double low[3], high[3];
  for (int i = 0; i < 3; ++i) {
    low[i] = std::min(u[i], v[i]) - tolerance;
    high[i] = std::max(u[i], v[i]) + tolerance;
  }
  const auto ubits = bits(u), vbits = bits(v);
  cells.near(low, high, [&](const wgs::point3& q) {
    const auto qbits = bits(q);
    if (qbits == ubits || qbits == vbits) return;
    const wgs::dvec r = wgs::minus(wgs::todouble(q), a);
    const double t = wgs::dotted(r, d) / (length * length);
    if (!(t > 0 && t < 1)) return;
    const wgs::dvec off = wgs::minus(r, {t * d.x, t * d.y, t * d.z});
    if (std::sqrt(wgs::dotted(off, off)) > tolerance) return;
    for (const auto& [s, p] : found) {
      if (bits(p) == qbits) return;
    }
    found.push_back({t, q});
  });
  std::sort(found.begin(), found.end(),
            [](const auto& x, const auto& y) { return x.first < y.first; });
  std::vector<wgs::point3> points;
  for (const auto& f : found) points.push_back(f.second);
  return points;
}

// Whether the faces of a copy run along its edge `side` the way its points are numbered: a panel's
// corners (l, p), (l+1, p), (l+1, p+1), (l, p+1) take the last line and the first column forward,
// the first line and the last column backward; a turned copy the other way.
bool runsforward(int side, bool inverted) { return (side == 1 || side == 2) != inverted; }

// A piece of edge between two neighbouring points, as a key: its two ends' bits, the lesser first.
using piecekey = std::array<std::uint32_t, 6>;
struct piecehash {
  std::size_t operator()(const piecekey& k) const {
    std::uint64_t h = 1469598103934665603u;
    for (std::uint32_t v : k) h = (h ^ v) * 1099511628211u;
    return static_cast<std::size_t>(h);
  }
};
struct pieceuse {
  std::size_t copy;
  bool lesserfirst;  // the copy's faces run along it from the lesser end
};

}  // namespace

seamplan seamplan::of(const std::string& path, const mirrorplan& images) {
  std::vector<copyedges> copies;
  eachcopy(path, images, [&](const block& b, const wgs::network& grid) { copies.push_back(keep(b, grid)); });
  seamplan plan;
  plan.copies_.resize(copies.size());
  const pointcells cells(copies);

  // The points inside each side of each boundary panel, and the pieces of edge they leave.
  std::unordered_map<piecekey, std::vector<pieceuse>, piecehash> pieces;
  for (std::size_t k = 0; k < copies.size(); ++k) {
    const copyedges& c = copies[k];
    if (!c.seamed()) continue;
    copyseams& s = plan.copies_[k];
    for (int side = 0; side < 4; ++side) {
      const std::vector<wgs::point3>& edge = c.edges[side];
      for (std::size_t i = 0; i + 1 < edge.size(); ++i) {
        std::vector<wgs::point3> chain = inside(cells, edge[i], edge[i + 1]);
        if (!chain.empty()) {
          s.sides[{side, i}] = {s.points.size(), chain.size()};
          s.points.insert(s.points.end(), chain.begin(), chain.end());
        }
        chain.insert(chain.begin(), edge[i]);
        chain.push_back(edge[i + 1]);
        const bool forward = runsforward(side, c.shape.inverted);
        for (std::size_t j = 0; j + 1 < chain.size(); ++j) {
          const auto a = bits(chain[j]), z = bits(chain[j + 1]);
          if (a == z || !wgs::isfinite(chain[j]) || !wgs::isfinite(chain[j + 1])) continue;
          const bool lesser = a < z;
          piecekey key;
          const auto& first = lesser ? a : z;
          const auto& second = lesser ? z : a;
          std::copy(first.begin(), first.end(), key.begin());
          std::copy(second.begin(), second.end(), key.begin() + 3);
          pieces[key].push_back({k, lesser == forward});
        }
      }
    }
  }

  // Copies linked by the pieces they share: whether each must be turned against its neighbour,
  // and which surfaces have a piece left alone or shared by more than two.
  std::vector<std::vector<std::pair<std::size_t, bool>>> links(copies.size());
  std::vector<bool> open(copies.size(), false);
  for (const auto& [key, uses] : pieces) {
    if (uses.size() != 2) {
      for (const pieceuse& u : uses) open[u.copy] = true;
      continue;
    }
    if (uses[0].copy == uses[1].copy) continue;
    // Two faces that run along a shared piece the same way look to opposite sides.
    const bool against = uses[0].lesserfirst == uses[1].lesserfirst;
    links[uses[0].copy].push_back({uses[1].copy, against});
    links[uses[1].copy].push_back({uses[0].copy, against});
  }
  std::vector<bool> seen(copies.size(), false);
  for (std::size_t start = 0; start < copies.size(); ++start) {
    if (seen[start] || !copies[start].seamed()) continue;
    std::vector<std::size_t> surface{start};
    seen[start] = true;
    for (std::size_t next = 0; next < surface.size(); ++next) {
      const std::size_t k = surface[next];
      for (const auto& [other, against] : links[k]) {
        if (seen[other]) continue;  // a link that disagrees with one followed is left as it is
        seen[other] = true;
        plan.copies_[other].turned = plan.copies_[k].turned != against;
        surface.push_back(other);
      }
    }
    bool closed = true;
    double volume = 0;
    std::size_t turnedpanels = 0, panels = 0;
    for (std::size_t k : surface) {
      closed = closed && !open[k];
      volume += plan.copies_[k].turned ? -copies[k].volume : copies[k].volume;
      panels += copies[k].panels;
      if (plan.copies_[k].turned) turnedpanels += copies[k].panels;
    }
    const bool over = closed ? volume < 0 : 2 * turnedpanels > panels;
    if (over) {
      for (std::size_t k : surface) plan.copies_[k].turned = !plan.copies_[k].turned;
    }
  }

  // The triangles of the corner panels with points on two of their sides, fanned from their
  // centroid, and every copy's count of triangles.
  for (std::size_t k = 0; k < copies.size(); ++k) {
    const copyedges& c = copies[k];
    copyseams& s = plan.copies_[k];
    if (!c.faces()) continue;
    block b = c.shape;
    b.inverted = b.inverted != s.turned;
    s.triangles = 2 * c.panels + s.points.size();
    if (s.sides.empty()) continue;
    const std::size_t lastl = b.lines - 2, lastp = b.perline - 2;
    std::vector<std::array<std::size_t, 2>> corners = {{0, 0}, {0, lastp}, {lastl, 0}, {lastl, lastp}};
    std::sort(corners.begin(), corners.end());
    corners.erase(std::unique(corners.begin(), corners.end()), corners.end());
    for (const auto& [l, p] : corners) {
      const std::array<corner, 4> at = panelcorners(b, l, p);
      const auto split = wgs::paneltriangles(c.at(at[0].line, at[0].point), c.at(at[1].line, at[1].point),
                                             c.at(at[2].line, at[2].point), c.at(at[3].line, at[3].point));
      for (std::size_t t = 0; t < 2; ++t) {
        int sides = 0;
        for (int i = 0; i < 3; ++i) {
          sides += s.sides.count(boundaryof(b, at[split[t][i]], at[split[t][(i + 1) % 3]])) > 0;
        }
        if (sides >= 2) s.centred.push_back({l, p, t});
      }
    }
    s.triangles += 2 * s.centred.size();
  }
  return plan;
}

block seamplan::place(std::size_t k, const block& b) const {
  if (k >= copies_.size()) return b;
  block placed = b;
  placed.inverted = b.inverted != copies_[k].turned;
  placed.seams = &copies_[k];
  return placed;
}

std::size_t seamplan::turned() const {
  return static_cast<std::size_t>(
      std::count_if(copies_.begin(), copies_.end(), [](const copyseams& s) { return s.turned; }));
}

std::size_t seamplan::splitpoints() const {
  std::size_t n = 0;
  for (const copyseams& s : copies_) n += s.points.size();
  return n;
}

}  // namespace wgstool
