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
  EXPECT_EQ(wgs::collapsedpanels(net, 0), 2u);
  EXPECT_EQ(wgs::collapsedpanels(net, 1.5f), 4u) << "the area limit is a tolerance";
  net.xyz[0] = std::nanf("");
  EXPECT_EQ(wgs::collapsedpanels(net, 0), 1u) << "a panel with a NaN corner is reported as such";
}

}  // namespace
