// Convex panels: corners worked by hand, and the panel the panel code stopped on in the joined
// transport's deck (moved by hand in the deck it solved).
#include "wgs/panelconvexity.h"

#include <ostream>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "panairdeckreader.h"

namespace {

using wgs::point3;

struct panelcase {
  const char* what;
  point3 a, b, c, d;
  bool convex;
};

// Its name in the test's name: stable from build to build, unlike the bytes gtest prints.
void PrintTo(const panelcase& c, std::ostream* os) { *os << c.what; }

class PanelShape : public ::testing::TestWithParam<panelcase> {};

TEST_P(PanelShape, IsConvexWhenEveryCornerTurnsOneWay) {
  const panelcase& p = GetParam();
  EXPECT_EQ(wgs::convexpanel(p.a, p.b, p.c, p.d), p.convex) << p.what;
  // The same panel from another corner, and the other way round: the same answer.
  EXPECT_EQ(wgs::convexpanel(p.b, p.c, p.d, p.a), p.convex) << p.what;
  EXPECT_EQ(wgs::convexpanel(p.d, p.c, p.b, p.a), p.convex) << p.what;
}

INSTANTIATE_TEST_SUITE_P(
    ByHand, PanelShape,
    ::testing::Values(
        panelcase{"square", {0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, true},
        panelcase{"twisted out of its plane", {0, 0, 0}, {1, 0, 0.2f}, {1, 1, 0}, {0, 1, 0.2f}, true},
        // c and d swapped: the sides a-b and c-d cross at (0.5, 0.5).
        panelcase{"crossed", {0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}, false},
        // d pulled in past the diagonal a-c: the corner at d turns the other way (an arrowhead).
        panelcase{"arrowhead", {0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {1.5f, 0.5f, 0}, false},
        // Folded along the diagonal b-d until c lies back over the panel: seen across the
        // diagonals it is an arrowhead too.
        panelcase{"folded back", {0, 0, 0}, {1, 0, 0}, {0.25f, 0.25f, 0.1f}, {0, 1, 0}, false},
        // Folded the other way, c lifted: seen across the diagonals every corner turns one way.
        panelcase{"folded up", {0, 0, 0}, {1, 0, 0}, {0.5f, 0.5f, 1}, {0, 1, 0}, true},
        panelcase{"triangle (a nose)", {0, 0, 0}, {0, 0, 0}, {1, 1, 0}, {0, 1, 0}, true},
        panelcase{"three corners in a line", {0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {1, 1, 0}, true},
        panelcase{"collapsed onto a line", {0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, true},
        // Sizes whose products overflow or vanish in float: judged as any other.
        panelcase{"arrowhead a million across", {0, 0, 0}, {2e6f, 0, 0}, {2e6f, 2e6f, 0},
                  {1.5e6f, 0.5e6f, 0}, false},
        panelcase{"square a million across", {0, 0, 0}, {1e6f, 0, 0}, {1e6f, 1e6f, 0}, {0, 1e6f, 0},
                  true},
        panelcase{"arrowhead a millionth across", {0, 0, 0}, {2e-6f, 0, 0}, {2e-6f, 2e-6f, 0},
                  {1.5e-6f, 0.5e-6f, 0}, false},
        panelcase{"square a millionth across", {0, 0, 0}, {1e-6f, 0, 0}, {1e-6f, 1e-6f, 0},
                  {0, 1e-6f, 0}, true},
        // Barely convex: the corner at d turns by a sine of about 1e-5, below the quick look's.
        panelcase{"barely convex", {0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0.99999f, 1.00001f, 0}, true},
        panelcase{"barely not", {0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {1.00002f, 0.99998f, 0}, false}));

TEST(NonconvexPanels, NamedByRowAndColumn) {
  // 3 rows x 2 columns; the middle point of column 2 pulled back past column 1's line: panel
  // row 1 (rows 1-2) turns both ways, row 2 (rows 2-3) too.
  const std::vector<point3> points{{0, 0, 0}, {1, 0, 0}, {2, 0, 0},
                                   {0, 1, 0}, {1, -0.5f, 0}, {2, 1, 0}};
  const std::vector<wgs::panelplace> found = wgs::nonconvexpanels(3, 2, points);
  EXPECT_EQ(found, (std::vector<wgs::panelplace>{{1, 1}, {2, 1}}));
  // As a WGS network: lines are columns, a line's points the rows.
  wgs::network net;
  net.head.lines = 2;
  net.head.points = 3;
  for (const point3& p : points) net.xyz.insert(net.xyz.end(), {p.x, p.y, p.z});
  EXPECT_EQ(wgs::nonconvexpanels(net), found);
}

struct deckcase {
  const char* deck;
  std::vector<std::pair<std::size_t, wgs::panelplace>> nonconvex;  // network from 1, panel
};

// Its name in the test's name: stable from build to build, unlike the bytes gtest prints.
void PrintTo(const deckcase& c, std::ostream* os) { *os << c.deck; }

class DeckPanels : public ::testing::TestWithParam<deckcase> {};

TEST_P(DeckPanels, FindTheCrossedPanelOfTheJoinedTransport) {
  const deckcase& c = GetParam();
  const panairdeck::deck d = panairdeck::read(std::string(GRIDLOFT_SOURCE_DIR) + "/" + c.deck);
  std::vector<std::pair<std::size_t, wgs::panelplace>> found;
  for (std::size_t i = 0; i < d.networks.size(); ++i) {
    const panairdeck::network& n = d.networks[i];
    for (const wgs::panelplace& p : wgs::nonconvexpanels(n.rows, n.columns, n.points)) {
      found.emplace_back(i + 1, p);
    }
  }
  EXPECT_EQ(found, c.nonconvex) << c.deck;
}

// FUSELA-2C is network 6 of the transport's deck: its panel row 1, column 1 was crossed, the
// wing's lower root line's second point standing ahead of the body ring at the leading edge.
INSTANTIATE_TEST_SUITE_P(
    Decks, DeckPanels,
    ::testing::Values(deckcase{"tests/data/panair/wingbody-panair-stops.inp", {{6, {1, 1}}}},
                      deckcase{"../shared/panair/solved/wingbody.inp", {}},
                      deckcase{"tests/data/panair/missile-panair-stops.inp", {}},
                      deckcase{"../shared/panair/solved/missile.inp", {}},
                      deckcase{"tests/data/panair/fighter.inp", {}},
                      deckcase{"../shared/panair/swb.inp", {}}));

}  // namespace
