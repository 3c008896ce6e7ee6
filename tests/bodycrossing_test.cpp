// Where a straight line leaves a body of revolution, against a search of the test's own: the
// distance from the body's axis less its radius, halved in on along the line.
#include "wgstool/join/bodycrossing.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using wgstool::bodyshape;
using wgstool::ring;
using wgs::point3;

// A cone from radius 1 at x 0 to 0.4 at x 4, its axis rising from z 0 to 0.6 (an upswept
// tail), as two rings.
bodyshape cone(bool full) {
  bodyshape b;
  b.full = full;
  b.rings = {ring{0, 0, 0, 1}, ring{4, 0, 0.6, 0.4}};
  return b;
}

// The outside-ness of point p of the cone: distance from the axis less the radius.
double outside(const point3& p) {
  const double t = p.x / 4.0;
  return std::hypot(p.y, p.z - 0.6 * t) - (1 - 0.6 * t);
}

point3 along(const point3& a, const point3& b, double s) {
  return {static_cast<float>(a.x + s * (b.x - a.x)), static_cast<float>(a.y + s * (b.y - a.y)),
          static_cast<float>(a.z + s * (b.z - a.z))};
}

// Bisection between an inside and an outside parameter.
double bisect(const point3& a, const point3& b, double in, double out) {
  for (int i = 0; i < 60; ++i) {
    const double mid = 0.5 * (in + out);
    (outside(along(a, b, mid)) <= 0 ? in : out) = mid;
  }
  return 0.5 * (in + out);
}

TEST(bodycrossing, MeetsTheConeWhereTheSearchFindsIt) {
  struct row {
    const char* what;
    point3 from, to;
    double in, out;  // parameters inside and outside, bracketing the crossing
  };
  const row rows[] = {
      {"across the axis, swept back", {0.5f, 0, 0}, {3.5f, 3, 0}, 0, 1},
      {"above the axis, with dihedral", {1, 0, 0.5f}, {2, 3, 1.5f}, 0, 1},
      {"below the rising axis", {2.5f, 0, 0.1f}, {3, 2, -0.2f}, 0, 1},
      {"along the body, out through the cone", {0.5f, 0.2f, 0}, {3.9f, 0.5f, 0}, 0, 1},
      {"from outside, carried back in", {2, 1, 0}, {2.5f, 3, 0}, -0.5, 0},
  };
  for (const bool full : {false, true}) {
    for (const row& c : rows) {
      SCOPED_TRACE(c.what);
      ASSERT_LE(outside(along(c.from, c.to, c.in)), 0);
      ASSERT_GT(outside(along(c.from, c.to, c.out)), 0);
      const auto s = wgstool::leavesbody(cone(full), c.from, c.to, -1);
      ASSERT_TRUE(s.has_value());
      EXPECT_NEAR(*s, bisect(c.from, c.to, c.in, c.out), 1e-6);
      EXPECT_TRUE(wgstool::insidebody(cone(full), along(c.from, c.to, *s - 1e-3)));
      EXPECT_FALSE(wgstool::insidebody(cone(full), along(c.from, c.to, *s + 1e-3)));
    }
  }
}

TEST(bodycrossing, FindsNoneForALineThatMissesOrStaysInside) {
  const bodyshape b = cone(false);
  EXPECT_FALSE(wgstool::leavesbody(b, {1, 2, 0}, {2, 4, 0}, -0.1));          // outside all along
  EXPECT_FALSE(wgstool::leavesbody(b, {1, 0, 0}, {1.5f, 0.2f, 0}, -0.1));    // inside all along
  EXPECT_FALSE(wgstool::leavesbody(b, {1, 0, 0}, {1, -3, 0}, -0.1));         // out on the missing half
  EXPECT_FALSE(wgstool::leavesbody(b, {-1, 0.2f, 0}, {-2, 3, 0}, -0.1));     // ahead of the nose
  // On the whole body the last line does cross, at y = -r.
  EXPECT_TRUE(wgstool::leavesbody(cone(true), {1, 0, 0}, {1, -3, 0}, -0.1));
}

}  // namespace
