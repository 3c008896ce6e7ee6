// A wing surface's stations as gridloft makes its panels: a thickness whose ratio to the chord
// tapers as the chord does bows the columns into quadratics, which the stations must take (and
// say where each column runs); a column bowed otherwise is no such surface.
#include "wgstool/join/wingjunction.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

// Lines at the fractions `eta` of a panel from y 0 to 4; chord 2 to 1, thickness ratio 0.12 to
// 0.06 (the thickness at a station their product: a quadratic in eta), its points at x fractions
// 0, 0.25, 0.5, 0.75, 1 of the chord with a thickness shape 4 f (1 - f). With `cubic` the
// thickness grows by eta cubed instead.
std::vector<wgs::point3> panel(const std::vector<double>& eta, bool cubic = false) {
  std::vector<wgs::point3> points;
  for (const double e : eta) {
    const double chord = 2 - e, ratio = cubic ? 0.12 - 0.06 * e * e * e : 0.12 - 0.06 * e;
    for (const double f : {0.0, 0.25, 0.5, 0.75, 1.0}) {
      points.push_back({static_cast<float>(0.5 * e + f * chord), static_cast<float>(4 * e),
                        static_cast<float>(ratio * chord * 4 * f * (1 - f) / 2)});
    }
  }
  return points;
}

TEST(wingjunction, StationsTakeColumnsBowedAsGridloftBowsThem) {
  const std::vector<double> eta{0, 0.1, 0.3, 0.45, 0.7, 1};
  const auto found = wgstool::stationsof(panel(eta), eta.size(), 5, 1e-5);
  ASSERT_TRUE(found);
  // The leading edge (no thickness) runs straight: the fractions are its own.
  for (std::size_t j = 0; j < eta.size(); ++j) EXPECT_NEAR(found->stations[j], eta[j], 1e-6);
  EXPECT_EQ(found->mid, 3u);  // 0.45, the nearest half way
  wgstool::wingsurface s;
  const auto points = panel(eta);
  s.root.assign(points.begin(), points.begin() + 5);
  s.tip.assign(points.end() - 5, points.end());
  s.mid.assign(points.begin() + 15, points.begin() + 20);
  s.midat = found->stations[3];
  // Between the lines too: eta 0.6 at mid-chord, z = (0.12 - 0.036) * 1.4 / 2.
  const wgs::point3 p = wgstool::columnat(s, 2, 0.6);
  EXPECT_NEAR(p.x, 0.3 + 0.7, 1e-6);
  EXPECT_NEAR(p.y, 2.4, 1e-6);
  EXPECT_NEAR(p.z, 0.084 * 1.4 / 2, 1e-6);
  EXPECT_FALSE(wgstool::stationsof(panel(eta, true), eta.size(), 5, 1e-5)) << "a column bowed as a cubic";
  EXPECT_FALSE(wgstool::stationsof(panel({0, 0.5, 0.4, 1}), 4, 5, 1e-5)) << "lines out of order";
}

}  // namespace
