// Wakes with a row wherever a contact along one of their sides begins or ends.
#include "wgstool/panair/wakerows.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "wgstool/common/numbertext.h"
#include "wgstool/panair/deckedges.h"

namespace wgstool::panair {

namespace {

// In the order of the edge numbers 1 to 4.
constexpr deckedge alledges[] = {deckedge::firstrow, deckedge::lastcolumn, deckedge::lastrow,
                                 deckedge::firstcolumn};

// Points are stored column by column: with 3 rows, row 1 of column 2 is index 7. The indices are
// not checked.
const wgs::point3& at(const decknetwork& n, std::size_t row, std::size_t column) {
  return n.points[column * n.rows + row];
}

// The nearest point to p on the segment a b, in double.
struct nearest {
  // Infinite until a segment is measured, so a line of fewer than two points is within no
  // tolerance.
  double distance = HUGE_VAL;
  double x = 0;  // of the nearest point
  double y = 0, z = 0;
};

nearest ontosegment(const wgs::point3& p, const wgs::point3& a, const wgs::point3& b) {
  // Widened before subtracting, so that the small differences between float coordinates are not
  // rounded again.
  const double ab[3] = {double{b.x} - a.x, double{b.y} - a.y, double{b.z} - a.z};
  const double ap[3] = {double{p.x} - a.x, double{p.y} - a.y, double{p.z} - a.z};
  const double length = ab[0] * ab[0] + ab[1] * ab[1] + ab[2] * ab[2];
  // `length` is the squared length, so t is the fraction along the segment. Two equal points would
  // divide 0 by 0; t = 0 takes a itself.
  double t = length > 0 ? (ap[0] * ab[0] + ap[1] * ab[1] + ap[2] * ab[2]) / length : 0;
  // Beyond an end the end is nearest: for a segment from x = 0 to 4 and a point at x = 5, t is
  // 1.25 and becomes 1.
  t = std::clamp(t, 0.0, 1.0);
  nearest n;
  n.x = a.x + t * ab[0];
  n.y = a.y + t * ab[1];
  n.z = a.z + t * ab[2];
  n.distance = std::hypot(double{p.x} - n.x, double{p.y} - n.y, double{p.z} - n.z);
  return n;
}

nearest ontoline(const wgs::point3& p, const std::vector<wgs::point3>& line) {
  nearest best;
  // Written as k + 1 < size because size - 1 would wrap round on an empty line.
  for (std::size_t k = 0; k + 1 < line.size(); ++k) {
    const nearest n = ontosegment(p, line[k], line[k + 1]);
    if (n.distance < best.distance) best = n;
  }
  return best;
}

// A box around points, widened by the tolerance.
struct box {
  // Inside out at first, so the first point sets both bounds, and a box of no points is apart from
  // any other.
  double low[3] = {HUGE_VAL, HUGE_VAL, HUGE_VAL};
  double high[3] = {-HUGE_VAL, -HUGE_VAL, -HUGE_VAL};
  box(const std::vector<wgs::point3>& points, double tolerance) {
    for (const wgs::point3& p : points) {
      for (int a = 0; a < 3; ++a) {
        low[a] = std::fmin(low[a], p[a] - tolerance);
        high[a] = std::fmax(high[a], p[a] + tolerance);
      }
    }
  }
  bool apart(const box& o) const {
    for (int a = 0; a < 3; ++a) {
      // Strict, so boxes that just touch still get the exact test. Both are widened, so no contact
      // within the tolerance is dropped here.
      if (low[a] > o.high[a] || high[a] < o.low[a]) return true;
    }
    return false;
  }
};

struct edgeline {
  std::vector<wgs::point3> points;
  box bounds;
};

bool collapsed(const std::vector<wgs::point3>& e, double tolerance) {
  // An empty edge counts as collapsed, since all_of is then true without looking at e[0].
  return std::all_of(e.begin(), e.end(),
                     [&](const wgs::point3& p) { return wgs::distance(p, e[0]) <= tolerance; });
}

// A row added to a wake: at `fraction` of every column's length from its trailing-edge point,
// except on the columns in `exact`, where it stands at the x given (the contact's end).
struct wakerow {
  double fraction = 0;
  std::map<std::size_t, double> exact;
};

struct layout {
  // A copy, so the layout stays valid while layoutwakes appends to the deck's networks.
  decknetwork parent;
  deckwake wake;
  std::vector<wakerow> rows;  // by fraction, rising
};

decknetwork laidout(const layout& l) {
  decknetwork n = generatedwake(l.parent, l.wake);
  // Without added rows the result is the generated wake itself, so callers need not tell the two
  // apart.
  if (l.rows.empty()) return n;
  decknetwork out;
  out.name = l.wake.name;
  out.kt = boundary::wake;
  out.matching = l.wake.matching;
  out.rows = 2 + l.rows.size();
  out.columns = n.columns;
  for (std::size_t c = 0; c < n.columns; ++c) {
    const wgs::point3 start = at(n, 0, c);
    out.points.push_back(start);
    for (const wakerow& r : l.rows) {
      const auto exact = r.exact.find(c);
      // The pinned x goes first, because a fraction worked back into an x could miss the contact's
      // end by a rounding. Otherwise, with the start at x = 2, the end at 12 and a fraction of
      // 0.3, the point stands at 5.
      const double x = exact != r.exact.end()
                           ? exact->second
                           : start.x + r.fraction * (l.wake.xend - double{start.x});
      out.points.push_back({static_cast<float>(x), start.y, start.z});
    }
    out.points.push_back(at(n, 1, c));
  }
  return out;
}

// Adds a row for a contact that ends at x on column `column`; false when the wake has a point
// there already.
bool addcut(layout& l, std::size_t column, double x, double tolerance) {
  const decknetwork n = generatedwake(l.parent, l.wake);
  const double start = at(n, 0, column).x;
  const double length = l.wake.xend - start;
  // A contact ending within the tolerance of the trailing edge or of the wake's end already has
  // its point there, and a row so close would make a sliver of a panel.
  if (!(length > 2 * tolerance) || x - start <= tolerance || l.wake.xend - x <= tolerance) {
    return false;
  }
  // Lies between 0 and 1 after the test above. A cut at x = 5 on a column from 2 to 12 gives 0.3,
  // which on a column starting at 4 stands at 6.4.
  const double fraction = (x - start) / length;
  for (wakerow& r : l.rows) {
    const auto exact = r.exact.find(column);
    const double there = exact != r.exact.end() ? exact->second : start + r.fraction * length;
    if (std::fabs(there - x) <= tolerance) {
      // The row is near enough to serve this contact too, so it is pinned to the contact's end. An
      // earlier pin on the column is kept.
      if (exact == r.exact.end()) r.exact[column] = x;
      return false;
    }
  }
  wakerow row;
  row.fraction = fraction;
  row.exact[column] = x;
  // Keeps the rows rising by fraction, the order in which laidout writes the points down each
  // column.
  l.rows.insert(std::upper_bound(l.rows.begin(), l.rows.end(), fraction,
                                 [](double f, const wakerow& r) { return f < r.fraction; }),
                row);
  return true;
}

// The runs of consecutive panel sides of `other` that lie on `side` (their two ends and the
// points a third and two thirds along within the tolerance), each as the points where it begins
// and ends, projected onto the side.
std::vector<std::pair<nearest, nearest>> contactruns(const std::vector<wgs::point3>& side,
                                                     const edgeline& other, double tolerance) {
  std::vector<std::pair<nearest, nearest>> runs;
  const std::vector<wgs::point3>& e = other.points;
  const auto lies = [&](std::size_t k) {
    const wgs::point3& a = e[k];
    const wgs::point3& b = e[k + 1];
    // The ends alone would not do: a straight panel side can touch a bent side at both its ends
    // and leave it between them.
    for (const double f : {0.0, 1.0 / 3, 2.0 / 3, 1.0}) {
      const wgs::point3 p{static_cast<float>(a.x + f * (double{b.x} - a.x)),
                          static_cast<float>(a.y + f * (double{b.y} - a.y)),
                          static_cast<float>(a.z + f * (double{b.z} - a.z))};
      if (ontoline(p, side).distance > tolerance) return false;
    }
    return true;
  };
  std::size_t k = 0;
  while (k + 1 < e.size()) {
    if (!lies(k)) {
      ++k;
      continue;
    }
    const std::size_t first = k;
    while (k + 1 < e.size() && lies(k)) ++k;
    // k has stopped one past the last panel side that lies on the line, which is the index of that
    // side's end point: sides 2 to 4 give the run from e[2] to e[5].
    runs.emplace_back(ontoline(e[first], side), ontoline(e[k], side));
  }
  return runs;
}

// The x where a contact along `side` begins or ends away from its points.
std::vector<double> contactends(const std::vector<wgs::point3>& side, const edgeline& other,
                                double tolerance) {
  const auto awayfrompoints = [&](const nearest& n) {
    const wgs::point3 q{static_cast<float>(n.x), static_cast<float>(n.y), static_cast<float>(n.z)};
    // A contact that ends at a point the side already has needs no row.
    return std::none_of(side.begin(), side.end(),
                        [&](const wgs::point3& s) { return wgs::distance(q, s) <= tolerance; });
  };
  std::vector<double> ends;
  for (const auto& [first, last] : contactruns(side, other, tolerance)) {
    for (const nearest& n : {first, last}) {
      if (awayfrompoints(n)) ends.push_back(n.x);
    }
  }
  return ends;
}

// The edges of every network and of every wake as laid out so far.
std::vector<std::pair<long, edgeline>> alllines(const std::vector<decknetwork>& networks,
                                                const std::vector<layout>& wakes,
                                                double tolerance) {
  std::vector<std::pair<long, edgeline>> lines;  // owner: a network, or -1 - the wake's index
  // Networks count up from 0 and wakes down from -1, so one number tells both kinds apart and lets
  // a wake skip its own edges.
  const auto add = [&](long owner, const decknetwork& n) {
    for (const deckedge e : alledges) {
      std::vector<wgs::point3> points = edgepoints(n, e);
      if (points.size() < 2 || collapsed(points, tolerance)) continue;
      // The box is made before the points are moved from in the next line.
      box b(points, tolerance);
      lines.push_back({owner, edgeline{std::move(points), b}});
    }
  };
  for (std::size_t n = 0; n < networks.size(); ++n) add(static_cast<long>(n), networks[n]);
  for (std::size_t w = 0; w < wakes.size(); ++w) add(-1 - static_cast<long>(w), laidout(wakes[w]));
  return lines;
}

}  // namespace

double abutmenttolerance(const std::vector<decknetwork>& networks) {
  double smallest = HUGE_VAL;
  for (const decknetwork& n : networks) {
    if (n.kt == boundary::wake || n.kt == boundary::carryover) continue;
    for (std::size_t c = 0; c + 1 < n.columns; ++c) {
      for (std::size_t r = 0; r + 1 < n.rows; ++r) {
        const double d = std::fmax(wgs::distance(at(n, r, c), at(n, r + 1, c + 1)),
                                   wgs::distance(at(n, r + 1, c), at(n, r, c + 1)));
        // A panel shrunk to a point is passed over; it would bring the tolerance down to 0.
        if (d > 0) smallest = std::fmin(smallest, d);
      }
    }
  }
  // With no panel to measure the tolerance is 0, and only exact contacts count. A smallest longer
  // diagonal of 0.5 gives 0.0005.
  return std::isfinite(smallest) ? 0.001 * smallest : 0;
}

decknetwork generatedwake(const decknetwork& parent, const deckwake& w) {
  decknetwork n;
  n.name = w.name;
  n.kt = boundary::wake;
  n.matching = w.matching;
  const std::vector<wgs::point3> edge = edgepoints(parent, w.edge);
  n.rows = 2;
  n.columns = edge.size();
  // Each edge point becomes a column of two points, matching the column-by-column order at()
  // reads.
  for (const wgs::point3& p : edge) {
    n.points.push_back(p);
    n.points.push_back({static_cast<float>(w.xend), p.y, p.z});
  }
  return n;
}

std::vector<std::string> layoutwakes(deck& d) {
  // Taken once: the wakes appended at the end are left out of the measure, so they would not
  // change it.
  const double tolerance = abutmenttolerance(d.networks);
  std::vector<layout> wakes;
  for (const deckwake& w : d.wakes) {
    const auto parent = std::find_if(d.networks.begin(), d.networks.end(),
                                     [&](const decknetwork& n) { return n.name == w.parent; });
    wakes.push_back({parent != d.networks.end() ? *parent : decknetwork{}, w, {}});
  }
  // A row added to one wake puts points on its sides that another wake's side may run along, so
  // the contacts are looked for again until no wake needs another row (a few rounds at most).
  for (int round = 0; round < 4; ++round) {
    bool added = false;
    // Taken at the start of the round; rows added during it are seen by the other wakes in the
    // next round.
    const std::vector<std::pair<long, edgeline>> lines = alllines(d.networks, wakes, tolerance);
    for (std::size_t w = 0; w < wakes.size(); ++w) {
      // Rows added below do not show in this copy, but addcut compares with the current rows, so
      // the same cut is not made twice.
      const decknetwork now = laidout(wakes[w]);
      if (now.columns < 2) continue;
      for (const std::size_t column : {std::size_t{0}, now.columns - 1}) {
        std::vector<wgs::point3> side(now.points.begin() + static_cast<long>(column * now.rows),
                                      now.points.begin() + static_cast<long>((column + 1) * now.rows));
        const box bounds(side, tolerance);
        for (const auto& [owner, line] : lines) {
          if (owner == -1 - static_cast<long>(w) || bounds.apart(line.bounds)) continue;
          for (const double x : contactends(side, line, tolerance)) {
            // addcut stands first so that it runs even when `added` is already true.
            added = addcut(wakes[w], column, x, tolerance) || added;
          }
        }
      }
    }
    if (!added) break;
  }
  std::vector<std::string> notes;
  std::vector<deckwake> generated;
  for (const layout& l : wakes) {
    if (l.rows.empty()) {
      generated.push_back(l.wake);
      continue;
    }
    std::string where;
    for (const wakerow& r : l.rows) {
      for (const auto& [column, x] : r.exact) {
        where += (where.empty() ? "" : ", ") + shortreal(static_cast<float>(x));
      }
    }
    notes.push_back("the wake '" + l.wake.name + "' from '" + l.wake.parent + "' is written with its points, " +
                    std::to_string(l.rows.size() + 2) + " rows: a contact along its side begins or ends at x = " +
                    where);
    // A wake goes either here or into `generated`, so the deck holds it once.
    d.networks.push_back(laidout(l));
  }
  d.wakes = std::move(generated);
  return notes;
}

std::vector<wakeside> wakesides(const deck& d) {
  const double tolerance = abutmenttolerance(d.networks);
  // Given networks first, then the generated wakes, so an index into this list is also the owner
  // number in alllines, which is therefore given no wakes of its own.
  std::vector<decknetwork> all = d.networks;
  for (const deckwake& w : d.wakes) {
    const auto parent = std::find_if(d.networks.begin(), d.networks.end(),
                                     [&](const decknetwork& n) { return n.name == w.parent; });
    if (parent != d.networks.end()) all.push_back(generatedwake(*parent, w));
  }
  const std::vector<std::pair<long, edgeline>> lines = alllines(all, {}, tolerance);
  std::vector<wakeside> sides;
  for (std::size_t n = 0; n < all.size(); ++n) {
    const decknetwork& wake = all[n];
    if (wake.kt != boundary::wake || wake.columns < 2 || wake.rows < 2) continue;
    for (const std::size_t column : {std::size_t{0}, wake.columns - 1}) {
      const std::vector<wgs::point3> side(
          wake.points.begin() + static_cast<long>(column * wake.rows),
          wake.points.begin() + static_cast<long>((column + 1) * wake.rows));
      wakeside s;
      s.wake = wake.name;
      s.side = column == 0 ? deckedge::firstcolumn : deckedge::lastcolumn;
      s.start = side.front();
      s.onplane = d.halfmodel && std::all_of(side.begin(), side.end(), [&](const wgs::point3& p) {
                    return std::fabs(p.y) <= tolerance;
                  });
      std::vector<std::pair<double, double>> covered;
      const box bounds(side, tolerance);
      for (const auto& [owner, line] : lines) {
        if (owner == static_cast<long>(n) || bounds.apart(line.bounds)) continue;
        for (const auto& [first, last] : contactruns(side, line, tolerance)) {
          // A run follows the other edge's direction, which may be upstream, so its ends are put
          // in rising x.
          covered.emplace_back(std::fmin(first.x, last.x), std::fmax(first.x, last.x));
        }
      }
      // Sorted by where they begin, so one pass from the trailing edge can join them.
      std::sort(covered.begin(), covered.end());
      double reach = side.front().x;
      const double end = side.back().x;
      s.openfrom = s.opento = end;
      for (const auto& [from, to] : covered) {
        // A gap up to the tolerance is bridged. On a side from 2 to 12 covered over 2 to 5, 4.9 to
        // 7 and 9 to 12, reach stops at 7, and the open stretch becomes 7 to 9.
        if (from > reach + tolerance) break;
        reach = std::fmax(reach, to);
      }
      if (reach < end - tolerance) {
        s.openfrom = reach;
        s.opento = end;
        // The next contact beyond the gap closes the stretch; without one it runs to the wake's
        // end, as set above.
        for (const auto& [from, to] : covered) {
          if (from > reach + tolerance) {
            s.opento = from;
            break;
          }
        }
      }
      sides.push_back(s);
    }
  }
  return sides;
}

}  // namespace wgstool::panair
