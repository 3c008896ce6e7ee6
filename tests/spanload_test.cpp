// A wing's spanload from its surfaces' pressures, the surfaces whole or given in pieces.
#include "wgstool/results/spanload.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using namespace wgstool::results;

// A surface of a flat rectangular panel in z = 0, chord 1 from x = 0 to 1, its lines at the
// stations `ys`: an upper surface's points run from the trailing edge forward, a lower's from
// the leading edge aft, as gridloft writes them, three to a line. Cp is `cp` at every point.
struct surfacecase {
  std::string name;
  std::vector<double> ys;
  float cp;
};

runnetwork surface(const surfacecase& s) {
  const bool upper = s.name.find("UPPER") != std::string::npos;
  runnetwork r;
  r.name = s.name;
  r.from = origin::model;
  r.points.name = s.name;
  r.points.rows = 3;
  r.points.columns = s.ys.size();
  for (const double y : s.ys) {
    for (const float x : {0.0f, 0.5f, 1.0f}) {
      r.points.points.push_back({upper ? 1 - x : x, static_cast<float>(y), 0});
    }
  }
  return r;
}

TEST(spanload, APanelsStripsAreTheSameWholeOrInPieces) {
  // Worked by hand: at alpha 0 the lift is -Cp times the area seen from above on the upper
  // surface (+1 for Cp -1) and Cp times it on the lower (+0.5 for Cp 0.5): 1.5 for every unit of
  // area. With chord 1 and the reference chord 1, cl c / cref is 1.5 on every strip; the wing's
  // 2 of span give a lift of 3 on the area 4, 0.75. The strips are cut at every station of
  // either surface.
  const struct {
    const char* what;
    std::vector<surfacecase> surfaces;
    std::vector<double> cuts;  // the strips' bounds, root to tip
  } cases[] = {
      {"whole", {{"WING-UPPER", {0, 1, 2}, -1}, {"WING-LOWER", {0, 1, 2}, 0.5f}}, {0, 1, 2}},
      {"the upper in pieces",
       {{"WING-UPPER", {0, 1}, -1}, {"WING-UPPER2", {1, 2}, -1}, {"WING-LOWER", {0, 1, 2}, 0.5f}},
       {0, 1, 2}},
      {"the lower in pieces at a station of its own",
       {{"WING-UPPER", {0, 1, 2}, -1}, {"WING-LOWER", {0, 0.5}, 0.5f}, {"WING-LOWER2", {0.5, 1, 2}, 0.5f}},
       {0, 0.5, 1, 2}},
      {"both in pieces, the tip piece first in the file",
       {{"WING-LOWER2", {1, 2}, 0.5f}, {"WING-UPPER", {0, 1}, -1}, {"WING-LOWER", {0, 1}, 0.5f},
        {"WING-UPPER2", {1, 2}, -1}},
       {0, 1, 2}},
  };
  for (const auto& c : cases) {
    std::vector<runnetwork> networks;
    surfacepressures cp;
    for (const surfacecase& s : c.surfaces) {
      networks.push_back(surface(s));
      cp.pressures.push_back({std::vector<float>(3 * s.ys.size(), s.cp)});
    }
    listing run;
    run.reference.sref = 4;
    run.reference.cref = 1;
    run.solutions.push_back(solution{});
    const std::vector<wingload> loads = spanloads(networks, cp, run);
    ASSERT_EQ(loads.size(), 1u) << c.what;
    EXPECT_EQ(loads[0].wing, "WING") << c.what;
    ASSERT_EQ(loads[0].solutions.size(), 1u) << c.what;
    const std::vector<strip>& strips = loads[0].solutions[0];
    ASSERT_EQ(strips.size(), c.cuts.size() - 1) << c.what;
    for (std::size_t k = 0; k < strips.size(); ++k) {
      EXPECT_NEAR(strips[k].ylow, c.cuts[k], 1e-6) << c.what << " strip " << k;
      EXPECT_NEAR(strips[k].yhigh, c.cuts[k + 1], 1e-6) << c.what << " strip " << k;
      EXPECT_NEAR(strips[k].chord, 1, 1e-6) << c.what << " strip " << k;
      EXPECT_NEAR(strips[k].liftperspan, 1.5, 1e-6) << c.what << " strip " << k;
    }
    EXPECT_NEAR(loads[0].lift[0], 0.75, 1e-6) << c.what;
  }
}

}  // namespace
