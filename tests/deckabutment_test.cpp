// panair's preflight of the abutment analysis: a deck as panair plans it (networks with their
// points, wakes as `$trailing wakes` entries that the panel code builds), taken from the kept
// decks the code stopped on, predicts the messages it printed and the crossed panel.
#include "wgstool/panair/deckabutment.h"

#include <ostream>
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <string>
#include <tuple>
#include <vector>

#include "panairdeckreader.h"

namespace {

using namespace wgstool::panair;

// (subject, side, first, last, object, side, first, last) of the first pass's messages, as the
// code printed them.
using segment = std::tuple<int, int, int, int, int, int, int, int>;

std::vector<segment> firstpass(const std::string& path) {
  std::ifstream in(path);
  EXPECT_TRUE(in) << path;
  const std::regex edge(R"(nw +(\d+) +side +(\d) +1-st point +(\d+) +last point +(\d+))");
  std::vector<segment> found;
  for (std::string line; std::getline(in, line);) {
    if (line.find("abtmsg    abtfsd: bad object edge segment") == std::string::npos) continue;
    std::string s, o;
    std::getline(in, s);
    std::getline(in, o);
    std::smatch a, b;
    EXPECT_TRUE(std::regex_search(s, a, edge) && std::regex_search(o, b, edge)) << s << o;
    found.emplace_back(std::stoi(a[1]), std::stoi(a[2]), std::stoi(a[3]), std::stoi(a[4]),
                       std::stoi(b[1]), std::stoi(b[2]), std::stoi(b[3]), std::stoi(b[4]));
  }
  return found;
}

// The deck as panair's plan holds it: the networks given with points, then the wake entries.
deck planned(const panairdeck::deck& read) {
  deck d;
  const std::size_t given = read.networks.size() - read.wakes.size();
  for (std::size_t i = 0; i < given; ++i) {
    const panairdeck::network& n = read.networks[i];
    d.networks.push_back({.name = n.name, .kt = static_cast<boundary>(n.kt), .rows = n.rows,
                          .columns = n.columns, .points = n.points});
  }
  for (const panairdeck::wakeentry& w : read.wakes) {
    d.wakes.push_back({w.name, w.parent, static_cast<deckedge>(w.edge), w.xwake, w.matcw});
  }
  return d;
}

struct deckcase {
  const char* deck;
  const char* report;       // the code's report on it, in the shared folder
  std::size_t nonconvex;    // crossed panels
};

// Its name in the test's name: stable from build to build, unlike the bytes gtest prints.
void PrintTo(const deckcase& c, std::ostream* os) { *os << c.deck; }

class PlannedDeck : public ::testing::TestWithParam<deckcase> {};

TEST_P(PlannedDeck, IsRefusedWithTheCodesOwnMessages) {
  const deckcase& c = GetParam();
  const std::string root = GRIDLOFT_SOURCE_DIR;
  const panairdeck::deck read = panairdeck::read(root + "/" + c.deck);
  ASSERT_FALSE(read.wakes.empty());
  const deck d = planned(read);
  std::vector<std::string> names;
  for (const panairdeck::network& n : read.networks) names.push_back(n.name);
  const deckabutment found = analysedeck(d, names);
  std::vector<segment> predicted;
  for (const wgs::badsegment& b : found.analysis.bad) {
    if (b.pass != wgs::abutmentpass::runends) continue;
    predicted.emplace_back(b.subject, b.subjectedge, b.subjectfirst, b.subjectlast, b.object,
                           b.objectedge, b.objectfirst, b.objectlast);
  }
  const std::vector<segment> printed = firstpass(root + "/../shared/panair/" + c.report);
  ASSERT_FALSE(printed.empty());
  EXPECT_EQ(predicted, printed);
  EXPECT_EQ(found.nonconvex, c.nonconvex);
  // One sentence a segment and a crossed panel, each naming the wake or network by its name.
  ASSERT_EQ(found.findings.size(), printed.size() + c.nonconvex);
  for (std::size_t k = 0; k < printed.size(); ++k) {
    const std::string& object = names[static_cast<std::size_t>(std::get<4>(printed[k])) - 1];
    EXPECT_NE(found.findings[k].find("of network " + std::to_string(std::get<4>(printed[k])) +
                                     " '" + object + "'"),
              std::string::npos)
        << found.findings[k];
  }
}

INSTANTIATE_TEST_SUITE_P(
    Kept, PlannedDeck,
    ::testing::Values(deckcase{"tests/data/panair/wingbody-panair-stops.inp", "stopped/wingbody.panair.out", 1},
                      deckcase{"tests/data/panair/missile-panair-stops.inp", "stopped/missile.panair.out", 0}));

TEST(PlannedDeck, SolvedDecksGiveNothing) {
  for (const char* path : {"/../shared/panair/solved/wingbody.inp", "/../shared/panair/solved/missile.inp",
                           "/tests/data/panair/fighter.inp"}) {
    const panairdeck::deck read = panairdeck::read(std::string(GRIDLOFT_SOURCE_DIR) + path);
    std::vector<std::string> names;
    for (const panairdeck::network& n : read.networks) names.push_back(n.name);
    const deckabutment found = analysedeck(planned(read), names);
    EXPECT_TRUE(found.findings.empty()) << path << ": " << found.findings.front();
    EXPECT_GT(found.analysis.runs, 0u) << path;
  }
}

}  // namespace
