// Section thickness: the five shapes and the ordinates of a whole section.
#include "geometry/wingthickness.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace {

using gridloftutilities::loadwingthicknessarray;
using gridloftutilities::wingthickness;

// The fractions picked pin each shape down: for shape 1, 2 xi (1 - xi) fits both rows, 2 x 0.25 x
// 0.75 = 0.375. Numbers 7 and 0 give that same value here, although loadwingthicknessarray gives a
// section numbered 0 no thickness at all.
TEST(wingthickness, ShapesAtTheirKeyFractions) {
  const struct {
    int sect;
    float xi;
    float value;
  } cases[] = {
      {1, 0.5f, 0.5f},   {1, 0.25f, 0.375f}, {7, 0.25f, 0.375f}, {0, 0.25f, 0.375f},
      {2, 0.5f, 0.5f},   {2, 0.25f, 0.25f},  {2, 0.75f, 0.25f},  {3, 0.3f, 0.5f},
      {3, 0.7f, 0.5f},   {3, 0.5f, 0.5f},    {4, 1.0f, 0.5f},    {4, 0.5f, 0.25f},
      {5, 0.0f, 0.0f},
  };
  // Exact equality works because 0, 0.25, 0.375 and 0.5 are all exact in binary.
  for (const auto& c : cases) EXPECT_EQ(wingthickness(c.sect, c.xi), c.value) << c.sect << " " << c.xi;
}

TEST(wingthickness, HexagonalRampsStopShortOfTheFlatTop) {
  // nextafter takes the float just outside the flat top, where the value drops from 0.5 to 0.48;
  // 0.3 and 0.7 themselves belong to the top.
  EXPECT_NEAR(wingthickness(3, std::nextafter(0.3f, 0.0f)), 0.48f, 1e-6f);
  EXPECT_NEAR(wingthickness(3, std::nextafter(0.7f, 1.0f)), 0.48f, 1e-6f);
  EXPECT_EQ(wingthickness(3, 1.0f), 0.0f);
}

TEST(wingthickness, NacaFormClosesAtTheTrailingEdge) {
  // The coefficients sum to zero in decimal, but rounding in float may leave a trace, hence the
  // tolerance.
  EXPECT_NEAR(wingthickness(5, 1.0f), 0.0f, 1e-6f);
  EXPECT_GT(wingthickness(5, 0.3f), 0.5f);
  // Five times the four-digit NACA half-thickness at mid-chord, worked out by hand from its
  // coefficients 0.2969, -0.1260, -0.3516, 0.2843, -0.1036 (the last closing the trailing edge):
  // 5 (0.2969 sqrt 0.5 - 0.126 / 2 - 0.3516 / 4 + 0.2843 / 8 - 0.1036 / 16) = 0.44051252.
  EXPECT_NEAR(wingthickness(5, 0.5f), 0.44051252, 1e-6);
}

TEST(loadwingthicknessarray, ScalesByRatioAndChord) {
  const std::vector<float> x = {1, 2, 3};
  // Filled with -1 so that an ordinate left unwritten would show.
  std::vector<float> t(3, -1.0f);
  loadwingthicknessarray(1, x, 0.1f, t);
  // The chord is 3 - 1 = 2 and the middle point lies at fraction 0.5, so its ordinate is 0.5 x 0.1
  // x 2 = 0.1.
  EXPECT_EQ(t, std::vector<float>({0, 0.5f * 0.1f * 2.0f, 0}));
  loadwingthicknessarray(1, x, -0.1f, t);
  EXPECT_LT(t[1], 0.0f);
}

TEST(loadwingthicknessarray, DegenerateSectionsHaveNoThickness) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const struct {
    int sect;
    // The last three rows have a chord of zero, a negative one and a NaN end.
    std::vector<float> x;
    float ratio;
  } cases[] = {
      {1, {0, 0.5f, 1}, 0.0f},  {0, {0, 0.5f, 1}, 0.1f},  {-3, {0, 0.5f, 1}, 0.1f},
      {1, {1, 0.5f, 1}, 0.1f},  {1, {1, 0.5f, 0}, 0.1f},  {1, {0, 0.5f, nan}, 0.1f},
  };
  for (const auto& c : cases) {
    std::vector<float> t(c.x.size(), -1.0f);
    loadwingthicknessarray(c.sect, c.x, c.ratio, t);
    EXPECT_EQ(t, std::vector<float>(c.x.size(), 0.0f));
  }
}

TEST(loadwingthicknessarray, TwoPointSectionsAreFlatButTheSingleWedge) {
  const std::vector<float> x = {0, 2};
  for (const int sect : {1, 2, 3, 5}) {
    std::vector<float> t(2, -1.0f);
    loadwingthicknessarray(sect, x, 0.1f, t);
    // Two points give only the fractions 0 and 1, where these shapes vanish; shape 4 is at its
    // full 0.5 at 1.
    EXPECT_NEAR(t[0], 0.0f, 1e-7f);
    EXPECT_NEAR(t[1], 0.0f, 1e-6f);
  }
  std::vector<float> t(2);
  loadwingthicknessarray(4, x, 0.1f, t);
  EXPECT_EQ(t[1], 0.5f * 0.1f * 2.0f);
}

}  // namespace
