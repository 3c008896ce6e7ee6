// Edge extraction and comparison.
#include "wgs/edges.h"

#include <cmath>
#include <limits>

#include "wgs/placement.h"

namespace wgs {

// Reduces a network to its four border rows and compares such rows by distance. edgesof reads the
// points in the network's own coordinates, places them, and records beside them how far the edge
// strays from its symmetry planes and how large the panels next to it are. collapsed and abuts
// then need only the edges, not the network, and work on the placed points. edgename words a side
// for messages from the header's counts.
std::string edgename(side where, const header& h) {
  switch (where) {
    case side::firstline:
      return "line 1";
    case side::lastline:
      return "line " + std::to_string(h.lines);
    case side::firstcolumn:
      return "column 1";
    case side::lastcolumn:
      break;
  }
  return "column " + std::to_string(h.points);
}

namespace {

// fmax would drop a NaN, and an edge with one must not pass for lying in a plane.
float further(float distance, float coordinate) {
  // Once infinite, the running distance stays so, as later points can only raise it.
  return std::isnan(coordinate) ? std::numeric_limits<float>::infinity()
                                : std::fmax(distance, std::fabs(coordinate));
}

// The longer diagonal of the panel a, b, c, d (corners in turn); NaN-free: a corner that is not
// finite gives an infinite diagonal, which is then no size at all.
float diameter(const point3& a, const point3& b, const point3& c, const point3& d) {
  const double longer = std::fmax(distance(a, c), distance(b, d));
  // Size 0 loses every fmax in edgesof, so a bad panel leaves the reach given by its sound
  // neighbour.
  return std::isfinite(longer) ? static_cast<float>(longer) : 0.0f;
}

float sidelength(const point3& a, const point3& b) {
  const double d = distance(a, b);
  return std::isfinite(d) ? static_cast<float>(d) : 0.0f;
}

}  // namespace

std::array<edge, edgecount> edgesof(const network& local) {
  const placement where(local.head);
  const std::size_t lines = local.lines();
  const std::size_t perline = local.perline();
  std::array<edge, edgecount> result;
  for (std::size_t i = 0; i < edgecount; ++i) {
    edge& e = result[i];
    e.network = local.number;
    e.where = allsides[i];
    const bool alongline = e.where == side::firstline || e.where == side::lastline;
    const std::size_t n = alongline ? perline : lines;
    // The index of the row that stays put while k runs along the edge: for 11 lines of 6 points,
    // 10 for the last line, 5 for the last column and 0 for the other two.
    const std::size_t fixed = e.where == side::lastline     ? lines - 1
                              : e.where == side::lastcolumn ? perline - 1
                                                            : 0;
    e.points.reserve(n);
    e.reach.assign(n, 0.0f);
    const bool haslocal = local.head.localsymmetry != nosymmetry;
    if (haslocal) e.localoffset.reserve(n);
    const int localaxis = mirroraxis(local.head.localsymmetry);
    const int globalaxis = mirroraxis(local.head.globalsymmetry);
    float localdistance = 0;
    float globaldistance = 0;
    for (std::size_t k = 0; k < n; ++k) {
      // Both forms are needed: the local plane is measured on p, before placement, the global one
      // on q, after it.
      const point3 p = alongline ? local.at(fixed, k) : local.at(k, fixed);
      const point3 q = where.apply(p);
      e.points.push_back(q);
      if (haslocal) e.localoffset.push_back(std::fabs(p[localaxis]));
      localdistance = further(localdistance, p[localaxis]);
      globaldistance = further(globaldistance, q[globalaxis]);
    }
    // The neighbouring line (or column) across the edge's panels, if the network has one.
    const std::size_t across = alongline ? lines : perline;
    if (across >= 2) {
      // The row one step inwards: 1 from the first row, 9 from a last row at 10. The test above
      // guarantees that it exists.
      const std::size_t other = fixed == 0 ? 1 : fixed - 1;
      const auto at = [&](std::size_t row, std::size_t k) {
        return where.apply(alongline ? local.at(row, k) : local.at(k, row));
      };
      // Panel k touches points k and k + 1, so each inner point keeps the larger of two panels and
      // an end point has just one. Diagonals of 2 and 3 along three points give reaches 2, 3, 3.
      for (std::size_t k = 0; k + 1 < n; ++k) {
        // The corners go round the panel, out along the edge and back along the inner row; with
        // the last two swapped, diameter would measure sides instead of diagonals.
        const float d = diameter(at(fixed, k), at(fixed, k + 1), at(other, k + 1), at(other, k));
        e.reach[k] = std::fmax(e.reach[k], d);
        e.reach[k + 1] = std::fmax(e.reach[k + 1], d);
      }
    } else {
      for (std::size_t k = 0; k + 1 < n; ++k) {
        const float d = sidelength(e.points[k], e.points[k + 1]);
        e.reach[k] = std::fmax(e.reach[k], d);
        e.reach[k + 1] = std::fmax(e.reach[k + 1], d);
      }
    }
    // Without the symmetry the distance gathered above means nothing; infinity replaces it, so
    // that a test against a finite tolerance fails.
    constexpr float none = std::numeric_limits<float>::infinity();
    e.localplane = local.head.localsymmetry == nosymmetry ? none : localdistance;
    e.globalplane = local.head.globalsymmetry == nosymmetry ? none : globaldistance;
  }
  return result;
}

bool collapsed(const edge& e, float tolerance) {
  for (const point3& p : e.points) {
    // Written as a negated <= so that a NaN distance counts as too far. Only the first point is
    // the reference: with tolerance 1, points at 0, -1 and 1 pass although the last two are 2
    // apart. An edge without points passes as well, so callers test for that themselves where it
    // matters.
    if (!(distance(p, e.points.front()) <= tolerance)) return false;
  }
  return true;
}

bool abuts(const edge& a, const edge& b, float tolerance) {
  const std::size_t n = a.points.size();
  if (n != b.points.size() || n == 0) return false;
  const auto matches = [&](bool reversed) {
    for (std::size_t k = 0; k < n; ++k) {
      // Reversed, point 0 of four is paired with point 3, since two networks may run along a
      // shared edge in opposite directions.
      const point3& q = b.points[reversed ? n - 1 - k : k];
      if (!(distance(a.points[k], q) <= tolerance)) return false;
    }
    return true;
  };
  return matches(false) || matches(true);
}

}  // namespace wgs
