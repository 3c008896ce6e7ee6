// Wing planform quantities from panel stations, against chord integrals worked out by hand.
#include "wgstool/measure/measurewing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace {

using wgstool::wingpanel;

TEST(measurewing, AnUprightFinIsMeasuredAlongItsOwnSpan) {
  // Root chord 6 at z = 2, tip chord 3 at z = 8, leading edge 4 further aft: no planform in z = 0,
  // no aspect ratio; mean chord 2/3 (6 + 3 - 18 / 9) = 14 / 3, at (6 + 6) / 27 of the height.
  const wingpanel fin{{10, 16, 0, 2}, {14, 17, 0, 8}, true};
  const wgstool::wingmeasures m = wgstool::measurewing({fin});
  EXPECT_EQ(m.planformarea, 0);
  EXPECT_EQ(m.span, 0);
  EXPECT_TRUE(std::isnan(m.aspectratio));
  EXPECT_NEAR(m.mac, 14.0 / 3, 1e-12);
  EXPECT_NEAR(m.macz, 2 + 6 * 12.0 / 27, 1e-12);
  EXPECT_NEAR(m.macxle, 10 + 4 * 12.0 / 27, 1e-12);
  EXPECT_NEAR(m.lesweep, std::atan2(4, 6) * 180 / std::numbers::pi, 1e-9);
  EXPECT_NEAR(m.dihedral, 90, 1e-12);
  EXPECT_EQ(m.rootchord, 6);
  EXPECT_EQ(m.tipchord, 3);
  // In its own upright plane: 6 high, area 6 (6 + 3) / 2 = 27, aspect ratio 36 / 27, taper 1/2;
  // from above it has no extent to sweep over.
  EXPECT_NEAR(m.panelspan, 6, 1e-12);
  EXPECT_NEAR(m.panelarea, 27, 1e-12);
  EXPECT_NEAR(m.panelaspectratio, 36.0 / 27, 1e-12);
  EXPECT_NEAR(m.taper, 0.5, 1e-12);
  EXPECT_TRUE(std::isnan(m.lesweepplanform));
  EXPECT_TRUE(std::isnan(m.c4sweepplanform));
}

TEST(measurewing, PanelsOnTheNegativeSideAndUnmirroredWingsSpanTheirExtent) {
  // A whole wing given as two panels, left and right of y = 0, no image: span 8, area 2 * 4 * 1.
  const wingpanel right{{0, 1, 0, 0}, {0, 1, 4, 0}, false};
  const wingpanel left{{0, 1, 0, 0}, {0, 1, -4, 0}, false};
  const wgstool::wingmeasures m = wgstool::measurewing({right, left});
  EXPECT_NEAR(m.span, 8, 1e-12);
  EXPECT_NEAR(m.planformarea, 8, 1e-12);
  EXPECT_NEAR(m.aspectratio, 8, 1e-12);
  EXPECT_NEAR(m.macy, 0, 1e-12);
  EXPECT_NEAR(m.mac, 1, 1e-12);
}

TEST(measurewing, TheGrossPlanformCarriesTheInnerPanelToThePlaneOfSymmetry) {
  // An inner panel from y 2 (x 0 to 4, z 0.2) to y 6 (x 2 to 4, z 0.6) and an outer one on to
  // y 10 (x 4 to 5), with their images. Carried on to y = 0 the inner panel's leading edge
  // stands at x -1, its trailing edge at 4 and its height at 0: the gross planform adds
  // 2 x 2 (5 + 4) / 2 = 18 to the exposed 2 (4 (4 + 2) / 2 + 4 (2 + 1) / 2) = 36; the span,
  // tip to tip, stays 20; the outer panel is as it was.
  const wingpanel inner{{0, 4, 2, 0.2}, {2, 4, 6, 0.6}, true};
  const wingpanel outer{{2, 4, 6, 0.6}, {4, 5, 10, 1}, true};
  const std::vector<wingpanel> gross = wgstool::carriedtosymmetry({outer, inner});
  ASSERT_EQ(gross.size(), 2u);
  EXPECT_EQ(gross[0].root.xle, outer.root.xle);
  const wgstool::wingstation& root = gross[1].root;
  EXPECT_NEAR(root.xle, -1, 1e-12);
  EXPECT_NEAR(root.xte, 4, 1e-12);
  EXPECT_EQ(root.y, 0);
  EXPECT_NEAR(root.z, 0, 1e-12);
  EXPECT_NEAR(wgstool::measurewing({outer, inner}).planformarea, 36, 1e-12);
  const wgstool::wingmeasures m = wgstool::measurewing(gross);
  EXPECT_NEAR(m.planformarea, 54, 1e-12);
  EXPECT_NEAR(m.span, 20, 1e-12);
  EXPECT_NEAR(m.rootchord, 5, 1e-12);
  // A root on y = 0 already is kept; an upright fin has no plane to carry it to.
  const wingpanel central{{0, 4, 0, 0}, {2, 4, 6, 0}, true};
  EXPECT_EQ(wgstool::carriedtosymmetry({central})[0].root.xle, 0);
  EXPECT_TRUE(wgstool::carriedtosymmetry({{{10, 16, 0, 2}, {14, 17, 0, 8}, true}}).empty());
}

}  // namespace
