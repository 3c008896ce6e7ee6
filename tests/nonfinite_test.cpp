// Values that are not finite in the model, through the binary: in the header's rotation or
// scale, or made by a placement that overflows. Every command that writes the model names each
// such network with its line, writes its output whole and ends with exit status 1.
#include "wgstool/common/nonfinite.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "wgstoolfixture.h"

namespace {

using wgstooltest::readfile;
using wgstooltest::scratch;
using wgstooltest::wgstool;
using wgstooltest::writefile;

// Three hostile networks and a sound one. ROLL turns by an infinite angle about x, so every
// entry of its rotation but the first is nan (0 times nan is nan) and all 12 values are nan.
// SCALE has a nan scale in y: the 4 y values. BIG scales x by 1e30, which takes the point at
// x = 1e10 past the largest float (about 3.4e38) and leaves the others finite.
constexpr const char* hostile =
    "hostile\n"
    "'ROLL'\n1 2 2 0 inf 0 0 0 0 0 1 1 1 1\n0 0 0 1 0 0\n0 1 0 1 1 0\n"
    "'SCALE'\n2 2 2 0 0 0 0 0 0 0 1 nan 1 1\n0 0 0 1 0 0\n0 1 0 1 1 0\n"
    "'BIG'\n3 2 2 0 0 0 0 0 0 0 1e30 1 1 1\n0 0 0 1e10 0 0\n0 1 0 1 1 0\n"
    "'CLEAN'\n4 2 2 0 0 0 0 0 0 0 1 1 1 1\n0 0 1 1 0 1\n0 1 1 1 1 1\n";

const std::string networklines =
    "wgstool: hostile.wgs:2: network 1 'ROLL': 1 header value is not finite (rotation x = inf); "
    "12 values are not finite once placed, the first x = nan at line 1 point 1\n"
    "wgstool: hostile.wgs:6: network 2 'SCALE': 1 header value is not finite (scale y = nan); "
    "4 values are not finite once placed, the first y = nan at line 1 point 1\n"
    "wgstool: hostile.wgs:10: network 3 'BIG': 1 value is not finite once placed, the first "
    "x = inf at line 1 point 2 (the placement overflows)\n";

TEST(nonfinite, EveryWriterNamesEachNetworkAndFails) {
  writefile("hostile.wgs", hostile);
  const std::string written = "they were written as they are";
  const struct {
    std::string arguments;
    std::string output;
    std::string fate;
  } cases[] = {
      {"convert hostile.wgs out.obj", "out.obj", written},
      {"convert hostile.wgs out.stl --mirror", "out.stl", written},
      {"convert hostile.wgs out.vtm", "out.vtm", written},
      {"convert hostile.wgs out.wgs", "out.wgs", written},
      {"convert hostile.wgs placed.wgs --apply-placement", "placed.wgs", written},
      {"draw hostile.wgs out.svg --mirror", "out.svg", "they are left out of the picture"},
      {"weld hostile.wgs welded.wgs", "welded.wgs", written},
      {"view hostile.wgs out.html", "out.html", "they are in the page as they are and not drawn"},
  };
  for (const auto& c : cases) {
    const auto r = wgstool(c.arguments);
    EXPECT_EQ(r.status, 1) << c.arguments;
    // Header values and placed points: 1 + 12, 1 + 4 and 1.
    EXPECT_EQ(r.err, networklines + "wgstool: hostile.wgs has 19 values that are not finite; " +
                         c.fate + "\n")
        << c.arguments;
    EXPECT_TRUE(std::filesystem::exists(scratch() / c.output)) << c.arguments;
  }
  // Written whole: the last network follows the hostile ones.
  const std::string obj = readfile(scratch() / "out.obj");
  EXPECT_NE(obj.find("o CLEAN\n"), std::string::npos);
  // Its one panel (points 13 to 16) as its two triangles.
  EXPECT_TRUE(obj.ends_with("f 13 15 16\nf 13 16 14\n")) << obj;
  EXPECT_TRUE(readfile(scratch() / "out.svg").ends_with("</svg>\n"));
}

// A sound file says nothing, and a value that is not finite as read is named where it stands.
TEST(nonfinite, NamesTheFirstValueAsRead) {
  writefile("sound.wgs", wgstooltest::plate);
  const auto sound = wgstool("convert sound.wgs sound.obj");
  EXPECT_EQ(sound.status, 0);
  EXPECT_EQ(sound.err, "");
  writefile("read.wgs", "t\n'A'\n1 3 2\n0 0 0 1 0 0\n0 1 0 1 1 0\n0 2 0 -inf 2 nan\n");
  const auto r = wgstool("draw read.wgs read.svg");
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err,
            "wgstool: read.wgs:2: network 1 'A': 2 values are not finite, the first x = -inf at "
            "line 3 point 2\nwgstool: read.wgs has 2 values that are not finite; they are left "
            "out of the picture\n");
}

}  // namespace
