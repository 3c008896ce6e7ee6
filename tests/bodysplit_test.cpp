// The body re-made around one junction curve: a cylinder of radius 1 along x from 0 to 10 (three
// rings), a curve made by hand on it. Networks that must meet do so point for point, every point
// lies on the cylinder, and curves the split cannot follow are refused with the reason.
#include "wgstool/join/bodysplit.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using wgs::point3;
using wgstool::bodyshape;
using wgstool::ring;

bodyshape cylinder(bool full = false) {
  bodyshape b;
  b.name = "CYLINDER";
  b.full = full;
  b.perline = 13;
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

TEST(bodysplit, MakesNetworksThatMeetPointForPointOnTheBody) {
  const std::vector<point3> upper = {on(3, 1.5), on(4, 1.3), on(6, 1.45)};
  const std::vector<point3> lower = {on(3, 1.5), on(4.5f, 1.8), on(6, 1.45)};
  const wgstool::bodysplit s = wgstool::splitbody(cylinder(), upper, lower);
  ASSERT_EQ(s.why, "");
  ASSERT_EQ(s.networks.size(), 6u);
  const auto& [fu, fl, u, l, au, al] =
      std::tie(s.networks[0], s.networks[1], s.networks[2], s.networks[3], s.networks[4], s.networks[5]);
  EXPECT_EQ(fu.name, "CYLIND-FU");
  EXPECT_EQ(al.name, "CYLIND-AL");
  // Ahead: the ring at x 0, then the one added at the leading edge; behind: the one added at the
  // trailing edge, then x 10. Above and below: one line per junction point.
  EXPECT_EQ(fu.lines, 2);
  EXPECT_EQ(au.lines, 2);
  EXPECT_EQ(u.lines, 3);
  // About 1.4 of pi's 12 intervals above: 5; below, about 1.6: 6.
  EXPECT_EQ(u.perline, 6);
  EXPECT_EQ(l.perline, 7);
  for (int k = 0; k < 3; ++k) {
    EXPECT_EQ(at(u, k, u.perline - 1), upper[k]) << k;
    EXPECT_EQ(at(l, k, 0), lower[k]) << k;
  }
  for (int p = 0; p < u.perline; ++p) {
    EXPECT_EQ(at(fu, 1, p), at(u, 0, p));
    EXPECT_EQ(at(au, 0, p), at(u, 2, p));
  }
  for (int p = 0; p < l.perline; ++p) {
    EXPECT_EQ(at(fl, 1, p), at(l, 0, p));
    EXPECT_EQ(at(al, 0, p), at(l, 2, p));
  }
  // The split lines ahead and behind: the last point of each line above is the first below.
  for (int line = 0; line < 2; ++line) {
    EXPECT_EQ(at(fu, line, fu.perline - 1), at(fl, line, 0));
    EXPECT_EQ(at(au, line, au.perline - 1), at(al, line, 0));
  }
  for (const auto& n : s.networks) {
    for (int line = 0; line < n.lines; ++line) {
      for (int p = 0; p < n.perline; ++p) {
        const point3 q = at(n, line, p);
        EXPECT_NEAR(std::hypot(q.y, q.z), 1, 1e-6) << n.name;
        EXPECT_GE(q.y, 0) << n.name;
      }
    }
  }
  EXPECT_EQ(s.lastring.size(), static_cast<std::size_t>(u.perline + l.perline - 1));
  EXPECT_EQ(s.lastring.front(), at(au, 1, 0));
  EXPECT_EQ(s.lastring.back(), at(al, 1, al.perline - 1));
}

// A blunt trailing edge: its two points, at angles 1.3 and 1.7, a strip between them behind it.
TEST(bodysplit, RunsAStripBehindTheBaseOfABluntTrailingEdge) {
  const std::vector<point3> upper = {on(3, 1.5), on(6, 1.3)};
  const std::vector<point3> lower = {on(3, 1.5), on(6.2f, 1.7)};
  const wgstool::bodysplit s = wgstool::splitbody(cylinder(), upper, lower);
  ASSERT_EQ(s.why, "");
  ASSERT_EQ(s.networks.size(), 7u);
  ASSERT_EQ(s.aft, 4u);
  const auto& [au, am, al] = std::tie(s.networks[4], s.networks[5], s.networks[6]);
  EXPECT_EQ(am.name, "CYLIND-AM");
  // 0.4 of pi's 12 intervals: 2; its first line across the base from one point to the other.
  ASSERT_EQ(am.perline, 3);
  EXPECT_EQ(at(am, 0, 0), upper.back());
  EXPECT_EQ(at(am, 0, 2), lower.back());
  EXPECT_EQ(at(au, 0, au.perline - 1), upper.back());
  EXPECT_EQ(at(al, 0, 0), lower.back());
  // Behind it, at x 10, the strip meets the networks above and below point for point.
  ASSERT_EQ(am.lines, 2);
  EXPECT_EQ(at(am, 1, 0), at(au, 1, au.perline - 1));
  EXPECT_EQ(at(am, 1, 2), at(al, 1, 0));
  EXPECT_EQ(s.lastring.size(), static_cast<std::size_t>(au.perline + am.perline + al.perline - 2));
  const point3 middle = at(am, 0, 1);  // halfway across, at x 6.1 and angle 1.5
  EXPECT_NEAR(middle.x, 6.1, 1e-6);
  EXPECT_NEAR(std::atan2(middle.y, middle.z), 1.5, 1e-6);
}

// A central fin on the top: one curve from the top at its leading edge, round to angle 0.2 and
// back to the top at its trailing edge; only the networks below it are made.
TEST(bodysplit, MakesOnlyTheNetworksBelowAFinOnTheTop) {
  const std::vector<point3> fin = {on(3, 0), on(4, 0.2), on(6, 0)};
  const wgstool::bodysplit s = wgstool::splitbody(cylinder(), fin, fin);
  ASSERT_EQ(s.why, "");
  ASSERT_EQ(s.networks.size(), 3u);
  EXPECT_EQ(s.networks[0].name, "CYLIND-FL");
  EXPECT_EQ(s.networks[1].name, "CYLIND-L");
  EXPECT_EQ(s.networks[2].name, "CYLIND-AL");
  EXPECT_EQ(s.aft, 2u);
  const auto& [ahead, below, behind] = std::tie(s.networks[0], s.networks[1], s.networks[2]);
  // Whole half rings ahead and behind, 12 intervals as the body's.
  EXPECT_EQ(ahead.perline, 13);
  EXPECT_EQ(behind.perline, 13);
  for (int k = 0; k < 3; ++k) EXPECT_EQ(at(below, k, 0), fin[k]);
  for (int p = 0; p < 13; ++p) {
    EXPECT_EQ(at(ahead, 1, p), at(below, 0, p));
    EXPECT_EQ(at(behind, 0, p), at(below, 2, p));
  }
  EXPECT_EQ(at(ahead, 0, 0).y, 0);  // the top line stays in the plane of symmetry
}

TEST(bodysplit, RefusesCurvesItCannotFollow) {
  const std::vector<point3> upper = {on(3, 1.5), on(4, 1.3), on(6, 1.45)};
  const std::vector<point3> lower = {on(3, 1.5), on(4.5f, 1.8), on(6, 1.45)};
  struct row {
    const char* what;
    bodyshape body;
    std::vector<point3> upper, lower;
    const char* why;
  };
  const row rows[] = {
      {"whole rings", cylinder(true), upper, lower, "the body has whole rings"},
      {"parted leading edge", cylinder(), upper, {on(3, 1.6), on(4.5f, 1.8), on(6, 1.45)},
       "its upper and lower surfaces part at the leading edge"},
      // Of two surfaces the upper one on the plane: only a single fin surface may stand there.
      {"on the plane of symmetry", cylinder(), {on(3, 0), on(4, 0), on(6, 0)},
       {on(3, 0), on(4.5f, 0.3), on(6, 0)}, "it meets the body on its plane of symmetry"},
      {"upper below lower", cylinder(), lower, upper, "its upper surface meets the body below its lower"},
      {"running forward", cylinder(), {on(3, 1.5), on(2, 1.3), on(6, 1.45)}, lower,
       "its curve does not run aft point after point"},
      {"past the last station", cylinder(), {on(3, 1.5), on(10, 1.45)}, {on(3, 1.5), on(10, 1.45)},
       "its curve reaches the body's first or last station"},
  };
  for (const row& c : rows) {
    SCOPED_TRACE(c.what);
    const wgstool::bodysplit s = wgstool::splitbody(c.body, c.upper, c.lower);
    EXPECT_EQ(s.why.rfind(c.why, 0), 0u) << s.why;
    EXPECT_TRUE(s.networks.empty());
  }
}

}  // namespace
