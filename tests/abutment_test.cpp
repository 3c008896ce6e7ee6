// The abutment analysis: small networks worked by hand, and the decks the panel code ran, their
// messages read from its own printed reports.
#include "wgs/abutment.h"

#include <ostream>
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "panairdeckreader.h"

namespace {

using wgs::point3;

// A message: (pass, subject, side, first, last, object, side, first, last).
using message = std::tuple<int, int, int, int, int, int, int, int, int>;

// A flat plate in z = 0 of rows x columns points, x from x0 in steps dx (along the rows), y
// from y0 in steps dy (along the columns).
wgs::abutmentnetwork plate(std::size_t rows, std::size_t columns, float x0, float dx, float y0,
                           float dy, bool wake = false) {
  std::vector<point3> p;
  for (std::size_t c = 0; c < columns; ++c) {
    for (std::size_t r = 0; r < rows; ++r) {
      p.push_back({x0 + dx * static_cast<float>(r), y0 + dy * static_cast<float>(c), 0});
    }
  }
  return wgs::abutmentnetworkof(rows, columns, p, wake);
}

TEST(AbutmentNetwork, EdgesRunCounterClockwiseFromTheFirstRow) {
  // 2 rows x 3 columns: rows along x (0, 1), columns along y (0, 10, 20).
  const wgs::abutmentnetwork n = plate(2, 3, 0, 1, 0, 10);
  const std::vector<point3> edge1{{0, 0, 0}, {0, 10, 0}, {0, 20, 0}};
  const std::vector<point3> edge2{{0, 20, 0}, {1, 20, 0}};
  const std::vector<point3> edge3{{1, 20, 0}, {1, 10, 0}, {1, 0, 0}};
  const std::vector<point3> edge4{{1, 0, 0}, {0, 0, 0}};
  EXPECT_EQ(n.edges[0], edge1);
  EXPECT_EQ(n.edges[1], edge2);
  EXPECT_EQ(n.edges[2], edge3);
  EXPECT_EQ(n.edges[3], edge4);
  // Panels 1 x 10: the longer diagonal is sqrt(101).
  EXPECT_DOUBLE_EQ(n.smallestdiameter, std::sqrt(101.0));
}

TEST(AbutmentTolerance, FromTheSmallestPanelOfTheNetworksThatAreNotWakes) {
  // A wake's panels are smaller than the plate's (0.1 x 1), but do not count.
  const std::vector<wgs::abutmentnetwork> model{plate(3, 3, 0, 3, 0, 4),
                                                plate(2, 3, 6, 0.1f, 0, 1, true)};
  const wgs::abutmentanalysis a = wgs::analyseabutments(model);
  EXPECT_DOUBLE_EQ(a.smallestdiameter, 5.0);
  EXPECT_DOUBLE_EQ(a.tolerance, 0.005);
  // A given tolerance is taken up to a tenth of the diameter.
  EXPECT_DOUBLE_EQ(wgs::abutmenttolerance(5, 0.2), 0.2);
  EXPECT_DOUBLE_EQ(wgs::abutmenttolerance(5, 2), 0.5);
}

// Plate A: 2 rows (x 0, 1) by 5 columns (y 0 to 4); its edge 3 is the row x = 1, y falling:
// points 1 to 5 at y 4, 3, 2, 1, 0. Plate B: 2 columns (x 1, 2), its rows at the y given; its
// edge 4 (the column x = 1, row falling) lies along A's edge 3, point 1 at the largest y.
struct contactcase {
  const char* what;
  std::vector<float> y;  // of B's rows, rising
  // The messages expected (both passes), as (subject, edge, first, last, object, edge, first, last).
  std::vector<std::tuple<int, int, int, int, int, int, int, int>> bad;
};

// Its name in the test's name: stable from build to build, unlike the bytes gtest prints.
void PrintTo(const contactcase& c, std::ostream* os) { *os << c.what; }

class Contact : public ::testing::TestWithParam<contactcase> {};

TEST_P(Contact, BeginsAndEndsAtPointsOfBothEdges) {
  const contactcase& c = GetParam();
  std::vector<wgs::abutmentnetwork> model{plate(2, 5, 0, 1, 0, 1)};
  std::vector<point3> p;
  for (const float x : {1.0f, 2.0f}) {
    for (const float y : c.y) p.push_back({x, y, 0});
  }
  model.push_back(wgs::abutmentnetworkof(c.y.size(), 2, p, false));
  const wgs::abutmentanalysis a = wgs::analyseabutments(model);
  std::vector<std::tuple<int, int, int, int, int, int, int, int>> found;
  for (const wgs::badsegment& b : a.bad) {
    found.emplace_back(b.subject, b.subjectedge, b.subjectfirst, b.subjectlast, b.object,
                       b.objectedge, b.objectfirst, b.objectlast);
  }
  EXPECT_EQ(found, c.bad) << c.what;
}

// Worked by hand; a side lies on the other edge where its ends (and 1/3, 2/3 points) do.
INSTANTIATE_TEST_SUITE_P(
    ByHand, Contact,
    ::testing::Values(
        // B's points at A's points 2 to 4: every run end on a point both ways.
        contactcase{"point for point", {1, 2, 3}, {}},
        // B's one side (y 3 to 1) against A's sides 2-3 and 3-4: A's run 2..4 ends on B's
        // points 1 and 2, B's run 1..2 on A's points 2 and 4.
        contactcase{"one side against two", {1, 3}, {}},
        // B from y 1.4 to 3.4. A's run 2..3 (y 3 to 2) falls on B at 0.4 and 1.4 along it, the
        // middle 0.9: B's point 1 (y 3.4) is taken for the first end, 0.4 off, and point 2
        // (y 1.4) for the last. B's run 1..2 falls on A at 0.6 and 2.6 along, the middle 1.6:
        // A's nearest points on each side are 2 (y 3, 0.4 off) and 4 (y 1, 0.4 off). Both bad,
        // in both passes.
        contactcase{"both ends inside sides",
                    {1.4f, 3.4f},
                    {{1, 3, 2, 3, 2, 4, 1, 2},
                     {2, 4, 1, 2, 1, 3, 2, 4},
                     {1, 3, 2, 3, 2, 4, 1, 2},
                     {2, 4, 1, 2, 1, 3, 2, 4}}},
        // B at y 0, 1, 2, 2.4: A's run 3..5 (y 2 to 0) ends on B's points 2 and 4. B's run 1..4
        // (y 2.4 to 0) begins inside A's side 2-3, 1.6 along A, the middle 2.8: A's nearest point
        // on that side is 3 (y 2), 0.4 off. Only B's run is bad.
        contactcase{"one edge runs on past the other's point",
                    {0, 1, 2, 2.4f},
                    {{2, 4, 1, 4, 1, 3, 3, 5}, {2, 4, 1, 4, 1, 3, 3, 5}}}));

TEST(AbutmentSecondPass, EveryEdgeThroughAPlaceWhereAContactChangesNeedsAPointThere) {
  // On the line y = 1, z = 0: A's edge 2 (x 0 to 4, no point between), B's edge 4 (points 1 to
  // 3 at x 4, 2, 0) and C's edge 4 (points 1, 2 at x 4, 2), C standing up in z from x 2 to 4.
  const auto net = [](std::size_t rows, std::vector<point3> p) {
    return wgs::abutmentnetworkof(rows, p.size() / rows, p, false);
  };
  const std::vector<wgs::abutmentnetwork> model{
      net(2, {{0, 0, 0}, {4, 0, 0}, {0, 1, 0}, {4, 1, 0}}),
      net(3, {{0, 1, 0}, {2, 1, 0}, {4, 1, 0}, {0, 2, 0}, {2, 2, 0}, {4, 2, 0}}),
      net(2, {{2, 1, 0}, {4, 1, 0}, {2, 1, 1}, {4, 1, 1}})};
  const wgs::abutmentanalysis a = wgs::analyseabutments(model);
  std::vector<message> found;
  for (const wgs::badsegment& b : a.bad) {
    found.emplace_back(static_cast<int>(b.pass), b.subject, b.subjectedge, b.subjectfirst,
                       b.subjectlast, b.object, b.objectedge, b.objectfirst, b.objectlast);
  }
  // First pass: C's run ends at x 2 inside A's one side (A's point 1, x 0, taken for it, 2 off).
  // Second pass: the cut at x 2 (C's run end) falls inside A's side, so A's run on B (B has a
  // point there) and B's run on A (A has none) are bad too, and C's run again.
  const std::vector<message> expected{{1, 3, 4, 1, 2, 1, 2, 1, 2},
                                      {2, 1, 2, 1, 2, 2, 4, 1, 3},
                                      {2, 2, 4, 1, 3, 1, 2, 1, 2},
                                      {2, 3, 4, 1, 2, 1, 2, 1, 2}};
  EXPECT_EQ(found, expected);
  EXPECT_EQ(a.runs, 5u) << "A-B, B-A, B-C, C-B, C-A; A's side, from x 0, lies on no part of C";
}

// The messages the code printed, as (pass, subject, side, first, last, object, side, first,
// last), in the order printed.

std::vector<message> printedmessages(const std::string& path) {
  std::ifstream in(path);
  EXPECT_TRUE(in) << path;
  std::vector<message> found;
  const std::regex head(R"(^ abtmsg +(abtfsd|abtdab): bad object edge segment found)");
  const std::regex segment(
      R"(edge segment: +nw +(\d+) +side +(\d) +1-st point +(\d+) +last point +(\d+))");
  std::string line;
  while (std::getline(in, line)) {
    std::smatch m;
    if (!std::regex_search(line, m, head)) continue;
    const int pass = m[1] == "abtfsd" ? 1 : 2;
    std::string subject, object;
    std::getline(in, subject);
    std::getline(in, object);
    std::smatch s, o;
    EXPECT_TRUE(std::regex_search(subject, s, segment)) << subject;
    EXPECT_TRUE(std::regex_search(object, o, segment)) << object;
    found.emplace_back(pass, std::stoi(s[1]), std::stoi(s[2]), std::stoi(s[3]), std::stoi(s[4]),
                       std::stoi(o[1]), std::stoi(o[2]), std::stoi(o[3]), std::stoi(o[4]));
  }
  return found;
}

// The printed tolerance, "edge abutment tolerance   =   1.7425E-05".
double printedtolerance(const std::string& path) {
  std::ifstream in(path);
  std::string line;
  const std::regex tolerance(R"(edge abutment tolerance += +([0-9.E+-]+))");
  while (std::getline(in, line)) {
    std::smatch m;
    if (std::regex_search(line, m, tolerance)) return std::stod(m[1]);
  }
  return -1;
}

wgs::abutmentanalysis analysedeck(const std::string& path) {
  const panairdeck::deck d = panairdeck::read(path);
  std::vector<wgs::abutmentnetwork> model;
  for (const panairdeck::network& n : d.networks) {
    model.push_back(wgs::abutmentnetworkof(n.rows, n.columns, n.points, n.kt == 18 || n.kt == 20));
  }
  return wgs::analyseabutments(model, d.eat);
}

std::vector<message> predicted(const wgs::abutmentanalysis& a) {
  std::vector<message> m;
  for (const wgs::badsegment& b : a.bad) {
    m.emplace_back(static_cast<int>(b.pass), b.subject, b.subjectedge, b.subjectfirst,
                   b.subjectlast, b.object, b.objectedge, b.objectfirst, b.objectlast);
  }
  return m;
}

const std::string source = GRIDLOFT_SOURCE_DIR;
const std::string shared = source + "/../shared/panair/";

struct deckcase {
  const char* deck;    // from the repository's root
  const char* report;  // the code's printed report on it, in the shared folder; "" for none
  bool abuts = true;   // some of its edges abut (the code's sample of two networks apart: none)
};

// Its name in the test's name: stable from build to build, unlike the bytes gtest prints.
void PrintTo(const deckcase& c, std::ostream* os) { *os << c.deck; }

class PanelCodeDeck : public ::testing::TestWithParam<deckcase> {};

// The decks the code stopped on are predicted message for message; the decks it solved (and its
// own samples) give nothing.
TEST_P(PanelCodeDeck, PredictsTheMessagesTheCodePrinted) {
  const deckcase& c = GetParam();
  const std::string deck = std::string(c.deck).starts_with("shared/")
                               ? source + "/../" + c.deck
                               : source + "/" + c.deck;
  const wgs::abutmentanalysis a = analysedeck(deck);
  const std::vector<message> expected =
      std::string(c.report).empty() ? std::vector<message>{} : printedmessages(shared + c.report);
  EXPECT_EQ(predicted(a), expected) << c.deck;
  if (!std::string(c.report).empty()) {
    const double printed = printedtolerance(shared + c.report);
    EXPECT_NEAR(a.tolerance, printed, printed * 1e-4) << c.deck;
  }
  if (c.abuts) {
    EXPECT_GT(a.runs, 0u) << "the edges were found to abut somewhere";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Decks, PanelCodeDeck,
    ::testing::Values(deckcase{"tests/data/panair/wingbody-panair-stops.inp", "stopped/wingbody.panair.out"},
                      deckcase{"tests/data/panair/missile-panair-stops.inp", "stopped/missile.panair.out"},
                      deckcase{"shared/panair/solved/wingbody.inp", "solved/wingbody.panair.out"},
                      deckcase{"shared/panair/solved/missile.inp", "solved/missile.panair.out"},
                      deckcase{"shared/panair/swb.inp", ""}, deckcase{"shared/panair/ppbc.inp", "", false},
                      deckcase{"tests/data/panair/fighter.inp", "results/fighter/panair.out"},
                      deckcase{"tests/data/panair/plate.inp", ""},
                      deckcase{"tests/data/panair/missile.inp", ""}));

}  // namespace
