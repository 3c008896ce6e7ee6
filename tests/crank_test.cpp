// Two end lines taken for one section at a crank, worked by hand: a section of chord 1 whose
// leading and trailing edges lie on its chord line at (y, z) = (2, 0) and whose middle point
// stands 0.1 off it, along the normal of the panel on either side. Turned by any change of
// dihedral, or thicker, it is one section; moved along x, its leading edge moved, a point at
// another x, it is not.
#include "wgstool/join/crank.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using wgstool::crankline;

// The section's three points, leading edge first, the middle one off the chord line by 0.1
// along (ny, nz), everything moved by dx along x.
std::vector<wgs::point3> section(double ny, double nz, float dx = 0) {
  return {{0 + dx, 2, 0},
          {0.5f + dx, static_cast<float>(2 + 0.1 * ny), static_cast<float>(0.1 * nz)},
          {1 + dx, 2, 0}};
}

TEST(crank, TakesOneSectionTurnedByAnyChangeOfDihedralAndNothingElse) {
  const double tol = wgstool::crankgap * 1.0;  // of a chord of 1
  const double w = std::sqrt(0.5);
  struct row {
    const char* what;
    std::vector<wgs::point3> other;
    bool crank;
  };
  const std::vector<wgs::point3> flat = section(0, 1);
  const row rows[] = {
      {"the same section", section(0, 1), true},
      {"turned 45 degrees", section(-w, w), true},
      {"turned 90 degrees, a winglet", section(-1, 0), true},
      {"turned right round, the offsets apart by 0.2", section(0, -1), true},
      {"moved aft by two hundredths of the chord", section(0, 1, 0.02f), false},
      {"thicker, as a panel of another section", {{0, 2, 0}, {0.5f, 2, 0.3f}, {1, 2, 0}}, true},
      {"its middle point at another x", {{0, 2, 0}, {0.6f, 2, 0.1f}, {1, 2, 0}}, false},
      {"its leading edge 0.1 away", {{0, 2.1f, 0}, {0.5f, 2.1f, 0.1f}, {1, 2.1f, 0}}, false},
      {"a point fewer", {{0, 2, 0}, {1, 2, 0}}, false},
  };
  for (const row& c : rows) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(crankline(flat, c.other, tol), c.crank);
    EXPECT_EQ(crankline(c.other, flat, tol), c.crank);
  }
}

}  // namespace
