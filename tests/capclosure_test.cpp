// How far a closing network stands off the surfaces' edge it is meant to close, against hand
// values, for unit chords of the parabolic arc 0.1 thick with ROWS 2: half-thickness 0.05 at
// mid-chord, so a network moved in z alone stands 0.05 x 2 sin(angle / 2) off the edge.
#include "wgstool/lint/capclosure.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

gridloftutilities::geometryparameters panel(float rooty, float tipy, float tipz) {
  gridloftutilities::geometryparameters p;
  p.rows = 2;
  p.tcroot = p.tctip = 0.1f;
  p.rooty = rooty;
  p.tipy = tipy;
  p.tipz = tipz;
  return p;
}

TEST(capclosure, TheNetworkStandsOffTheEdgeByTheSpansAngle) {
  struct trial {
    const char* what;
    gridloftutilities::geometryparameters p;
    double angle, miss;
  };
  const double pi = std::acos(-1.0);
  for (const trial& t : {
           trial{"a flat panel", panel(0, 1, 0), 0, 0},
           trial{"30 degrees", panel(0, std::sqrt(3.0f), 1), 30, 0.1 * std::sin(pi / 12)},
           trial{"45 degrees", panel(0, 1, 1), 45, 0.1 * std::sin(pi / 8)},
           trial{"a vertical fin", panel(0, 0, 1), 90, 0.1 * std::sin(pi / 4)},
           trial{"anhedral", panel(0, 1, -1), 45, 0.1 * std::sin(pi / 8)},
           // Its upper surface lies below: the network's lines meet the other surfaces.
           trial{"a flat panel spanning towards smaller y", panel(1, 0, 0), 0, 0},
       }) {
    EXPECT_NEAR(wgstool::spanangle(t.p), t.angle, 1e-5) << t.what;
    EXPECT_NEAR(wgstool::capmiss(t.p, true), t.miss, 1e-6) << t.what;
    EXPECT_NEAR(wgstool::capmiss(t.p, false), t.miss, 1e-6) << t.what;
  }
}

}  // namespace
