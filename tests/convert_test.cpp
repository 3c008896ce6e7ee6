// wgstool convert: what the real readers cannot tell us. Binary STL's count, the triangles
// left out and the sides of mirrored faces; the counts and winding of the legacy VTK file.
#include "wgstool/export/convert.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "wgstoolfixture.h"

namespace {

using wgstooltest::readfile;
using wgstooltest::scratch;
using wgstooltest::writefile;

struct triangle {
  float normal[3];
  float corner[3][3];
};

std::vector<triangle> readstl(const std::string& bytes) {
  std::uint32_t count = 0;
  std::memcpy(&count, bytes.data() + 80, 4);
  EXPECT_EQ(bytes.size(), 84 + 50 * static_cast<std::size_t>(count)) << "count and size agree";
  std::vector<triangle> all(count);
  for (std::uint32_t i = 0; i < count; ++i) std::memcpy(&all[i], bytes.data() + 84 + 50 * i, 48);
  return all;
}

// A square plate in z = 0 above y > 0, with a collapsed first line like a nose: one panel is a
// triangle, the other a whole square. Global symmetry 1 asks for its image in y = 0.
const char* const plate =
    "plate\n'P'\n1 3 2 0 0 0 0 0 0 0 1 1 1 1\n"
    "0 1 0  0 1 0\n"
    "0 2 0  1 2 0\n"
    "0 3 0  1 3 0\n";

TEST(convert, StlLeavesOutTrianglesWithoutAreaAndKeepsImagesFacingOut) {
  const std::string in = writefile("plate.wgs", plate);
  const std::string out = (scratch() / "plate.stl").string();
  ASSERT_EQ(wgstool::runconvert(in, out, {.mirror = false}), 0);
  const std::string bytes = readfile(out);
  EXPECT_NE(bytes.rfind("solid", 0), 0u) << "a binary header must not look like text STL";
  const auto alone = readstl(bytes);
  EXPECT_EQ(alone.size(), 3u) << "the nose panel gives one triangle, the square two";
  // The lines follow each other in +y and the points along a line run in +x: the outside, and
  // so the faces, look down.
  for (const triangle& t : alone) EXPECT_EQ(t.normal[2], -1.0f);

  ASSERT_EQ(wgstool::runconvert(in, out, {.mirror = true}), 0);
  const auto mirrored = readstl(readfile(out));
  ASSERT_EQ(mirrored.size(), 6u);
  for (std::size_t i = 3; i < 6; ++i) {
    EXPECT_LT(mirrored[i].corner[0][1], 0.0f) << "the image lies at y < 0";
    // Reflecting in y = 0 keeps a normal in z; a face whose corners were not taken the other way
    // round would come out with its normal turned over.
    EXPECT_EQ(mirrored[i].normal[2], -1.0f);
  }
}

TEST(convert, LegacyVtkCountsEveryPointAndPanelAndNamesTheNetwork) {
  const std::string in = writefile("plate2.wgs", plate);
  const std::string out = (scratch() / "plate.vtk").string();
  ASSERT_EQ(wgstool::runconvert(in, out, {.mirror = true}), 0);
  const std::string text = readfile(out);
  EXPECT_NE(text.find("\nPOINTS 12 float\n"), std::string::npos) << text;
  // The nose panel's diagonal from point 2 to point 1 (length 1) is shorter than the one from 0
  // to 3 (sqrt 2): it splits there. The square's diagonals tie: split from its first corner.
  EXPECT_NE(text.find("\nPOLYGONS 8 32\n3 0 2 1\n3 2 3 1\n3 2 4 5\n3 2 5 3\n"
                      "3 6 7 8\n3 7 9 8\n3 8 9 11\n3 8 11 10\n"),
            std::string::npos)
      << "the image's triangles go round the other way\n" << text;
  EXPECT_NE(text.find("\nCELL_DATA 8\nSCALARS network int 1\nLOOKUP_TABLE default\n1\n1\n1\n1\n1\n1\n1\n1\n"),
            std::string::npos)
      << text;
}

TEST(convert, VtuHoldsTheWholeModelInOneGridOfTheLegacyVtkTriangles) {
  // The plate and its image: 12 points, the 8 triangles of the legacy VTK test above, in the
  // same order, each cell 3 corners on from the one before, of VTK's type 5.
  const std::string in = writefile("plate4.wgs", plate);
  const std::string out = (scratch() / "plate.vtu").string();
  ASSERT_EQ(wgstool::runconvert(in, out, {.mirror = true}), 0);
  const std::string text = readfile(out);
  EXPECT_EQ(text.rfind("<?xml version=\"1.0\"?>\n<VTKFile type=\"UnstructuredGrid\" ", 0), 0u) << text;
  EXPECT_NE(text.find("<Piece NumberOfPoints=\"12\" NumberOfCells=\"8\">"), std::string::npos) << text;
  // The image's first point: (0, 1, 0) reflected in y = 0.
  EXPECT_NE(text.find("format=\"ascii\">\n0 1 0\n0 1 0\n0 2 0\n1 2 0\n0 3 0\n1 3 0\n0 -1 0\n"),
            std::string::npos) << text;
  EXPECT_NE(text.find("1 -3 0\n        </DataArray>\n      </Points>\n      <Cells>\n"), std::string::npos)
      << "the points end before the cells begin\n" << text;
  EXPECT_NE(text.find("Name=\"connectivity\" format=\"ascii\">\n0 2 1\n2 3 1\n2 4 5\n2 5 3\n"
                      "6 7 8\n7 9 8\n8 9 11\n8 11 10\n        </DataArray>"),
            std::string::npos) << text;
  EXPECT_NE(text.find("Name=\"offsets\" format=\"ascii\">\n3\n6\n9\n12\n15\n18\n21\n24\n        </"),
            std::string::npos) << text;
  EXPECT_NE(text.find("Name=\"types\" format=\"ascii\">\n5\n5\n5\n5\n5\n5\n5\n5\n        </"),
            std::string::npos) << text;
  EXPECT_NE(text.find("Name=\"network\" format=\"ascii\">\n1\n1\n1\n1\n1\n1\n1\n1\n        </"),
            std::string::npos) << text;
  EXPECT_TRUE(text.ends_with("</UnstructuredGrid>\n</VTKFile>\n")) << text;

  // A network of one line has no panel: the points still end and an empty list of cells
  // follows.
  const std::string line = writefile("line.wgs", "t\n'L'\n1 1 2 0 0 0 0 0 0 0 1 1 1 0\n0 0 0 1 0 0\n");
  ASSERT_EQ(wgstool::runconvert(line, out, {.mirror = false}), 0);
  EXPECT_NE(readfile(out).find("NumberOfCells=\"0\">\n      <Points>\n        <DataArray type=\"Float32\" "
                               "NumberOfComponents=\"3\" format=\"ascii\">\n0 0 0\n1 0 0\n"
                               "        </DataArray>\n      </Points>\n      <Cells>\n"
                               "        <DataArray type=\"Int64\" Name=\"connectivity\" format=\"ascii\">\n"
                               "        </DataArray>\n"),
            std::string::npos) << readfile(out);
}

TEST(convert, MirroredCopiesWriteZeroNotMinusZero) {
  // A panel whose first line lies on y = 0, one of its values -0 as read: with --mirror every
  // zero of the network and of its image is +0, so the seam's points are the same numbers.
  const std::string in = writefile("seam.wgs", "t\n'S'\n1 2 2 0 0 0 0 0 0 0 1 1 1 1\n"
                                               "0 -0 0 1 0 0\n0 1 0 1 1 0\n");
  const std::string obj = (scratch() / "seam.obj").string();
  ASSERT_EQ(wgstool::runconvert(in, obj, {.mirror = true}), 0);
  EXPECT_EQ(readfile(obj), "# t\no S\nv 0 0 0\nv 1 0 0\nv 0 1 0\nv 1 1 0\nf 1 3 4\nf 1 4 2\n"
                           "o S_(image_y)\nv 0 0 0\nv 1 0 0\nv 0 -1 0\nv 1 -1 0\nf 5 6 8\nf 5 8 7\n");
  const std::string wgs = (scratch() / "seam.wgs.out.wgs").string();
  ASSERT_EQ(wgstool::runconvert(in, wgs, {.mirror = true}), 0);
  EXPECT_EQ(readfile(wgs).find("-0.00000E+00"), std::string::npos) << readfile(wgs);
}

TEST(convert, ObjFacesGoRoundAsTheLegacyVtkOnesDo) {
  // The same corner order as the legacy VTK test above, numbered from 1 through the file:
  // (l, p), (l+1, p), (l+1, p+1), (l, p+1), and the other way round for the image, each panel
  // split along its shorter diagonal, the square along the one from its first corner.
  const std::string in = writefile("plate3.wgs", plate);
  const std::string out = (scratch() / "plate.obj").string();
  ASSERT_EQ(wgstool::runconvert(in, out, {.mirror = true}), 0);
  const std::string text = readfile(out);
  EXPECT_NE(text.find("\nf 1 3 2\nf 3 4 2\nf 3 5 6\nf 3 6 4\n"), std::string::npos) << text;
  EXPECT_NE(text.find("\nf 7 8 9\nf 8 10 9\nf 9 10 12\nf 9 12 11\n"), std::string::npos) << text;
}

TEST(convert, TrianglesSplitAPanelAlongItsShorterDiagonal) {
  // One panel, a parallelogram: points 1 (0, 0, 0) and 2 (1, 0, 0) on the first line, 3 (1, 1, 0)
  // and 4 (2, 1, 0) on the second. Its diagonal from 2 to 3 (length 1) is shorter than the one
  // from 1 to 4 (length sqrt 5), so the faces, going 1 3 4 2 round it, are 1 3 2 and 3 4 2.
  const std::string in = writefile(
      "skew.wgs", "skew\n'S'\n1 2 2 0 0 0 0 0 0 0 1 1 1 0\n0 0 0 1 0 0\n1 1 0 2 1 0\n");
  struct row {
    const char* file;
    const char* faces;
  };
  const row rows[] = {
      {"skew.obj", "\nf 1 3 2\nf 3 4 2\n"},
      {"skew.vtk", "\nPOLYGONS 2 8\n3 0 2 1\n3 2 3 1\n"},
  };
  for (const row& r : rows) {
    const std::string out = (scratch() / r.file).string();
    ASSERT_EQ(wgstool::runconvert(in, out, {.mirror = false}), 0);
    const std::string text = readfile(out);
    EXPECT_NE(text.find(r.faces), std::string::npos) << r.file << "\n" << text;
  }
  const std::string stl = (scratch() / "skew.stl").string();
  ASSERT_EQ(wgstool::runconvert(in, stl, {.mirror = false}), 0);
  const auto faces = readstl(readfile(stl));
  ASSERT_EQ(faces.size(), 2u);
  const float first[3][3] = {{0, 0, 0}, {1, 1, 0}, {1, 0, 0}};
  const float second[3][3] = {{1, 1, 0}, {2, 1, 0}, {1, 0, 0}};
  for (int i = 0; i < 3; ++i) {
    for (int a = 0; a < 3; ++a) {
      EXPECT_EQ(faces[0].corner[i][a], first[i][a]) << i << " " << a;
      EXPECT_EQ(faces[1].corner[i][a], second[i][a]) << i << " " << a;
    }
  }
}

TEST(convert, PlacesNetworksByTheirHeaders) {
  // Turned a quarter about z, moved 10 along x, scaled by 2: (1, 0, 0) goes to (20, 2, 0).
  const std::string in = writefile("turned.wgs", "t\n'T'\n1 1 2 0 0 0 90 10 0 0 2 2 2 0\n0 0 0 1 0 0\n");
  const std::string out = (scratch() / "turned.obj").string();
  ASSERT_EQ(wgstool::runconvert(in, out, {.mirror = false}), 0);
  EXPECT_EQ(readfile(out), "# t\no T\nv 20 0 0\nv 20 2 0\n");
}

}  // namespace
