// The deck read as PANAIR reads it, and PANAIR's numbering of the points along an edge.
#include "wgstool/results/deckreader.h"

#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "wgstool/results/runfault.h"

namespace {

using namespace wgstool::results;

deckfile read(const std::string& text) {
  std::istringstream in(text);
  return readdeck(in, "deck.inp");
}

// A card: fields of 10 columns, a name in columns 71 to 80.
std::string card(const std::string& fields, const std::string& name = "") {
  std::string c = fields;
  if (!name.empty()) c += std::string(70 - c.size(), ' ') + name;
  return c + "\n";
}

// A 3 x 2 network, its points numbered by hand: (row, column) at x = 10 column + row.
const std::string network =
    "$points - network 1\n" + card("        1.") + card("        1.") +
    card("        3.        2.", "PLATE-U") +
    card("        0.        0.        0.        1.        0.        0.") + card("        2.        0.        0.") +
    card("       10.        1.        0.       11.        1.        0.") + card("       12.        1.        0.");

TEST(deckreader, CardsAsPanairReadsThem) {
  const deckfile d = read("$title\nwgstool panair deck from welded.wgs\nCreated by gridloft\n"
                          "= a comment card\n$cases\n         2\n" +  // 2 with 5 implied decimals
                          network + "$trailing wakes\n" + card("        1.") + card("       18.        0.") +
                          card("PLATE-U           1.       50.        0.", "PLATE-W") + "$end\n");
  EXPECT_EQ(modelnamed(d), "welded.wgs");
  EXPECT_EQ(d.cases, 0);  // "2" without a point is 0.00002: no case, as PANAIR reads it
  ASSERT_EQ(d.networks.size(), 1u);
  const givennetwork& n = d.networks[0];
  EXPECT_EQ(n.name, "PLATE-U");
  EXPECT_EQ(n.kt, 1);
  EXPECT_EQ(n.rows, 3u);
  EXPECT_EQ(n.columns, 2u);
  EXPECT_EQ(n.at(2, 1).x, 12.0f);
  EXPECT_EQ(n.at(1, 0).x, 1.0f);
  ASSERT_EQ(d.wakes.size(), 1u);
  EXPECT_EQ(d.wakes[0].parent, "PLATE-U");
  EXPECT_EQ(d.wakes[0].edge, 1);
  EXPECT_EQ(d.wakes[0].xend, 50.0);
  EXPECT_EQ(d.wakes[0].name, "PLATE-W");
}

// Counter-clockwise round the network: edge 1 along row 1, edge 2 down the last column, edge 3
// back along the last row, edge 4 back up column 1 (worked from x = 10 column + row).
TEST(deckreader, EdgePointsRunRoundTheNetwork) {
  const givennetwork n = read(network + "$end\n").networks[0];
  const struct {
    int edge, k;
    float x;
  } cases[] = {{1, 1, 0}, {1, 2, 10}, {2, 1, 10}, {2, 3, 12}, {3, 1, 12}, {3, 2, 2}, {4, 1, 2}, {4, 3, 0}};
  for (const auto& c : cases) EXPECT_EQ(edgepoint(n, c.edge, c.k).x, c.x) << c.edge << " " << c.k;
  // A wake off edge 1 runs from its points to x = 50.
  const givennetwork w = wakenetwork({"PLATE-W", "PLATE-U", 1, 50}, n);
  EXPECT_EQ(w.rows, 2u);
  EXPECT_EQ(w.columns, 2u);
  EXPECT_EQ(w.at(0, 1).x, 10.0f);
  EXPECT_EQ(w.at(1, 1).x, 50.0f);
}

TEST(deckreader, DecksItCannotRead) {
  EXPECT_THROW(read("no group card\n"), runfault);
  EXPECT_THROW(read(network), runfault);  // no $end: cut short
  EXPECT_THROW(read("$points\n" + card("        1.") + card("        1.") + card("        3.        2.") +
                    card("        x.") + "$end\n"),
               runfault);
  EXPECT_THROW(read("$points\n" + card("        1.") + card("        1.") + card("        3.        2.") + "$end\n"),
               runfault);  // a group card where points belong
}

}  // namespace
