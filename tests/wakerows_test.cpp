// Wakes given with their points where another edge runs along a side over part of its length:
// a small swept wing's wake on models made here, every row worked out by hand in the comments.
#include "wgstool/panair/wakerows.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using wgstool::panair::boundary;
using wgstool::panair::deck;
using wgstool::panair::deckedge;
using wgstool::panair::decknetwork;
using wgstool::panair::layoutwakes;

decknetwork network(const std::string& name, boundary kt, std::size_t rows,
                    std::vector<wgs::point3> points) {
  decknetwork n;
  n.name = name;
  n.kt = kt;
  n.rows = rows;
  n.columns = points.size() / rows;
  n.points = std::move(points);
  return n;
}

// The wing: one row of panels, its trailing edge (the first row) at x = 1, 1.5, 2 for y = 1, 2,
// 3, z = 0, its leading edge 1 ahead. Its smallest panel's longer diagonal is the square root of
// 2.25 + 1 = 1.8028 (the swept one), so the tolerance is 0.0018. The wake ends at x = 11.
decknetwork wing() {
  return network("WING-U", boundary::thick, 2,
                 {{1, 1, 0}, {0, 1, 0}, {1.5, 2, 0}, {0.5, 2, 0}, {2, 3, 0}, {1, 3, 0}});
}

deck withwake(std::vector<decknetwork> others) {
  deck d;
  d.networks.push_back(wing());
  for (decknetwork& n : others) d.networks.push_back(std::move(n));
  d.wakes.push_back({"WING-W", "WING-U", deckedge::firstrow, 11, 0});
  return d;
}

// A body-like sheet of two columns whose first column (its edge 4) runs along x at y, z from
// each x given, its second 0.5 further from the wake (y - 0.5 on the inner side, y + 0.5 on
// the outer).
decknetwork along(const std::string& name, const std::vector<float>& xs, float y, float away) {
  std::vector<wgs::point3> points;
  for (const float x : xs) points.push_back({x, y, 0});
  for (const float x : xs) points.push_back({x, y + away, 0});
  return network(name, boundary::thick, xs.size(), std::move(points));
}

struct layoutcase {
  const char* what;
  std::vector<decknetwork> others;
  // x of each column's points, trailing edge to end; empty: the wake stays generated.
  std::vector<std::vector<double>> columns;
};

TEST(wakerows, ARowWhereverAContactAlongASideBeginsOrEnds) {
  const std::vector<layoutcase> cases = {
      // Along the inner side from the trailing edge to x = 3: 2 of the column's 10, a fraction
      // of 0.2, so 1.5 + 0.2 * 9.5 = 3.4 and 2 + 0.2 * 9 = 3.8 on the others.
      {"a body's line leaving the wake's side at x = 3",
       {along("BODY", {1, 2, 3}, 1, -0.5)},
       {{1, 3, 11}, {1.5, 3.4, 11}, {2, 3.8, 11}}},
      // From x = 4 to the wake's end: 0.3 of the first column, 1.5 + 2.85 and 2 + 2.7.
      {"a strip beginning downstream", {along("STRIP", {4, 7, 11}, 1, -0.5)},
       {{1, 4, 11}, {1.5, 4.35, 11}, {2, 4.7, 11}}},
      // Both sides: 0.2 on the inner (x = 3), and on the outer from x = 2 to 6.5, 4.5 of its 9,
      // 0.5: the inner side at 1 + 5 = 6, the middle at 1.5 + 4.75 = 6.25.
      {"contacts on both sides",
       {along("BODY", {1, 2, 3}, 1, -0.5), along("TIP", {2, 4, 6.5}, 3, 0.5)},
       {{1, 3, 6, 11}, {1.5, 3.4, 6.25, 11}, {2, 3.8, 6.5, 11}}},
      // Two edges along the same side end to end (the body to x = 3, a strip from there on):
      // one row, at x = 3.
      {"two contacts meeting at one place",
       {along("BODY", {1, 2, 3}, 1, -0.5), along("STRIP", {3, 7, 11}, 1, -0.5)},
       {{1, 3, 11}, {1.5, 3.4, 11}, {2, 3.8, 11}}},
      {"a contact over the whole side", {along("BODY", {1, 5, 11}, 1, -0.5)}, {}},
      // 0.01 off the side: more than the tolerance, no contact at all.
      {"an edge beside the side, not on it", {along("BODY", {1, 2, 3}, 0.99f, -0.5)}, {}},
      {"no other edge", {}, {}},
  };
  for (const layoutcase& c : cases) {
    SCOPED_TRACE(c.what);
    deck d = withwake(c.others);
    const std::size_t before = d.networks.size();
    const std::vector<std::string> notes = layoutwakes(d);
    if (c.columns.empty()) {
      EXPECT_EQ(d.networks.size(), before);
      ASSERT_EQ(d.wakes.size(), 1u);
      EXPECT_TRUE(notes.empty());
      continue;
    }
    EXPECT_TRUE(d.wakes.empty());
    ASSERT_EQ(d.networks.size(), before + 1);
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_NE(notes[0].find("'WING-W'"), std::string::npos) << notes[0];
    const decknetwork& w = d.networks.back();
    EXPECT_EQ(w.name, "WING-W");
    EXPECT_EQ(w.kt, boundary::wake);
    EXPECT_EQ(w.matching, 0);
    ASSERT_EQ(w.columns, 3u);
    ASSERT_EQ(w.rows, c.columns[0].size());
    const float ys[] = {1, 2, 3};
    for (std::size_t col = 0; col < 3; ++col) {
      for (std::size_t r = 0; r < w.rows; ++r) {
        const wgs::point3& p = w.points[col * w.rows + r];
        EXPECT_NEAR(p.x, c.columns[col][r], 2e-6) << "column " << col + 1 << " row " << r + 1;
        EXPECT_EQ(p.y, ys[col]);
        EXPECT_EQ(p.z, 0);
      }
    }
  }
}

TEST(wakerows, AWakeBehindABaseKeepsItsMatching) {
  // A base wake whose side a wing's wake runs along from x = 4: its own row there, matching 1.
  deck d = withwake({along("BODY", {4, 7, 11}, 1, -0.5)});
  d.wakes[0].matching = 1;
  layoutwakes(d);
  ASSERT_TRUE(d.wakes.empty());
  EXPECT_EQ(d.networks.back().kt, boundary::wake);
  EXPECT_EQ(d.networks.back().matching, 1);
  EXPECT_EQ(d.networks.back().rows, 3u);
}

TEST(wakerows, TheToleranceLeavesWakesAndStripsOut) {
  // The wing's smallest longer diagonal is sqrt(1 + 2.25); a strip and a wake of tiny panels
  // change nothing.
  std::vector<decknetwork> networks = {wing()};
  EXPECT_NEAR(wgstool::panair::abutmenttolerance(networks), 0.001 * std::sqrt(3.25), 1e-9);
  networks.push_back(network("S", boundary::carryover, 2, {{0, 0, 0}, {0, 0, 1e-4f}, {1e-4f, 0, 0},
                                                           {1e-4f, 0, 1e-4f}}));
  networks.push_back(network("W", boundary::wake, 2, {{0, 0, 0}, {0, 0, 1e-4f}, {1e-4f, 0, 0},
                                                      {1e-4f, 0, 1e-4f}}));
  EXPECT_NEAR(wgstool::panair::abutmenttolerance(networks), 0.001 * std::sqrt(3.25), 1e-9);
  networks.push_back(network("B", boundary::base, 2, {{0, 0, 0}, {0, 0, 1e-2f}, {1e-2f, 0, 0},
                                                      {1e-2f, 0, 1e-2f}}));
  EXPECT_NEAR(wgstool::panair::abutmenttolerance(networks), 0.001 * 1e-2 * std::sqrt(2), 1e-9);
}

}  // namespace
