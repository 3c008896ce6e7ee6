// The words of findings: how networks, edges, stretches and gaps are named, and the sentence of
// an edge that shares a partner with its own network.
#include "wgstool/common/findingwords.h"

#include <gtest/gtest.h>

namespace {

TEST(findingwords, NamesNetworksEdgesStretchesAndGaps) {
  wgs::header head;
  head.lines = 11;
  head.points = 6;
  const std::vector<std::pair<std::string, std::string>> cases{
      {wgstool::quoted("O'HARE"), "'O'HARE'"},
      {wgstool::numberlist({1, 2, 5}), "1, 2, 5"},
      {wgstool::planename(2), "z = 0"},
      {wgstool::networklabel(3, "WING-UPPER"), "network 3 'WING-UPPER'"},
      {wgstool::edgelabel(3, "W", wgs::side::lastline, head), "network 3 'W' line 11"},
      {wgstool::edgelabel(3, "W", wgs::side::lastcolumn, head), "network 3 'W' column 6"},
      {wgstool::stretchlist({{3, 5}}), "3..5"},
      {wgstool::stretchlist({{1, 2}, {7, 9}}), "1..2 and 7..9"},
      {wgstool::gapsize(0.00206403, 0.00105859), "up to 0.00206403 (mean 0.00105859)"},
  };
  for (const auto& [got, expected] : cases) EXPECT_EQ(got, expected);
}

TEST(findingwords, APartnerInTheSameNetworkIsItsOwnEdge) {
  wgs::networksurvey body;
  body.number = 1;
  body.name = "BODY";
  body.head.lines = 7;
  body.head.points = 5;
  // The explicit return type keeps the lookup handing out a reference to body; without it the
  // lambda would return a copy. The lambda ignores the index it is given, so whatever network is
  // looked up is this one.
  const wgstool::edgewording words([&](std::size_t) -> const wgs::networksurvey& { return body; });
  wgs::edgejudgement j;
  j.status = wgs::edgestate::abuts;
  // The partner carries the same network number as the edge asked about, 1, which turns the
  // partner's name into "its own"; column 5 comes from head.points.
  j.with = {{1, wgs::side::lastcolumn}};
  j.pointforpoint = true;
  EXPECT_EQ(words.sentence({1, wgs::side::firstcolumn}, j),
            "network 1 'BODY' column 1: abuts its own column 5");
}

}  // namespace
