// What is kept of a network for its edges: the tolerance rule and the findings about whole
// networks.
#include <gtest/gtest.h>

#include <cmath>

#include "edgefixture.h"
#include "wgs/edgestatus.h"

namespace {

using edgefixture::make;
using edgefixture::strip;
using edgefixture::surveys;

TEST(choosetolerance, IsAThousandthOfTheSmallestPanelDiameterCappedAtATenth) {
  // Panels 1 x 1 (diagonal sqrt 2) and 3 x 4 (diagonal 5): the smallest diameter is sqrt 2.
  const auto all = surveys({make(1, strip({0, 1}, 2)),
                            make(2, {{{0, 0, 5}, {3, 0, 5}}, {{0, 4, 5}, {3, 4, 5}}})});
  const float root2 = std::sqrt(2.0f);
  struct rulecase {
    wgs::tolerancerule rule;
    double value;
    bool capped;
  };
  for (const rulecase& c : {rulecase{{}, 0.001 * root2, false},
                            rulecase{{true, 0.05}, 0.05 * root2, false},
                            rulecase{{true, 0.5}, 0.1 * root2, true},
                            rulecase{{false, 0.01}, 0.01, false},
                            rulecase{{false, 1}, 0.1 * root2, true}}) {
    const wgs::edgetolerance t = wgs::choosetolerance(all, c.rule);
    EXPECT_FLOAT_EQ(t.smallestdiameter, root2);
    EXPECT_FLOAT_EQ(t.value, static_cast<float>(c.value)) << c.rule.value;
    EXPECT_EQ(t.capped, c.capped) << c.rule.value;
  }
  // A model without a panel (one line) takes the relative value of its size, the diagonal of
  // its box: from (0, 0, 0) to (3, 4, 0), 5.
  const auto line = surveys({make(1, {{{0, 0, 0}, {3, 4, 0}}})});
  const wgs::edgetolerance t = wgs::choosetolerance(line, {});
  EXPECT_TRUE(t.ofmodelsize);
  EXPECT_FLOAT_EQ(t.value, 0.005f);
}

TEST(degenerate, NetworksThatPanelCodesRefuseOrThatHaveNoSurface) {
  struct degeneratecase {
    const char* what;
    std::vector<std::vector<wgs::point3>> lines;
    wgs::degeneracy expected;
  };
  const std::vector<degeneratecase> cases{
      {"one line", {{{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}}, wgs::degeneracy::toofew},
      {"one point per line", {{{0, 0, 0}}, {{0, 1, 0}}}, wgs::degeneracy::toofew},
      {"one point", {{{1, 1, 1}, {1, 1, 1}}, {{1, 1, 1}, {1, 1, 1.00001f}}}, wgs::degeneracy::onepoint},
      // Points along x, the last line folded back over the first: on one line, though the
      // edges' far point is not the first line's end.
      {"one line in space", {{{0, 0, 0}, {1, 0, 0}}, {{3, 0, 0}, {2, 0, 0.00001f}}}, wgs::degeneracy::oneline},
      {"a surface", {{{0, 0, 0}, {1, 0, 0}}, {{0, 1, 0}, {1, 1, 0}}}, wgs::degeneracy::none},
      {"a nose and a ring", {{{0, 0, 0}, {0, 0, 0}, {0, 0, 0}}, {{1, 0, 1}, {1, 1, 0}, {1, 0, -1}}},
       wgs::degeneracy::none},
  };
  for (const degeneratecase& c : cases) {
    const auto all = surveys({make(1, c.lines)});
    EXPECT_EQ(wgs::degenerate(all[0], 1e-4f), c.expected) << c.what;
  }
}

}  // namespace
