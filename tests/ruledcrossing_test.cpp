// Crossings of a line with a ruled surface, against values worked out by hand: a flat plate, the
// twisted patch z = w * eta (a saddle, which a line can cross twice), a side two patches share,
// crossings beyond the line's ends, and the surface taken on inboard of its root line.
#include "wgstool/join/ruledcrossing.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using wgs::point3;
using wgstool::crossruled;

struct expected {
  double t, u, eta;
};

TEST(ruledcrossing, FindsEveryCrossingWhereItIs) {
  const std::vector<point3> plateroot{{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}, platetip{{0, 1, 0}, {1, 1, 0}, {2, 1, 0}};
  // z = w * eta: root along x at z 0, tip from (0, 1, 0) to (1, 1, 1).
  const std::vector<point3> saddleroot{{0, 0, 0}, {1, 0, 0}}, saddletip{{0, 1, 0}, {1, 1, 1}};
  struct row {
    const char* what;
    const std::vector<point3>& root;
    const std::vector<point3>& tip;
    point3 a, b;
    double inboard;
    std::vector<expected> crossings;
  };
  const row rows[] = {
      {"through the plate, half way down", plateroot, platetip, {0.25f, 0.5f, 1}, {0.25f, 0.5f, -1}, 0, {{0.5, 0.25, 0.5}}},
      // The second patch: u = 1 + 0.5.
      {"through the plate's second patch", plateroot, platetip, {1.5f, 0.75f, 2}, {1.5f, 0.75f, 1}, 0, {{2, 1.5, 0.75}}},
      {"on the side two patches share, once", plateroot, platetip, {1, 0.5f, 1}, {1, 0.5f, -1}, 0, {{0.5, 1, 0.5}}},
      {"along the plate, in it", plateroot, platetip, {0, 0.5f, 0}, {2, 0.5f, 0}, 0, {}},
      {"beside the plate", plateroot, platetip, {3, 0.5f, 1}, {3, 0.5f, -1}, 0, {}},
      // z = 0.25 at w = eta = 0.5: from z 2 down to z -2, t = 1.75 / 4.
      {"down through the saddle", saddleroot, saddletip, {0.5f, 0.5f, 2}, {0.5f, 0.5f, -2}, 0, {{0.4375, 0.5, 0.5}}},
      // (s, s, s - 0.1875) meets z = s * s at s = 0.25 and 0.75.
      {"twice through the saddle", saddleroot, saddletip, {0, 0, -0.1875f}, {1, 1, 0.8125f}, 0,
       {{0.25, 0.25, 0.25}, {0.75, 0.75, 0.75}}},
      // Above the plate the line comes down from z 3 to 2: the plate at t = 3.
      {"beyond the line's end", plateroot, platetip, {0.5f, 0.5f, 3}, {0.5f, 0.5f, 2}, 0, {{3, 0.5, 0.5}}},
      {"inboard of the root, not taken on", plateroot, platetip, {0.5f, -0.01f, 1}, {0.5f, -0.01f, -1}, 0, {}},
      {"inboard of the root, taken on", plateroot, platetip, {0.5f, -0.01f, 1}, {0.5f, -0.01f, -1}, 0.02,
       {{0.5, 0.5, -0.01}}},
  };
  for (const row& c : rows) {
    SCOPED_TRACE(c.what);
    const auto found = crossruled(c.root, c.tip, c.a, c.b, c.inboard);
    ASSERT_EQ(found.size(), c.crossings.size());
    for (std::size_t k = 0; k < found.size(); ++k) {
      EXPECT_NEAR(found[k].t, c.crossings[k].t, 1e-6);
      EXPECT_NEAR(found[k].u, c.crossings[k].u, 1e-6);
      EXPECT_NEAR(found[k].eta, c.crossings[k].eta, 1e-6);
    }
  }
}

}  // namespace
