// Network edges: which points they hold, when two abut, when one is collapsed or in a plane.
#include "wgs/edges.h"

#include <gtest/gtest.h>

namespace {

// A flat network of `lines` lines along y, `perline` points along x, spaced by one.
wgs::network grid(int lines, int perline, float y0 = 0) {
  wgs::network net;
  net.number = 1;
  net.head.lines = lines;
  net.head.points = perline;
  net.xyz.resize(3 * static_cast<std::size_t>(lines * perline));
  for (int l = 0; l < lines; ++l) {
    for (int p = 0; p < perline; ++p) {
      net.set(static_cast<std::size_t>(l), static_cast<std::size_t>(p),
              {static_cast<float>(p), y0 + static_cast<float>(l), 0});
    }
  }
  return net;
}

TEST(edges, AreTheFirstAndLastLineAndColumn) {
  const auto e = wgs::edgesof(grid(3, 4));
  EXPECT_EQ(e[0].points, (std::vector<wgs::point3>{{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}}));
  EXPECT_EQ(e[1].points.front(), (wgs::point3{0, 2, 0}));
  EXPECT_EQ(e[2].points, (std::vector<wgs::point3>{{0, 0, 0}, {0, 1, 0}, {0, 2, 0}}));
  EXPECT_EQ(e[3].points.back(), (wgs::point3{3, 2, 0}));
  wgs::header h;
  h.lines = 3;
  h.points = 4;
  EXPECT_EQ(wgs::edgename(wgs::side::lastline, h), "line 3");
  EXPECT_EQ(wgs::edgename(wgs::side::lastcolumn, h), "column 4");
}

TEST(edges, AbutPointForPointInEitherDirectionWithinTheTolerance) {
  const auto below = wgs::edgesof(grid(2, 4));
  auto above = wgs::edgesof(grid(2, 4, 1));
  EXPECT_TRUE(wgs::abuts(below[1], above[0], 0));
  std::reverse(above[0].points.begin(), above[0].points.end());
  EXPECT_TRUE(wgs::abuts(below[1], above[0], 0));
  above[0].points[2].z = 0.01f;
  EXPECT_FALSE(wgs::abuts(below[1], above[0], 0.005f));
  EXPECT_TRUE(wgs::abuts(below[1], above[0], 0.02f));
  // Same ends, but a point fewer: not point for point.
  const auto coarse = wgs::edgesof(grid(2, 3));
  EXPECT_FALSE(wgs::abuts(below[0], coarse[0], 1));
}

TEST(edges, ReachIsTheLargerDiagonalOfThePanelsAtEachPoint) {
  // Unit squares: every diagonal sqrt 2. Stretch the last point of line 1 out to x = 5, and
  // its panel's diagonal from (2, 1) becomes sqrt(9 + 1) for the points it touches.
  wgs::network net = grid(2, 4);
  net.set(0, 3, {5, 0, 0});
  const auto e = wgs::edgesof(net);
  const float root2 = std::sqrt(2.0f);
  const float root10 = std::sqrt(10.0f);
  EXPECT_EQ(e[0].reach, (std::vector<float>{root2, root2, root10, root10}));
  EXPECT_EQ(e[2].reach, (std::vector<float>{root2, root2}));
  EXPECT_EQ(e[3].reach, (std::vector<float>{root10, root10}));
  // A single line has no panels: its sides' lengths instead.
  const auto line = wgs::edgesof(grid(1, 3));
  EXPECT_EQ(line[0].reach, (std::vector<float>{1, 1, 1}));
  EXPECT_EQ(line[2].reach, (std::vector<float>{0})) << "a column of one point has no size";
}

TEST(edges, CollapsedWhenEveryPointIsAtTheFirst) {
  wgs::network nose = grid(2, 3);
  for (std::size_t p = 0; p < 3; ++p) nose.set(0, p, {5, 5, 5});
  const auto e = wgs::edgesof(nose);
  EXPECT_TRUE(wgs::collapsed(e[0], 0));
  EXPECT_FALSE(wgs::collapsed(e[1], 0.5f));
}

TEST(edges, MeasureTheDistanceFromTheSymmetryPlanes) {
  wgs::network net = grid(2, 2, 0);
  net.head.globalsymmetry = wgs::mirrory;
  auto e = wgs::edgesof(net);
  EXPECT_EQ(e[0].globalplane, 0.0f) << "line 1 lies at y = 0";
  EXPECT_EQ(e[1].globalplane, 1.0f);
  EXPECT_EQ(e[0].localplane, std::numeric_limits<float>::infinity()) << "no local image asked";
  // The global plane is taken where the header places the network, the local one before.
  net.head.localsymmetry = wgs::mirrory;
  net.head.translation = {0, 3, 0};
  e = wgs::edgesof(net);
  EXPECT_EQ(e[0].localplane, 0.0f);
  EXPECT_EQ(e[0].globalplane, 3.0f);
  net.set(0, 0, {0, std::nanf(""), 0});
  EXPECT_EQ(wgs::edgesof(net)[0].localplane, std::numeric_limits<float>::infinity());
}

}  // namespace
