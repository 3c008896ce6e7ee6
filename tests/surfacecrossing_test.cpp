// Triangles that cross or only touch, and the grid that picks which triangles of two surfaces
// to try, against trying every pair.
#include "wgs/surfacecrossing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

namespace {

using wgs::point3;
using wgs::triangle;

// The triangle y, z of which are given at x = 0.5: its plane is x = 0.5, across the flat
// triangle below.
triangle upright(float y0, float z0, float y1, float z1, float y2, float z2) {
  return {{{0.5f, y0, z0}, {0.5f, y1, z1}, {0.5f, y2, z2}}};
}

// In z = 0, reaching y = 0 .. 1.5 at x = 0.5.
const triangle flat{{{0, 0, 0}, {2, 0, 0}, {0, 2, 0}}};
constexpr double tolerance = 0.01;

TEST(surfacecrossing, TrianglesCrossOnlyWhenEachPassesThroughTheOther) {
  struct want {
    const char* what;
    triangle other;
    std::optional<std::pair<float, float>> ys;  // the piece: x = 0.5, z = 0, y from .. to
  };
  const want cases[] = {
      // Cut by z = 0 from y = 0.25 to 1 (the sides from (0.25, +-1) to (1, 0)), inside the flat
      // triangle's y = 0 .. 1.5.
      {"through", upright(0.25f, -1, 0.25f, 1, 1, 0), std::pair{0.25f, 1.0f}},
      // y = 1 .. 2 on z = 0, of which the flat triangle holds up to 1.5.
      {"through its edge", upright(1, -1, 1, 1, 2, 0), std::pair{1.0f, 1.5f}},
      {"ending on it", upright(0.25f, 0, 1, 0, 0.5f, 1), std::nullopt},
      {"a corner resting on it", upright(0.5f, 0, 0.25f, 1, 1, 1), std::nullopt},
      {"reaching below it by half the tolerance", upright(0.25f, -0.005f, 1, -0.005f, 0.5f, 1),
       std::nullopt},
      {"past its edge", upright(2, -1, 2, 1, 3, 0), std::nullopt},
      {"across its plane by less than the tolerance of overlap", upright(1.495f, -1, 1.495f, 1, 2, 0),
       std::nullopt},
      {"sharing an edge", {{{0, 0, 0}, {2, 0, 0}, {1, 0, 1}}}, std::nullopt},
      {"in its plane", {{{0.1f, 0.1f, 0}, {1, 0.1f, 0}, {0.1f, 1, 0}}}, std::nullopt},
      {"with no area", upright(0, -1, 0.5f, 0, 1, 1), std::nullopt},
  };
  for (const want& c : cases) {
    for (bool swapped : {false, true}) {
      const auto piece = swapped ? wgs::trianglescross(c.other, flat, tolerance)
                                 : wgs::trianglescross(flat, c.other, tolerance);
      ASSERT_EQ(piece.has_value(), c.ys.has_value()) << c.what << (swapped ? ", swapped" : "");
      if (!piece) continue;
      for (const point3& p : {piece->from, piece->to}) {
        EXPECT_NEAR(p.x, 0.5f, 1e-6) << c.what;
        EXPECT_NEAR(p.z, 0, 1e-6) << c.what;
      }
      EXPECT_NEAR(std::min(piece->from.y, piece->to.y), c.ys->first, 1e-6) << c.what;
      EXPECT_NEAR(std::max(piece->from.y, piece->to.y), c.ys->second, 1e-6) << c.what;
    }
  }
}

// A sheet of n x n panels over x, y = 0 .. 1, its height given by `z`, as a network.
template <typename height>
wgs::network sheet(int n, height z) {
  wgs::network net;
  net.head.lines = n + 1;
  net.head.points = n + 1;
  net.xyz.resize(3 * static_cast<std::size_t>((n + 1) * (n + 1)));
  for (int l = 0; l <= n; ++l) {
    for (int p = 0; p <= n; ++p) {
      const float x = static_cast<float>(p) / static_cast<float>(n);
      const float y = static_cast<float>(l) / static_cast<float>(n);
      net.set(static_cast<std::size_t>(l), static_cast<std::size_t>(p), {x, y, z(x, y)});
    }
  }
  return net;
}

TEST(surfacecrossing, TheGridFindsWhatTryingEveryPairFinds) {
  // A wavy sheet through a tilted one: the crossing is a curve wandering over the square, so
  // that many cells hold pieces and many pairs share cells.
  const wgs::network wavy = sheet(40, [](float x, float y) {
    return 0.1f * std::sin(9 * x) * std::cos(7 * y);
  });
  const wgs::network tilted = sheet(33, [](float x, float y) { return 0.05f * (x - y); });
  wgs::bounds all;
  all.add(point3{-1, -1, -1});
  all.add(point3{2, 2, 1});
  const auto a = wgs::trianglesnear(wavy, all, 0);
  const auto b = wgs::trianglesnear(tilted, all, 0);
  ASSERT_EQ(a.size(), 2u * 40 * 40);
  ASSERT_EQ(b.size(), 2u * 33 * 33);
  std::size_t pieces = 0;
  wgs::bounds box;
  for (const triangle& p : a) {
    for (const triangle& q : b) {
      const auto piece = wgs::trianglescross(p, q, 1e-6);
      if (!piece) continue;
      ++pieces;
      box.add(piece->from);
      box.add(piece->to);
    }
  }
  ASSERT_GT(pieces, 100u);
  const wgs::surfacecrossing found = wgs::surfacescross(a, b, 1e-6);
  EXPECT_EQ(found.pieces, pieces);
  for (int k = 0; k < 3; ++k) {
    EXPECT_EQ(found.box.low[k], box.low[k]) << k;
    EXPECT_EQ(found.box.high[k], box.high[k]) << k;
  }
  // The point given lies on both sheets, near enough for their panels' size.
  const point3& w = found.where;
  EXPECT_NEAR(w.z, 0.05f * (w.x - w.y), 2e-3);
  EXPECT_NEAR(w.z, 0.1f * std::sin(9 * w.x) * std::cos(7 * w.y), 2e-3);
}

TEST(surfacecrossing, OnlyTrianglesNearTheBoxAreMade) {
  const wgs::network flatsheet = sheet(10, [](float, float) { return 0.0f; });
  wgs::bounds corner;  // x, y 0 .. 0.15: the panels of the first two lines and points
  corner.add(point3{0, 0, -1});
  corner.add(point3{0.15f, 0.15f, 1});
  EXPECT_EQ(wgs::trianglesnear(flatsheet, corner, 0).size(), 2u * 2 * 2);
  // Within 0.06 of it the third line and point come in too.
  EXPECT_EQ(wgs::trianglesnear(flatsheet, corner, 0.06f).size(), 2u * 3 * 3);
  EXPECT_TRUE(wgs::trianglesnear(flatsheet, wgs::bounds{}, 1).empty());
}

// A triangle reaching far past the other set's grid (a coordinate of 1e30, as a fuzzed file had):
// the plane y = 0.5 from z = 0 to 10, out to x = 1e30, passes through the triangle of z = 5 with
// corners (0, 0), (2, 0), (0, 2): at z = 5 it runs from x = 0.5 on, through (0.6, 0.5).
TEST(surfacecrossing, ATriangleFarBeyondTheGridIsInItsLastCells) {
  const std::vector<wgs::triangle> a{{wgs::point3{0.5f, 0.5f, 0}, wgs::point3{1e30f, 0.5f, 10},
                                      wgs::point3{0.5f, 0.5f, 10}}};
  const std::vector<wgs::triangle> b{{wgs::point3{0, 0, 5}, wgs::point3{2, 0, 5},
                                      wgs::point3{0, 2, 5}}};
  EXPECT_EQ(wgs::surfacescross(a, b, 1e-6).pieces, 1u);
}

}  // namespace
