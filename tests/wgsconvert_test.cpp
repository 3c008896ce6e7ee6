// wgstool convert to .wgs through the built program: gridloft's files come back byte for byte,
// images become networks of their own where the reader finds them in place, the symmetry and
// placement options, and an output that is never half written nor written over its input.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "programrun.h"
#include "wgstoolfixture.h"
#include "wgs/reader.h"

namespace {

std::vector<wgs::network> readall(const std::string& text) {
  wgs::linesource source("converted", text);
  wgs::reader reader(source);
  std::vector<wgs::network> all;
  wgs::network net;
  while (reader.next(net)) all.push_back(net);
  return all;
}

using wgstooltest::belowtitle;
using wgstooltest::haswgstooltitle;

TEST(convertwgs, AFileThatGridloftWroteComesBackByteForByteBelowItsTitle) {
  for (const char* example : {"wingbody", "fighter", "missile"}) {
    testrun::tempfolder dir;
    dir.write(std::string(example) + ".dat",
              testrun::readpath(std::string(GRIDLOFT_SOURCE_DIR) + "/examples/" + example + ".dat"));
    ASSERT_EQ(dir.rungridloft(std::string(example) + "\n").status, 0);
    const auto r = dir.run(WGSTOOL_BINARY, "convert gridloft.wgs copy.wgs");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(belowtitle(dir.read("copy.wgs")), belowtitle(dir.read("gridloft.wgs"))) << example;
    EXPECT_TRUE(haswgstooltitle(dir.read("copy.wgs"), "gridloft.wgs")) << dir.read("copy.wgs").substr(0, 80);

    // --symmetry 0 changes the last header value and nothing else.
    ASSERT_EQ(dir.run(WGSTOOL_BINARY, "convert gridloft.wgs full.wgs --symmetry 0").status, 0);
    const std::regex header("( 0    0 0 0   0 0 0   1 1 1    )1\n");
    EXPECT_EQ(belowtitle(dir.read("full.wgs")),
              std::regex_replace(belowtitle(dir.read("gridloft.wgs")), header, "$010\n"))
        << example;
  }
}

// A has global symmetry in y = 0; B has local symmetry in z = 0, is moved 5 along y, and has
// global symmetry in y = 0 too. The expected points are the reflections worked out by hand: an
// image made by one reflection has its points in reverse along each line, so that its outside
// stays the side a network's outside is on; an image after the placement is written placed.
const char* const symmetric =
    "symmetric\n"
    "'A'\n1 2 2 0 0 0 0 0 0 0 1 1 1 1\n1 1 0 2 1 0\n1 2 0 2 2 0\n"
    "'B'\n2 1 2 2 0 0 0 0 5 0 1 1 1 1\n1 0 1 2 0 1\n";

TEST(convertwgs, MirrorWritesTheImagesAsNetworksInPlace) {
  testrun::tempfolder dir;
  dir.write("symmetric.wgs", symmetric);
  const auto r = dir.run(WGSTOOL_BINARY, "convert symmetric.wgs mirrored.wgs --mirror");
  ASSERT_EQ(r.status, 0) << r.err;
  const auto all = readall(dir.read("mirrored.wgs"));
  const struct {
    const char* name;
    std::vector<float> xyz;
    float translationy;
  } expected[] = {
      {"A", {1, 1, 0, 2, 1, 0, 1, 2, 0, 2, 2, 0}, 0},
      {"A (image y)", {2, -1, 0, 1, -1, 0, 2, -2, 0, 1, -2, 0}, 0},
      {"B", {1, 0, 1, 2, 0, 1}, 5},
      {"B (local image z)", {2, 0, -1, 1, 0, -1}, 5},
      {"B (image y)", {2, -5, 1, 1, -5, 1}, 0},
      {"B (local image z) (image y)", {1, -5, -1, 2, -5, -1}, 0},
  };
  ASSERT_EQ(all.size(), std::size(expected));
  for (std::size_t i = 0; i < all.size(); ++i) {
    EXPECT_EQ(all[i].name, expected[i].name);
    EXPECT_EQ(all[i].head.identifier, static_cast<long long>(i + 1));
    EXPECT_EQ(all[i].head.localsymmetry, 0) << expected[i].name;
    EXPECT_EQ(all[i].head.globalsymmetry, 0) << expected[i].name;
    EXPECT_EQ(all[i].head.translation[1], expected[i].translationy) << expected[i].name;
    EXPECT_EQ(std::vector<float>(all[i].xyz.begin(), all[i].xyz.end()), expected[i].xyz)
        << expected[i].name;
  }
}

TEST(convertwgs, ApplyPlacementMovesThePointsAndLeavesTheIdentity) {
  // Turned a quarter about z, moved 10 along x, scaled by 2: (0, 0, 0) goes to (20, 0, 0) and
  // (1, 0, 0) to (20, 2, 0).
  testrun::tempfolder dir;
  dir.write("turned.wgs", "t\n'T'\n1 1 2 0 0 0 90 10 0 0 2 2 2 0\n0 0 0 1 0 0\n");
  const auto r = dir.run(WGSTOOL_BINARY, "convert turned.wgs placed.wgs --apply-placement");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_TRUE(haswgstooltitle(dir.read("placed.wgs"), "turned.wgs"));
  EXPECT_EQ(belowtitle(dir.read("placed.wgs")),
            "'T'\n     1     1     2 0    0 0 0   0 0 0   1 1 1    0\n"
            "  2.00000E+01  0.00000E+00  0.00000E+00  2.00000E+01  2.00000E+00  0.00000E+00\n");

  const auto other = dir.run(WGSTOOL_BINARY, "convert turned.wgs placed.obj --apply-placement");
  EXPECT_EQ(other.status, 2);
  EXPECT_NE(other.err.find("options of a .wgs output"), std::string::npos) << other.err;
  const auto badcode = dir.run(WGSTOOL_BINARY, "convert turned.wgs x.wgs --symmetry 4");
  EXPECT_EQ(badcode.status, 2);
  EXPECT_FALSE(dir.exists("x.wgs"));
}

TEST(convertwgs, NeverOverItsInputAndNeverHalfWritten) {
  testrun::tempfolder dir;
  dir.write("wingbody.dat",
            testrun::readpath(std::string(GRIDLOFT_SOURCE_DIR) + "/examples/wingbody.dat"));
  ASSERT_EQ(dir.rungridloft("wingbody\n").status, 0);
  const std::string original = dir.read("gridloft.wgs");
  std::filesystem::create_symlink("gridloft.wgs", dir.in("alias.wgs"));
  for (const char* out : {"gridloft.wgs", "alias.wgs"}) {
    const auto same = dir.run(WGSTOOL_BINARY, std::string("convert gridloft.wgs ") + out);
    EXPECT_EQ(same.status, 2) << out;
    EXPECT_NE(same.err.find("is the same file as the input"), std::string::npos) << same.err;
  }
  EXPECT_EQ(dir.read("gridloft.wgs"), original);

  // The file is about 60 KB; a limit of 8 KiB stops it part way. The earlier output is one that
  // convert wrote, cut to its first network, so that it differs from the new one.
  ASSERT_EQ(dir.run(WGSTOOL_BINARY, "convert gridloft.wgs copy.wgs").status, 0);
  const std::string earlier = dir.read("copy.wgs").substr(0, 2000);
  dir.write("copy.wgs", earlier);
  const auto full = dir.run(WGSTOOL_BINARY, "convert gridloft.wgs copy.wgs",
                            {.setup = "trap '' XFSZ && ulimit -f 8"});
  EXPECT_EQ(full.status, 2);
  EXPECT_NE(full.err.find("cannot write copy.wgs"), std::string::npos) << full.err;
  EXPECT_EQ(dir.read("copy.wgs"), earlier);
  EXPECT_EQ(dir.entries(), (std::vector<std::string>{"alias.wgs", "copy.wgs", "gridloft.dbg",
                                                     "gridloft.wgs", "wingbody.dat"}));
}

}  // namespace
