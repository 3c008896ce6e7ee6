// A wing surface re-made around a curve, on grids whose answers are known by hand: a flat plate
// of 6 lines by 7 points where point (u, v) stands at x = u, y = v, so that the pieces must tile
// the plate less the hole exactly (areas worked out below), each panel turning the way the
// plate's do; a curved grid on which the pieces must keep the surface's own edge points to the
// bit; and the curves the plan refuses.
#include "wgstool/join/surfacesplit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using wgstool::surfacepoint;

constexpr std::size_t lines = 6, perline = 7;

std::vector<float> plate(bool curved) {
  std::vector<float> xyz;
  for (std::size_t v = 0; v < lines; ++v) {
    for (std::size_t u = 0; u < perline; ++u) {
      const float x = static_cast<float>(u), y = static_cast<float>(v);
      xyz.insert(xyz.end(), {x, y, curved ? 0.1f * x * x + 0.05f * y : 0.0f});
    }
  }
  return xyz;
}

std::vector<surfacepoint> curve(std::initializer_list<std::pair<double, double>> uv) {
  std::vector<surfacepoint> c;
  for (const auto& [u, v] : uv) c.push_back({.at = {static_cast<float>(u), static_cast<float>(v), 0}, .u = u, .v = v});
  return c;
}

// A diamond about (3, 2.5), 3 long and 1 across: area 1.5.
const std::vector<surfacepoint> below = curve({{1.5, 2.5}, {3, 2}, {4.5, 2.5}});
const std::vector<surfacepoint> above = curve({{1.5, 2.5}, {3, 3}, {4.5, 2.5}});

// The pieces' panels in the plate's plane: their areas summed, and how many turn against the
// plate's own (which turn positively: u along x, v along y).
struct tiling {
  double area = 0;
  int flipped = 0;
};
tiling tiled(const std::vector<wgstool::madenetwork>& pieces) {
  tiling t;
  for (const auto& n : pieces) {
    const auto at = [&](int l, int k, int c) { return double{n.xyz[3 * (l * n.perline + k) + c]}; };
    for (int l = 0; l + 1 < n.lines; ++l) {
      for (int k = 0; k + 1 < n.perline; ++k) {
        // Twice the signed area from the diagonals: (c - a) x (d - b).
        const double twice = (at(l + 1, k + 1, 0) - at(l, k, 0)) * (at(l + 1, k, 1) - at(l, k + 1, 1)) -
                             (at(l + 1, k + 1, 1) - at(l, k, 1)) * (at(l + 1, k, 0) - at(l, k + 1, 0));
        t.area += twice / 2;
        t.flipped += twice < 0;
      }
    }
  }
  return t;
}

TEST(surfacesplit, PiecesTileThePlateLessTheHole) {
  struct row {
    const char* what;
    std::vector<std::vector<surfacepoint>> curves;
    std::vector<std::string> names;
    double area;
    bool thin = false;
  };
  const row rows[] = {
      // Lines 1 (below 2 - 0.1) and 4 (above 3 + 0.1) bound the part re-made; split at line 3.
      {"a loop", {below, above}, {"S-LOWER", "S-LOWER2", "S-LOWER3", "S-LOWER4"}, 30 - 1.5},
      {"a loop given upper first, its curves the other way", {{above.rbegin(), above.rend()}, below},
       {"S-LOWER", "S-LOWER2", "S-LOWER3", "S-LOWER4"}, 30 - 1.5},
      // A flat sheet's slit: the pieces on either side meet along it, and cover the plate.
      {"a slit", {below}, {"S-LOWER", "S-LOWER2", "S-LOWER3", "S-LOWER4"}, 30, true},
      // The notch: trapezoids of 0.75 wide, 0.3375 + 0.7875 + 0.7875 + 0.3375 = 2.25.
      {"a notch in the root line", {curve({{1.5, 0}, {2.25, 0.9}, {3, 1.2}, {3.75, 0.9}, {4.5, 0}})},
       {"S-LOWER", "S-LOWER2"}, 30 - 2.25},
  };
  const std::vector<float> xyz = plate(false);
  for (const row& c : rows) {
    SCOPED_TRACE(c.what);
    const wgstool::surfaceplan plan = wgstool::plansurface(c.curves, lines, perline, "S-LOWER", c.thin);
    ASSERT_TRUE(plan.outcome.done()) << plan.outcome.why();
    const auto pieces = wgstool::splitsurface({plan}, xyz, lines, perline, "S", wgs::namepart::lower);
    ASSERT_EQ(pieces.size(), c.names.size());
    EXPECT_EQ(wgstool::piececount({plan}, lines), pieces.size());
    for (std::size_t k = 0; k < pieces.size(); ++k) EXPECT_EQ(pieces[k].name, c.names[k]);
    const tiling t = tiled(pieces);
    EXPECT_NEAR(t.area, c.area, 1e-5);
    EXPECT_EQ(t.flipped, 0);
    // Every junction point is a point of the pieces, as given.
    for (const auto& cv : c.curves) {
      for (const surfacepoint& p : cv) {
        bool found = false;
        for (const auto& n : pieces) {
          for (std::size_t i = 0; i + 2 < n.xyz.size() && !found; i += 3) {
            found = n.xyz[i] == p.at.x && n.xyz[i + 1] == p.at.y && n.xyz[i + 2] == p.at.z;
          }
        }
        EXPECT_TRUE(found) << p.u << ", " << p.v;
      }
    }
  }
}

// Two loops, one about line 1.3 (lines 0 to 2 re-made, split at 1) and one about line 3.5 (lines
// 2 to 4, split at 3): five pieces, the plate less diamonds of 3 x 0.3 / 2 and 3 x 0.4 / 2.
TEST(surfacesplit, TwoComponentsOnOneSurfaceEachHaveTheirLines) {
  const auto loop = [](double v, double down, double up) {
    return std::vector<std::vector<surfacepoint>>{curve({{1.5, v}, {3, v - down}, {4.5, v}}),
                                                  curve({{1.5, v}, {3, v + up}, {4.5, v}})};
  };
  std::vector<wgstool::surfaceplan> plans{wgstool::plansurface(loop(3.5, 0.2, 0.2), lines, perline, "S-LOWER"),
                                          wgstool::plansurface(loop(1.3, 0.1, 0.2), lines, perline, "S-LOWER")};
  std::vector<std::string> names{"OUTER", "INNER"};
  ASSERT_TRUE(wgstool::orderplans(plans, names).done());
  EXPECT_EQ(names, (std::vector<std::string>{"INNER", "OUTER"}));
  const auto pieces = wgstool::splitsurface(plans, plate(false), lines, perline, "S", wgs::namepart::lower);
  ASSERT_EQ(pieces.size(), 5u);
  EXPECT_EQ(wgstool::piececount(plans, lines), 5u);
  const tiling t = tiled(pieces);
  EXPECT_NEAR(t.area, 30 - 0.45 - 0.6, 1e-5);
  EXPECT_EQ(t.flipped, 0);
  // A loop about line 2 needs lines 1 to 3, which the inner one's part reaches into.
  std::vector<wgstool::surfaceplan> near{wgstool::plansurface(loop(1.3, 0.1, 0.2), lines, perline, "S-LOWER"),
                                         wgstool::plansurface(loop(2, 0.2, 0.2), lines, perline, "S-LOWER")};
  std::vector<std::string> nearnames{"ONE", "TWO"};
  const wgstool::verdict refused = wgstool::orderplans(near, nearnames);
  EXPECT_NE(refused.why().find("the parts about ONE and TWO share its lines 1 to 2"), std::string::npos) << refused.why();
}

TEST(surfacesplit, PiecesKeepTheSurfacesOwnEdgePointsToTheBit) {
  const std::vector<float> xyz = plate(true);
  const wgstool::surfaceplan plan = wgstool::plansurface({below, above}, lines, perline, "S-UPPER");
  ASSERT_TRUE(plan.outcome.done());
  const auto pieces = wgstool::splitsurface({plan}, xyz, lines, perline, "S", wgs::namepart::upper);
  ASSERT_EQ(pieces.size(), 4u);
  EXPECT_EQ(pieces[1].name, "S-UPPER2");
  const auto original = [&](std::size_t v, std::size_t u, int c) { return xyz[3 * (v * perline + u) + c]; };
  // Lines 0 to 1, 1 to 3, 3 to 4 and 4 to 5: each piece's lines end on the surface's edges at
  // those lines, first point the leading edge's, last the trailing edge's.
  const std::size_t from[] = {0, 1, 3, 4};
  for (std::size_t k = 0; k < pieces.size(); ++k) {
    const auto& n = pieces[k];
    for (int l = 0; l < n.lines; ++l) {
      for (int c = 0; c < 3; ++c) {
        EXPECT_EQ(n.xyz[3 * (l * n.perline) + c], original(from[k] + l, 0, c)) << n.name << " line " << l;
        EXPECT_EQ(n.xyz[3 * (l * n.perline + n.perline - 1) + c], original(from[k] + l, perline - 1, c)) << n.name;
      }
    }
  }
  // The strips are the surface's own lines, whole.
  for (const std::size_t k : {std::size_t{0}, std::size_t{3}}) {
    const auto& n = pieces[k];
    ASSERT_EQ(n.perline, static_cast<int>(perline));
    for (int l = 0; l < n.lines; ++l) {
      for (std::size_t u = 0; u < perline; ++u) {
        for (int c = 0; c < 3; ++c) EXPECT_EQ(n.xyz[3 * (l * n.perline + u) + c], original(from[k] + l, u, c));
      }
    }
  }
}

TEST(surfacesplit, RefusesCurvesItCannotRemakeASurfaceAround) {
  struct row {
    const char* what;
    std::vector<std::vector<surfacepoint>> curves;
    const char* says;
  };
  const row rows[] = {
      {"a curve turning back", {curve({{1.5, 2.5}, {3, 2}, {2.5, 2.2}}), above}, "turns back along the chord"},
      {"a curve from the leading edge", {curve({{0, 2.5}, {3, 2}, {4.5, 2.5}}), curve({{0, 2.5}, {3, 3}, {4.5, 2.5}})},
       "reaches the surface's leading or trailing edge"},
      {"curves beginning apart", {below, curve({{1.6, 2.5}, {3, 3}, {4.5, 2.5}})}, "do not begin and end at one point"},
      {"curves crossing", {below, curve({{1.5, 2.5}, {2.25, 2}, {3.75, 3}, {4.5, 2.5}})}, "meet or cross between its edges"},
      {"a loop a twentieth of a line off the root", {curve({{1.5, 0.5}, {3, 0.05}, {4.5, 0.5}}), curve({{1.5, 0.5}, {3, 1}, {4.5, 0.5}})},
       "comes within a line of the surface's root"},
      {"a loop a twentieth of a line off the tip", {curve({{1.5, 4.5}, {3, 4}, {4.5, 4.5}}), curve({{1.5, 4.5}, {3, 4.95}, {4.5, 4.5}})},
       "comes within a line of the surface's tip"},
      {"one curve off the root line", {above}, "is joined only as a central fin standing on its root line"},
  };
  for (const row& c : rows) {
    SCOPED_TRACE(c.what);
    const wgstool::surfaceplan plan = wgstool::plansurface(c.curves, lines, perline, "S-LOWER");
    EXPECT_NE(plan.outcome.why().find(c.says), std::string::npos) << plan.outcome.why();
  }
}

}  // namespace
