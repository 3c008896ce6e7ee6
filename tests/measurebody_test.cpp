// Body sections: the area of a line closed on itself, whichever way it runs.
#include "wgstool/measure/measurebody.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

TEST(measurebody, ALineEnclosesItsPolygonClosedOnTheSymmetryPlane) {
  // Station x = 3: half of the square of side 2 about the axis, from the top through y = 1 to the
  // bottom, closed along y = 0 (area 2); station x = 5: a whole triangle (area 1/2).
  wgs::network net;
  net.head.lines = 2;
  net.head.points = 4;
  net.xyz.resize(24);
  const float half[4][2] = {{0, 1}, {1, 1}, {1, -1}, {0, -1}};
  for (std::size_t p = 0; p < 4; ++p) net.set(0, p, {3, half[p][0], half[p][1]});
  const float triangle[4][2] = {{0, 0}, {1, 0}, {0, 1}, {0, 0}};
  for (std::size_t p = 0; p < 4; ++p) net.set(1, p, {5, triangle[p][0], triangle[p][1]});
  EXPECT_DOUBLE_EQ(wgstool::sectionarea(net, 0), 2);
  EXPECT_DOUBLE_EQ(wgstool::sectionarea(net, 1), 0.5);
  EXPECT_EQ(wgstool::xspread(net, 0), 0);
  // A line that runs along x is no station.
  net.set(1, 2, {6.5f, 0, 1});
  EXPECT_EQ(wgstool::xspread(net, 1), 1.5f);
  // A value that is not a number makes no station, wherever it stands on the line.
  for (std::size_t p = 1; p < 4; ++p) {
    wgs::network spoiled = net;
    spoiled.set(1, p, {std::numeric_limits<float>::quiet_NaN(), 0, 0});
    EXPECT_EQ(wgstool::xspread(spoiled, 1), HUGE_VALF) << "NaN at point " << p;
  }
}

}  // namespace
