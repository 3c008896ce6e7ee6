// The one rule that splits a panel into two triangles: the shorter diagonal, a-c on a tie, the
// same choice from whichever corner the panel is taken and in a mirror image.
#include "wgs/panelsplit.h"

#include <gtest/gtest.h>

namespace {

using wgs::point3;

TEST(panelsplit, TheShorterDiagonalAndAOnATie) {
  struct row {
    const char* what;
    point3 a, b, c, d;
    bool alongac;
  };
  const row rows[] = {
      // Corners in turn round a parallelogram leaning towards b: b-d is 1, a-c sqrt 5.
      {"leaning", {0, 0, 0}, {1, 1, 0}, {2, 1, 0}, {1, 0, 0}, false},
      {"leaning the other way", {0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0.5f}, true},
      {"a square", {0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, true},
      // A warped panel: a and c raised, its a-c diagonal sqrt 2, b-d sqrt(2 + 0.04).
      {"warped", {0, 0, 0.1f}, {1, 0, 0}, {1, 1, 0.1f}, {0, 1, -0.2f}, true},
  };
  for (const row& r : rows) {
    EXPECT_EQ(wgs::splitsalongac(r.a, r.b, r.c, r.d), r.alongac) << r.what;
    // Started at the next corner, the other diagonal is its "a-c": the choice turns with it
    // but for a tie, which goes to the first corner's.
    if (wgs::squaredistance(r.a, r.c) != wgs::squaredistance(r.b, r.d)) {
      EXPECT_EQ(wgs::splitsalongac(r.b, r.c, r.d, r.a), !r.alongac) << r.what;
    }
    // Taken the other way round from a, as a mirror image's faces are, and reflected in y = 0.
    const auto mirror = [](point3 p) { return point3{p.x, -p.y, p.z}; };
    EXPECT_EQ(wgs::splitsalongac(mirror(r.a), mirror(r.d), mirror(r.c), mirror(r.b)), r.alongac)
        << r.what;
  }
  // The triangles keep the corners' turning order.
  using triangles = std::array<std::array<int, 3>, 2>;
  EXPECT_EQ(wgs::paneltriangles(rows[0].a, rows[0].b, rows[0].c, rows[0].d),
            (triangles{{{0, 1, 3}, {1, 2, 3}}}));
  EXPECT_EQ(wgs::paneltriangles(rows[2].a, rows[2].b, rows[2].c, rows[2].d),
            (triangles{{{0, 1, 2}, {0, 2, 3}}}));
}

}  // namespace
