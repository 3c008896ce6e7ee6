// Panel areas and volumes: single panels and a closed network worked out by hand.
#include "wgs/panelmeasure.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using wgs::point3;

TEST(panelmeasure, APanelIsTwoTrianglesEitherSideOfItsShorterDiagonal) {
  // The saddle z = x y over the unit square: diagonal a-c is sqrt 3 long, b-d sqrt 2. Split
  // along b-d: triangle a b d lies flat (area 1/2), b c d has sides (0, 1, 1) and (-1, 1, 0) from
  // b, cross product (1, 1, -1), area sqrt 3 / 2. Along a-c it would be 2 (sqrt 2 / 2), and the
  // curved saddle itself about 1.2808.
  const point3 a{0, 0, 0}, b{1, 0, 0}, c{1, 1, 1}, d{0, 1, 0};
  EXPECT_NEAR(wgs::measurepanel(a, b, c, d).area, 0.5 + std::sqrt(3.0) / 2, 1e-12);
  // The same panel started at another corner splits along the same diagonal.
  EXPECT_NEAR(wgs::measurepanel(b, c, d, a).area, 0.5 + std::sqrt(3.0) / 2, 1e-12);
  EXPECT_NEAR(wgs::measurepanel(a, b, c, d).smallestdiameter, std::sqrt(3.0), 1e-7);
  // A triangle (two corners at one point, as at a nose) keeps its area; a point has none and no
  // diameter.
  EXPECT_NEAR(wgs::measurepanel(a, a, b, d).area, 0.5, 1e-12);
  const wgs::panelsums point = wgs::measurepanel(a, a, a, a);
  EXPECT_EQ(point.area, 0);
  EXPECT_TRUE(std::isinf(point.smallestdiameter));
}

// Two square pyramids base to base: an apex at x = 0, the ring (1, +-1, +-1) at x = 1, an apex
// at x = 2, three lines of five points around the ring. Each pyramid holds 4 * 1 / 3; each of
// the eight faces has base 2 and height sqrt 2.
wgs::network bipyramid() {
  wgs::network net;
  net.head.lines = 3;
  net.head.points = 5;
  net.xyz.resize(45);
  const float ring[5][2] = {{1, 1}, {-1, 1}, {-1, -1}, {1, -1}, {1, 1}};
  for (std::size_t p = 0; p < 5; ++p) {
    net.set(0, p, {0, 0, 0});
    net.set(1, p, {1, ring[p][0], ring[p][1]});
    net.set(2, p, {2, 0, 0});
  }
  return net;
}

TEST(panelmeasure, AClosedNetworkEnclosesItsVolumeWhicheverWayItFaces) {
  const wgs::network net = bipyramid();
  const wgs::panelsums s = wgs::measurepanels(net, false);
  EXPECT_NEAR(s.area, 8 * std::sqrt(2.0), 1e-12);
  EXPECT_NEAR(std::fabs(s.volume), 8.0 / 3, 1e-12);
  EXPECT_EQ(s.panels, 8u);
  const wgs::panelsums inverted = wgs::measurepanels(net, true);
  EXPECT_EQ(inverted.area, s.area);
  EXPECT_EQ(inverted.volume, -s.volume);
  // Moved away from the origin, a closed surface holds the same volume.
  wgs::network moved = net;
  for (std::size_t i = 0; i < moved.xyz.size(); ++i) moved.xyz[i] += 100;
  EXPECT_NEAR(wgs::measurepanels(moved, false).volume, s.volume, 1e-9);
}

TEST(panelmeasure, ALargeNetworkSumsAlikeOnOneThreadAndOnMany) {
  // A wavy sheet of 600 x 600 points: several parts of lines for the threads.
  wgs::network net;
  net.head.lines = 600;
  net.head.points = 600;
  net.xyz.resize(3 * 600 * 600);
  for (std::size_t l = 0; l < 600; ++l) {
    for (std::size_t p = 0; p < 600; ++p) {
      const float x = static_cast<float>(p) / 100, y = static_cast<float>(l) / 100;
      net.set(l, p, {x, y, std::sin(x) * std::cos(y)});
    }
  }
  const wgs::panelsums one = wgs::measurepanels(net, false, 1);
  const wgs::panelsums many = wgs::measurepanels(net, false, 8);
  EXPECT_EQ(one.panels, 599u * 599u);
  EXPECT_EQ(many.panels, one.panels);
  EXPECT_NEAR(many.area, one.area, 1e-12 * one.area);
  EXPECT_NEAR(many.volume, one.volume, 1e-12 * std::fabs(one.volume));
  EXPECT_EQ(many.smallestdiameter, one.smallestdiameter);
  // A network of one line has no panels.
  net.head.lines = 1;
  EXPECT_EQ(wgs::measurepanels(net, false).panels, 0u);
}

}  // namespace
