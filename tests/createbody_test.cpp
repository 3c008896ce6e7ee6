// Bodies of revolution: the angle tables, the rings from nose to base, the base network, and the
// limits of the counts.
#include "geometry/createbody.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "scriptrun.h"

namespace {

using gridlofttest::fields;
using gridlofttest::header;
using gridlofttest::runscript;

// One network line of points, six numbers to a text line.
std::string ring(const std::vector<float>& coor) {
  std::string text;
  for (std::size_t k = 0; k < coor.size(); k += 6) {
    for (std::size_t i = k; i < k + 6 && i < coor.size(); ++i) text += fields({coor[i]});
    text += "\n";
  }
  return text;
}

// The debug lines that follow the BODY line's own two lines.
std::string angletables(const std::string& dbg) {
  const std::size_t at = dbg.find(" theta\n");
  return at == std::string::npos ? std::string() : dbg.substr(at);
}

TEST(createbody, DefaultBody) {
  const auto out = runscript("NAME FUSELAGE\nBODY\n");
  EXPECT_EQ(out.console, " Creating body network named FUSELAGE\n");
  EXPECT_EQ(angletables(out.dbg),
            " theta\n"
            "   0.00000000      0.628318548       1.25663710       1.88495576       2.51327419"
            "       3.14159274    \n"
            " stheta   0.00000000      0.587785244      0.951056540      0.951056480      0.587785184"
            "       0.00000000    \n"
            " ctheta   1.00000000      0.809017003      0.309016973     -0.309017152     -0.809017062"
            "      -1.00000000    \n");

  // Rings at x = 0, 0.2, ..., 2 (LBODY 2, 10 intervals); the radius is x (2 - x) on the nose,
  // LNOSE 1 long, and 1 behind it. The points go round from the top, y = r sin theta and
  // z = r cos theta, with the sines and cosines of the angle table above. Worked out once in
  // numpy's float32, operation by operation, and printed with Python's %13.5E: at this
  // precision 0.84 sin 72 deg lies so near the boundary of 7.98887E-01 and 7.98888E-01 that only
  // the float operations in their order decide it, and the nose ring's zeros carry no sign.
  EXPECT_EQ(out.wgs,
            "'FUSELAGE'\n" + header(1, 11, 6) +
            "  0.00000E+00  0.00000E+00  0.00000E+00  0.00000E+00  0.00000E+00  0.00000E+00\n"
            "  0.00000E+00  0.00000E+00  0.00000E+00  0.00000E+00  0.00000E+00  0.00000E+00\n"
            "  0.00000E+00  0.00000E+00  0.00000E+00  0.00000E+00  0.00000E+00  0.00000E+00\n"
            "  2.00000E-01  0.00000E+00  3.60000E-01  2.00000E-01  2.11603E-01  2.91246E-01\n"
            "  2.00000E-01  3.42380E-01  1.11246E-01  2.00000E-01  3.42380E-01 -1.11246E-01\n"
            "  2.00000E-01  2.11603E-01 -2.91246E-01  2.00000E-01  0.00000E+00 -3.60000E-01\n"
            "  4.00000E-01  0.00000E+00  6.40000E-01  4.00000E-01  3.76183E-01  5.17771E-01\n"
            "  4.00000E-01  6.08676E-01  1.97771E-01  4.00000E-01  6.08676E-01 -1.97771E-01\n"
            "  4.00000E-01  3.76183E-01 -5.17771E-01  4.00000E-01  0.00000E+00 -6.40000E-01\n"
            "  6.00000E-01  0.00000E+00  8.40000E-01  6.00000E-01  4.93740E-01  6.79574E-01\n"
            "  6.00000E-01  7.98888E-01  2.59574E-01  6.00000E-01  7.98887E-01 -2.59574E-01\n"
            "  6.00000E-01  4.93740E-01 -6.79574E-01  6.00000E-01  0.00000E+00 -8.40000E-01\n"
            "  8.00000E-01  0.00000E+00  9.60000E-01  8.00000E-01  5.64274E-01  7.76656E-01\n"
            "  8.00000E-01  9.13014E-01  2.96656E-01  8.00000E-01  9.13014E-01 -2.96656E-01\n"
            "  8.00000E-01  5.64274E-01 -7.76656E-01  8.00000E-01  0.00000E+00 -9.60000E-01\n"
            "  1.00000E+00  0.00000E+00  1.00000E+00  1.00000E+00  5.87785E-01  8.09017E-01\n"
            "  1.00000E+00  9.51057E-01  3.09017E-01  1.00000E+00  9.51056E-01 -3.09017E-01\n"
            "  1.00000E+00  5.87785E-01 -8.09017E-01  1.00000E+00  0.00000E+00 -1.00000E+00\n"
            "  1.20000E+00  0.00000E+00  1.00000E+00  1.20000E+00  5.87785E-01  8.09017E-01\n"
            "  1.20000E+00  9.51057E-01  3.09017E-01  1.20000E+00  9.51056E-01 -3.09017E-01\n"
            "  1.20000E+00  5.87785E-01 -8.09017E-01  1.20000E+00  0.00000E+00 -1.00000E+00\n"
            "  1.40000E+00  0.00000E+00  1.00000E+00  1.40000E+00  5.87785E-01  8.09017E-01\n"
            "  1.40000E+00  9.51057E-01  3.09017E-01  1.40000E+00  9.51056E-01 -3.09017E-01\n"
            "  1.40000E+00  5.87785E-01 -8.09017E-01  1.40000E+00  0.00000E+00 -1.00000E+00\n"
            "  1.60000E+00  0.00000E+00  1.00000E+00  1.60000E+00  5.87785E-01  8.09017E-01\n"
            "  1.60000E+00  9.51057E-01  3.09017E-01  1.60000E+00  9.51056E-01 -3.09017E-01\n"
            "  1.60000E+00  5.87785E-01 -8.09017E-01  1.60000E+00  0.00000E+00 -1.00000E+00\n"
            "  1.80000E+00  0.00000E+00  1.00000E+00  1.80000E+00  5.87785E-01  8.09017E-01\n"
            "  1.80000E+00  9.51057E-01  3.09017E-01  1.80000E+00  9.51056E-01 -3.09017E-01\n"
            "  1.80000E+00  5.87785E-01 -8.09017E-01  1.80000E+00  0.00000E+00 -1.00000E+00\n"
            "  2.00000E+00  0.00000E+00  1.00000E+00  2.00000E+00  5.87785E-01  8.09017E-01\n"
            "  2.00000E+00  9.51057E-01  3.09017E-01  2.00000E+00  9.51056E-01 -3.09017E-01\n"
            "  2.00000E+00  5.87785E-01 -8.09017E-01  2.00000E+00  0.00000E+00 -1.00000E+00\n");
  // The first ring, at the pointed nose, is six copies of the origin; the ring at x = 1 ends
  // exactly at the bottom.
  EXPECT_EQ(out.wgs.substr(out.wgs.find('\n', 12) + 1, 79), ring({0, 0, 0, 0, 0, 0}).substr(0, 79));
  EXPECT_NE(out.wgs.find(fields({1, 0, -1}) + "\n"), std::string::npos);
}

TEST(createbody, BaseClosesTheLastRingTowardsTheAxis) {
  const auto out = runscript(
      "NAME B\nNFS 2\nNTHETA 1\nRBASE 0.5\nLTAIL 1\nLNOSE 1\nYAXIS 1\nYBASE 0.25\nZBASE -1\n"
      "WING\nBASENET\nBODY\n");
  const std::size_t body = out.wgs.find("'B'\n");
  ASSERT_NE(body, std::string::npos);
  // Station 2 at x = 2: the base of the tail, radius 0.5, centre (1.25, -1).
  const std::string lastring = ring({2, 1.25f, -0.5f, 2, 1.25f, -1.5f});
  EXPECT_EQ(out.wgs.substr(body),
            "'B'\n" + header(2, 2, 2) + ring({0, 1, 0, 0, 1, 0}) + lastring +
                "'B-BASE'\n" + header(3, 2, 2) + lastring + ring({2, 1.25f, -1, 2, 1.25f, -1}));
}

TEST(createbody, RingsOfFewPoints) {
  const struct {
    const char* script;
    std::vector<float> lastring;
  } cases[] = {
      {"NFS 1\nLNOSE 0\nNTHETA 1\nBODY\n", {0, 0, 1, 0, 0, -1}},
      {"NFS 1\nLNOSE 0\nNTHETA 1\nASYM\nBODY\n", {0, 0, 1, 0, 0, 1}},
      {"NFS 1\nLNOSE 0\nNTHETA 0\nBODY\n", {0, 0, -1}},
      {"NFS 1\nLNOSE 0\nNTHETA 0\nASYM\nBODY\n", {0, 0, 1}},
  };
  for (const auto& c : cases) {
    const auto out = runscript(c.script);
    EXPECT_EQ(out.wgs.substr(out.wgs.find('\n', 3) + 1), ring(c.lastring)) << c.script;
  }
}

TEST(createbody, FullCircleForcesOnlyItsEnds) {
  const auto out = runscript("ASYM\nNTHETA 4\nNFS 0\nBODY\n");
  const std::string tables = angletables(out.dbg);
  EXPECT_NE(tables.find(" stheta   0.00000000       1.00000000      -8.74227766E-08  -1.00000000    "
                        "   0.00000000    \n"),
            std::string::npos)
      << tables;
  EXPECT_NE(tables.find(" ctheta   1.00000000      -4.37113883E-08  -1.00000000       1.19248806E-08"
                        "   1.00000000    \n"),
            std::string::npos)
      << tables;
  // No stations: a header of 0 lines and nothing after it.
  EXPECT_EQ(out.wgs, "''\n" + header(1, 0, 5));
}

TEST(createbody, NoBaseWithoutAStation) {
  const auto out = runscript("NAME N\nNFS 0\nBASENET\nBODY\nWING\n");
  EXPECT_EQ(out.wgs.substr(0, 4 + 51 + 10 + 51), "'N'\n" + header(1, 0, 6) + "'N-LOWER'\n" + header(2, 5, 5));
}

TEST(createbody, RefusesNegativeCounts) {
  for (const char* counts : {"NFS -1\n", "NTHETA -1\n", "NFS -2147483648\nNTHETA -5\n"}) {
    const auto out = runscript(std::string("NAME Pod\n") + counts + "BODY\nBODY\n");
    EXPECT_EQ(out.console,
              " Body Pod not created: NFS and NTHETA must not be negative\n"
              " Body Pod not created: NFS and NTHETA must not be negative\n");
    EXPECT_EQ(out.wgs, "");
    EXPECT_EQ(angletables(out.dbg), "");
  }
}

TEST(createbody, LastStationOfAnOffsetBodyMayLieBeyondTheBase) {
  // 3.3 + 2 - 3.3 is one unit in the last place above 2 in float: the last ring takes the base
  // radius, 0, instead of the mid-body radius.
  const auto out = runscript("XNOSE 3.3\nNFS 2\nNTHETA 1\nLNOSE 0\nBODY\n");
  const float xend = 3.3f + 2.0f;
  EXPECT_GT(xend - 3.3f, 2.0f);
  EXPECT_EQ(out.wgs.substr(out.wgs.find('\n', 3) + 1),
            ring({3.3f, 0, 1, 3.3f, 0, -1}) + ring({xend, 0, 0, xend, 0, 0}));
}

TEST(createbody, NamesOfTheExtremeLengths) {
  const auto blank = runscript("NAME\nBASENET\nNFS 1\nBODY\n");
  EXPECT_EQ(blank.console, " Creating body network named \n");
  EXPECT_NE(blank.wgs.find("''\n"), std::string::npos);
  EXPECT_NE(blank.wgs.find("'-BASE'\n"), std::string::npos);
  const std::string name(80, 'N');
  const auto wide = runscript("NAME " + name + "\nBASENET\nNFS 1\nBODY\n");
  const std::string quote = "'";
  EXPECT_EQ(wide.wgs.substr(0, 83), quote + name + "'\n");
  EXPECT_NE(wide.wgs.find(quote + name + "-BASE'\n"), std::string::npos);
}

TEST(createbody, NumbersContinueAcrossCommands) {
  const auto out = runscript("TCROOT 0.1\nWING\nBASENET\nBODY\n");
  const struct {
    int lines, points;
  } counts[] = {{5, 5}, {5, 5}, {11, 6}, {2, 6}};
  std::size_t at = 0;
  for (int n = 1; n <= 4; ++n) {
    at = out.wgs.find(header(n, counts[n - 1].lines, counts[n - 1].points), at);
    EXPECT_NE(at, std::string::npos) << n;
  }
}

}  // namespace
