// The panel code's limits, counted with the wakes it generates.
#include "wgstool/panair/decklimits.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using namespace wgstool::panair;

decknetwork sized(const std::string& name, std::size_t rows, std::size_t columns) {
  decknetwork n;
  n.name = name;
  n.rows = rows;
  n.columns = columns;
  n.points.resize(rows * columns);
  return n;
}

bool mentions(const std::vector<std::string>& found, const std::string& text) {
  for (const std::string& f : found) {
    if (f.find(text) != std::string::npos) return true;
  }
  return false;
}

TEST(decklimits, OneNetworkAtEachLimit) {
  struct limitcase {
    std::size_t rows, columns;
    const char* mentioned;  // nothing for a network within every limit
  };
  const limitcase cases[] = {
      {400, 20, ""},                     // 400 points on an edge: the most there may be
      {401, 2, "400 points"},            // one more
      {2, 401, "400 points"},
      {1, 5, "needs 2 of each"},         // a single row
      {101, 81, ""},                     // 100 x 80 = 8000 panels, 8181 points
      {102, 81, "8000"},                 // 101 x 80 = 8080 panels
  };
  for (const limitcase& c : cases) {
    deck d;
    d.networks.push_back(sized("N", c.rows, c.columns));
    const std::vector<std::string> found = limitfindings(d);
    if (std::string(c.mentioned).empty()) {
      EXPECT_TRUE(found.empty()) << c.rows << " x " << c.columns << ": " << found[0];
    } else {
      EXPECT_TRUE(mentions(found, c.mentioned)) << c.rows << " x " << c.columns;
    }
  }
}

TEST(decklimits, WakesCountInTheTotals) {
  // 25 networks of 2 x 400 points are 20000 points, the most the code takes (and 25 x 399
  // panels, well within). A wake from an edge of 2 points adds 4 (the edge and its copy
  // downstream): 20004.
  deck d;
  for (int i = 0; i < 25; ++i) d.networks.push_back(sized(std::to_string(i), 2, 400));
  EXPECT_TRUE(limitfindings(d).empty());
  d.wakes.push_back({"W", "0", deckedge::firstcolumn, 10, 0});
  EXPECT_EQ(wakepoints(d, d.wakes[0]), 4u);
  EXPECT_TRUE(mentions(limitfindings(d), "20004 points"));
}

TEST(decklimits, NetworksWithTheirWakes) {
  // 140 networks and 11 wakes are 151 networks, one more than the code takes.
  deck d;
  for (int i = 0; i < 140; ++i) d.networks.push_back(sized(std::to_string(i), 2, 2));
  for (int i = 0; i < 10; ++i) d.wakes.push_back({"W", "0", deckedge::firstrow, 10, 0});
  EXPECT_TRUE(limitfindings(d).empty());
  d.wakes.push_back({"W", "0", deckedge::firstrow, 10, 0});
  EXPECT_TRUE(mentions(limitfindings(d), "151 networks"));
  // And none at all, which the code refuses too (every network left out, say).
  EXPECT_TRUE(mentions(limitfindings(deck{}), "no network"));
}

}  // namespace
