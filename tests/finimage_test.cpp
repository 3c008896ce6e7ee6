// A central fin's half and its image in y = 0, by hand on a surface of two lines of three
// points: which halves are taken for a fin's, and the image's points mirrored and reversed, in
// the end lines, the caps and a network as read, no coordinate becoming -0.
#include "wgstool/join/finimage.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using namespace wgstool;

// A fin's half from x 0 to 2, its middle point `off` from y = 0, root at z `z0`, tip at `z1`.
wingcomponent half(float off, float z0 = 0.5f, float z1 = 3, int symmetry = wgs::mirrory) {
  wingcomponent c;
  c.name = "FIN";
  c.surfaces.push_back({3, {{0, 0, z0}, {1, off, z0}, {2, 0, z0}}, {{0, 0, z1}, {1, off, z1}, {2, 0, z1}}, symmetry});
  return c;
}

TEST(finimage, TakesTheHalvesOfCentralFinsAndNothingElse) {
  struct row {
    const char* what;
    wingcomponent c;
    bool below, half;
  };
  wingcomponent twosurfaces = half(0.1f);
  twosurfaces.surfaces.push_back(twosurfaces.surfaces.front());
  wingcomponent offplane = half(0.1f);
  offplane.surfaces.front().tip.back().y = 0.2f;  // its tip's trailing edge off the plane
  const row rows[] = {
      {"standing up, on the +y side", half(0.1f), false, true},
      {"hanging below, on the -y side", half(-0.1f, -0.5f, -3), true, true},
      {"below, no image asked for", half(-0.1f, -0.5f, -3, 0), false, true},
      {"thin, in the plane", half(0), false, false},
      {"of two surfaces", twosurfaces, false, false},
      {"an end line leaving the plane", offplane, false, false},
  };
  for (const row& c : rows) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(belowplane(c.c, 1e-6), c.below);
    EXPECT_EQ(halffin(c.c, 1e-6), c.half);
  }
}

TEST(finimage, MirrorsEndLinesCapsAndNetworksAndReversesEachLine) {
  wingcomponent c = half(-0.1f, -0.5f, -3);
  c.closing[1].push_back({4, "FIN-TIP(R)", {}, 1, 3, {{0, 0, -3}, {1, -0.05f, -3}, {2, 0, -3}}});
  const wingcomponent image = imageofcomponent(c);
  const std::vector<wgs::point3> root{{2, 0, -0.5f}, {1, 0.1f, -0.5f}, {0, 0, -0.5f}};
  EXPECT_EQ(image.surfaces.front().root, root);
  EXPECT_FALSE(std::signbit(image.surfaces.front().root.front().y));  // 0, not -0
  EXPECT_EQ(image.closing[1].front().points,
            (std::vector<wgs::point3>{{2, 0, -3}, {1, 0.05f, -3}, {0, 0, -3}}));

  const wingcomponent whole = withimage(half(0.1f));
  ASSERT_EQ(whole.surfaces.size(), 2u);
  EXPECT_TRUE(whole.surfaces[0].image);
  EXPECT_FALSE(whole.surfaces[1].image);
  EXPECT_EQ(whole.surfaces[0].network, whole.surfaces[1].network);
  EXPECT_EQ(whole.surfaces[0].tip, (std::vector<wgs::point3>{{2, 0, 3}, {1, -0.1f, 3}, {0, 0, 3}}));

  wgs::network net;
  net.head.lines = 2;
  net.head.points = 2;
  net.xyz = {0, 0, 1, 1, 0.5f, 1, 0, 0, 2, 1, -0.25f, 2};
  mirrornetwork(net);
  const std::vector<float> expected{1, -0.5f, 1, 0, 0, 1, 1, 0.25f, 2, 0, 0, 2};
  ASSERT_EQ(net.xyz.size(), expected.size());
  for (std::size_t k = 0; k < expected.size(); ++k) EXPECT_EQ(net.xyz[k], expected[k]) << k;
  EXPECT_FALSE(std::signbit(net.xyz[4]));
}

}  // namespace
