// Body and wind axes from PANAIR's, worked by hand at angles where every term is 0 or 1.
#include "wgstool/results/axes.h"

#include <gtest/gtest.h>

namespace {

using namespace wgstool::results;

TEST(axes, BodyAxesAreAHalfTurnAboutY) {
  // PANAIR: x aft, z up. Lift on the right wing (fz > 0 at y > 0) gives mx = y fz > 0, which
  // rolls the right wing up: a negative rolling moment in body axes.
  const bodycoefficients b = bodyaxes(1, 2, 3, 4, 5, 6);
  EXPECT_EQ(b.cx, -1);
  EXPECT_EQ(b.cy, 2);
  EXPECT_EQ(b.cz, -3);
  EXPECT_EQ(b.roll, -4);
  EXPECT_EQ(b.pitch, 5);
  EXPECT_EQ(b.yaw, -6);
}

TEST(axes, WindAxesAtRightAngles) {
  const struct {
    double alpha, beta, fx, fy, fz, lift, drag, side;
  } cases[] = {
      {0, 0, 1, 2, 3, 3, 1, 2},     // wind along x: drag fx, lift fz, side fy
      {90, 0, 1, 2, 3, -1, 3, 2},   // wind along z: drag fz, lift -fx
      {0, 90, 1, 2, 3, 3, -2, 1},   // wind from the right (along -y): drag -fy, side fx
      {30, 0, 0, 0, 1, 0.8660254037844386, 0.5, 0},  // a normal force: lift cos a, drag sin a
  };
  for (const auto& c : cases) {
    const windcoefficients w = windaxes(c.fx, c.fy, c.fz, c.alpha, c.beta);
    EXPECT_NEAR(w.lift, c.lift, 1e-12) << c.alpha << " " << c.beta;
    EXPECT_NEAR(w.drag, c.drag, 1e-12) << c.alpha << " " << c.beta;
    EXPECT_NEAR(w.side, c.side, 1e-12) << c.alpha << " " << c.beta;
  }
}

}  // namespace
