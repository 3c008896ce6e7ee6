// The sides of an edge near a point: distances to sides, not only to points, cut off at the
// radius, or at the sides' own reach when asked.
#include "wgs/polyline.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

TEST(polyline, FindsTheNearestSideWithinTheRadius) {
  // A bent edge (0, 0, 0) - (2, 0, 0) - (2, 2, 0) with panels 0.5 across at every point.
  wgs::edge e;
  e.points = {{0, 0, 0}, {2, 0, 0}, {2, 2, 0}};
  e.reach = {0.5f, 0.5f, 0.5f};
  const wgs::polyline line(e);
  const double none = std::numeric_limits<double>::infinity();
  // Inside the first side, 0.25 off it; beyond the corner, 3-4-5 from it; on the second side.
  EXPECT_DOUBLE_EQ(line.near({1, 0.25f, 0}, 1), 0.25);
  EXPECT_DOUBLE_EQ(line.near({5, -4, 0}, 10), 5);
  EXPECT_DOUBLE_EQ(line.near({2, 1, 0}, 0), 0);
  EXPECT_EQ(line.near({1, 0.25f, 0}, 0.2), none) << "beyond the radius";
  // A tenth of the sides' reach is 0.05: within it with `theirs`, beyond the radius 0.01.
  EXPECT_DOUBLE_EQ(line.near({1, 0.04f, 0}, 0.01, true), double{0.04f});
  EXPECT_EQ(line.near({1, 0.06f, 0}, 0.01, true), none);
  EXPECT_EQ(line.near({std::nanf(""), 0, 0}, 10), none);
}

TEST(polyline, LeavesOutSidesWithAPointThatIsNotFinite) {
  wgs::edge e;
  e.points = {{0, 0, 0}, {1, 0, 0}, {std::nanf(""), 0, 0}, {3, 0, 0}, {4, 0, 0}};
  e.reach.assign(5, 1);
  const wgs::polyline line(e);
  EXPECT_DOUBLE_EQ(line.near({0.5f, 1, 0}, 2), 1);
  // x = 2 lies between the two sides that touch the NaN: the nearest left is a point 1 away.
  EXPECT_DOUBLE_EQ(line.near({2, 0, 0}, 2), 1);
}

}  // namespace
