// Points joined when they lie within a distance, by chains of them, whatever coordinates they
// share. Each case gives the expected sets as a label a point: same label, same set.
#include "wgs/nearpoints.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using wgs::point3;

struct joincase {
  const char* what;
  std::vector<point3> at;
  float within;
  std::vector<int> label;
};

std::vector<joincase> cases() {
  std::vector<joincase> all = {
      {"a chain joins through its middle; 1.2 beyond the chain's end stays apart",
       {{0, 0, 0}, {0.9f, 0, 0}, {1.8f, 0, 0}, {3, 0, 0}}, 1, {0, 0, 0, 1}},
      {"exactly the distance apart joins, just beyond does not",
       {{0, 0, 0}, {0, 0.5f, 0}, {0, 0, 5}, {0, 0.5f, 5.0001f}}, 0.5f, {0, 0, 1, 2}},
      {"across the corner of a cell in all three axes (cells are twice the distance wide)",
       {{1.99f, 1.99f, 1.99f}, {2.01f, 2.01f, 2.01f}, {-0.01f, -0.01f, -0.01f}, {0.01f, 0.01f, 0.01f}},
       0.1f, {0, 0, 1, 1}},
      {"-0 and 0 are one place; a point not finite joins nothing, not even its like",
       {{-0.0f, 0, 0}, {0, 0, 0}, {NAN, 0, 0}, {NAN, 0, 0}, {INFINITY, 0, 0}, {INFINITY, 0, 0}},
       1, {0, 0, 1, 2, 3, 4}},
      {"distance 0 or below 0 or not finite: only points in one place",
       {{1, 1, 1}, {1, 1, 1}, {1, 1, 1.000001f}}, 0, {0, 0, 1}},
      {"coordinates beyond the grid's cells: merged cells, still only near points joined",
       {{3e38f, 0, 0}, {3e38f, 0, 0}, {2.9e38f, 0, 0}, {-3e38f, 1, 0}, {-3e38f, 1, 1e-30f}},
       1e-20f, {0, 0, 1, 2, 2}},
  };
  // The leading edge of an unswept wing, upper and lower: 2000 points at x = 0 a station apart,
  // each upper point 0.0001 above its lower partner, with a distance of 0.001: pairs, no more.
  joincase edge{"one x for all", {}, 0.001f, {}};
  for (int k = 0; k < 2000; ++k) {
    edge.at.push_back({0, 0.01f * static_cast<float>(k), 0});
    edge.at.push_back({0, 0.01f * static_cast<float>(k), 0.0001f});
    edge.label.insert(edge.label.end(), {k, k});
  }
  all.push_back(edge);
  // A nose where 3000 lines begin at one place, and one point 0.5 from it.
  joincase nose{"a nose of many coincident points", std::vector<point3>(3000, point3{1, 2, 3}), 0.1f,
                std::vector<int>(3000, 0)};
  nose.at.push_back({1.5f, 2, 3});
  nose.label.push_back(1);
  all.push_back(nose);
  return all;
}

TEST(joinnearpoints, JoinsExactlyThePointsWithinTheDistanceByChains) {
  for (const joincase& c : cases()) {
    ASSERT_EQ(c.at.size(), c.label.size()) << c.what;
    for (const float within : {c.within, c.within == 0 ? -1.0f : c.within, c.within == 0 ? NAN : c.within}) {
      wgs::unionfind sets(c.at.size());
      wgs::joinnearpoints(c.at, within, sets);
      for (std::size_t i = 0; i < c.at.size(); ++i) {
        for (std::size_t j = i + 1; j < c.at.size(); ++j) {
          if ((sets.find(i) == sets.find(j)) == (c.label[i] == c.label[j])) continue;
          ADD_FAILURE() << c.what << " (within " << within << "): points " << i << " and " << j
                        << (c.label[i] == c.label[j] ? " not joined" : " joined");
          return;
        }
      }
    }
  }
}

}  // namespace
