// Judging the edges of a whole model: every abutment found once, partial joins with their open
// stretch, gaps with their distances worked out by hand, symmetry planes, closed components.
#include "wgs/edgestatus.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "edgefixture.h"

namespace {

using wgs::edgestate;
using wgs::side;

using edgefixture::make;
using edgefixture::strip;
using edgefixture::surveys;

const wgs::edgejudgement& judgement(const wgs::modeljudgement& m, std::size_t network, side s) {
  return m.edges[network - 1][wgs::edgeindex(s)];
}

TEST(judgeedges, FindsEveryAbutmentOfAStripInAnyOrder) {
  // Networks of two lines of three points, line 1 at x = k and line 2 at x = k + 1, given in a
  // shuffled order: line 2 of each abuts line 1 of the next, with the tolerance's worth of
  // error, and the columns meet their neighbours in one point only, which is no abutment.
  constexpr int count = 300;
  std::vector<int> place(count);
  for (int i = 0; i < count; ++i) place[static_cast<std::size_t>(i)] = i;
  std::shuffle(place.begin(), place.end(), std::mt19937(5));
  std::vector<wgs::network> nets;
  for (int n = 0; n < count; ++n) {
    const float x = static_cast<float>(place[static_cast<std::size_t>(n)]);
    const float wobble = n % 2 == 0 ? 0.0004f : -0.0004f;
    nets.push_back(make(static_cast<std::size_t>(n + 1),
                        {{{x + wobble, 0, 0}, {x, 1, 0}, {x, 2, 0}},
                         {{x + 1, 0, 0}, {x + 1, 1, 0}, {x + 1, 2, 0}}}));
  }
  const auto all = surveys(std::move(nets));
  const auto m = wgs::judgeedges(all, 0.001f);
  std::size_t pairs = 0;
  for (std::size_t i = 0; i < all.size(); ++i) {
    const float x = static_cast<float>(place[i]);
    for (side s : wgs::allsides) {
      const wgs::edgejudgement& j = judgement(m, i + 1, s);
      const bool inside = (s == side::firstline && x > 0) || (s == side::lastline && x < count - 1);
      if (!inside) {
        EXPECT_EQ(j.status, edgestate::free) << "network " << i + 1;
        continue;
      }
      ASSERT_EQ(j.status, edgestate::abuts) << "network " << i + 1;
      ASSERT_EQ(j.with.size(), 1u);
      EXPECT_TRUE(j.pointforpoint);
      EXPECT_EQ(static_cast<float>(place[j.with[0].network - 1]), s == side::firstline ? x - 1 : x + 1);
      EXPECT_EQ(j.with[0].where, s == side::firstline ? side::lastline : side::firstline);
      ++pairs;
    }
  }
  EXPECT_EQ(pairs, 2u * (count - 1));
}

TEST(judgeedges, ASingleLineIsNotItsOwnPartner) {
  const auto all = surveys({make(1, {{{0, 0, 0}, {1, 0, 0}}})});
  const auto m = wgs::judgeedges(all, 0.001f);
  EXPECT_EQ(judgement(m, 1, side::firstline).status, edgestate::free);
  EXPECT_EQ(judgement(m, 1, side::lastline).status, edgestate::free);
  EXPECT_EQ(judgement(m, 1, side::firstcolumn).status, edgestate::collapsed) << "one point";
  EXPECT_EQ(wgs::degenerate(all[0], 0.001f), wgs::degeneracy::toofew);
}

TEST(judgeedges, AGapAtADihedralBreakHasItsDistances) {
  // Network 1 ends at y = 1 (x = 0, 1, 2); network 2 begins there, but its middle point stands
  // h = 2^-10 further out in y, as the surfaces of two panels of different dihedral part between
  // the leading and the trailing edge. Network 2's line 1 is then h from network 1's line 2 at
  // its middle point and on it at both ends: largest gap h, mean h / 3. Seen from network 1, its
  // middle point (1, 1) is h / sqrt(1 + h^2) from network 2's sides (the nearest point is inside
  // the side from (0, 1) to (1, 1 + h)). Panels are about 1.4 across, so 0.1 of them is far more.
  const float h = 0.0009765625f;
  auto outboard = strip({1, 2}, 3);
  outboard[0][1].y += h;
  const auto all = surveys({make(1, strip({0, 1}, 3)), make(2, outboard)});
  const auto m = wgs::judgeedges(all, 1e-4f);
  const auto& out = judgement(m, 2, side::firstline);
  ASSERT_EQ(out.status, edgestate::gap);
  EXPECT_EQ(out.with, (std::vector<wgs::edgeref>{{1, side::lastline}}));
  EXPECT_DOUBLE_EQ(out.maxgap, h);
  EXPECT_DOUBLE_EQ(out.meangap, h / 3.0);
  const auto& in = judgement(m, 1, side::lastline);
  ASSERT_EQ(in.status, edgestate::gap);
  EXPECT_EQ(in.with, (std::vector<wgs::edgeref>{{2, side::firstline}}));
  const double inside = h / std::sqrt(1.0 + double{h} * h);
  EXPECT_NEAR(in.maxgap, inside, 1e-12);
  EXPECT_NEAR(in.meangap, inside / 3, 1e-12);
  // Within a tolerance of 0.001 the same edges abut, though not point for point in space.
  const auto wide = wgs::judgeedges(all, 0.001f);
  EXPECT_EQ(judgement(wide, 2, side::firstline).status, edgestate::abuts);
  // Far beyond a tenth of the panels (0.1 * sqrt 2 = 0.141), nothing runs alongside: free.
  auto far = strip({1, 2}, 3);
  far[0][1].y += 0.25f;
  const auto apart = wgs::judgeedges(surveys({make(1, strip({0, 1}, 3)), make(2, far)}), 1e-4f);
  EXPECT_EQ(judgement(apart, 2, side::firstline).status, edgestate::free);
  EXPECT_EQ(judgement(apart, 1, side::lastline).status, edgestate::free);
}

TEST(judgeedges, AnEdgeHalfJoinedIsPartialWithItsOpenStretch) {
  // Network 1's line 2 runs from x = 0 to 4 at y = 1; network 2 covers x = 0 .. 2 of it, with
  // points at every half (5 points against 3 sides' worth): sides 1 and 2 of network 1's line
  // abut, sides 3 and 4 (points 3..5) are open. Network 3 touches the line's last point alone,
  // which makes no abutment.
  std::vector<std::vector<wgs::point3>> half(2);
  for (int p = 0; p < 5; ++p) {
    half[0].push_back({0.5f * static_cast<float>(p), 1, 0});
    half[1].push_back({0.5f * static_cast<float>(p), 2, 0});
  }
  const auto all = surveys({make(1, strip({0, 1}, 5)), make(2, half),
                            make(3, {{{4, 1, 0}, {5, 1, 0}}, {{4, 1, 1}, {5, 1, 1}}})});
  const auto m = wgs::judgeedges(all, 1e-4f);
  const auto& line = judgement(m, 1, side::lastline);
  ASSERT_EQ(line.status, edgestate::partial);
  EXPECT_EQ(line.with, (std::vector<wgs::edgeref>{{2, side::firstline}}));
  EXPECT_EQ(line.open, (std::vector<wgs::stretch>{{3, 5}}));
  const auto& cover = judgement(m, 2, side::firstline);
  ASSERT_EQ(cover.status, edgestate::abuts);
  EXPECT_FALSE(cover.pointforpoint);
  EXPECT_EQ(cover.points, 5u);
  EXPECT_EQ(cover.partnerpoints, 5u) << "network 1's line 2 has 5 points";
  EXPECT_EQ(judgement(m, 3, side::firstline).status, edgestate::free);
}

TEST(judgeedges, ACapMeetingItsSurfaceNearItsEndsOnlyIsPartialWithItsGap) {
  // The surface's tip line rises to a ridge of 0.25 at x = 2; the cap's line is the same but
  // for the ridge point, d = 2^-6 higher. Sides 1 and 4 lie on the surface; sides 2 and 3, points
  // 2..4, are open. The ridge vertex is the nearest point to the cap's (both sides of the ridge
  // fall away from it), so the open stretch stands off by d at most, d / 5 on the mean.
  const float d = 0.015625f;
  const std::vector<wgs::point3> tip{{0, 1, 0}, {1, 1, 0.125f}, {2, 1, 0.25f}, {3, 1, 0.125f}, {4, 1, 0}};
  std::vector<wgs::point3> root{{0, 0, 0}, {1, 0, 0.125f}, {2, 0, 0.25f}, {3, 0, 0.125f}, {4, 0, 0}};
  std::vector<wgs::point3> cap = tip;
  cap[2].z += d;
  std::vector<wgs::point3> middle = tip;
  for (wgs::point3& p : middle) p.z = 0;
  const auto all = surveys({make(1, {root, tip}), make(2, {cap, middle})});
  const auto m = wgs::judgeedges(all, 1e-4f);
  const auto& c = judgement(m, 2, side::firstline);
  ASSERT_EQ(c.status, edgestate::partial);
  EXPECT_EQ(c.open, (std::vector<wgs::stretch>{{2, 4}}));
  EXPECT_EQ(c.with, (std::vector<wgs::edgeref>{{1, side::lastline}}));
  EXPECT_DOUBLE_EQ(c.maxgap, d);
  EXPECT_DOUBLE_EQ(c.meangap, d / 5.0);
}

TEST(judgeedges, AnEdgeAbutsSeveralEdgesInTurn) {
  // Network 1's line 2 (x = 0 .. 4) is covered by network 2 (x = 0 .. 2) and network 3
  // (x = 2 .. 4), met in that order along it.
  const auto all = surveys({make(1, strip({0, 1}, 5)), make(2, strip({1, 2}, 3)),
                            make(3, {{{2, 1, 0}, {3, 1, 0}, {4, 1, 0}}, {{2, 2, 0}, {3, 2, 0}, {4, 2, 0}}})});
  const auto m = wgs::judgeedges(all, 1e-4f);
  const auto& line = judgement(m, 1, side::lastline);
  ASSERT_EQ(line.status, edgestate::abuts);
  EXPECT_EQ(line.with, (std::vector<wgs::edgeref>{{2, side::firstline}, {3, side::firstline}}));
  EXPECT_FALSE(line.pointforpoint);
}

TEST(judgeedges, SymmetryPlanesCloseEdgesUnlessTheModelReachesAcross) {
  // A plate from y = 0 to 1 asking for its image in y = 0: line 1 lies in the plane.
  auto half = surveys({make(1, strip({0, 1}, 3), wgs::mirrory)});
  auto m = wgs::judgeedges(half, 1e-4f);
  EXPECT_EQ(judgement(m, 1, side::firstline).status, edgestate::symmetry);
  EXPECT_EQ(judgement(m, 1, side::firstline).planeaxis, 1);
  EXPECT_TRUE(m.crossings.empty());
  // The same plate from y = -1 to 1, and a second network in y = 0 from it: the model reaches
  // across y = 0, so the plane closes nothing and the line there is free.
  auto full = surveys({make(1, strip({-1, 1}, 3), wgs::mirrory),
                       make(2, strip({0, 0.5f}, 3), wgs::mirrory)});
  m = wgs::judgeedges(full, 1e-4f);
  ASSERT_EQ(m.crossings.size(), 1u);
  EXPECT_EQ(m.crossings[0].axis, 1);
  EXPECT_EQ(m.crossings[0].networks, (std::vector<std::size_t>{1})) << "the one reaching across";
  EXPECT_EQ(judgement(m, 2, side::firstline).status, edgestate::free);
  // A local plane is judged in the network's own coordinates: this one reaches across its
  // local y = 0 before it is moved to y = 5.
  wgs::network moved = make(1, strip({-1, 1}, 3));
  moved.head.localsymmetry = wgs::mirrory;
  moved.head.translation = {0, 5, 0};
  m = wgs::judgeedges(surveys({moved}), 1e-4f);
  ASSERT_EQ(m.crossings.size(), 1u);
  EXPECT_TRUE(m.crossings[0].local);
  EXPECT_EQ(m.crossings[0].networks, (std::vector<std::size_t>{1}));
  // The half of it, y = 0 .. 1 in its own coordinates, moved to y = 5 .. 6: its line 1 lies on
  // its local plane side by side, though at y = 5 in the model.
  wgs::network localhalf = make(1, strip({0, 1}, 3));
  localhalf.head.localsymmetry = wgs::mirrory;
  localhalf.head.translation = {0, 5, 0};
  m = wgs::judgeedges(surveys({localhalf}), 1e-4f);
  EXPECT_EQ(judgement(m, 1, side::firstline).status, edgestate::symmetry);
  EXPECT_TRUE(judgement(m, 1, side::firstline).localplane);
  EXPECT_EQ(judgement(m, 1, side::lastline).status, edgestate::free);
  // A network lying in its own plane of symmetry is its own image: its edges lie on the plane,
  // as panel codes judge them, but it closes nothing.
  auto flat = surveys({make(1, {{{0, 0, 0}, {1, 0, 0}}, {{0, 0, 1}, {1, 0, 1}}}, wgs::mirrory)});
  bool local = true;
  EXPECT_EQ(wgs::ownplane(flat[0], 1e-4f, local), 1);
  EXPECT_FALSE(local);
  m = wgs::judgeedges(flat, 1e-4f);
  EXPECT_EQ(judgement(m, 1, side::firstline).status, edgestate::symmetry);
  EXPECT_EQ(m.inownplane, std::vector<bool>{true});
  EXPECT_FALSE(wgs::closedcomponent(m, {1}));
  // A half plate y = 0 .. 1 with its root point 2 at y = -0.001: across by 0.001, a thousandth
  // of its extent 1.001, below the fullspanfraction of 0.01: the plane stays, and the root's two
  // sides, each with an end 0.001 off it (more than the tolerance 1e-4), are open; 0.001 is within
  // a tenth of the panels' size, so they stand that far off the plane.
  auto dipped = strip({0, 1}, 3);
  dipped[0][1].y = -0.001f;
  m = wgs::judgeedges(surveys({make(1, dipped, wgs::mirrory)}), 1e-4f);
  EXPECT_TRUE(m.crossings.empty());
  ASSERT_EQ(m.slight.size(), 1u);
  EXPECT_FLOAT_EQ(m.slight[0].across, 0.001f);
  const wgs::edgejudgement& root = judgement(m, 1, side::firstline);
  EXPECT_EQ(root.status, edgestate::free);
  EXPECT_FLOAT_EQ(static_cast<float>(root.planegap), 0.001f);
}

TEST(judgeedges, ASideAbutsOnlyWhenItsThirdPointsDoToo) {
  // Edge 1 runs straight from (0, 0, 0) to (1, 0, 0) in one side. The partner passes through
  // both its ends and its middle but bows out by 0.01 at x = 1/3 and 2/3: a test of the middle
  // alone would call them joined; a panel code's one-third and two-thirds points are not.
  const std::vector<wgs::point3> straight{{0, 0, 0}, {1, 0, 0}};
  const std::vector<wgs::point3> bowed{{0, 0, 0}, {1.0f / 3, 0.01f, 0}, {0.5f, 0, 0},
                                       {2.0f / 3, 0.01f, 0}, {1, 0, 0}};
  auto other = [](std::vector<wgs::point3> line, float y) {
    for (wgs::point3& p : line) p.y -= y;
    return line;
  };
  const auto m = wgs::judgeedges(surveys({make(1, {straight, other(straight, -1)}),
                                          make(2, {bowed, other(bowed, 1)})}),
                                 1e-4f);
  EXPECT_NE(judgement(m, 1, side::firstline).status, edgestate::abuts);
  EXPECT_NE(judgement(m, 1, side::firstline).status, edgestate::partial);
  // Straightened, the partner covers the side.
  const std::vector<wgs::point3> even{{0, 0, 0}, {0.25f, 0, 0}, {0.5f, 0, 0}, {0.75f, 0, 0}, {1, 0, 0}};
  const auto n = wgs::judgeedges(surveys({make(1, {straight, other(straight, -1)}),
                                          make(2, {even, other(even, 1)})}),
                                 1e-4f);
  EXPECT_EQ(judgement(n, 1, side::firstline).status, edgestate::abuts);
}


}  // namespace
