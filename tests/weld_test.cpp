// wgstool weld, run as a user runs it: on grids that gridloft makes in the test (a crank between
// panels of different dihedral, a tip cap), on small hand-made files, and on the example
// aircraft. Gaps, moves and abutment are measured from the files' text by the test itself, with
// the C library's strtod, not by the program's reader.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "programrun.h"
#include "wgsfields.h"
#include "wgstoolfixture.h"

namespace {

using wgsfields::network;

// Two panels with thickness whose dihedral changes at the crank, the outer one with a tip cap:
// networks 1 INNER-UPPER, 2 INNER-LOWER, 3 OUTER-UPPER, 4 OUTER-LOWER, 5 OUTER-TIP(R).
const char* const crank =
    "NAME INNER\nSECT 1\nROWS 4\nCOLS 2\n"
    "ROOTLE 0\nROOTTE 4\nROOTY 1\nROOTZ 0\nTIPLE 1\nTIPTE 4\nTIPY 4\nTIPZ 0.2\n"
    "TCROOT 0.12\nTCTIP 0.10\nWING\n"
    "NAME OUTER\nSHIFT\nTIPLE 3\nTIPTE 4.5\nTIPY 8\nTIPZ 1.2\nTCROOT 0.10\nTCTIP 0.08\n"
    "RIGHTTIP\nWING\n";

double distance(const network& a, long la, long pa, const network& b, long lb, long pb) {
  double sum = 0;
  for (int axis = 0; axis < 3; ++axis) {
    const double d = a.value(la, pa, axis) - b.value(lb, pb, axis);
    sum += d * d;
  }
  return std::sqrt(sum);
}

// How far a point may lie from where it was meant to go once written in the number field.
double fieldslack(const network& n, long l, long p) {
  double sum = 0;
  for (int axis = 0; axis < 3; ++axis) {
    const double h = wgsfields::halfstep(n.value(l, p, axis));
    sum += h * h;
  }
  return std::sqrt(sum) + 1e-7;
}

struct weldedpair {
  double largestgap = 0;
  bool reversed = false;
};

// Line `la` of network a and line `lb` of network b, welded: before, they run alongside with a
// gap; after, they abut point for point, text for text; every point moved to the midpoint of
// the pair it closed, so by half its gap.
weldedpair checkwelded(const wgsfields::file& before, const wgsfields::file& after, int a, long la,
                       int b, long lb) {
  const network& a0 = before.networks[a - 1];
  const network& b0 = before.networks[b - 1];
  const network& a1 = after.networks[a - 1];
  const network& b1 = after.networks[b - 1];
  const long n = a0.points;
  EXPECT_EQ(b0.points, n);
  weldedpair result;
  double forward = 0, backward = 0;
  for (long k = 0; k < n; ++k) {
    forward = std::fmax(forward, distance(a0, la, k, b0, lb, k));
    backward = std::fmax(backward, distance(a0, la, k, b0, lb, n - 1 - k));
  }
  result.reversed = backward < forward;
  result.largestgap = std::fmin(forward, backward);
  for (long k = 0; k < n; ++k) {
    const long j = result.reversed ? n - 1 - k : k;
    EXPECT_EQ(a1.text(la, k), b1.text(lb, j)) << a0.name << " point " << k << " abuts after";
    const double gap = distance(a0, la, k, b0, lb, j);
    for (const auto& [before0, after0, l] : {std::tuple{&a0, &a1, la}, std::tuple{&b0, &b1, lb}}) {
      const long p = before0 == &a0 ? k : j;
      const double moved = distance(*before0, l, p, *after0, l, p);
      EXPECT_LE(moved, gap / 2 + fieldslack(*after0, l, p)) << before0->name << " point " << p;
      EXPECT_GE(moved, gap / 2 - fieldslack(*after0, l, p)) << before0->name << " point " << p;
    }
  }
  return result;
}

// The points whose text changed, as (network, line, point) from 1, 0, 0.
std::set<std::tuple<int, long, long>> changed(const wgsfields::file& before,
                                             const wgsfields::file& after) {
  std::set<std::tuple<int, long, long>> moved;
  EXPECT_EQ(before.networks.size(), after.networks.size());
  for (std::size_t i = 0; i < before.networks.size() && i < after.networks.size(); ++i) {
    const network& n0 = before.networks[i];
    const network& n1 = after.networks[i];
    EXPECT_EQ(n0.name, n1.name);
    EXPECT_EQ(n0.header, n1.header);
    for (long l = 0; l < n0.lines; ++l) {
      for (long p = 0; p < n0.points; ++p) {
        if (n0.text(l, p) != n1.text(l, p)) moved.insert({static_cast<int>(i + 1), l, p});
      }
    }
  }
  return moved;
}

// The largest gap that the report gives for a pair: "... gap 0.00123 (mean ...".
double reportedgap(const std::string& report, const std::string& pair) {
  const std::size_t at = report.find("welded " + pair + ": gap ");
  if (at == std::string::npos) {
    ADD_FAILURE() << "no line for " << pair << " in\n" << report;
    return -1;
  }
  return std::stod(report.substr(at + pair.size() + 13));
}

struct crankrun {
  testrun::tempfolder dir;
  wgsfields::file before;
  wgsfields::file after;
  testrun::programresult weld;
  crankrun() {
    dir.write("crank.dat", crank);
    EXPECT_EQ(dir.rungridloft("crank\n").status, 0);
    weld = dir.run(WGSTOOL_BINARY, "weld gridloft.wgs welded.wgs");
    before = wgsfields::parse(dir.read("gridloft.wgs"));
    after = wgsfields::parse(dir.read("welded.wgs"));
  }
};

TEST(weld, ClosesTheCrankOfTwoPanelsOfDifferentDihedralByHalfTheGapEach) {
  crankrun run;
  ASSERT_EQ(run.weld.status, 0) << run.weld.err;
  ASSERT_EQ(run.before.networks.size(), 5u);
  const long crankline = run.before.networks[0].lines - 1;
  const weldedpair upper = checkwelded(run.before, run.after, 1, crankline, 3, 0);
  const weldedpair lower = checkwelded(run.before, run.after, 2, crankline, 4, 0);
  // Each surface is offset along its own panel's normal, so at the crank the two lie apart by
  // some thousandths of the chord: far above the tolerance (below 1e-3), far below the panels'
  // chordwise side (from 0.75 to 1).
  for (const weldedpair& w : {upper, lower}) {
    EXPECT_GT(w.largestgap, 1e-3);
    EXPECT_LT(w.largestgap, 0.05);
    EXPECT_FALSE(w.reversed);
  }
  EXPECT_NEAR(reportedgap(run.weld.out, "network 1 'INNER-UPPER' line 3 and network 3 'OUTER-UPPER' line 1"),
              upper.largestgap, 2e-6)
      << run.weld.out;
  EXPECT_NEAR(reportedgap(run.weld.out, "network 2 'INNER-LOWER' line 3 and network 4 'OUTER-LOWER' line 1"),
              lower.largestgap, 2e-6);
  // Only points of the welded edges changed; every other field is byte for byte as it was.
  const long tipline = run.before.networks[2].lines - 1;
  for (const auto& [net, line, point] : changed(run.before, run.after)) {
    const bool welded = ((net == 1 || net == 2) && line == crankline) ||
                        ((net == 3 || net == 4) && (line == 0 || line == tipline)) ||
                        (net == 5 && line != 1);
    EXPECT_TRUE(welded) << "network " << net << " line " << line << " point " << point;
  }
  EXPECT_NE(run.weld.out.find("4 pairs of edges welded"), std::string::npos) << run.weld.out;
  EXPECT_NE(run.weld.out.find("wrote welded.wgs"), std::string::npos);
}

TEST(weld, WeldsATipCapToItsSurface) {
  crankrun run;
  ASSERT_EQ(run.weld.status, 0) << run.weld.err;
  const long tipline = run.before.networks[2].lines - 1;
  // The cap's first line closes the lower surface, its last the upper, each taken from the
  // leading edge the other way round from the surface's points.
  const weldedpair lower = checkwelded(run.before, run.after, 4, tipline, 5, 0);
  const weldedpair upper = checkwelded(run.before, run.after, 3, tipline, 5, 2);
  for (const weldedpair& w : {upper, lower}) {
    EXPECT_GT(w.largestgap, 1e-4) << "a cap displaced in z alone stands off a panel with dihedral";
  }
  // The cap's leading and trailing edges are collapsed columns and stay so.
  const network& cap = run.after.networks[4];
  for (const long p : {0L, cap.points - 1}) {
    EXPECT_EQ(cap.text(0, p), cap.text(1, p));
    EXPECT_EQ(cap.text(1, p), cap.text(2, p));
  }
  // Welded again, nothing is left to weld.
  const auto again = run.dir.run(WGSTOOL_BINARY, "weld welded.wgs twice.wgs");
  EXPECT_EQ(again.status, 0) << again.err;
  EXPECT_NE(again.out.find("0 pairs of edges welded, 0 points moved"), std::string::npos) << again.out;
  EXPECT_EQ(wgstooltest::belowtitle(run.dir.read("twice.wgs")),
            wgstooltest::belowtitle(run.dir.read("welded.wgs")));
  EXPECT_TRUE(wgstooltest::haswgstooltitle(run.dir.read("twice.wgs"), "welded.wgs"));
}

TEST(weld, LeavesADistanceAboveTheLimitAndListsIt) {
  crankrun run;
  const auto limited = run.dir.run(WGSTOOL_BINARY, "weld gridloft.wgs limited.wgs --distance 1e-9");
  EXPECT_EQ(limited.status, 0) << limited.err;
  EXPECT_NE(limited.out.find("0 pairs of edges welded, 0 points moved (largest move 0), 4 left alone"),
            std::string::npos)
      << limited.out;
  EXPECT_NE(limited.out.find("is larger than --distance 1e-09"), std::string::npos) << limited.out;
  EXPECT_EQ(wgstooltest::belowtitle(run.dir.read("limited.wgs")),
            wgstooltest::belowtitle(run.dir.read("gridloft.wgs")))
      << "a copy when nothing is welded";
  EXPECT_TRUE(wgstooltest::haswgstooltitle(run.dir.read("limited.wgs"), "gridloft.wgs"));
}

// Two plates from another program, free-field: B's first line 0.006 above A's last, welded
// to z = 0.003 (the midpoint). The moved points are written as gridloft writes points; every
// other value keeps the file's text, right-aligned in its 13 columns or after a blank when wider.
const char* const otherprogram =
    "other\n'A'\n1 2 3\n0.12345678,0,0 1.2345678 0 0\n2.0000000000001 0 0\n0 1 0 1 1 0 2 1 0\n"
    "'B'\n2 2 3\n0 1 .006 1 1 .006 2 1 .006\n0 2 1.5-03 1 2 .1234567890123 2 2 -0\n";

TEST(weld, KeepsTheTextOfEveryValueItDoesNotMove) {
  testrun::tempfolder dir;
  dir.write("other.wgs", otherprogram);
  const auto weld = dir.run(WGSTOOL_BINARY, "weld other.wgs out.wgs");
  EXPECT_EQ(weld.status, 0) << weld.err;
  EXPECT_NE(weld.out.find("1 pair of edges welded, 6 points moved"), std::string::npos) << weld.out;
  const std::string moved =
      "  0.00000E+00  1.00000E+00  3.00000E-03  1.00000E+00  1.00000E+00  3.00000E-03\n"
      "  2.00000E+00  1.00000E+00  3.00000E-03\n";
  EXPECT_EQ(wgstooltest::belowtitle(dir.read("out.wgs")),
            "'A'\n     1     2     3 0    0 0 0   0 0 0   1 1 1    0\n"
            "   0.12345678            0            0    1.2345678            0            0\n"
            " 2.0000000000001            0            0\n" +
                moved + "'B'\n     2     2     3 0    0 0 0   0 0 0   1 1 1    0\n" + moved +
                "            0            2       1.5-03            1            2 .1234567890123\n"
                "            2            2           -0\n");
}

// Two plates, the second's first line 0.00600001 above the first's last (a tenth of the panels'
// diagonal is 0.14, the tolerance 0.0014): a gap of 0.00600001 (the nearest float), which six
// digits would print as the 0.006 of --distance that it exceeds.
const char* const justabove =
    "above\n'A'\n1 2 3\n0 0 0 1 0 0 2 0 0\n0 1 0 1 1 0 2 1 0\n"
    "'B'\n2 2 3\n0 1 .00600001 1 1 .00600001 2 1 .00600001\n0 2 .00600001 1 2 .00600001 2 2 .00600001\n";

TEST(weld, SaysAGapAboveTheDistanceWithTheDigitsThatShowIt) {
  testrun::tempfolder dir;
  dir.write("above.wgs", justabove);
  const auto left = dir.run(WGSTOOL_BINARY, "weld above.wgs out.wgs --distance 0.006");
  EXPECT_EQ(left.status, 0) << left.err;
  EXPECT_NE(left.out.find("left alone: network 1 'A' line 2 and network 2 'B' line 1: gap "
                          "0.00600001 is larger than --distance 0.006\n"),
            std::string::npos)
      << left.out;
  const auto welded = dir.run(WGSTOOL_BINARY, "weld above.wgs out.wgs --distance 0.0060001");
  EXPECT_NE(welded.out.find("1 pair of edges welded, 6 points moved"), std::string::npos) << welded.out;
}

// Two plates, the second's first line 0.01 above the first's last line (a tenth of the
// smallest panel side is 0.05, the tolerance 0.0011), but with 5 points against 3: no
// point-for-point pairing.
const char* const unequal =
    "unequal\n'A'\n1 2 3\n0 0 0 1 0 0 2 0 0\n0 1 0 1 1 0 2 1 0\n"
    "'B'\n2 2 5\n0 1 .01 .5 1 .01 1 1 .01 1.5 1 .01 2 1 .01\n"
    "0 2 .01 .5 2 .01 1 2 .01 1.5 2 .01 2 2 .01\n";

// Three plates that meet at a leading-edge point near the origin, each from a place of its own:
// A's corner at (0, 0, 0), B's at (0, 0, 0.003), C's at (0.003, 0, 0). A's last line runs along
// B's first, B's first column along C's first column, C rising steeply from it (63 degrees from
// B's panel, so not a thin end). The three corners end on one point, the mean of the three:
// (0.001, 0, 0.001).
const char* const threeplates =
    "three\n"
    "'A'\n1 2 2\n0 -1 0 1 -1 0\n0 0 0 1 0 0\n"
    "'B'\n2 2 2\n0 0 .003 1 0 .002\n0 1 .003 1 1 .003\n"
    "'C'\n3 2 2\n.003 0 0 1 0 2\n.003 1 0 1 1 2\n";

// Two plates, the second moved 0.002 up by its header: welded in the model's coordinates, it is
// written placed, its header then the identity, its first line at z = 0.001.
const char* const placed =
    "placed\n'A'\n1 2 2\n0 0 0 1 0 0\n0 1 0 1 1 0\n"
    "'B'\n2 2 2 0 0 0 0 0 0 .002 1 1 1 0\n0 1 0 1 1 0\n0 2 0 1 2 0\n";

TEST(weld, HandMadeCases) {
  testrun::tempfolder dir;
  dir.write("unequal.wgs", unequal);
  const auto left = dir.run(WGSTOOL_BINARY, "weld unequal.wgs out.wgs");
  EXPECT_EQ(left.status, 0) << left.err;
  EXPECT_NE(left.out.find("left alone: network 1 'A' line 2 and network 2 'B' line 1: 3 points "
                          "against 5, not point for point"),
            std::string::npos)
      << left.out;
  EXPECT_NE(left.out.find("0 pairs of edges welded, 0 points moved"), std::string::npos);
  const wgsfields::file copy = wgsfields::parse(dir.read("out.wgs"));
  ASSERT_EQ(copy.networks.size(), 2u);
  EXPECT_EQ(copy.networks[1].field(0, 0, 2), "          .01") << "nothing moved: the file's text";

  dir.write("three.wgs", threeplates);
  const auto three = dir.run(WGSTOOL_BINARY, "weld three.wgs out.wgs");
  EXPECT_EQ(three.status, 0) << three.err;
  const wgsfields::file welded = wgsfields::parse(dir.read("out.wgs"));
  ASSERT_EQ(welded.networks.size(), 3u);
  const std::string corner = "  1.00000E-03  0.00000E+00  1.00000E-03";
  EXPECT_EQ(welded.networks[0].text(1, 0), corner) << three.out;
  EXPECT_EQ(welded.networks[1].text(0, 0), corner);
  EXPECT_EQ(welded.networks[2].text(0, 0), corner);
  EXPECT_EQ(welded.networks[0].text(0, 0), "            0           -1            0") << "untouched";

  dir.write("placed.wgs", placed);
  const auto moved = dir.run(WGSTOOL_BINARY, "weld placed.wgs out.wgs");
  EXPECT_EQ(moved.status, 0) << moved.err;
  EXPECT_NE(moved.out.find("network 2 'B' is written placed"), std::string::npos) << moved.out;
  const wgsfields::file written = wgsfields::parse(dir.read("out.wgs"));
  ASSERT_EQ(written.networks.size(), 2u);
  EXPECT_EQ(written.networks[1].header, "     2     2     2 0    0 0 0   0 0 0   1 1 1    0");
  EXPECT_EQ(written.networks[1].text(0, 1), "  1.00000E+00  1.00000E+00  1.00000E-03");
  EXPECT_EQ(written.networks[1].text(1, 0), "  0.00000E+00  2.00000E+00  2.00000E-03");
  EXPECT_EQ(written.networks[0].text(1, 1), "  1.00000E+00  1.00000E+00  1.00000E-03");
}

TEST(weld, BadInputAndSafety) {
  testrun::tempfolder dir;
  dir.write("crank.dat", crank);
  ASSERT_EQ(dir.rungridloft("crank\n").status, 0);
  const std::string original = dir.read("gridloft.wgs");

  // A malformed file: the reader's message, and nothing written.
  dir.write("bad.wgs", "t\n'A'\n1 1 2\n0 0 0 1 x 0\n");
  const auto bad = dir.run(WGSTOOL_BINARY, "weld bad.wgs out.wgs");
  EXPECT_EQ(bad.status, 1);
  EXPECT_EQ(bad.err, "bad.wgs:4: 'x' where a number belongs (network 1 'A')\n");
  EXPECT_FALSE(dir.exists("out.wgs"));

  // The output the same file as the input, by another name: refused, the file untouched.
  std::filesystem::create_hard_link(dir.in("gridloft.wgs"), dir.in("link.wgs"));
  for (const char* out : {"gridloft.wgs", "link.wgs", "./gridloft.wgs"}) {
    const auto same = dir.run(WGSTOOL_BINARY, std::string("weld gridloft.wgs ") + out);
    EXPECT_EQ(same.status, 2) << out;
    EXPECT_NE(same.err.find("is the same file as the input"), std::string::npos) << same.err;
  }
  EXPECT_EQ(dir.read("gridloft.wgs"), original);

  // An existing file that is not a WGS file in gridloft's layout is replaced with --force only.
  dir.write("notes.wgs", "my notes\n");
  const auto refused = dir.run(WGSTOOL_BINARY, "weld gridloft.wgs notes.wgs");
  EXPECT_EQ(refused.status, 2);
  EXPECT_NE(refused.err.find("give --force"), std::string::npos) << refused.err;
  EXPECT_EQ(dir.read("notes.wgs"), "my notes\n");
  EXPECT_EQ(dir.run(WGSTOOL_BINARY, "weld gridloft.wgs notes.wgs --force").status, 0);
  EXPECT_NE(dir.read("notes.wgs"), "my notes\n");

  // A write that fails part way (a file-size limit of 4 KiB, the signal ignored so that the
  // write reports it): the earlier output stays as it was, and no temporary file is left.
  ASSERT_EQ(dir.run(WGSTOOL_BINARY, "weld gridloft.wgs out.wgs").status, 0);
  const std::string earlier = dir.read("out.wgs");
  const auto full = dir.run(WGSTOOL_BINARY, "weld gridloft.wgs out.wgs",
                            {.setup = "trap '' XFSZ && ulimit -f 4"});
  EXPECT_EQ(full.status, 2) << full.out;
  EXPECT_NE(full.err.find("cannot write out.wgs"), std::string::npos) << full.err;
  EXPECT_EQ(dir.read("out.wgs"), earlier);
  EXPECT_EQ(dir.entries(), (std::vector<std::string>{"bad.wgs", "crank.dat", "gridloft.dbg",
                                                     "gridloft.wgs", "link.wgs", "notes.wgs",
                                                     "out.wgs"}));
}

// On the example aircraft: every point that moved went by at most half the gap it closed, and
// ends on the same text as the points it was welded to; a second weld finds nothing to do.
// A T-tail joined: the tailplane's lower root line ahead of and behind the notch the fin's tip
// makes stands off y = 0 as gridloft tilts the section (here 0.0018 at most). Those stretches
// alone are moved onto the plane; the notch, which abuts the fin, stays as join made it.
TEST(weld, MovesTheStretchesOfAPartlyAbuttingEdgeOntoThePlane) {
  testrun::tempfolder dir;
  dir.write("ttail.dat",
            "NAME TUBE\nLBODY 10\nLNOSE 2\nLTAIL 3\nRADIUS 1\nRBASE 0.3\nSHAPE 1\nNFS 6\nNTHETA 4\nBASENET\nBODY\n"
            "NAME FIN\nSECT 1\nROWS 20\nCOLS 10\nTCROOT 0.08\nTCTIP 0.08\nROOTLE 7.5\nROOTTE 9.5\nROOTY 0\nROOTZ 0.3\n"
            "TIPLE 8.5\nTIPTE 9.8\nTIPY 0\nTIPZ 2.5\nRIGHTTIP\nWING\nNAME TAIL\nTCROOT 0.12\nTCTIP 0.1\nROOTLE 8.3\n"
            "ROOTTE 10\nROOTY 0\nROOTZ 2.5\nTIPLE 9.3\nTIPTE 10.4\nTIPY 2\nTIPZ 2.6\nWING\n");
  ASSERT_EQ(dir.rungridloft("ttail\n").status, 0);
  ASSERT_EQ(dir.run(WGSTOOL_BINARY, "join gridloft.wgs joined.wgs").status, 0);
  const auto before = dir.run(WGSTOOL_BINARY, "check joined.wgs");
  EXPECT_NE(before.out.find("'TAIL-LOWER' line 1: partial: abuts network 5 'FIN-LOWER' line 11, open at points 1..4"),
            std::string::npos)
      << before.out;
  const auto weld = dir.run(WGSTOOL_BINARY, "weld joined.wgs welded.wgs");
  ASSERT_EQ(weld.status, 0) << weld.err;
  EXPECT_NE(weld.out.find("  moved network 7 'TAIL-LOWER' line 1 points 1..4 and 39..42 onto the plane of symmetry y = 0"),
            std::string::npos)
      << weld.out;
  const wgsfields::file joined = wgsfields::parse(dir.read("joined.wgs"));
  const wgsfields::file welded = wgsfields::parse(dir.read("welded.wgs"));
  const network& a = joined.networks[6];
  const network& b = welded.networks[6];
  ASSERT_EQ(a.name, "TAIL-LOWER");
  for (long p = 0; p < a.points; ++p) {
    const bool stretch = p < 4 || p >= 38;
    if (stretch) {
      EXPECT_EQ(b.value(0, p, 1), 0) << "point " << p + 1;
    } else {
      EXPECT_EQ(b.text(0, p), a.text(0, p)) << "point " << p + 1;
    }
  }
  const auto after = dir.run(WGSTOOL_BINARY, "check welded.wgs");
  EXPECT_NE(after.out.find(" 0 partial, 0 with a gap, 0 free, "), std::string::npos) << after.out;
}

// A body re-made around a fin reaching its pointed tail, 100 aft of the origin: the last line of
// two of its pieces closes partly by the other piece and partly by the plane of symmetry, and
// stands some 8e-5 off the plane (gridloft's six digits there). Both pieces' lines are moved
// onto the plane together, so that they still meet; a piece abutting only its own body's pieces
// moves whole.
TEST(weld, MovesTheLinesOfABodysPiecesOntoThePlaneTogether) {
  testrun::tempfolder dir;
  dir.write("tail.dat",
            "NAME BODY\nXNOSE 100\nLBODY 8.7718\nLNOSE 1.9301\nLTAIL 1.6169\nRADIUS 1.1686\nRBASE 0\nSHAPE 2\nZBASE 0\n"
            "NFS 23\nNTHETA 8\nBODY\nRIGHTTIP\nNAME WING\nSECT 2\nROWS 6\nCOLS 7\nROOTLE 103.7736\nROOTTE 105.0925\n"
            "ROOTY 0\nROOTZ 0.5479\nTIPLE 106.0702\nTIPTE 107.2035\nTIPY 6.1265\nTIPZ 1.0442\nTCROOT 0.1397\n"
            "TCTIP 0.1397\nWING\nNAME FIN\nSECT 2\nROWS 6\nCOLS 4\nROOTLE 107.4367\nROOTTE 108.2497\nROOTY 0\n"
            "ROOTZ 0.3506\nTIPLE 108.4912\nTIPTE 108.7945\nTIPY 0\nTIPZ 3.1056\nTCROOT 0.08\nTCTIP 0.08\nWING\n");
  ASSERT_EQ(dir.rungridloft("tail\n").status, 0);
  ASSERT_EQ(dir.run(WGSTOOL_BINARY, "join gridloft.wgs joined.wgs").status, 0);
  const auto weld = dir.run(WGSTOOL_BINARY, "weld joined.wgs welded.wgs");
  ASSERT_EQ(weld.status, 0) << weld.err;
  EXPECT_NE(weld.out.find("  moved network 9 'BODY-5A' line 3 onto the plane of symmetry y = 0"), std::string::npos) << weld.out;
  EXPECT_NE(weld.out.find("  moved network 10 'BODY-5B' line 3 onto the plane of symmetry y = 0"), std::string::npos) << weld.out;
  const auto after = dir.run(WGSTOOL_BINARY, "check welded.wgs");
  EXPECT_NE(after.out.find(" 0 partial, 0 with a gap, 0 free, "), std::string::npos) << after.out;
}

TEST(weld, TheExampleAircraft) {
  for (const char* example : {"wingbody", "fighter", "missile"}) {
    testrun::tempfolder dir;
    dir.write(std::string(example) + ".dat",
              testrun::readpath(std::string(GRIDLOFT_SOURCE_DIR) + "/examples/" + example + ".dat"));
    ASSERT_EQ(dir.rungridloft(std::string(example) + "\n").status, 0) << example;
    const auto weld = dir.run(WGSTOOL_BINARY, "weld gridloft.wgs welded.wgs");
    ASSERT_EQ(weld.status, 0) << weld.err;
    const wgsfields::file before = wgsfields::parse(dir.read("gridloft.wgs"));
    const wgsfields::file after = wgsfields::parse(dir.read("welded.wgs"));
    const auto moved = changed(before, after);
    // Points that end on one text form a weld; its gap is the largest distance between the
    // places its points came from.
    for (const auto& [net, line, point] : moved) {
      const network& n0 = before.networks[static_cast<std::size_t>(net - 1)];
      const network& n1 = after.networks[static_cast<std::size_t>(net - 1)];
      double gap = 0;
      int partners = 0;
      for (const auto& [onet, oline, opoint] : moved) {
        const network& m1 = after.networks[static_cast<std::size_t>(onet - 1)];
        if (m1.text(oline, opoint) != n1.text(line, point) || onet == net) continue;
        ++partners;
        gap = std::fmax(gap, distance(n0, line, point, before.networks[static_cast<std::size_t>(onet - 1)],
                                      oline, opoint));
      }
      EXPECT_GT(partners, 0) << example << ": a moved point of " << n0.name << " ends alone";
      EXPECT_LE(distance(n0, line, point, n1, line, point), gap / 2 + fieldslack(n1, line, point))
          << example << " " << n0.name << " line " << line << " point " << point;
    }
    EXPECT_FALSE(moved.empty()) << example << ": every example has a crank or a cap to close";
    const auto again = dir.run(WGSTOOL_BINARY, "weld welded.wgs twice.wgs");
    EXPECT_NE(again.out.find(" 0 points moved"), std::string::npos) << example << "\n" << again.out;
    // check finds gaps before, and none after.
    const auto checkedbefore = dir.run(WGSTOOL_BINARY, "check gridloft.wgs --json");
    EXPECT_EQ(checkedbefore.out.find("\"gap\": 0,"), std::string::npos) << example;
    const auto checked = dir.run(WGSTOOL_BINARY, "check welded.wgs --json");
    EXPECT_NE(checked.out.find("\"partial\": 0, \"gap\": 0,"), std::string::npos)
        << example << "\n" << checked.out;
  }
}

}  // namespace
