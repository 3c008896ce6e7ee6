// The body profile: segment boundaries, the five shapes and the bending axis.
#include "geometry/bodyprofile.h"

#include <gtest/gtest.h>

#include <cmath>

#include "geometry/parameters.h"

namespace {

using namespace gridloftutilities;

// The tests write to the shared `parameters`, so each starts from the defaults; without the reset,
// one test's lengths and radii would carry into the next.
class bodyprofile : public ::testing::Test {
 protected:
  void SetUp() override { resetparameters(); }
};

// With the defaults the nose runs from 0 to 1 and the body ends at 2. At x 0.2 the radius is 1 -
// 0.8 * 0.8 = 0.36. The float just past 2 already takes the base radius, 0.
TEST_F(bodyprofile, DefaultBodyRadius) {
  const struct {
    float x, r;
  } cases[] = {{0, 0}, {0.2f, 0.36f}, {0.5f, 0.75f}, {1, 1}, {1.5f, 1}, {2, 1}, {2.0000002f, 0}, {-0.1f, 0}};
  for (const auto& c : cases) {
    EXPECT_NEAR(getbodyradius(c.x), c.r, 1e-6f) << c.x;
    EXPECT_EQ(getbodyy(c.x), 0.0f);
    EXPECT_EQ(getbodyz(c.x), 0.0f);
  }
}

TEST_F(bodyprofile, SegmentBoundariesBelongToTheMidBody) {
  parameters.lnose = 0.5f;
  parameters.ltail = 0.5f;
  parameters.rbase = 0.2f;
  parameters.radius = 3.0f;
  EXPECT_EQ(getbodyradius(0.5f), 3.0f);  // x = lnose is past the nose
  EXPECT_EQ(getbodyradius(1.5f), 3.0f);  // x = lbody - ltail is still mid-body
  EXPECT_EQ(getbodyradius(2.0f), 0.2f);  // the tail formula at the base
  // With no nose, x 0 is mid-body and takes the full radius; anything below 0, however little,
  // takes `rnose`, so the radius steps from 0.7 to 3.
  parameters.lnose = 0.0f;
  EXPECT_EQ(getbodyradius(0.0f), 3.0f);
  parameters.rnose = 0.7f;
  EXPECT_EQ(getbodyradius(-1e-9f), 0.7f);
}

TEST_F(bodyprofile, WithoutTailTheBaseIsMidBodyAndBeyondIsTheBase) {
  parameters.ybase = 0.4f;
  parameters.zbase = -0.2f;
  parameters.yaxis = 1.0f;
  EXPECT_EQ(getbodyradius(2.0f), 1.0f);
  EXPECT_EQ(getbodyy(2.0f), 1.0f);
  // The next float above 2 shows that the base begins with no tolerance. The offset adds to the
  // axis: y is 1 + 0.4.
  const float beyond = std::nextafter(2.0f, 3.0f);
  EXPECT_EQ(getbodyradius(beyond), 0.0f);
  EXPECT_EQ(getbodyy(beyond), 1.4f);
  EXPECT_EQ(getbodyz(beyond), -0.2f);
}

TEST_F(bodyprofile, TailRadiusAndAxisOffsets) {
  parameters.ltail = 0.5f;
  parameters.rbase = 0.2f;
  // Halfway along the tail the drop from 1 to 0.2 has gone by a quarter, the square of 0.5: 1 -
  // 0.8 * 0.25 = 0.8.
  EXPECT_NEAR(getbodyradius(1.75f), 0.8f, 1e-6f);
  EXPECT_NEAR(getbodyradius(2.0f), 0.2f, 1e-7f);
  parameters.ltail = 1.0f;
  parameters.ybase = 0.4f;
  EXPECT_NEAR(getbodyy(1.5f), 0.1f, 1e-7f);
  EXPECT_EQ(getbodyy(2.0f), 0.4f);
  parameters.znose = -0.3f;
  // The nose offset fades with the square of the distance left to the nose's end, and ahead of x 0
  // it holds its full value.
  EXPECT_NEAR(getbodyz(0.5f), -0.3f * 0.25f, 1e-7f);
  EXPECT_EQ(getbodyz(0.0f), -0.3f);
  EXPECT_EQ(getbodyz(-5.0f), -0.3f);
}

TEST_F(bodyprofile, RadiusAndZInOneCall) {
  parameters.zaxis = 5.0f;
  parameters.znose = -0.3f;
  parameters.zbase = 0.1f;
  parameters.ltail = 0.5f;
  for (const float x : {-1.0f, 0.0f, 0.5f, 1.0f, 1.6f, 2.0f, 2.5f}) {
    float r = -1, z = -1;
    getbodyradiusandz(x, r, z);
    EXPECT_EQ(r, getbodyradius(x)) << x;
    // The z handed back leaves out `zaxis`, which `getbodyz` includes, hence the 5 added here. The
    // comparison is exact, at stations ahead of, on and behind the body.
    EXPECT_EQ(z + 5.0f, getbodyz(x)) << x;
  }
}

// The shape is an argument here, so no parameters need resetting. Numbers outside 1 to 4, as tried
// with 0, 5 and -1, give a straight cone, radius equal to u.
TEST(bodyradius, ShapesAgreeWithTheirExactValues) {
  const struct {
    int shape;
    double at25, at50, at75;
  } cases[] = {
      // Worked out by hand at u = 1/4, 1/2, 3/4: 7/16, 3/4, 15/16 and their powers 3/4, the
      // roots of the areas 2 (pi/6 - sqrt(3)/8) / pi and 2 (pi/3 + sqrt(3)/8) / pi, and
      // sqrt(7)/4, sqrt(3)/2, sqrt(15)/4, to ten places.
      {1, 0.4375, 0.75, 0.9375},
      {2, 0.5379396338, 0.8059274489, 0.9527489028},
      {3, 0.4421550740, 0.7071067812, 0.8969386214},
      {4, 0.6614378278, 0.8660254038, 0.9682458366},
      {0, 0.25, 0.5, 0.75},
      {5, 0.25, 0.5, 0.75},
      {-1, 0.25, 0.5, 0.75},
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(bodyradius(c.shape, 0.25f), c.at25, 1e-6) << c.shape;
    EXPECT_NEAR(bodyradius(c.shape, 0.5f), c.at50, 1e-6) << c.shape;
    EXPECT_NEAR(bodyradius(c.shape, 0.75f), c.at75, 1e-6) << c.shape;
    EXPECT_NEAR(bodyradius(c.shape, 0.0f), 0.0, 1e-7) << c.shape;
    EXPECT_NEAR(bodyradius(c.shape, 1.0f), 1.0, 1e-6) << c.shape;
  }
}

}  // namespace
