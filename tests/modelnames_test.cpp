// The deck's networks named back as the WGS model has them, and their edges in WGS words.
#include "wgstool/results/modelnames.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using namespace wgstool::results;

givennetwork net(const std::string& name, std::size_t rows, std::size_t columns, int kt = 1) {
  givennetwork g;
  g.name = name;
  g.kt = kt;
  g.rows = rows;
  g.columns = columns;
  for (std::size_t c = 0; c < columns; ++c) {
    for (std::size_t r = 0; r < rows; ++r) g.points.push_back({static_cast<float>(c), static_cast<float>(r), 0});
  }
  return g;
}

TEST(modelnames, DeckNamesBackToTheModelsComponents) {
  deckfile d;
  // As wgstool panair names them: cut to 10 characters; join's body pieces keep theirs.
  d.networks = {net("FUSELA-1A", 6, 13), net("FUSELA-12C", 2, 2), net("FUSELAGE-B", 2, 6), net("FUSELA-B2", 2, 2),
                net("WING-INB-U", 15, 11), net("WING-INB-L", 15, 11), net("WING-IN-TR", 15, 3),
                net("WING-INB-C", 9, 2, 20)};
  d.wakes = {{"WING-INB-W", "WING-INB-U", 1, 60}};
  // The model: the lines of a network are the deck's columns, its points per line the rows.
  const std::vector<modelnetwork> model = {
      {"FUSELA-1A", 13, 6},          {"FUSELA-12C", 2, 2},          {"FUSELAGE-BASE", 6, 2},
      {"FUSELA-B2", 2, 2},           {"WING-INBOARD-UPPER", 11, 15}, {"WING-INBOARD-LOWER", 11, 15},
      {"WING-INBOARD-TIP(R)", 3, 15}};
  const std::vector<runnetwork> run = namenetworks(d, model);
  ASSERT_EQ(run.size(), 9u);
  const struct {
    const char* name;
    const char* component;
    origin from;
  } expected[] = {{"FUSELA-1A", "FUSELAGE", origin::model},          {"FUSELA-12C", "FUSELAGE", origin::model},
                  {"FUSELAGE-BASE", "FUSELAGE", origin::model},      {"FUSELA-B2", "FUSELAGE", origin::model},
                  {"WING-INBOARD-UPPER", "WING-INBOARD", origin::model}, {"WING-INBOARD-LOWER", "WING-INBOARD", origin::model},
                  {"WING-INBOARD-TIP(R)", "WING-INBOARD", origin::model}, {"WING-INB-C", "", origin::deck},
                  {"WING-INB-W", "", origin::wake}};
  for (std::size_t k = 0; k < run.size(); ++k) {
    EXPECT_EQ(run[k].number, static_cast<int>(k + 1));
    EXPECT_EQ(run[k].name, expected[k].name) << k;
    EXPECT_EQ(run[k].component, expected[k].component) << k;
    EXPECT_EQ(run[k].from, expected[k].from) << k;
  }
  EXPECT_EQ(run[4].modelindex, 4u);
  EXPECT_EQ(run[8].wakeof, "WING-INBOARD-UPPER");
  EXPECT_EQ(describe(run[4]), "'WING-INBOARD-UPPER' (network 5, WING-INB-U in the deck)");
  EXPECT_EQ(describe(run[0]), "'FUSELA-1A' (network 1)");
  // A network of the same name but another size is not taken for it.
  const std::vector<runnetwork> other = namenetworks(d, {{"FUSELA-1A", 12, 6}});
  EXPECT_EQ(other[0].modelindex, nomodel);
}

TEST(modelnames, TheFurtherPartsOfANoseJoinClosedGoToTheirBody) {
  // join closes a nose in one part a band: NAME-NOSE, then STEM-N2 on, as it parts a base.
  deckfile d;
  d.networks = {net("FUSELAGE-N", 2, 6), net("FUSELA-N2", 2, 2), net("FUSELA-1A", 6, 13)};
  const std::vector<runnetwork> run =
      namenetworks(d, {{"FUSELAGE-NOSE", 6, 2}, {"FUSELA-N2", 2, 2}, {"FUSELA-1A", 13, 6}});
  ASSERT_EQ(run.size(), 3u);
  for (const runnetwork& r : run) EXPECT_EQ(r.component, "FUSELAGE") << r.name;
}

TEST(modelnames, ThePiecesOfASurfaceGoToItsComponent) {
  // As wgstool panair names them: the first piece as the surface, the others numbered after the
  // short suffix; the wake of the second piece numbered as it is.
  deckfile d;
  d.networks = {net("TAILPLAN-L", 9, 3), net("TAILPLA-L2", 9, 4)};
  d.wakes = {{"TAILPLA-W2", "TAILPLA-L2", 3, 60}};
  const std::vector<runnetwork> run = namenetworks(d, {{"TAILPLANE-LOWER", 3, 9}, {"TAILPLANE-LOWER2", 4, 9}});
  ASSERT_EQ(run.size(), 3u);
  EXPECT_EQ(run[0].name, "TAILPLANE-LOWER");
  EXPECT_EQ(run[1].name, "TAILPLANE-LOWER2");
  EXPECT_EQ(run[1].modelindex, 1u);
  for (std::size_t k : {0, 1}) EXPECT_EQ(run[k].component, "TAILPLANE") << k;
  EXPECT_EQ(run[2].wakeof, "TAILPLANE-LOWER2");
}

// Edges 3 and 4 run backwards: points 6 to 11 of the last row of 11 columns are lines 1 to 6,
// from line 6 to line 1; of column 1's 4 rows, points 1 to 2 are points 4 and 3.
TEST(modelnames, EdgeStretchesInWgsWords) {
  deckfile d;
  d.networks = {net("BODY-3B", 4, 11)};
  const std::vector<runnetwork> run = namenetworks(d, {});
  EXPECT_EQ(describe(run, {1, 3, 6, 11}),
            "'BODY-3B' (network 1) column 4 (deck edge 3), lines 1 to 6, from (5, 3, 0) to (0, 3, 0)");
  EXPECT_EQ(describe(run, {1, 4, 1, 2}),
            "'BODY-3B' (network 1) line 1 (deck edge 4), points 3 to 4, from (0, 3, 0) to (0, 2, 0)");
  EXPECT_EQ(describe(run, {1, 1, 2, 3}),
            "'BODY-3B' (network 1) column 1 (deck edge 1), lines 2 to 3, from (1, 0, 0) to (2, 0, 0)");
  EXPECT_EQ(describe(run, {1, 2, 1, 4}),
            "'BODY-3B' (network 1) line 11 (deck edge 2), points 1 to 4, from (10, 0, 0) to (10, 3, 0)");
  EXPECT_EQ(describe(run, {7, 1, 1, 2}), "network 7 edge 1 (no such network in the deck)");
}

}  // namespace
