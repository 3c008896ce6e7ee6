// Wing planform quantities from panel stations, against chord integrals worked out by hand.
#include "wgstool/measure/measurewing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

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

}  // namespace
