// wgstool check on the example aircraft, on hand-made files with findings, and its exit status.
#include "wgstool/check/check.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "io/outputsink.h"
#include "wgs/failures.h"
#include "wgstoolfixture.h"

namespace {

using wgstooltest::exampleaircraft;
using wgstooltest::writefile;

struct report {
  int status;
  std::string text;
};

wgstool::checkoptions options(bool strict, wgs::tolerancerule tolerance = {}) {
  wgstool::checkoptions o;
  o.strict = strict;
  o.tolerance = tolerance;
  return o;
}

report check(const std::string& path, wgstool::checkoptions options = {}) {
  gridloftutilities::memorysink out;
  const int status = wgstool::runcheck(path, options, out);
  return {status, out.text()};
}

bool has(const std::string& text, const std::string& line) {
  return text.find("\n" + line + "\n") != std::string::npos;
}

TEST(check, FindsTheAbutmentsAndFreeEdgesOfTheExampleAircraft) {
  ASSERT_FALSE(exampleaircraft().empty()) << "gridloft did not run";
  const report r = check(exampleaircraft());
  EXPECT_EQ(r.status, 0);
  const std::string& t = r.text;
  EXPECT_TRUE(has(t, "network 1 'FUSELAGE': 25 x 9, x 0 .. 10, y 0 .. 0.8, z -0.8 .. 0.8")) << t;
  EXPECT_TRUE(has(t, "network 10 'FIN-TIP(R)': 3 x 9, x 9.5 .. 10.2, y 0 .. 0, z 2.165 .. 2.235")) << t;
  // The body: nose collapsed, base abutting, both long edges on the plane of symmetry.
  EXPECT_TRUE(has(t, "  network 1 'FUSELAGE' line 1: collapsed to a point")) << t;
  EXPECT_TRUE(has(t, "  network 1 'FUSELAGE' line 25: abuts network 2 'FUSELAGE-BASE' line 1")) << t;
  EXPECT_TRUE(has(t, "  network 2 'FUSELAGE-BASE' line 2: collapsed to a point")) << t;
  EXPECT_TRUE(has(t, "  network 1 'FUSELAGE' column 9: in the symmetry plane y = 0")) << t;
  // The surfaces of a wing meet at the leading and the trailing edge, the upper surface running
  // from the trailing edge forward.
  EXPECT_TRUE(has(t, "  network 3 'WING-UPPER' column 1: abuts network 4 'WING-LOWER' column 9")) << t;
  EXPECT_TRUE(has(t, "  network 6 'HTAIL-UPPER' line 4: abuts network 8 'HTAIL-TIP(R)' line 3")) << t;
  EXPECT_TRUE(has(t, "  network 7 'HTAIL-LOWER' line 4: abuts network 8 'HTAIL-TIP(R)' line 1")) << t;
  // Free: the wing and tail roots, which end inside the body.
  EXPECT_TRUE(has(t, "  network 3 'WING-UPPER' line 1: free")) << t;
  EXPECT_TRUE(has(t, "  network 9 'FIN-LOWER' line 1: free")) << t;
  EXPECT_TRUE(has(t, "  network 9 'FIN-LOWER' column 1: in the symmetry plane y = 0")) << t;
  // The wing tip's cap is displaced in z alone while the dihedral wing's surfaces are displaced
  // along their normal, so both sides see a gap (the distances are checked by hand in the
  // example aircraft's test of the edge judgement).
  EXPECT_NE(t.find("  network 3 'WING-UPPER' line 7: gap of up to 0.0049"), std::string::npos) << t;
  EXPECT_NE(t.find("  network 5 'WING-TIP(R)' line 3: gap of up to 0.0049"), std::string::npos) << t;
  // The fin's tip cap, displaced in z alone, lies flat in y = 0: its two lines lie on the plane
  // (symmetry edges, no longer gaps beside the fin's tip line), and the cap is a finding.
  EXPECT_TRUE(has(t, "  network 10 'FIN-TIP(R)': lies entirely in its own plane of symmetry y = 0: "
                     "its image is itself")) << t;
  EXPECT_TRUE(has(t, "  network 10 'FIN-TIP(R)' line 1: in the symmetry plane y = 0")) << t;
  EXPECT_TRUE(has(t, "10 networks, 558 points, 14 abutting edges, 0 partial, 5 with a gap, 5 free, "
                     "8 in a symmetry plane, 8 collapsed, 0 degenerate networks, 0 collapsed "
                     "panels, 2 crossings of components, 0 values not finite: not passed, 13 findings a "
                     "panel code refuses (--strict fails on them)")) << t;
  EXPECT_EQ(t.find("faces inward"), std::string::npos) << "gridloft's networks face outwards";
}

TEST(check, StrictFailsOnGapsAndTheToleranceClosesSmallOnes) {
  EXPECT_EQ(check(exampleaircraft(), options(true)).status, 1);
  // The wing tip's gap is at most 0.00498; the cap, 0.1 of the smallest panel diameter 0.0888,
  // lets 0.006 through.
  const report wide = check(exampleaircraft(), options(false, {false, 0.006}));
  EXPECT_TRUE(has(wide.text, "  network 3 'WING-UPPER' line 7: abuts network 5 'WING-TIP(R)' line 3"))
      << wide.text;
  EXPECT_TRUE(has(wide.text, "edges (tolerance 0.006 as given; the smallest panel diameter 0.0888289):"))
      << wide.text;
  const report capped = check(exampleaircraft(), options(false, {true, 0.2}));
  EXPECT_TRUE(has(capped.text, "edges (tolerance 0.00888289: 0.1 of the smallest panel diameter "
                               "0.0888289, the most allowed, instead of 0.0177658):"))
      << capped.text;
}

TEST(check, ReportsFindingsOfHandMadeFiles) {
  const std::string path = writefile("findings.wgs",
                                     "hand-made\n"
                                     // A plate in y = 0 with a NaN; a header of three values.
                                     "'PLATE'\n1 3 2\n"
                                     "0 0 0  1 0 0\n"
                                     "0 0 1  1 0 1\n"
                                     "0 0 1  NaN 0 1\n"
                                     // Its local image is made in y = 0 before it is moved
                                     // to y = 2.
                                     "'CAP'\n2 2 2 1 0 0 0 0 2 0 1 1 1 0\n"
                                     "5 0 0  6 0 0\n5 1 0  6 1 0\n"
                                     // The same name again; its line 1 runs along the line 2
                                     // of the other the other way.
                                     "'CAP'\n3 2 2 0 0 0 0 0 0 0 1 1 1 1\n"
                                     "6 3 0  5 3 0\n6 4 0  5 4 0\n");
  const report r = check(path);
  EXPECT_EQ(r.status, 1) << "a value that is not finite fails the check";
  const std::string& t = r.text;
  EXPECT_TRUE(has(t, "  network 1 'PLATE': the header gives 3 of its 14 values; the rest take "
                     "their defaults (no symmetry, no rotation or translation, scale 1)")) << t;
  EXPECT_TRUE(has(t, "  network 1 'PLATE': 1 value is not finite, the first x = nan at line 3 point 2"))
      << t;
  EXPECT_TRUE(has(t, "  the name 'CAP' is used by networks 2, 3")) << t;
  EXPECT_TRUE(has(t, "  network 1 'PLATE' line 3: free")) << t << "an edge with a NaN is not collapsed";
  EXPECT_TRUE(has(t, "  network 1 'PLATE' line 1: free")) << t << "no image is asked for";
  EXPECT_TRUE(has(t, "  network 2 'CAP' line 1: in the local symmetry plane y = 0")) << t;
  EXPECT_TRUE(has(t, "  network 2 'CAP' line 2: abuts network 3 'CAP' line 1")) << t;
  EXPECT_TRUE(has(t, "  network 3 'CAP' line 2: free")) << t;
  EXPECT_TRUE(has(t, "network 2 'CAP': 2 x 2, x 5 .. 6, y 2 .. 3, z 0 .. 0")) << t;
}

TEST(check, ALargeNetworkSharedOutOverThreadsReportsAsOnOne) {
  // 600 lines of 400 points, enough for the points and the panels to be cut into parts: two
  // lines that repeat the one before them, values that are not finite in two parts, and z = -0
  // in the first lines, which must stay the box's bounds as a single pass finds them first.
  std::string text = "large plate\n'PLATE'\n1 600 400 0 0 0 0 0 0 0 1 1 1 0\n";
  for (int l = 0; l < 600; ++l) {
    const std::string y = std::to_string(l == 100 || l == 450 ? l - 1 : l);
    for (int p = 0; p < 400; ++p) {
      const std::string x = l == 50 && p == 2 ? "NaN" : std::to_string(p);
      const std::string z = l == 500 && p == 6 ? "Infinity" : l < 10 ? "-0" : "0";
      text += x + " " + y + " " + z + "  ";
    }
    text += "\n";
  }
  const report r = check(writefile("largeplate.wgs", text));
  const std::string& t = r.text;
  EXPECT_TRUE(has(t, "network 1 'PLATE': 600 x 400, x 0 .. 399, y 0 .. 599, z -0 .. -0")) << t;
  EXPECT_TRUE(has(t, "  network 1 'PLATE': 2 values are not finite, the first x = nan at line 51 point 3")) << t;
  EXPECT_TRUE(has(t, "  network 1 'PLATE': 798 of 239001 panels are collapsed (no area)")) << t;
  EXPECT_TRUE(has(t, "1 networks, 240000 points, 0 abutting edges, 0 partial, 0 with a gap, 4 free, 0 "
                     "in a symmetry plane, 0 collapsed, 0 degenerate networks, 798 collapsed "
                     "panels, 0 crossings of components, 2 values not finite: failed")) << t;
}

TEST(check, CountsCollapsedPanelsButNotANose) {
  // Line 1 is a nose (one point three times); lines 2 and 3 coincide, so both panels between
  // them have no area, while the panels at the nose are triangles.
  const std::string path = writefile("collapsed.wgs",
                                     "t\n'B'\n1 4 3 0 0 0 0 0 0 0 1 1 1 0\n"
                                     "0 0 0  0 0 0  0 0 0\n"
                                     "1 0 1  1 1 0  1 0 -1\n"
                                     "1 0 1  1 1 0  1 0 -1\n"
                                     "2 0 1  2 1 0  2 0 -1\n");
  const report r = check(path);
  EXPECT_TRUE(has(r.text, "  network 1 'B': 2 of 6 panels are collapsed (no area)")) << r.text;
  EXPECT_TRUE(has(r.text, "  network 1 'B' line 1: collapsed to a point")) << r.text;
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(check(path, options(true)).status, 1);
}

TEST(check, SeesTheSeamOfAFullBodyAsAbutting) {
  // A full ring: the last point of every line is the first again.
  const std::string path = writefile("ring.wgs",
                                     "t\n'RING'\n1 2 5 0 0 0 0 0 0 0 1 1 1 0\n"
                                     "0 1 0  0 0 1  0 -1 0  0 0 -1  0 1 0\n"
                                     "1 1 0  1 0 1  1 -1 0  1 0 -1  1 1 0\n");
  const report r = check(path);
  EXPECT_TRUE(has(r.text, "  network 1 'RING' column 1: abuts its own column 5")) << r.text;
  EXPECT_TRUE(has(r.text, "  network 1 'RING' line 1: free")) << r.text;
}

TEST(check, ChecksFilesInTheFreeFieldStyleOfOtherPrograms) {
  // Three numbers to a line, no exponents, the header on two lines, names without apostrophes,
  // CR LF line ends. The second network stands in x-z; turned back a quarter about x and moved
  // by 1 in y it goes on from the first network's last line.
  const std::string path = writefile("otherprogram.wgs",
                                     "panels from another program\r\n"
                                     "inboard panel\r\n"
                                     "1 2 3 0 0 0 0\r\n"
                                     "0 0 0 1 1 1 0\r\n"
                                     "0 0 0\r\n1 0 0\r\n2 0 0\r\n"
                                     "0 1 0\r\n1 1 0\r\n2 1 0\r\n"
                                     "outboard panel\r\n"
                                     "2 2 3 0 -90 0 0\r\n"
                                     "0 1 0 1 1 1 0\r\n"
                                     "0 0 0\r\n1 0 0\r\n2 0 0\r\n"
                                     "0 0 1\r\n1 0 1\r\n2 0 1\r\n");
  const report r = check(path);
  EXPECT_EQ(r.status, 0);
  EXPECT_TRUE(has(r.text, "network 2 'outboard panel': 2 x 3, x 0 .. 2, y 1 .. 2, z 0 .. 0")) << r.text;
  EXPECT_TRUE(has(r.text, "  network 1 'inboard panel' line 2: abuts network 2 'outboard panel' line 1"))
      << r.text;
  EXPECT_EQ(r.text.find("findings:"), std::string::npos) << "every header is whole" << r.text;
}

std::string fixture(const std::string& name) {
  return std::string(GRIDLOFT_SOURCE_DIR) + "/tests/data/check/" + name;
}

TEST(check, ReportsEachEdgeStatusOfTheHandMadeFixtures) {
  // The distances, worked out by hand:
  // crank.wgs: panels 1 x 1 (diagonal sqrt 2 = 1.41421, tolerance 0.00141421). The outboard
  //   panel's root line is the inboard tip line but for its middle point, raised by h = 2^-8:
  //   from it the gap is h at the middle and 0 at both ends, mean h / 3 = 0.00130208; from the
  //   inboard side the middle point is h / sqrt(1 + h^2) = 0.00390622 from the outboard sides
  //   (the nearest point lies inside one), mean 0.00130207.
  // cap.wgs: surfaces with a ridge of 0.125 at x = 1; the cap's lines stand d = 2^-7 further
  //   out at the ridge. The cap's panels are the smallest, with diagonal sqrt(1 + 0.1328125^2) =
  //   1.00878. From the cap the ridge vertex is nearest: d = 0.0078125, mean 0.00260417; from
  //   the surface, d / sqrt(1 + 0.1328125^2) = 0.0077445, mean 0.0025815.
  // halfjoined.wgs: the half-plate's root, x = 0 .. 2 in steps of 0.25, lies on the plate's
  //   tip line (x = 0 .. 4 in steps of 1), which is open from x = 2 on: points 3..5.
  // fullspan.wgs: a ring from y = -1 to 1 asks for its image in y = 0: it reaches 1 across, half
  //   its extent of 2, far more than 0.01 of it, so the plane closes nothing: the fin's root on
  //   y = 0 is free, not in the plane of symmetry.
  // thinfin.wgs: one network of 3 x 3 points x = 0..2, z = 1..3 in y = 0 (panels 1 x 1, tolerance
  //   0.00141421): every side of every edge lies on the plane, so all four are symmetry edges,
  //   and the network, its own image, is a finding.
  // flatcap.wgs: a fin's one surface, LE and TE on y = 0 and y = 0.05 at mid-chord, from z = 1
  //   to 2, and its tip cap flat in y = 0 with z = 2 +- 0.05 at mid-chord. The cap's panels are
  //   the smallest: diagonal sqrt(0.5^2 + 0.05^2) = 0.502494. The fin's LE and TE columns and
  //   the cap's two lines lie on the plane; the cap's ends are collapsed; the fin's root stands
  //   0.05 off the plane at mid-chord, well within a tenth of its panels' diagonal
  //   sqrt(0.5^2 + 0.05^2 + 1) = 1.1192, so it is free beside the plane. Its tip runs beside the
  //   cap's line 1: the mid-chord point (0.5, 0.05, 2) is 0.05 * sqrt(2) = 0.0707107 from the
  //   cap's point (0.5, 0, 2.05) and, projected onto the nearest side (0, 0, 2)-(0.5, 0, 2.05)
  //   at t = 0.990099, 0.0705354 from it; the ends lie on the cap, so the mean is a third.
  // dippingroot.wgs: a tailplane root x = 0..4 on y = 0 but for its middle point at y = -0.005,
  //   the tip at y = 2 (panels 1 x 2, diagonal sqrt(5) = 2.23607, tolerance 0.00223607). The
  //   model reaches 0.005 across y = 0, 0.005 / 2.005 = 0.00249377 of its extent: no full-span
  //   model, the plane stays. The root's sides 1 and 4 lie on it, sides 2 and 3 (points 2..4)
  //   are open, standing 0.005 off the plane.
  // straypoint.wgs: a plate whose root point 2 is 1e-6 across y = 0, far within the tolerance
  //   0.00141421: the root is in the plane and nothing is said of a crossing.
  // planeabut.wgs: a wall whose base runs along y = 0 for x = 0..2 (points 1..3) and then
  //   bends off to (4, 1) (points 3..5), with a second wall below that bent stretch, its points
  //   taken the other way so that both face the same way: the base is closed all along, on the
  //   plane for points 1..3 and abutting for 3..5, so it abuts; the top edge of the wall is on the plane for 1..3 and
  //   open beyond, 0.5 and 1 off the plane, more than a tenth of the panel diagonal
  //   sqrt(2) = 1.41421, so no distance is given; the wall below abuts it, 3 points against 5.
  struct fixturecase {
    const char* file;
    std::vector<std::string> lines;
  };
  const std::vector<fixturecase> cases{
      {"crank.wgs",
       {"edges (tolerance 0.00141421: 0.001 of the smallest panel diameter 1.41421):",
        "  network 1 'INBOARD' line 1: in the symmetry plane y = 0",
        "  network 1 'INBOARD' line 2: gap of up to 0.00390622 (mean 0.00130207) beside network 2 "
        "'OUTBOARD' line 1: a panel code sees an open edge here",
        "  network 2 'OUTBOARD' line 1: gap of up to 0.00390625 (mean 0.00130208) beside network 1 "
        "'INBOARD' line 2: a panel code sees an open edge here",
        "  network 2 'OUTBOARD' line 2: free"}},
      {"cap.wgs",
       {"edges (tolerance 0.00100878: 0.001 of the smallest panel diameter 1.00878):",
        "  network 1 'UPPER' line 2: gap of up to 0.0077445 (mean 0.0025815) beside network 3 'TIP' "
        "line 1: a panel code sees an open edge here",
        "  network 2 'LOWER' line 2: gap of up to 0.0077445 (mean 0.0025815) beside network 3 'TIP' "
        "line 3: a panel code sees an open edge here",
        "  network 3 'TIP' line 1: gap of up to 0.0078125 (mean 0.00260417) beside network 1 'UPPER' "
        "line 2: a panel code sees an open edge here",
        "  network 3 'TIP' column 1: collapsed to a point",
        "  network 1 'UPPER' column 1: abuts network 2 'LOWER' column 3"}},
      {"halfjoined.wgs",
       {"  network 1 'PLATE' line 2: partial: abuts network 2 'HALF' line 1, open at points 3..5",
        "  network 2 'HALF' line 1: abuts network 1 'PLATE' line 2, 9 points against 5: not point "
        "for point",
        "2 networks, 28 points, 1 abutting edges, 1 partial, 0 with a gap, 6 free, 0 in a symmetry "
        "plane, 0 collapsed, 0 degenerate networks, 0 collapsed panels, 0 crossings of components, 0 values not finite: "
        "not passed, 7 findings a panel code refuses (--strict fails on them)"}},
      {"fullspan.wgs",
       {"  the model reaches across the plane of symmetry y = 0 that network 1 asks to image, by "
        "1, 0.5 of its extent 2 across it, more than the 0.01 that makes a model full-span: "
        "readers draw it twice, overlapping; edges on that plane are judged as if no image were "
        "made there",
        "  network 1 'BODY' column 1: abuts its own column 5",
        "  network 2 'FIN' line 1: free"}},
      {"thinfin.wgs",
       {"  network 1 'FIN': lies entirely in its own plane of symmetry y = 0: its image is itself",
        "  network 1 'FIN' line 1: in the symmetry plane y = 0",
        "  network 1 'FIN' line 3: in the symmetry plane y = 0",
        "  network 1 'FIN' column 1: in the symmetry plane y = 0",
        "  network 1 'FIN' column 3: in the symmetry plane y = 0"}},
      {"flatcap.wgs",
       {"  network 2 'FIN-TIP(R)': lies entirely in its own plane of symmetry y = 0: its image is "
        "itself",
        "edges (tolerance 0.000502494: 0.001 of the smallest panel diameter 0.502494):",
        "  network 1 'FIN-LOWER' line 1: free, up to 0.05 off the plane y = 0",
        "  network 1 'FIN-LOWER' line 2: gap of up to 0.0705354 (mean 0.0235118) beside network 2 "
        "'FIN-TIP(R)' line 1: a panel code sees an open edge here",
        "  network 1 'FIN-LOWER' column 1: in the symmetry plane y = 0",
        "  network 1 'FIN-LOWER' column 3: in the symmetry plane y = 0",
        "  network 2 'FIN-TIP(R)' line 1: in the symmetry plane y = 0",
        "  network 2 'FIN-TIP(R)' line 2: in the symmetry plane y = 0",
        "  network 2 'FIN-TIP(R)' column 1: collapsed to a point"}},
      {"dippingroot.wgs",
       {"  the model reaches across the plane of symmetry y = 0 that network 1 asks to image, by "
        "0.005, 0.00249377 of its extent 2.005 across it, no more than the 0.01 that makes a "
        "model full-span: it is taken for a half model whose points stray, and the plane closes "
        "the edges on it",
        "edges (tolerance 0.00223607: 0.001 of the smallest panel diameter 2.23607):",
        "  network 1 'TAILPLANE' line 1: partial: in the symmetry plane y = 0 at points 1..2 and "
        "4..5, open at points 2..4 (up to 0.005 off the plane y = 0)"}},
      {"straypoint.wgs",
       {"network 1 'WING': 2 x 3, x 0 .. 2, y -1e-06 .. 1, z 0 .. 0",
        "  network 1 'WING' line 1: in the symmetry plane y = 0"}},
      {"planeabut.wgs",
       {"  network 1 'WALL' line 1: abuts network 2 'BELOW' line 1 at points 3..5, in the "
        "symmetry plane y = 0 at points 1..3, 5 points against 3: not point for point",
        "  network 1 'WALL' line 2: partial: in the symmetry plane y = 0 at points 1..3, open at "
        "points 3..5",
        "  network 1 'WALL' column 1: in the symmetry plane y = 0",
        "  network 2 'BELOW' line 1: abuts network 1 'WALL' line 1, 3 points against 5: not point "
        "for point",
        "  network 2 'BELOW' column 3: in the symmetry plane y = 0"}},
  };
  for (const fixturecase& c : cases) {
    const report r = check(fixture(c.file));
    EXPECT_EQ(r.status, 0) << c.file;
    for (const std::string& l : c.lines) EXPECT_TRUE(has(r.text, l)) << c.file << ": " << l << "\n" << r.text;
  }
  EXPECT_EQ(check(fixture("crank.wgs"), options(true)).status, 1) << "gaps fail a strict check";
  EXPECT_EQ(check(fixture("thinfin.wgs"), options(true)).status, 1)
      << "a network in its own plane fails a strict check";
}

TEST(check, NamesTheTipCapsThatFaceIntoTheirFins) {
  // cruciform.wgs: four fins at 90 degrees round the x axis, each an upper surface (lines from
  // root to tip, points from trailing edge to leading edge, so that the step to the next line
  // crossed with the step to the next point looks up), a lower one (leading edge to trailing
  // edge, looking down) and a tip cap from the upper tip line to the lower, looking out along
  // the span. The caps of fins 2 and 4 have their lines the other way round: each of their two
  // shared edges runs the same way as its neighbour's (the upper's last line runs forwards round
  // it, and so does the cap's first line), against none that runs opposite, while each surface
  // has two edges that agree (leading and trailing edge) against the one with the cap.
  const report r = check(fixture("cruciform.wgs"));
  for (const char* l :
       {"  network 6 'F2-TIP(R)': faces inward: the edges it shares with networks 4, 5 run the "
        "same way as theirs instead of the opposite way, so its outside is on the side of their "
        "inside",
        "  network 12 'F4-TIP(R)': faces inward: the edges it shares with networks 10, 11 run the "
        "same way as theirs instead of the opposite way, so its outside is on the side of their "
        "inside"}) {
    EXPECT_TRUE(has(r.text, l)) << l << "\n" << r.text;
  }
  std::size_t inward = 0;
  for (auto at = r.text.find("faces inward"); at != std::string::npos; at = r.text.find("faces inward", at + 1)) ++inward;
  EXPECT_EQ(inward, 2u) << r.text;
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(check(fixture("cruciform.wgs"), options(true)).status, 1) << "free roots, caps facing in";
}

TEST(check, NamesTheMissilesTipCapsThatFaceIntoTheirFinsAcrossTheirGaps) {
  // The missile example's four fins, each capped at its tip by a network standing off the fin's
  // surfaces by up to 0.0027 (a gap, not an abutment). Fins 2 and 3 lie at negative y, where
  // gridloft's caps face into their panels; fins 1 and 4 face out. The panel code gave the
  // model a side force at zero incidence with those two caps.
  const auto dir = wgstooltest::scratch() / "missile";
  std::filesystem::create_directories(dir);
  std::filesystem::copy_file(std::string(GRIDLOFT_SOURCE_DIR) + "/examples/missile.dat",
                             dir / "missile.dat", std::filesystem::copy_options::overwrite_existing);
  ASSERT_EQ(testrun::testfolder()
                .run(GRIDLOFT_BINARY, "", {.input = "missile\n", .setup = "cd missile"})
                .status,
            0);
  const report r = check((dir / "gridloft.wgs").string());
  std::vector<std::string> inward;
  std::istringstream lines(r.text);
  for (std::string l; std::getline(lines, l);) {
    if (l.find(": faces inward: ") != std::string::npos) inward.push_back(l.substr(0, l.find(':')));
  }
  EXPECT_EQ(inward, (std::vector<std::string>{"  network 8 'FIN-2-TIP(R)'",
                                              "  network 11 'FIN-3-TIP(R)'"}))
      << r.text;
}

TEST(check, FailsWhatThePanelCodeStopsOnAndNeverCallsItPassed) {
  // PLATE's line 2 (y = 1, x 0 to 4 in steps of 1) is edge 2 in the panel code's numbering;
  // STRIP's line 1 lies on it from x 2.6 to 0.4 (edge 4, row falling: points 1 to 3 at x 2.6,
  // 1.5, 0.4). PLATE's sides 2-3 (x 1 to 2) lie on STRIP, ending 0.5 and 0.5 from STRIP's
  // nearest points; STRIP's sides lie on PLATE, beginning at x 2.6, 0.4 from PLATE's point 3.
  // BOWTIE's second line runs back: its panel's sides cross.
  const std::string path = writefile("stops.wgs", R"(contacts ending inside sides, a crossed panel
'PLATE'
1 2 5 0 0 0 0 0 0 0 1 1 1 0
0 0 0  1 0 0  2 0 0  3 0 0  4 0 0
0 1 0  1 1 0  2 1 0  3 1 0  4 1 0
'STRIP'
2 2 3 0 0 0 0 0 0 0 1 1 1 0
0.4 1 0  1.5 1 0  2.6 1 0
0.4 2 0  1.5 2 0  2.6 2 0
'BOWTIE'
3 2 2 0 0 0 0 0 0 0 1 1 1 0
0 0 10  1 0 10
1 1 10  0 1 10
)");
  const report r = check(path);
  EXPECT_EQ(r.status, 1) << r.text;
  for (const char* l :
       {"  network 1 'PLATE': its line 2 (panel-code edge 2), points 2 to 3, lies along the line "
        "1 (panel-code edge 4) of network 2 'STRIP', but the contact begins or ends at (1, 1, 0), "
        "inside one of that edge's panel sides: a panel code stops there (bad object edge "
        "segment); give both edges a point where the contact begins and ends",
        "  network 2 'STRIP': its line 1 (panel-code edge 4), points 1 to 3, lies along the line "
        "2 (panel-code edge 2) of network 1 'PLATE', but the contact begins or ends at (2.6, 1, "
        "0), inside one of that edge's panel sides: a panel code stops there (bad object edge "
        "segment); give both edges a point where the contact begins and ends",
        "  network 3 'BOWTIE': 1 panel is not convex (sides crossing or folding over), the first "
        "panel row 1 column 1 (points 1 and 2 of lines 1 and 2): a panel code stops on them; move "
        "the point that stands across the panel"}) {
    EXPECT_TRUE(has(r.text, l)) << l << "\n" << r.text;
  }
  EXPECT_NE(r.text.find(": failed\n"), std::string::npos) << r.text;
}

TEST(check, FindsDegenerateNetworksAndNamesThatReadersMistake) {
  const report r = check(fixture("degenerate.wgs"));
  EXPECT_EQ(r.status, 0);
  for (const char* l :
       {"  network 3 'STRIP': degenerate: 1 line of 3 points; panel codes refuse a network of "
        "fewer than 2 lines or 2 points per line",
        "  network 4 '-LOWER': the name '-LOWER' is a suffix alone, with nothing before it to say "
        "what it belongs to",
        "  network 4 '-LOWER': degenerate: all its points are one point",
        "  network 5 'O'HARE': the name contains an apostrophe, which ends it for readers that take "
        "the name between apostrophes",
        "  network 5 'O'HARE': degenerate: all its points lie on one straight line",
        "  network 6 '': the name is blank",
        "  networks 1, 2 share the first 10 characters of their names, 'WING-INBOA', which is all "
        "that some converters keep",
        "6 networks, 23 points, 2 abutting edges, 0 partial, 0 with a gap, 16 free, 0 in a symmetry "
        "plane, 6 collapsed, 3 degenerate networks, 2 collapsed panels, 0 crossings of components, 0 values not finite: "
        "not passed, 21 findings a panel code refuses (--strict fails on them)"}) {
    EXPECT_TRUE(has(r.text, l)) << l << "\n" << r.text;
  }
  EXPECT_EQ(r.text.find("network 1 'WING-INBOARD-UPPER': degenerate"), std::string::npos);
  EXPECT_EQ(check(fixture("degenerate.wgs"), options(true)).status, 1);
}

TEST(check, MalformedFilesAreThrownWithTheirLine) {
  const std::string path = writefile("short.wgs", "t\n'A'\n1 2 2\n0 0 0 1 0 0\n0 1 0\n");
  EXPECT_THROW(check(path), wgs::malformed);
}

}  // namespace
