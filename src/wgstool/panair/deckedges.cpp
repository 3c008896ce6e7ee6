// Edges of deck networks: trailing edges by shape and wakes that pass through networks.
#include "wgstool/panair/deckedges.h"

#include <algorithm>
#include <cmath>

namespace wgstool::panair {

namespace {

// Whether all points of the edge are within `tolerance` of its first: a collapsed edge, which
// no wake leaves.
bool collapsed(const std::vector<wgs::point3>& e, float tolerance) {
  return std::all_of(e.begin(), e.end(),
                     [&](const wgs::point3& p) { return wgs::distance(p, e[0]) <= tolerance; });
}

// Every point inside lies ahead of its edge point, by more than the tolerance.
bool aftend(const std::vector<wgs::point3>& edge, const std::vector<wgs::point3>& inside,
            float tolerance) {
  for (std::size_t k = 0; k < edge.size(); ++k) {
    if (!(inside[k].x < edge[k].x - tolerance)) return false;
  }
  return true;
}

// The two edges meet point for point, in the same order (1) or reversed (-1); 0 when not.
int meeting(const std::vector<wgs::point3>& a, const std::vector<wgs::point3>& b,
            float tolerance) {
  if (a.size() != b.size()) return 0;
  const auto match = [&](bool reversed) {
    for (std::size_t k = 0; k < a.size(); ++k) {
      const wgs::point3& q = reversed ? b[b.size() - 1 - k] : b[k];
      if (wgs::distance(a[k], q) > tolerance) return false;
    }
    return true;
  };
  if (match(false)) return 1;
  if (match(true)) return -1;
  return 0;
}

constexpr deckedge alledges[] = {deckedge::firstrow, deckedge::lastcolumn, deckedge::lastrow,
                                 deckedge::firstcolumn};

struct candidateedge {
  std::size_t network;
  deckedge edge;
  std::vector<wgs::point3> points, inside;
};

// The two surfaces leave the edge at an acute angle: at its middle point, the directions to the
// points inside make less than a right angle.
bool acute(const candidateedge& a, const candidateedge& b, int order) {
  const std::size_t k = a.points.size() / 2;
  const std::size_t j = order > 0 ? k : b.points.size() - 1 - k;
  return wgs::dot(a.inside[k] - a.points[k], b.inside[j] - b.points[j]) > 0;
}

// The row or column `depth` steps inside an edge (0: the edge itself), point for point; empty
// when the network is not that deep.
std::vector<wgs::point3> rowalong(const decknetwork& net, deckedge edge, std::size_t depth) {
  const bool rows = edge == deckedge::firstrow || edge == deckedge::lastrow;
  const std::size_t extent = rows ? net.rows : net.columns;
  if (depth >= extent) return {};
  const bool first = edge == deckedge::firstrow || edge == deckedge::firstcolumn;
  const std::size_t at = first ? depth : extent - 1 - depth;
  std::vector<wgs::point3> points;
  if (rows) {
    for (std::size_t c = 0; c < net.columns; ++c) points.push_back(net.points[c * net.rows + at]);
  } else {
    for (std::size_t r = 0; r < net.rows; ++r) points.push_back(net.points[at * net.rows + r]);
  }
  return points;
}

}  // namespace

std::vector<wgs::point3> edgepoints(const decknetwork& net, deckedge edge) {
  return rowalong(net, edge, 0);
}

std::vector<wgs::point3> insidepoints(const decknetwork& net, deckedge edge) {
  return rowalong(net, edge, 1);
}

std::vector<trailingedge> trailingedgesbyshape(const std::vector<decknetwork>& networks,
                                               const std::vector<bool>& candidates,
                                               float tolerance) {
  std::vector<candidateedge> aft;
  for (std::size_t i = 0; i < networks.size(); ++i) {
    if (!candidates[i] || networks[i].rows < 2 || networks[i].columns < 2) continue;
    for (const deckedge e : alledges) {
      candidateedge c{i, e, edgepoints(networks[i], e), insidepoints(networks[i], e)};
      if (!collapsed(c.points, tolerance) && aftend(c.points, c.inside, tolerance)) {
        aft.push_back(std::move(c));
      }
    }
  }
  std::vector<trailingedge> found;
  std::vector<bool> used(aft.size(), false);
  for (std::size_t a = 0; a < aft.size(); ++a) {
    for (std::size_t b = a + 1; b < aft.size() && !used[a]; ++b) {
      if (used[b]) continue;
      const int order = meeting(aft[a].points, aft[b].points, tolerance);
      if (order == 0 || !acute(aft[a], aft[b], order)) continue;
      found.push_back({aft[a].network, aft[a].edge, aft[b].network});
      used[a] = used[b] = true;
    }
  }
  return found;
}

std::optional<deckedge> aftedge(const decknetwork& net) {
  if (net.rows < 2 || net.columns < 2) return std::nullopt;
  for (const deckedge e : alledges) {
    if (aftend(edgepoints(net, e), insidepoints(net, e), 0)) return e;
  }
  return std::nullopt;
}

namespace {

// A wake swept along x from an edge to x = `xend`, and the tests of a panel against it. Seen
// along x the wake is its edge's polyline, so a panel side crosses it where their views cross,
// at an x between the edge and the wake's end.
class sweptwake {
 public:
  sweptwake(std::vector<wgs::point3> edge, double xend, float tolerance)
      : edge_(std::move(edge)), xend_(xend), tolerance_(tolerance) {
    for (const wgs::point3& p : edge_) {
      ylow_ = std::fmin(ylow_, p.y), yhigh_ = std::fmax(yhigh_, p.y);
      zlow_ = std::fmin(zlow_, p.z), zhigh_ = std::fmax(zhigh_, p.z);
      xlow_ = std::fmin(xlow_, p.x);
    }
    // A panel wider than the wake is crossed by none of its sides: the wake's own streamwise
    // lines pierce it instead. They are taken from the points inside the edge and the middles
    // of its sides (not from its two ends, whose lines may run along a body by design).
    for (std::size_t k = 0; k + 1 < edge_.size(); ++k) {
      if (k > 0) streamwise_.push_back(edge_[k]);
      streamwise_.push_back({(edge_[k].x + edge_[k + 1].x) / 2, (edge_[k].y + edge_[k + 1].y) / 2,
                             (edge_[k].z + edge_[k + 1].z) / 2});
    }
  }

  // Whether a panel of the network crosses the wake or is pierced by it.
  bool through(const decknetwork& net) const {
    const auto at = [&](std::size_t r, std::size_t c) { return net.points[c * net.rows + r]; };
    for (std::size_t c = 0; c < net.columns; ++c) {
      for (std::size_t r = 0; r < net.rows; ++r) {
        if (r + 1 < net.rows && crossedby(at(r, c), at(r + 1, c))) return true;
        if (c + 1 < net.columns && crossedby(at(r, c), at(r, c + 1))) return true;
        if (r + 1 < net.rows && c + 1 < net.columns &&
            (piercedby(at(r, c), at(r + 1, c), at(r + 1, c + 1)) ||
             piercedby(at(r, c), at(r + 1, c + 1), at(r, c + 1)))) {
          return true;
        }
      }
    }
    return false;
  }

 private:
  bool outsidebox(const wgs::point3& q0, const wgs::point3& q1) const {
    return std::fmax(q0.x, q1.x) <= xlow_ || std::fmin(q0.y, q1.y) > yhigh_ ||
           std::fmax(q0.y, q1.y) < ylow_ || std::fmin(q0.z, q1.z) > zhigh_ ||
           std::fmax(q0.z, q1.z) < zlow_;
  }

  // The panel side q0 q1 against side k of the edge, seen along x.
  bool crossesside(std::size_t k, const wgs::point3& q0, const wgs::point3& q1) const {
    const wgs::point3& p0 = edge_[k];
    const wgs::point3& p1 = edge_[k + 1];
    const double dy = double{p1.y} - p0.y, dz = double{p1.z} - p0.z;
    const double ey = double{q1.y} - q0.y, ez = double{q1.z} - q0.z;
    const double det = dy * ez - dz * ey;
    if (det == 0) return false;  // parallel in the view along x
    const double ry = double{q0.y} - p0.y, rz = double{q0.z} - p0.z;
    const double s = (ry * ez - rz * ey) / det;  // along the wake's edge
    const double u = (ry * dz - rz * dy) / det;  // along the panel side
    if (s < 0 || s > 1 || u < 0 || u > 1) return false;
    const double side = std::sqrt(dy * dy + dz * dz);
    if ((k == 0 && s * side <= tolerance_) ||
        (k + 2 == edge_.size() && (1 - s) * side <= tolerance_)) {
      return false;  // on the wake's side edge: touching, not passing through
    }
    const double xedge = p0.x + s * (double{p1.x} - p0.x);
    const double x = q0.x + u * (double{q1.x} - q0.x);
    return x > xedge + tolerance_ && x < xend_;
  }

  bool crossedby(const wgs::point3& q0, const wgs::point3& q1) const {
    if (outsidebox(q0, q1)) return false;
    for (std::size_t k = 0; k + 1 < edge_.size(); ++k) {
      if (crossesside(k, q0, q1)) return true;
    }
    return false;
  }

  // Where a streamwise line meets the triangle, by the triangle's coordinates seen along x.
  bool piercedby(const wgs::point3& a, const wgs::point3& b, const wgs::point3& c) const {
    const double by = double{b.y} - a.y, bz = double{b.z} - a.z;
    const double cy = double{c.y} - a.y, cz = double{c.z} - a.z;
    const double det = by * cz - bz * cy;
    if (det == 0) return false;
    for (const wgs::point3& w : streamwise_) {
      const double wy = double{w.y} - a.y, wz = double{w.z} - a.z;
      const double u = (wy * cz - wz * cy) / det;
      const double v = (by * wz - bz * wy) / det;
      if (u < 0 || v < 0 || u + v > 1) continue;
      const double x = a.x + u * (double{b.x} - a.x) + v * (double{c.x} - a.x);
      if (x > w.x + tolerance_ && x < xend_) return true;
    }
    return false;
  }

  std::vector<wgs::point3> edge_;
  std::vector<wgs::point3> streamwise_;
  double xend_;
  float tolerance_;
  double ylow_ = HUGE_VAL, yhigh_ = -HUGE_VAL, zlow_ = HUGE_VAL, zhigh_ = -HUGE_VAL;
  double xlow_ = HUGE_VAL;
};

}  // namespace

std::optional<std::size_t> wakecrossing(const std::vector<decknetwork>& networks,
                                        std::size_t parent, deckedge edge, double xend,
                                        const std::vector<std::size_t>& attached,
                                        float tolerance) {
  std::vector<wgs::point3> points = edgepoints(networks[parent], edge);
  if (points.size() < 2) return std::nullopt;
  const sweptwake wake(std::move(points), xend, tolerance);
  for (std::size_t n = 0; n < networks.size(); ++n) {
    if (n == parent || std::find(attached.begin(), attached.end(), n) != attached.end()) continue;
    if (wake.through(networks[n])) return n;
  }
  return std::nullopt;
}

}  // namespace wgstool::panair
