// Matching the edges of a whole model: every abutment found once, and nothing else.
#include "wgs/abutment.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace {

TEST(classifyedges, FindsEveryAbutmentOfAStripInAnyOrder) {
  // Networks of two lines of three points, line 1 at x = k and line 2 at x = k + 1, given in a
  // shuffled order: line 2 of each abuts line 1 of the next, with the tolerance's worth of
  // error, and the columns meet their neighbours in one point only.
  constexpr int count = 300;
  std::vector<int> place(count);
  for (int i = 0; i < count; ++i) place[static_cast<std::size_t>(i)] = i;
  std::shuffle(place.begin(), place.end(), std::mt19937(5));
  std::vector<wgs::edge> edges;
  std::vector<wgs::header> headers;
  for (int n = 0; n < count; ++n) {
    wgs::network net;
    net.number = static_cast<std::size_t>(n + 1);
    net.head.lines = 2;
    net.head.points = 3;
    const float x = static_cast<float>(place[static_cast<std::size_t>(n)]);
    const float wobble = n % 2 == 0 ? 0.0004f : -0.0004f;
    net.xyz = {x + wobble, 0, 0, x, 1, 0, x, 2, 0, x + 1, 0, 0, x + 1, 1, 0, x + 1, 2, 0};
    for (wgs::edge& e : wgs::edgesof(net)) edges.push_back(std::move(e));
    headers.push_back(net.head);
  }
  const auto status = wgs::classifyedges(edges, headers, 0.001f);
  std::size_t pairs = 0;
  for (std::size_t i = 0; i < edges.size(); ++i) {
    const float x = static_cast<float>(place[edges[i].network - 1]);
    const bool first = edges[i].where == wgs::side::firstline;
    const bool last = edges[i].where == wgs::side::lastline;
    const bool inside = (first && x > 0) || (last && x < count - 1);
    ASSERT_EQ(status[i].partners.size(), inside ? 1u : 0u) << "network " << edges[i].network;
    EXPECT_FALSE(status[i].collapsed);
    EXPECT_FALSE(status[i].inplane) << "no image asked for";
    if (!inside) continue;
    const wgs::edge& partner = edges[status[i].partners[0]];
    EXPECT_EQ(static_cast<float>(place[partner.network - 1]), first ? x - 1 : x + 1);
    EXPECT_EQ(partner.where, first ? wgs::side::lastline : wgs::side::firstline);
    ++pairs;
  }
  EXPECT_EQ(pairs, 2u * (count - 1));
}

TEST(classifyedges, ASingleLineIsNotItsOwnPartner) {
  wgs::network net;
  net.number = 1;
  net.head.lines = 1;
  net.head.points = 2;
  net.xyz = {0, 0, 0, 1, 0, 0};
  std::vector<wgs::edge> edges;
  for (wgs::edge& e : wgs::edgesof(net)) edges.push_back(std::move(e));
  const auto status = wgs::classifyedges(edges, {net.head}, 0.001f);
  EXPECT_TRUE(status[0].partners.empty());
  EXPECT_TRUE(status[1].partners.empty());
  EXPECT_TRUE(status[2].collapsed) << "a column of one point";
}

}  // namespace
