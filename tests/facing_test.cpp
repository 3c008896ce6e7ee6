// Which way networks face: the direction of shared edges, networks whose edges run against
// their neighbours', and a closed component made inside out.
#include "wgs/facing.h"

#include <gtest/gtest.h>

#include "edgefixture.h"

namespace {

using edgefixture::make;
using edgefixture::surveys;

TEST(facing, TheDirectionOfAnEdgeAlongAnother) {
  wgs::edge a;
  a.points = {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}};
  wgs::edge b;
  b.points = {{0, 0, 0}, {0.5f, 0, 0}, {1, 0, 0}, {1.5f, 0, 0}, {2, 0, 0}};
  EXPECT_EQ(wgs::samedirection(a, b, 1e-4f), 1);
  std::reverse(b.points.begin(), b.points.end());
  EXPECT_EQ(wgs::samedirection(a, b, 1e-4f), -1);
  for (wgs::point3& p : b.points) p.z = 1;
  EXPECT_EQ(wgs::samedirection(a, b, 1e-4f), 0) << "too far to tell";
  // Round a network with its outside up: column 1 and the last line forwards.
  EXPECT_EQ(wgs::boundarydirection(wgs::side::firstcolumn), 1);
  EXPECT_EQ(wgs::boundarydirection(wgs::side::lastline), 1);
  EXPECT_EQ(wgs::boundarydirection(wgs::side::lastcolumn), -1);
  EXPECT_EQ(wgs::boundarydirection(wgs::side::firstline), -1);
}

TEST(facing, AClosedBodyMadeInsideOutFacesIntoItself) {
  // A nose point, a ring at x = 1 and a tail point, the ring's points going from +y to +z. At
  // the ring's first panel the step to the next line is +x and the step to the next point
  // (0, -1, 1): their cross product (0, -1, -1) looks towards the axis, inwards. The volume of
  // the double cone, 2 * (1/3) * 2 * 1 = 4/3 (a square of diagonal 2 as its base), comes out
  // negative. The ring taken the other way round faces outwards.
  const std::vector<wgs::point3> ring{{1, 1, 0}, {1, 0, 1}, {1, -1, 0}, {1, 0, -1}, {1, 1, 0}};
  const std::vector<wgs::point3> nose(5, {0, 0, 0});
  const std::vector<wgs::point3> tail(5, {2, 0, 0});
  auto inside = surveys({make(1, {nose, ring, tail})});
  EXPECT_NEAR(inside[0].volume, -4.0 / 3, 1e-6);
  const auto found = wgs::inwardfaces(inside, wgs::judgeedges(inside, 1e-4f), 1e-4f);
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0].network, 1u);
  EXPECT_EQ(found[0].component, std::vector<std::size_t>{1});
  EXPECT_TRUE(found[0].against.empty());

  std::vector<wgs::point3> turned(ring.rbegin(), ring.rend());
  auto outside = surveys({make(1, {nose, turned, tail})});
  EXPECT_NEAR(outside[0].volume, 4.0 / 3, 1e-6);
  EXPECT_TRUE(wgs::inwardfaces(outside, wgs::judgeedges(outside, 1e-4f), 1e-4f).empty());
}

TEST(facing, AHalfTurnedTheOtherWayRunsItsSharedEdgesAgainstItsNeighbours) {
  // Two halves of a flat plate in z = 0 side by side, the first's lines at y = 0 and 1, the
  // second's at y = 1 and 2, their points from x = 2 to 0: the step to the next line, +y,
  // crossed with the step to the next point, -x, is +z, so both look up. Going round each with
  // its outside up, the first's last line runs forwards (x 2 to 0) and the second's first line
  // backwards (x 0 to 2): opposite, as it should be. With the second's points from x = 0 to 2
  // it looks down, and the shared line runs the same way round both; with one link each, both
  // are named, each against the other.
  const auto plate = [](float y0, bool up) {
    std::vector<std::vector<wgs::point3>> lines;
    for (float y : {y0, y0 + 1}) {
      lines.push_back({});
      for (float x : {2.0f, 1.0f, 0.0f}) lines.back().push_back({up ? x : 2 - x, y, 0});
    }
    return lines;
  };
  auto agree = surveys({make(1, plate(0, true)), make(2, plate(1, true))});
  EXPECT_TRUE(wgs::inwardfaces(agree, wgs::judgeedges(agree, 1e-4f), 1e-4f).empty());
  auto against = surveys({make(1, plate(0, true)), make(2, plate(1, false))});
  const auto found = wgs::inwardfaces(against, wgs::judgeedges(against, 1e-4f), 1e-4f);
  ASSERT_EQ(found.size(), 2u);
  EXPECT_EQ(found[0].against, std::vector<std::size_t>{2});
  EXPECT_EQ(found[1].against, std::vector<std::size_t>{1});
}

}  // namespace
