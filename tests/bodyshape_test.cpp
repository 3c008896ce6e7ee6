// Which networks are bodies of revolution: rings made here by hand around known centres, and
// networks that are no body.
#include "wgstool/join/bodyshape.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using wgstool::bodyshape;
using wgstool::recognisebody;
using wgs::point3;

constexpr double pi = 3.14159265358979323846;

struct station {
  float x, yc, zc, r;
};

// Rings at the stations, `n` intervals each, from the top (angle 0) round to the bottom (half)
// or round to the top again (full), as y = yc + r sin, z = zc + r cos.
std::vector<point3> rings(const std::vector<station>& at, int n, bool full) {
  std::vector<point3> points;
  for (const station& s : at) {
    for (int j = 0; j <= n; ++j) {
      const double a = (full ? 2 * pi : pi) * j / n;
      const bool end = j == n;
      points.push_back({s.x, static_cast<float>(s.yc + s.r * (end ? 0 : std::sin(a))),
                        static_cast<float>(s.zc + s.r * (end && full ? 1 : std::cos(a)))});
    }
  }
  return points;
}

TEST(bodyshape, FindsTheCentreAndRadiusOfEveryRing) {
  // A pointed nose, then rings whose centre rises (an upswept tail) and moves sideways.
  const std::vector<station> at = {{0, 0, 0, 0}, {1, 0, 0, 0.8f}, {2, 0.1f, 0.3f, 0.5f}};
  for (const bool full : {false, true}) {
    SCOPED_TRACE(full ? "full rings" : "half rings");
    const auto body = recognisebody(rings(at, 8, full), 3, 9);
    ASSERT_TRUE(body.has_value());
    EXPECT_EQ(body->full, full);
    ASSERT_EQ(body->rings.size(), 3u);
    for (std::size_t i = 0; i < at.size(); ++i) {
      EXPECT_NEAR(body->rings[i].x, at[i].x, 1e-6);
      EXPECT_NEAR(body->rings[i].yc, at[i].yc, 1e-6);
      EXPECT_NEAR(body->rings[i].zc, at[i].zc, 1e-6);
      EXPECT_NEAR(body->rings[i].r, at[i].r, 1e-6);
    }
    const auto between = wgstool::ringat(*body, 1.5);
    ASSERT_TRUE(between.has_value());
    EXPECT_NEAR(between->zc, 0.15, 1e-6);
    EXPECT_NEAR(between->r, 0.65, 1e-6);
    EXPECT_FALSE(wgstool::ringat(*body, 2.5).has_value());
  }
}

TEST(bodyshape, RefusesNetworksThatAreNoBody) {
  const std::vector<station> at = {{0, 0, 0, 1}, {1, 0, 0, 1}};
  std::vector<point3> tilted = rings(at, 6, false);
  tilted[3].x += 0.01f;  // a ring out of its plane
  std::vector<point3> dented = rings(at, 6, false);
  dented[9].z *= 0.9f;  // a point off its circle
  std::vector<point3> backwards = rings({{1, 0, 0, 1}, {0, 0, 0, 1}}, 6, false);
  std::vector<point3> otherside = rings(at, 6, false);
  for (point3& p : otherside) p.y = -p.y;  // half rings on the negative-y side
  // A flat panel: lines at constant y, its points along x.
  const std::vector<point3> panel = {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {0, 1, 0}, {1, 1, 0}, {2, 1, 0}};
  EXPECT_FALSE(recognisebody(tilted, 2, 7));
  EXPECT_FALSE(recognisebody(dented, 2, 7));
  EXPECT_FALSE(recognisebody(backwards, 2, 7));
  EXPECT_FALSE(recognisebody(otherside, 2, 7));
  EXPECT_FALSE(recognisebody(panel, 2, 3));
}

}  // namespace
