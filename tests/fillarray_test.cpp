// Point distributions: their ends, their fractions and the four spacings.
#include "geometry/fillarray.h"

#include <gtest/gtest.h>

#include <cmath>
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
  const float pi = 3.1415927f;
  const float halfpi = 1.5707964f;
  const float step = 1.0f / 4.0f;
  for (int i = 1; i <= 3; ++i) {
    const float t = static_cast<float>(i) * step;
    EXPECT_EQ(filled(0, 1, 5, 2)[i], (1.0f - std::cos(pi * t)) * 0.5f);
    EXPECT_EQ(filled(0, 1, 5, 3)[i], 1.0f - std::cos(t * halfpi));
    EXPECT_EQ(filled(0, 1, 5, 4)[i], std::sin(t * halfpi));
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
  // 1/3 * 2 and 2/3 differ in float; the rule is the former.
  const float step = 1.0f / 3.0f;
  const auto values = filled(0, 10, 4, 0);
  EXPECT_EQ(values[2], 0.0f + 10.0f * (2.0f * step));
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
  const auto theta = filled(0, 3.1415927f, 6, 0);
  const float step = 1.0f / 5.0f;
  for (int i = 1; i < 5; ++i) EXPECT_EQ(theta[i], 3.1415927f * (static_cast<float>(i) * step));
  EXPECT_EQ(theta[5], 3.1415927f);
}

}  // namespace
