// An edge that stands a little off the plane of symmetry is moved onto it; one that belongs off
// it is not. Run through the binary on hand-made files, each value worked out below.
#include <gtest/gtest.h>

#include <string>

#include "programrun.h"
#include "wgstoolfixture.h"

namespace {

// A tailplane of two surfaces asking for the image in y = 0 (global code 1), chord 1, span 1,
// thickness 0.3 at mid-chord. The root (line 1 of each) is meant to lie on y = 0 but its
// mid-chord point dips to y = -0.005. The tolerance is 0.001 of the panels' longer diagonal,
// sqrt(0.5^2 + 1.005^2 + 0.15^2) = 1.13249, so 0.00113; the dip is larger, and the roots, 0.3
// apart, run alongside nothing: check finds them free. weld puts the two dipping points on the
// plane, (0.5, 0, 0.15) and (0.5, 0, -0.15): moves of 0.005; everything else keeps its text.
const std::string tailplane(const char* lowertip) {
  return std::string("tail\n'TAIL-UPPER'\n1 2 3 0 0 0 0 0 0 0 1 1 1 1\n") +
         "0 0 0 .5 -.005 .15 1 0 0\n0 1 0 .5 1 .15 1 1 0\n" +
         "'TAIL-LOWER'\n2 2 3 0 0 0 0 0 0 0 1 1 1 1\n0 0 0 .5 -.005 -.15 1 0 0\n" + lowertip;
}

TEST(planemoves, PutsATailplaneRootThatDipsAcrossThePlaneOntoIt) {
  testrun::tempfolder dir;
  dir.write("tail.wgs", tailplane("0 1 0 .5 1 -.15 1 1 0\n"));
  const auto before = dir.run(WGSTOOL_BINARY, "check tail.wgs");
  EXPECT_NE(before.out.find("network 1 'TAIL-UPPER' line 1: free"), std::string::npos) << before.out;
  const auto weld = dir.run(WGSTOOL_BINARY, "weld tail.wgs out.wgs");
  ASSERT_EQ(weld.status, 0) << weld.err;
  for (const char* surface : {"1 'TAIL-UPPER'", "2 'TAIL-LOWER'"}) {
    EXPECT_NE(weld.out.find(std::string("  moved network ") + surface +
                            " line 1 onto the plane of symmetry y = 0: it stood up to 0.005 off "
                            "it, 1 point moved\n"),
              std::string::npos)
        << weld.out;
  }
  EXPECT_NE(weld.out.find("0 pairs of edges welded, 2 points moved (largest move 0.005), 0 left alone"),
            std::string::npos)
      << weld.out;
  const std::string header = "0 0 0   0 0 0   1 1 1    1\n";
  EXPECT_EQ(wgstooltest::belowtitle(dir.read("out.wgs")),
            "'TAIL-UPPER'\n     1     2     3 0    " + header +
                "            0            0            0  5.00000E-01  0.00000E+00  1.50000E-01\n"
                "            1            0            0\n"
                "            0            1            0           .5            1          .15\n"
                "            1            1            0\n"
                "'TAIL-LOWER'\n     2     2     3 0    " + header +
                "            0            0            0  5.00000E-01  0.00000E+00 -1.50000E-01\n"
                "            1            0            0\n"
                "            0            1            0           .5            1         -.15\n"
                "            1            1            0\n");
  // After: both roots lie in the plane, and check takes them as closed by the image.
  const auto after = dir.run(WGSTOOL_BINARY, "check out.wgs");
  for (const char* surface : {"1 'TAIL-UPPER'", "2 'TAIL-LOWER'"}) {
    EXPECT_NE(after.out.find(std::string("network ") + surface + " line 1: in the symmetry plane y = 0"),
              std::string::npos)
        << after.out;
  }
  EXPECT_NE(after.out.find("2 in a symmetry plane"), std::string::npos) << after.out;
}

// The tailplane with a strip standing up from its upper root, its first line 0.01 above the
// root: a gap to check. The root goes onto the plane, so it is not welded to the strip as well
// (which would pull it off the plane again); the strip, only 0.005 off the plane in all, is no
// edge meant to lie in it and stays.
TEST(planemoves, AnEdgeMovedOntoThePlaneIsWeldedToNothing) {
  testrun::tempfolder dir;
  dir.write("tail.wgs", tailplane("0 1 0 .5 1 -.15 1 1 0\n") +
                            "'STRIP'\n3 2 3 0 0 0 0 0 0 0 1 1 1 1\n0 0 .01 .5 -.005 .16 1 0 .01\n"
                            "0 0 1 .5 -.005 1.15 1 0 1\n");
  const auto weld = dir.run(WGSTOOL_BINARY, "weld tail.wgs out.wgs");
  ASSERT_EQ(weld.status, 0) << weld.err;
  EXPECT_NE(weld.out.find("  left alone: network 1 'TAIL-UPPER' line 1 and network 3 'STRIP' line 1: "
                          "network 1 'TAIL-UPPER' line 1 is moved onto the plane of symmetry instead\n"),
            std::string::npos)
      << weld.out;
  EXPECT_NE(weld.out.find("0 pairs of edges welded, 2 points moved (largest move 0.005), 1 left alone"),
            std::string::npos)
      << weld.out;
}

TEST(planemoves, LeavesEdgesThatBelongOffThePlane) {
  const struct {
    const char* what;
    std::string file;
    const char* options;
  } cases[] = {
      // The lower surface's tip at y = -1: the model spans y = -1 .. 1, full span, so the plane
      // closes nothing and the roots are left where they are.
      {"a full-span model", tailplane("0 -1 0 .5 -1 -.15 1 -1 0\n"), ""},
      // The dip of 0.005 is more than the distance asked.
      {"a dip beyond --distance", tailplane("0 1 0 .5 1 -.15 1 1 0\n"), " --distance 0.004"},
      // A thin vertical fin standing on the plane, its tip 0.05 off it at mid-chord: no farther
      // than the whole fin stands off the plane, so the tip is no edge meant to lie in it.
      {"the tip of a fin standing on the plane",
       "fin\n'FIN'\n1 2 3 0 0 0 0 0 0 0 1 1 1 1\n0 0 0 .5 .05 0 1 0 0\n0 0 1 .5 .05 1 1 0 1\n", ""},
  };
  for (const auto& c : cases) {
    testrun::tempfolder dir;
    dir.write("in.wgs", c.file);
    const auto weld = dir.run(WGSTOOL_BINARY, std::string("weld in.wgs out.wgs") + c.options);
    EXPECT_EQ(weld.status, 0) << c.what << weld.err;
    EXPECT_EQ(weld.out.find("moved network"), std::string::npos) << c.what << "\n" << weld.out;
    EXPECT_NE(weld.out.find(" 0 points moved"), std::string::npos) << c.what << "\n" << weld.out;
  }
}

}  // namespace
