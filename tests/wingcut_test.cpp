// A panel's chordwise columns cut or carried to the junction: worked by hand on a network of
// three stations along y whose columns are straight lines.
#include "wgstool/join/wingcut.h"

#include <gtest/gtest.h>

namespace {

// Three stations at y 0, 1 and 4 (a spacing that is not uniform), two chordwise points each:
// column 0 from (0, 0, 0) to (2, 4, 0), column 1 from (1, 0, 0) to (1, 4, 0.8).
wgs::network panel() {
  wgs::network net;
  net.head.lines = 3;
  net.head.points = 2;
  net.xyz = {0, 0, 0, 1, 0, 0,  //
             0.5f, 1, 0, 1, 1, 0.2f,  //
             2, 4, 0, 1, 4, 0.8f};
  return net;
}

TEST(wingcut, MovesTheRootAndKeepsEachStationsFractionOfTheWay) {
  // Column 0 cut a quarter of the way out, column 1 carried on a quarter of its line inward.
  const std::vector<float> xyz = wgstool::cutwing(panel(), {0.25, -0.25});
  // Column 0: root at 0.25 of (2, 4, 0): (0.5, 1, 0); the middle station was at 1/4 of the way,
  // now at 0.25 + 0.75 / 4 = 0.4375: (0.875, 1.75, 0); the tip stays.
  const float expected[] = {0.5f, 1, 0, 1, -1, -0.2f,  //
                            0.875f, 1.75f, 0, 1, 0.25f, 0.05f,  //
                            2, 4, 0, 1, 4, 0.8f};
  ASSERT_EQ(xyz.size(), std::size(expected));
  for (std::size_t i = 0; i < xyz.size(); ++i) EXPECT_NEAR(xyz[i], expected[i], 1e-6) << i;
}

TEST(wingcut, MovesTheTipOrBothEnds) {
  // Column 0's tip cut back a quarter of its line (to (1.5, 3, 0)), column 1's carried on a
  // quarter outward (to (1, 5, 1)); the root kept. The middle station, a quarter of the way out,
  // stands at 0.75 / 4 = 0.1875 of column 0 and 1.25 / 4 = 0.3125 of column 1.
  const std::vector<float> tip = wgstool::cutwing(panel(), {}, {0.25, -0.25});
  const float tipped[] = {0, 0, 0, 1, 0, 0,  //
                          0.375f, 0.75f, 0, 1, 1.25f, 0.25f,  //
                          1.5f, 3, 0, 1, 5, 1};
  ASSERT_EQ(tip.size(), std::size(tipped));
  for (std::size_t i = 0; i < tip.size(); ++i) EXPECT_NEAR(tip[i], tipped[i], 1e-6) << i;
  // Both ends of column 0 moved a quarter inward: from 0.25 to 0.75 of its line, the middle
  // station at 0.25 + 0.5 / 4 = 0.375: (0.75, 1.5, 0).
  const std::vector<float> both = wgstool::cutwing(panel(), {0.25, 0}, {0.25, 0});
  EXPECT_NEAR(both[0], 0.5f, 1e-6);
  EXPECT_NEAR(both[6], 0.75f, 1e-6);
  EXPECT_NEAR(both[7], 1.5f, 1e-6);
  EXPECT_NEAR(both[12], 1.5f, 1e-6);
  EXPECT_NEAR(both[13], 3, 1e-6);
  // The moved tip is the point along the line from the tip, as the junction curve has it.
  EXPECT_EQ((wgs::point3{tip[12], tip[13], tip[14]}), wgstool::along({2, 4, 0}, {0, 0, 0}, 0.25));
}

TEST(wingcut, LeavesAColumnWhoseRootStaysExactlyAsItWas) {
  const wgs::network net = panel();
  const std::vector<float> xyz = wgstool::cutwing(net, {0, 0});
  for (std::size_t i = 0; i < xyz.size(); ++i) EXPECT_EQ(xyz[i], net.xyz[i]) << i;
}

}  // namespace
