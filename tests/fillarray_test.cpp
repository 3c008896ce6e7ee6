// Point distributions: their ends, their fractions and the four spacings.
#include "geometry/fillarray.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using gridloftutilities::fillarray;

std::vector<float> filled(float a, float b, std::size_t n, int kind) {
  std::vector<float> array(n, -99.0f);
  fillarray(a, b, array, kind);
  return array;
}

TEST(fillarray, ShortArraysHoldOnlyTheirEnds) {
  std::vector<float> none;
  fillarray(1, 2, none, 2);
  EXPECT_TRUE(none.empty());
  for (const int kind : {0, 2, 3, 4}) {
    EXPECT_EQ(filled(3, 7, 1, kind), std::vector<float>({3}));
    EXPECT_EQ(filled(3, 7, 2, kind), std::vector<float>({3, 7}));
  }
}

TEST(fillarray, FiveUniformPoints) {
  EXPECT_EQ(filled(0, 1, 5, 0), std::vector<float>({0, 0.25f, 0.5f, 0.75f, 1}));
}

TEST(fillarray, EveryUnknownKindIsUniform) {
  const auto uniform = filled(-1.5f, 2.25f, 7, 0);
  for (const int kind : {1, 5, -1, 1000, -2147483647 - 1}) EXPECT_EQ(filled(-1.5f, 2.25f, 7, kind), uniform);
}

TEST(fillarray, ClusteredSpacingsFollowTheirFunctions) {
  // At t = 1/4, 1/2, 3/4 of the way, from the exact values cos 22.5 = sqrt(2 + sqrt 2) / 2,
  // cos 45 = sqrt 2 / 2 and cos 67.5 = sqrt(2 - sqrt 2) / 2, to eight places: full cosine
  // (1 - cos 180t) / 2, half cosine 1 - cos 90t, half sine sin 90t. Float's pi and rounding keep
  // each within a few units of its last place.
  const struct {
    int kind;
    double at[3];
  } cases[] = {
      {2, {0.14644661, 0.5, 0.85355339}},
      {3, {0.07612047, 0.29289322, 0.61731657}},
      {4, {0.38268343, 0.70710678, 0.92387953}},
  };
  for (const auto& c : cases) {
    const auto values = filled(0, 1, 5, c.kind);
    for (int i = 1; i <= 3; ++i) EXPECT_NEAR(values[i], c.at[i - 1], 3e-7) << c.kind << " " << i;
  }
  // Crowding: full cosine towards both ends, half cosine towards a, half sine towards b.
  const auto full = filled(0, 1, 9, 2);
  EXPECT_LT(full[1] - full[0], full[5] - full[4]);
  EXPECT_LT(full[8] - full[7], full[5] - full[4]);
  const auto halfcos = filled(0, 1, 9, 3);
  EXPECT_LT(halfcos[1] - halfcos[0], halfcos[8] - halfcos[7]);
  const auto halfsin = filled(0, 1, 9, 4);
  EXPECT_GT(halfsin[1] - halfsin[0], halfsin[8] - halfsin[7]);
}

TEST(fillarray, FractionsUseTheReciprocalFormedOnce) {
  // 10 * (2 * fl(1/3)) is the float 6.66666698..., worked out in numpy's float32; dividing
  // last, 10 * 2 / 3, would give the float below it, 6.66666651...
  const auto values = filled(0, 10, 4, 0);
  EXPECT_EQ(values[2], 6.666667f);
  EXPECT_NE(values[2], 20.0f / 3.0f);
}

TEST(fillarray, EndsAreCopiesAndEqualEndsGiveCopies) {
  for (const int kind : {0, 2, 3, 4}) {
    const auto decreasing = filled(5, -5, 11, kind);
    EXPECT_EQ(decreasing.front(), 5.0f);
    EXPECT_EQ(decreasing.back(), -5.0f);
    for (std::size_t i = 1; i < decreasing.size(); ++i) EXPECT_LT(decreasing[i], decreasing[i - 1]);
    EXPECT_EQ(filled(0.3f, 0.3f, 6, kind), std::vector<float>(6, 0.3f));
  }
  // The last end is stored, never computed: a + (b - a) * 1 would not give b back here.
  const auto values = filled(0.1f, 1e8f, 3, 0);
  EXPECT_EQ(values.back(), 1e8f);
}

TEST(fillarray, BodyAnglesOfFiveSteps) {
  // The floats nearest i pi / 5 but for the last digit of float arithmetic, from numpy's
  // float32: fl(pi) * (i * fl(1/5)).
  EXPECT_EQ(filled(0, 3.1415927f, 6, 0),
            std::vector<float>({0, 0.628318548f, 1.25663710f, 1.88495576f, 2.51327419f, 3.1415927f}));
}

}  // namespace
