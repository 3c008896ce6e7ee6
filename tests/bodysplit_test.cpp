// The body re-made around junction curves: a cylinder of radius 1 along x from 0 to 10 (three
// rings), curves made by hand on it. Networks that must meet do so point for point, every point
// lies on the cylinder, the counts across each band follow its widest line in the body's angle
// steps (pi / 12 on a half ring of 13 points), and curves the split cannot follow are refused.
#include "wgstool/join/bodysplit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace {

using wgs::point3;
using wgstool::bodyshape;
using wgstool::ring;

// The body split around one component's curves.
wgstool::bodysplit splitone(const bodyshape& body, const std::vector<point3>& upper,
                            const std::vector<point3>& lower) {
  return wgstool::splitbodyaround(body, {wgstool::curvepair{.name = "the component", .upper = upper, .lower = lower}});
}

bodyshape cylinder(bool full = false) {
  bodyshape b;
  b.name = "CYLINDER";
  b.full = full;
  b.perline = full ? 25 : 13;
  b.rings = {ring{0, 0, 0, 1}, ring{5, 0, 0, 1}, ring{10, 0, 0, 1}};
  return b;
}

// The point of the cylinder at x and angle a from the top.
point3 on(float x, double a) {
  return {x, static_cast<float>(std::sin(a)), static_cast<float>(std::cos(a))};
}

point3 at(const wgstool::madenetwork& n, int line, int point) {
  const float* v = n.xyz.data() + 3 * (line * n.perline + point);
  return {v[0], v[1], v[2]};
}


using wgstool::madenetwork;

const madenetwork& named(const wgstool::bodysplit& s, const std::string& suffix) {
  for (const madenetwork& n : s.networks) {
    if (n.name == "CYLIND" + suffix) return n;
  }
  ADD_FAILURE() << "no network CYLIND" << suffix;
  return s.networks.front();
}

std::vector<point3> line(const madenetwork& n, int l) {
  std::vector<point3> points;
  for (int p = 0; p < n.perline; ++p) points.push_back(at(n, l, p));
  return points;
}

std::vector<point3> column(const madenetwork& n, int p) {
  std::vector<point3> points;
  for (int l = 0; l < n.lines; ++l) points.push_back(at(n, l, p));
  return points;
}

// Every point on the cylinder (and on its positive-y half for half rings), within `off`; and
// neighbours along a line no farther apart in angle than the rings' pi / 12, so that no section
// of the body re-made holds less than the rings' own polygon (but for two neighbours on a
// curve: a segment of the component's root edge, which bounds the section there).
void oncylinder(const wgstool::bodysplit& s, bool full, double off = 1e-6, const std::vector<point3>& curve = {}) {
  for (const madenetwork& n : s.networks) {
    for (int l = 0; l < n.lines; ++l) {
      for (int p = 0; p < n.perline; ++p) {
        const point3 q = at(n, l, p);
        EXPECT_NEAR(std::hypot(q.y, q.z), 1, off) << n.name;
        if (!full) {
          EXPECT_GE(q.y, 0) << n.name;
        }
        const auto oncurve = [&](const point3& c) { return std::find(curve.begin(), curve.end(), c) != curve.end(); };
        if (p > 0 && !(oncurve(q) && oncurve(at(n, l, p - 1)))) {
          const point3 r = at(n, l, p - 1);
          const double turn = std::fabs(std::atan2(double{q.y}, double{q.z}) - std::atan2(double{r.y}, double{r.z}));
          const double apart = std::min(turn, 2 * std::numbers::pi - turn);  // across a whole ring's seam
          EXPECT_LE(apart, std::numbers::pi / 12 + 1e-6) << n.name << " line " << l << " point " << p;
        }
      }
    }
  }
}

TEST(bodysplit, MakesNetworksThatMeetPointForPointOnTheBody) {
  const std::vector<point3> upper = {on(3, 1.5), on(4, 1.3), on(6, 1.45)};
  const std::vector<point3> lower = {on(3, 1.5), on(4.5f, 1.8), on(6, 1.45)};
  const wgstool::bodysplit s = splitone(cylinder(), upper, lower);
  ASSERT_EQ(s.outcome.why(), "");
  ASSERT_EQ(s.networks.size(), 6u);
  // Slab after slab (1 ahead, 2 beside, 3 behind), band A above the component, B below.
  const char* names[] = {"CYLIND-1A", "CYLIND-1B", "CYLIND-2A", "CYLIND-2B", "CYLIND-3A", "CYLIND-3B"};
  for (std::size_t k = 0; k < 6; ++k) EXPECT_EQ(s.networks[k].name, names[k]);
  const madenetwork &a1 = named(s, "-1A"), &b1 = named(s, "-1B"), &a2 = named(s, "-2A"),
                    &b2 = named(s, "-2B"), &a3 = named(s, "-3A"), &b3 = named(s, "-3B");
  // Ahead: x 0 and the leading edge's x (no ring between); beside: one line per junction point;
  // behind: the trailing edge's x and 10.
  EXPECT_EQ(a1.lines, 2);
  EXPECT_EQ(a2.lines, 3);
  EXPECT_EQ(b2.lines, 3);
  EXPECT_EQ(a3.lines, 2);
  // Each band is cut no coarser than the rings' pi / 12 where it is widest. Band A's widest
  // line spans 1.5 (5.73 steps: 6); band B's, below the lower curve's point at angle 1.45,
  // spans pi - 1.45 = 1.69 (6.46 steps: 7).
  EXPECT_EQ(a1.perline, 7);
  EXPECT_EQ(b1.perline, 8);
  for (int k = 0; k < 3; ++k) {
    EXPECT_EQ(at(a2, k, a2.perline - 1), upper[k]) << k;
    EXPECT_EQ(at(b2, k, 0), lower[k]) << k;
  }
  EXPECT_EQ(line(a1, 1), line(a2, 0));
  EXPECT_EQ(line(a2, 2), line(a3, 0));
  EXPECT_EQ(line(b1, 1), line(b2, 0));
  EXPECT_EQ(line(b2, 2), line(b3, 0));
  // The split lines ahead and behind: the last point of each line above is the first below.
  EXPECT_EQ(column(a1, a1.perline - 1), column(b1, 0));
  EXPECT_EQ(column(a3, a3.perline - 1), column(b3, 0));
  oncylinder(s, false);
  // On the circles, off the original grid's panels (pi / 12 apart in angle) by at most their
  // sagitta.
  EXPECT_GT(s.offbody, 0);
  EXPECT_LE(s.offbody, 1 - std::cos(std::numbers::pi / 24) + 1e-6);
  ASSERT_EQ(s.lastlines.size(), 2u);
  EXPECT_EQ(s.lastlines[0], line(a3, 1));
  EXPECT_EQ(s.lastlines[1], line(b3, 1));
}

// A blunt trailing edge: its two points, at angles 1.3 and 1.7, a strip between them behind it.
TEST(bodysplit, RunsAStripBehindTheBaseOfABluntTrailingEdge) {
  const std::vector<point3> upper = {on(3, 1.5), on(6, 1.3)};
  const std::vector<point3> lower = {on(3, 1.5), on(6.2f, 1.7)};
  const wgstool::bodysplit s = splitone(cylinder(), upper, lower);
  ASSERT_EQ(s.outcome.why(), "");
  // Bands A (above), B (the strip, behind the trailing edge only) and C (below).
  ASSERT_EQ(s.networks.size(), 7u);
  const madenetwork &a = named(s, "-3A"), &strip = named(s, "-3B"), &c = named(s, "-3C");
  // 0.4 of pi's 12 intervals: 2; its first line across the base from one point to the other.
  ASSERT_EQ(strip.perline, 3);
  EXPECT_EQ(at(strip, 0, 0), upper.back());
  EXPECT_EQ(at(strip, 0, 2), lower.back());
  EXPECT_EQ(at(a, 0, a.perline - 1), upper.back());
  EXPECT_EQ(at(c, 0, 0), lower.back());
  // Behind it, at x 10, the strip meets the networks above and below point for point.
  ASSERT_EQ(strip.lines, 2);
  EXPECT_EQ(at(strip, 1, 0), at(a, 1, a.perline - 1));
  EXPECT_EQ(at(strip, 1, 2), at(c, 1, 0));
  EXPECT_EQ(s.lastlines.size(), 3u);
  const point3 middle = at(strip, 0, 1);  // halfway across, at x 6.1 and angle 1.5
  EXPECT_NEAR(middle.x, 6.1, 1e-6);
  EXPECT_NEAR(std::atan2(middle.y, middle.z), 1.5, 1e-6);
  // Ahead of the cut at 6.2 the band above ends on the upper curve's last point, at x 6.
  const madenetwork& beside = named(s, "-2A");
  EXPECT_EQ(beside.lines, 2);  // no station between: the curve has no points there
  EXPECT_EQ(at(beside, 1, beside.perline - 1), upper.back());
}

// A central fin on the top: one curve from the top at its leading edge, round to angle 0.2 and
// back to the top at its trailing edge; one band below it, the length of the body.
TEST(bodysplit, MakesOnlyTheNetworksBelowAFinOnTheTop) {
  const std::vector<point3> fin = {on(3, 0), on(4, 0.2), on(6, 0)};
  const wgstool::bodysplit s = splitone(cylinder(), fin, fin);
  ASSERT_EQ(s.outcome.why(), "");
  ASSERT_EQ(s.networks.size(), 3u);
  const madenetwork &ahead = named(s, "-1A"), &below = named(s, "-2A"), &behind = named(s, "-3A");
  // Whole half rings ahead and behind; 0.2 off pi on one line of 7 leaves 12 intervals.
  EXPECT_EQ(ahead.perline, 13);
  EXPECT_EQ(behind.perline, 13);
  for (int k = 0; k < 3; ++k) EXPECT_EQ(at(below, k, 0), fin[k]);
  EXPECT_EQ(line(ahead, 1), line(below, 0));
  EXPECT_EQ(line(behind, 0), line(below, 2));
  for (const madenetwork* n : {&ahead, &behind}) {
    for (const point3& p : column(*n, 0)) EXPECT_EQ(p.y, 0);  // the top stays in the plane
  }
}

// Two single surfaces on a body of whole rings, at angles pi / 2 (+y) and 3 pi / 2 (-y), their
// points at the same x: two bands, each about half a turn, one of them across the top where the
// angle turns. Each is cut no coarser than the ring's pi / 12 where widest: the bottom band is
// narrowest at x 4 (pi - 0.1: 12 intervals), the top one widest there (pi + 0.1: 13).
TEST(bodysplit, SplitsWholeRingsBetweenComponentsAround) {
  const double right = std::numbers::pi / 2, left = 3 * std::numbers::pi / 2;
  const std::vector<point3> one = {on(3, right), on(4, right + 0.05), on(6, right)};
  const std::vector<point3> two = {on(3, left), on(4, left - 0.05), on(6, left)};
  const wgstool::bodysplit s = wgstool::splitbodyaround(
      cylinder(true), {{"ONE", one, one}, {"TWO", two, two}});
  ASSERT_EQ(s.outcome.why(), "");
  ASSERT_EQ(s.networks.size(), 6u);
  const madenetwork &bottom = named(s, "-2A"), &top = named(s, "-2B");
  EXPECT_EQ(bottom.perline, 13);
  EXPECT_EQ(top.perline, 14);
  EXPECT_EQ(column(bottom, 0), one);
  EXPECT_EQ(column(bottom, 12), two);
  EXPECT_EQ(column(top, 0), two);
  EXPECT_EQ(column(top, 13), one);
  // Ahead, the two bands meet along each component's split line.
  const madenetwork &b1 = named(s, "-1A"), &t1 = named(s, "-1B");
  EXPECT_EQ(column(b1, 12), column(t1, 0));
  EXPECT_EQ(column(t1, 13), column(b1, 0));
  // Its 13 intervals evenly in angle: points 6 and 7 stand either side of the crown, pi / 26 off.
  const point3 before = at(t1, 0, 6), after = at(t1, 0, 7);
  EXPECT_NEAR(before.y, -std::sin(std::numbers::pi / 26), 1e-6);
  EXPECT_NEAR(after.y, std::sin(std::numbers::pi / 26), 1e-6);
  EXPECT_NEAR(before.z, std::cos(std::numbers::pi / 26), 1e-6);
  oncylinder(s, true);
}

// Two components beside each other at overlapping stations: one at about angle 1 from x 3 to
// 6, one at about 2.2 from 4.5 to 8. The cut across the body at the second's leading edge
// meets the first's curves at their point at or ahead of it (x 4), the cut at the first's
// trailing edge the second's at their point at or behind it (x 7 on its upper curve, 6 on its
// lower), so that no cut ends in the middle of a panel side of a component. Between them every
// junction point of both is a point of the networks.
TEST(bodysplit, CutsComponentsSideBySideOnTheirJunctionPoints) {
  const std::vector<point3> u1 = {on(3, 1.0), on(4, 0.9), on(5, 0.9), on(6, 1.0)};
  const std::vector<point3> l1 = {on(3, 1.0), on(4, 1.1), on(5, 1.1), on(6, 1.0)};
  const std::vector<point3> u2 = {on(4.5f, 2.2), on(5.5f, 2.1), on(7, 2.1), on(8, 2.2)};
  const std::vector<point3> l2 = {on(4.5f, 2.2), on(6, 2.3), on(8, 2.2)};
  const wgstool::bodysplit s =
      wgstool::splitbodyaround(cylinder(), {{"ONE", u1, l1}, {"TWO", u2, l2}});
  ASSERT_EQ(s.outcome.why(), "");
  // Cuts at 3, 4.5, 6 and 8: five slabs of three bands.
  ASSERT_EQ(s.networks.size(), 15u);
  const madenetwork& between = named(s, "-3B");  // slab 4.5 to 6, between ONE and TWO
  EXPECT_EQ(at(between, 0, 0), l1[1]);
  EXPECT_EQ(at(between, 0, between.perline - 1), u2[0]);
  EXPECT_EQ(at(between, between.lines - 1, 0), l1[3]);
  EXPECT_EQ(at(between, between.lines - 1, between.perline - 1), u2[2]);
  // Its stations: ONE's point at 5 and TWO's at 5.5, between its cuts.
  ASSERT_EQ(between.lines, 4);
  EXPECT_EQ(at(between, 1, 0), l1[2]);
  EXPECT_EQ(at(between, 2, between.perline - 1), u2[1]);
  std::vector<point3> made;
  for (const madenetwork& n : s.networks) {
    for (int l = 0; l < n.lines; ++l) {
      for (int p = 0; p < n.perline; ++p) made.push_back(at(n, l, p));
    }
  }
  for (const auto* curve : {&u1, &l1, &u2, &l2}) {
    for (const point3& p : *curve) {
      EXPECT_NE(std::find(made.begin(), made.end(), p), made.end()) << p.x << " " << p.y;
    }
  }
  // A line's end at the other's station lies on the chord between two junction points, 0.1
  // apart in angle: inside the circle by up to 1 - cos 0.05.
  oncylinder(s, false, 1.3e-3);
}

// The panels of a network that fold or cross, seen unrolled from the cylinder (angle across,
// x along): lines run aft and points around, so every corner of every panel turns one way.
int folded(const madenetwork& n) {
  int count = 0;
  for (int l = 0; l + 1 < n.lines; ++l) {
    for (int p = 0; p + 1 < n.perline; ++p) {
      const point3 corner[4] = {at(n, l, p), at(n, l, p + 1), at(n, l + 1, p + 1), at(n, l + 1, p)};
      bool turns = true;
      for (int k = 0; k < 4; ++k) {
        const point3 &a = corner[k], &b = corner[(k + 1) % 4], &c = corner[(k + 2) % 4];
        const auto turn = [](const point3& q, const point3& r) {  // across a whole ring's seam too
          const double d = std::atan2(double{r.y}, double{r.z}) - std::atan2(double{q.y}, double{q.z});
          return std::remainder(d, 2 * std::numbers::pi);
        };
        const double u0 = turn(a, b), v0 = double{b.x} - a.x;
        const double u1 = turn(b, c), v1 = double{c.x} - b.x;
        turns = turns && u0 * v1 - v0 * u1 > 0;
      }
      count += !turns;
    }
  }
  return count;
}

// A curve that runs forward from the leading edge for a little (a root carried inward meets the
// body on its lower surface, just behind its leading edge, ahead of the edge's x: here at x 2.99
// beside the edge's 3): the component covers the body ahead of x 3 there, so the band below
// ends ahead of it on the curve's most forward point, its last line running on from there along
// the curve to the leading edge, and the band beside it begins there. The band below ahead has
// one interval more than beside: its last line's points up to the most forward point are the
// first line's beside. No panel folds back across the stretch (cut at x 3, the row beside the
// curve would); so too on a full body of whole rings.
TEST(bodysplit, EndsTheBandAheadOnTheMostForwardPointOfACurve) {
  const std::vector<point3> upper = {on(3, 1.5), on(4, 1.3), on(6, 1.45)};
  const std::vector<point3> lower = {on(3, 1.5), on(2.99f, 1.6), on(4, 1.7), on(6, 1.45)};
  const wgstool::bodysplit s = splitone(cylinder(), upper, lower);
  ASSERT_EQ(s.outcome.why(), "");
  const madenetwork &a1 = named(s, "-1A"), &b1 = named(s, "-1B"), &b2 = named(s, "-2B");
  EXPECT_EQ(at(a1, a1.lines - 1, a1.perline - 1), lower[0]);
  ASSERT_EQ(b1.perline, b2.perline + 1);
  std::vector<point3> last = line(b1, b1.lines - 1);
  EXPECT_EQ(last[0], lower[0]);
  last.erase(last.begin());
  EXPECT_EQ(last, line(b2, 0));
  EXPECT_EQ(column(b2, 0), std::vector<point3>(lower.begin() + 1, lower.end()));
  // Ahead the side of the band below keeps the split line's angle to the leading edge.
  EXPECT_EQ(column(a1, a1.perline - 1), column(b1, 0));
  for (const madenetwork& n : s.networks) EXPECT_EQ(folded(n), 0) << n.name;
  oncylinder(s, false);
  // The same stretch on the upper curve of a wing on a whole ring, and on both curves at once.
  const std::vector<point3> forwardup = {on(3, 1.5), on(2.99f, 1.4), on(4, 1.3), on(6, 1.45)};
  for (const auto& [up, low] : {std::pair{forwardup, lower}, std::pair{forwardup, std::vector<point3>{on(3, 1.5), on(4.5f, 1.8), on(6, 1.45)}}}) {
    const wgstool::bodysplit whole = splitone(cylinder(true), up, low);
    ASSERT_EQ(whole.outcome.why(), "");
    for (const madenetwork& n : whole.networks) EXPECT_EQ(folded(n), 0) << n.name;
    oncylinder(whole, true, 1 - std::cos(0.15) + 1e-6);  // lines ending on chords of the curves, 0.3 apart at most
  }
}

// The panels of a network that are not convex in space, seen along the normal across their
// diagonals: every corner must turn the same way about it (a side of no length passed over).
// Unrolled from the cylinder a panel sheared round it is a fair trapezoid; on the circle it
// folds once its sides no longer overlap in angle.
int foldedinspace(const madenetwork& n) {
  int count = 0;
  const auto minus = [](const point3& a, const point3& b) {
    return std::array<double, 3>{double{a.x} - b.x, double{a.y} - b.y, double{a.z} - b.z};
  };
  const auto cross = [](const std::array<double, 3>& a, const std::array<double, 3>& b) {
    return std::array<double, 3>{a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
  };
  const auto dot = [](const std::array<double, 3>& a, const std::array<double, 3>& b) {
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
  };
  for (int l = 0; l + 1 < n.lines; ++l) {
    for (int p = 0; p + 1 < n.perline; ++p) {
      std::vector<point3> corner;
      for (const point3& q : {at(n, l, p), at(n, l, p + 1), at(n, l + 1, p + 1), at(n, l + 1, p)}) {
        if (corner.empty() || !(q == corner.back())) corner.push_back(q);
      }
      if (corner.size() > 1 && corner.front() == corner.back()) corner.pop_back();
      if (corner.size() < 4) continue;
      const std::array<double, 3> normal = cross(minus(corner[2], corner[0]), minus(corner[3], corner[1]));
      int positive = 0, negative = 0;
      for (int k = 0; k < 4; ++k) {
        const double turn = dot(cross(minus(corner[k], corner[(k + 3) % 4]), minus(corner[(k + 1) % 4], corner[k])), normal);
        positive += turn > 0;
        negative += turn < 0;
      }
      count += positive > 0 && negative > 0;
    }
  }
  return count;
}

// A curve whose last segment sweeps round the body just ahead of the trailing edge (a root that
// reaches the narrow end of a tail cone): the lower curve turns from angle 1.8 to 1.2 in the
// last 0.01 of x. The panel beside it, between the band's line at x 5.99 (from 1.8 to pi, its
// first interval 1.8 to 1.97) and the one at the trailing edge (from 1.2, to 1.44), would fold:
// the two sides stand apart in angle. That segment is the curve's tail instead: the band below
// ends beside the component on the line from the curve's point at 5.99, and the first line
// behind the trailing edge runs from it back along the segment to that point, then on as the
// last line beside it, one interval more across the band behind. With a second component
// behind (angle 0.5, x 7 to 8), the band below has pieces behind the tail's, which keep that
// interval more and meet point for point.
TEST(bodysplit, RunsTheFirstLineBehindATrailingEdgeAlongASegmentThatSweepsRoundTheBody) {
  const std::vector<point3> upper = {on(3, 1.5), on(4, 1.3), on(6, 1.2)};
  const std::vector<point3> lower = {on(3, 1.5), on(4, 1.7), on(5.99f, 1.8), on(6, 1.2)};
  const std::vector<point3> behind = {on(7, 0.5), on(7.5f, 0.4), on(8, 0.5)};
  const std::vector<point3> behindlow = {on(7, 0.5), on(7.5f, 0.6), on(8, 0.5)};
  for (const bool second : {false, true}) {
    SCOPED_TRACE(second ? "with a component behind" : "alone");
    std::vector<wgstool::curvepair> curves = {{"ONE", upper, lower}};
    if (second) curves.push_back({"TWO", behind, behindlow});
    const wgstool::bodysplit s = wgstool::splitbodyaround(cylinder(), curves);
    ASSERT_EQ(s.outcome.why(), "");
    for (const madenetwork& n : s.networks) {
      EXPECT_EQ(foldedinspace(n), 0) << n.name;
      EXPECT_EQ(folded(n), 0) << n.name;
    }
    // The bands from the top: (the one above TWO,) above ONE (and below TWO), below ONE.
    const char below = second ? 'C' : 'B', above = second ? 'B' : 'A';
    const madenetwork &beside = named(s, std::string("-2") + below), &after = named(s, std::string("-3") + below);
    EXPECT_EQ(column(beside, 0), std::vector<point3>(lower.begin(), lower.end() - 1));
    const std::vector<point3> first = line(after, 0);
    ASSERT_EQ(after.perline, beside.perline + 1);
    EXPECT_EQ(first[0], lower[3]);
    EXPECT_EQ(std::vector<point3>(first.begin() + 1, first.end()), line(beside, beside.lines - 1));
    // The curve of the upper surface turns gently: the band above ends on its trailing edge.
    const madenetwork& top = named(s, std::string("-2") + above);
    EXPECT_EQ(at(top, top.lines - 1, top.perline - 1), upper.back());
    EXPECT_EQ(line(top, top.lines - 1), line(named(s, std::string("-3") + above), 0));
    if (second) {
      // Cuts at 7 and 8 across the band below: its pieces there keep the interval more.
      const madenetwork &four = named(s, std::string("-4") + below), &five = named(s, std::string("-5") + below);
      EXPECT_EQ(four.perline, after.perline);
      EXPECT_EQ(five.perline, after.perline);
      EXPECT_EQ(line(after, after.lines - 1), line(four, 0));
      EXPECT_EQ(line(four, four.lines - 1), line(five, 0));
      EXPECT_EQ(s.lastlines.back(), line(five, five.lines - 1));
    }
    oncylinder(s, false, 1e-6, lower);
  }
}

// A component behind another at about its angle (a tailplane behind a wing of the same
// height): it follows the other on its split lines, which run from the first's trailing edge
// (x 6, angle 1.5) to the second's leading edge (x 8, angle 1.4) linearly in x, so there are two
// bands, not three, and the body between them is one network in each (its lines at the rings'
// stations: none between 6 and 8 but the cuts, so two lines).
TEST(bodysplit, ChainsAComponentBehindAnotherAtItsAngle) {
  const std::vector<point3> u1 = {on(3, 1.5), on(4, 1.3), on(6, 1.5)};
  const std::vector<point3> l1 = {on(3, 1.5), on(4, 1.7), on(6, 1.5)};
  const std::vector<point3> u2 = {on(8, 1.4), on(8.5f, 1.3), on(9, 1.4)};
  const std::vector<point3> l2 = {on(8, 1.4), on(8.5f, 1.5), on(9, 1.4)};
  const wgstool::bodysplit s =
      wgstool::splitbodyaround(cylinder(), {{"WING", u1, l1}, {"TAIL", u2, l2}});
  ASSERT_EQ(s.outcome.why(), "");
  // Cuts at 3, 6, 8 and 9: five slabs of two bands.
  ASSERT_EQ(s.networks.size(), 10u);
  const madenetwork &above = named(s, "-3A"), &below = named(s, "-3B");
  ASSERT_EQ(above.lines, 2);
  EXPECT_EQ(at(above, 0, above.perline - 1), u1.back());
  EXPECT_EQ(at(above, 1, above.perline - 1), u2.front());
  EXPECT_EQ(column(above, above.perline - 1), column(below, 0));
  EXPECT_EQ(at(named(s, "-4A"), 1, above.perline - 1), u2[1]);
  EXPECT_EQ(at(named(s, "-4B"), 1, 0), l2[1]);
  oncylinder(s, false);
}

TEST(bodysplit, RefusesCurvesItCannotFollow) {
  const std::vector<point3> upper = {on(3, 1.5), on(4, 1.3), on(6, 1.45)};
  const std::vector<point3> lower = {on(3, 1.5), on(4.5f, 1.8), on(6, 1.45)};
  struct row {
    const char* what;
    std::vector<wgstool::curvepair> curves;
    const char* why;
  };
  const row rows[] = {
      {"parted leading edge", {{"C", upper, {on(3, 1.6), on(4.5f, 1.8), on(6, 1.45)}}},
       "its component C: its upper and lower surfaces part at the leading edge"},
      // Of two surfaces the upper one on the plane: only a single fin surface may stand there.
      {"on the plane of symmetry", {{"C", {on(3, 0), on(4, 0), on(6, 0)}, {on(3, 0), on(4.5f, 0.3), on(6, 0)}}},
       "its component C meets the body on its plane of symmetry"},
      // Back by 1 of its 3 along the body: more than the 5 % a carried root may turn.
      {"running forward", {{"C", {on(3, 1.5), on(2, 1.3), on(6, 1.45)}, lower}},
       "its component C: its curve does not run aft point after point"},
      // A trailing edge may end on the last station (a fin flush with the base); a leading edge
      // may not stand on the first.
      {"on the first station", {{"C", {on(0, 1.5), on(6, 1.45)}, {on(0, 1.5), on(6, 1.45)}}},
       "its component C: its curve reaches the body's first or last station"},
      // The second's line ahead of its leading edge (x 5, ahead of the first's trailing edge,
      // so it cannot follow the first), at angle 1.05, runs through the first, whose lower curve
      // is at 1.1 at x 4.
      {"lines crossing",
       {{"ONE", {on(3, 1.0), on(4, 0.9), on(6, 1.0)}, {on(3, 1.0), on(4, 1.1), on(6, 1.0)}},
        {"TWO", {on(5, 1.05), on(8, 1.0), on(9, 1.05)}, {on(5, 1.05), on(8, 1.1), on(9, 1.05)}}},
       "the split lines of ONE and TWO cross on the body near x 4"},
      // A cut crossing a curve takes one of its points between its ends: a curve of its two
      // ends alone beside another component's leading edge has none.
      {"too coarse",
       {{"ONE", {on(3, 1.0), on(6, 0.9)}, {on(3, 1.0), on(6, 1.1)}},
        {"TWO", {on(4, 2.0), on(5, 2.1), on(7, 2.0)}, {on(4, 2.0), on(5, 2.2), on(7, 2.0)}}},
       "the curve of ONE has too few points"},
  };
  for (const row& c : rows) {
    SCOPED_TRACE(c.what);
    const wgstool::bodysplit s = wgstool::splitbodyaround(cylinder(), c.curves);
    EXPECT_EQ(s.outcome.why().rfind(c.why, 0), 0u) << s.outcome.why();
    EXPECT_TRUE(s.networks.empty());
  }
}

}  // namespace
