// Panel areas: triangles keep theirs, folded panels have none.
#include "wgs/panels.h"

#include <gtest/gtest.h>

namespace {

TEST(panels, ATriangleKeepsItsAreaAFoldedPanelHasNone) {
  const wgs::point3 o{0, 0, 0}, a{1, 0, 0}, b{1, 1, 0}, c{0, 1, 0};
  EXPECT_FLOAT_EQ(wgs::doublearea(o, a, b, c), 2.0f);
  EXPECT_FLOAT_EQ(wgs::doublearea(o, o, b, c), 1.0f) << "a body's nose panel";
  EXPECT_EQ(wgs::doublearea(o, a, a, o), 0.0f) << "two corners twice";
  EXPECT_EQ(wgs::doublearea(o, a, {2, 0, 0}, {3, 0, 0}), 0.0f) << "all on one line";
}

TEST(panels, CountsCollapsedPanelsOfANetwork) {
  // Three lines of three points: the middle line coincides with the first, so the two panels
  // between them have no area; the two between the middle and the last line are whole.
  wgs::network net;
  net.head.lines = 3;
  net.head.points = 3;
  net.xyz = {0, 0, 0, 1, 0, 0, 2, 0, 0,   //
             0, 0, 0, 1, 0, 0, 2, 0, 0,   //
             0, 1, 0, 1, 1, 0, 2, 1, 0};
  EXPECT_EQ(wgs::collapsedpanels(net, 0, 0), 2u);
  EXPECT_EQ(wgs::collapsedpanels(net, 1.5f, 0), 4u) << "diagonals no longer than the size";
  net.xyz[0] = std::nanf("");
  EXPECT_EQ(wgs::collapsedpanels(net, 0, 0), 1u) << "a panel with a NaN corner is reported as such";
}

TEST(panels, ALargeNetworkCountsTheSameOnManyThreads) {
  // 500 lines of 300 points in z = 0; lines 101 and 401 repeat the line before them, so the
  // panels on each side of a thread's run of lines count once.
  wgs::network net;
  net.head.lines = 500;
  net.head.points = 300;
  for (int l = 0; l < 500; ++l) {
    for (int p = 0; p < 300; ++p) {
      const int y = l == 100 || l == 400 ? l - 1 : l;
      net.xyz.insert(net.xyz.end(), {static_cast<float>(p), static_cast<float>(y), 0.0f});
    }
  }
  for (unsigned threads : {1u, 2u, 3u, 8u, 64u}) {
    EXPECT_EQ(wgs::collapsedpanels(net, 0, 0, threads), 2u * 299) << threads << " threads";
  }
}

TEST(panels, FlatnessIsFreeOfScale) {
  // A unit square is flat by no measure; a sliver a thousand times longer than wide is flat at
  // a flatness of 1e-2 but not at 1e-4, whatever its size.
  for (const float scale : {1e-6f, 1.0f, 1e6f}) {
    const wgs::point3 o{0, 0, 0}, a{scale, 0, 0}, b{scale, scale, 0}, c{0, scale, 0};
    EXPECT_FALSE(wgs::collapsedpanel(o, a, b, c, 0, 0.5f)) << scale;
    const wgs::point3 far{1000 * scale, 0, 0}, farup{1000 * scale, scale, 0};
    EXPECT_TRUE(wgs::collapsedpanel(o, far, farup, c, 0, 1e-2f)) << scale;
    EXPECT_FALSE(wgs::collapsedpanel(o, far, farup, c, 0, 1e-4f)) << scale;
    EXPECT_TRUE(wgs::collapsedpanel(o, a, b, c, 2 * scale, 0)) << "a panel within the size is a point";
  }
}

}  // namespace
