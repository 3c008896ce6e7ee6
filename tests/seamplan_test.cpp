// convert's seams: the points of one network's edge that lie inside another's boundary panel side
// split that side, and networks facing the other way from their neighbours are turned over, on a
// unit cube whose faces hold different points along their shared edges. The counts below are
// worked out by hand from the faces' grids; tests/wgstool_realreaders.py reads the same cube's
// STL back with admesh and VTK.
#include "wgstool/export/seamplan.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <string>
#include <vector>

#include "wgstool/export/convert.h"
#include "programrun.h"
#include "wgstoolfixture.h"

namespace {

using wgstooltest::readfile;
using wgstooltest::scratch;
using wgstooltest::writefile;

// A face of the unit cube: lines at line-step, points at point-step from `origin`, n lines of n
// points (n = 2: one panel; 3: four, with points at the middles of its edges). It faces the way
// line-step x point-step points.
struct face {
  std::array<float, 3> origin, linestep, pointstep;
  int n;
};

std::string network(int number, const face& f) {
  std::string t = "'F" + std::to_string(number) + "'\n" + std::to_string(number) + " " +
                  std::to_string(f.n) + " " + std::to_string(f.n) + " 0 0 0 0 0 0 0 1 1 1 0\n";
  for (int l = 0; l < f.n; ++l) {
    for (int p = 0; p < f.n; ++p) {
      for (int a = 0; a < 3; ++a) {
        const float s = 1.0f / static_cast<float>(f.n - 1);
        t += std::to_string(f.origin[a] + l * s * f.linestep[a] + p * s * f.pointstep[a]) + " ";
      }
      t += "\n";
    }
  }
  return t;
}

// The bottom (z = 0) and the side x = 1 have 3 x 3 points, the others 2 x 2. The bottom's edge
// middles split the single panel sides of y = 0, y = 1 and x = 0 at z = 0; the side x = 1's split
// those of y = 0, y = 1 and the top at x = 1: 6 points. The faces y = 0 and y = 1 have both a
// split at z = 0 and one at x = 1, beside their common corner (1, y, 0), where the square's
// diagonal (0, y, 0) - (1, y, 1) leaves both in one triangle: fanned from its centroid, 5
// triangles for the 1, and 1 for the other; the top and x = 0, one split each, 3; the two 3 x 3
// faces 8 each: 34 triangles.
std::vector<face> cube(bool ywallinward, bool allinward) {
  std::vector<face> faces = {
      {{0, 0, 0}, {0, 1, 0}, {1, 0, 0}, 3},  // z = 0, looking -z
      {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}, 2},  // z = 1, +z
      {{0, 0, 0}, {0, 0, 1}, {0, 1, 0}, 2},  // x = 0, -x
      {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, 3},  // x = 1, +x
      {{0, 0, 0}, {1, 0, 0}, {0, 0, 1}, 2},  // y = 0, -y
      {{0, 1, 0}, {0, 0, 1}, {1, 0, 0}, 2},  // y = 1, +y
  };
  if (ywallinward) std::swap(faces[5].linestep, faces[5].pointstep);
  if (allinward) {
    for (face& f : faces) std::swap(f.linestep, f.pointstep);
  }
  return faces;
}

std::string cubefile(const std::string& name, const std::vector<face>& faces) {
  std::string text = "cube\n";
  for (std::size_t i = 0; i < faces.size(); ++i) text += network(static_cast<int>(i + 1), faces[i]);
  return writefile(name, text);
}

TEST(seamplan, SplitsTJunctionsAndTurnsWhatFacesIntoTheClosedSurface) {
  const struct {
    const char* what;
    bool ywallinward, allinward;
    std::size_t turned;
  } cases[] = {
      {"every face out", false, false, 0},
      {"the face y = 1 looking in", true, false, 1},
      {"every face looking in", false, true, 6},
  };
  for (const auto& c : cases) {
    const std::string in = cubefile("cube.wgs", cube(c.ywallinward, c.allinward));
    const wgstool::seamplan plan = wgstool::seamplan::of(in, wgstool::mirrorplan());
    EXPECT_EQ(plan.splitpoints(), 6u) << c.what;
    EXPECT_EQ(plan.turned(), c.turned) << c.what;
    std::size_t triangles = 0, extra = 0;
    for (std::size_t k = 0; k < 6; ++k) {
      const wgstool::block b = plan.place(k, {k + 1, "F", 2, 2, false});
      ASSERT_NE(b.seams, nullptr);
      triangles += b.seams->triangles;
      extra += b.seams->extrapoints();
    }
    // Two of the 34 triangles' points are the centroids of the fanned ones.
    EXPECT_EQ(triangles, 34u) << c.what;
    EXPECT_EQ(extra, 6u + 2u) << c.what;

    // The STL holds them all, each facing out of the cube: its normal points away from the
    // centre (0.5, 0.5, 0.5).
    const std::string out = (scratch() / "cube.stl").string();
    ASSERT_EQ(wgstool::runconvert(in, out, {}), 0) << c.what;
    const std::string bytes = readfile(out);
    ASSERT_EQ(bytes.size(), 84u + 50u * 34u) << c.what;
    for (std::size_t t = 0; t < 34; ++t) {
      float v[12];
      std::memcpy(v, bytes.data() + 84 + 50 * t, sizeof v);
      float outward = 0;
      for (int a = 0; a < 3; ++a) outward += v[a] * ((v[3 + a] + v[6 + a] + v[9 + a]) / 3 - 0.5f);
      EXPECT_GT(outward, 0) << c.what << ": triangle " << t;
    }
  }
}

TEST(seamplan, APipeIsReadOnceAndItsTrianglesWrittenAsThePanelsHaveThem) {
  // Without a second reading, no seams: two triangles for each of the cube's 12 panels (8 + 8 +
  // 4 x 2 = 24, not 34), and standard error says why.
  cubefile("cube.wgs", cube(true, false));
  const auto r = testrun::testfolder().run(
      "sh", "-c 'cat cube.wgs | " + std::string(WGSTOOL_BINARY) + " convert /dev/stdin piped.stl'");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.err.find("/dev/stdin is read once, as it is not a regular file"), std::string::npos)
      << r.err;
  EXPECT_EQ(readfile(scratch() / "piped.stl").size(), 84u + 50u * 24u);
}

TEST(seamplan, PointsOffTheSideOrAtItsEndsSplitNothing) {
  // Two single-panel plates side by side in z = 0, sharing the edge x = 1 of length 1. The
  // second's edge holds a third point: on the shared edge, or within a thousandth of its length
  // of it, it splits the first's side; a thousandth and a half off (a crank's gap, say) it does
  // not.
  const struct {
    const char* what;
    const char* middle;
    std::size_t split;
  } cases[] = {
      {"on the side", "1 0.5 0", 1},
      {"0.0005 off the side", "1 0.5 0.0005", 1},
      {"0.0015 off the side", "1.0015 0.5 0", 0},
  };
  for (const auto& c : cases) {
    const std::string text = std::string("plates\n'A'\n1 2 2 0 0 0 0 0 0 0 1 1 1 0\n"
                                         "0 0 0 1 0 0\n0 1 0 1 1 0\n"
                                         "'B'\n2 2 3 0 0 0 0 0 0 0 1 1 1 0\n"
                                         "1 0 0 ") +
                             c.middle + " 1 1 0\n2 0 0 2 0.5 0 2 1 0\n";
    const std::string in = writefile("plates.wgs", text);
    const wgstool::seamplan plan = wgstool::seamplan::of(in, wgstool::mirrorplan());
    EXPECT_EQ(plan.splitpoints(), c.split) << c.what;
    EXPECT_EQ(plan.place(0, {1, "A", 2, 2, false}).seams->triangles, 2 + c.split) << c.what;
  }
}

}  // namespace
