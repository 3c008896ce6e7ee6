// Edges that check finds open beside each other but that weld must not close, each left alone
// with its reason, the file then written unchanged. Run through the binary on hand-made files;
// the statuses and distances are worked out in the comments.
#include <gtest/gtest.h>

#include <string>

#include "programrun.h"
#include "wgstoolfixture.h"

namespace {

struct leftcase {
  const char* what;
  const char* file;
  const char* checksays;  // check's line for the first edge, before weld
  const char* reason;     // weld's line
};

const leftcase cases[] = {
    // A wing of an upper and a lower surface without a tip cap, chord 1, from y = 0.5 to 2: at
    // the tip the two stand 0.003 apart at mid-chord (tolerance 0.0016, 0.001 of the panels'
    // diagonal 1.59), a gap to check. Both surfaces' panels run inboard from the tip, the same
    // way: an open thin tip, not a gap. (The roots, 0.4 apart, are free.)
    {"a thin open tip",
     "tip\n'WING-UPPER'\n1 2 3\n0 .5 0 .5 .5 .2 1 .5 0\n0 2 0 .5 2 .0015 1 2 0\n"
     "'WING-LOWER'\n2 2 3\n0 .5 0 .5 .5 -.2 1 .5 0\n0 2 0 .5 2 -.0015 1 2 0\n",
     "network 1 'WING-UPPER' line 2: gap of up to 0.00299999",
     "network 1 'WING-UPPER' line 2 and network 2 'WING-LOWER' line 2: the open thin end of a "
     "panel (the panels of both lie on the same side of the joint), which a weld would fold shut"},
    // A vertical fin, 0.05 thick, on the plane y = 0, and its cap made flat in that plane 0.003
    // above its tip: the cap's image is itself, it closes nothing, and the fin's tip stays open.
    {"a flat cap in the plane of symmetry",
     "fin\n'FIN'\n1 2 3 0 0 0 0 0 0 0 1 1 1 1\n0 0 0 .5 .05 0 1 0 0\n0 0 1 .5 .05 1 1 0 1\n"
     "'FIN-CAP'\n2 2 3 0 0 0 0 0 0 0 1 1 1 1\n0 0 1.003 .5 0 1.003 1 0 1.003\n0 0 1.5 .5 0 1.5 1 0 1.5\n",
     "network 1 'FIN' line 2: gap of up to 0.0500899",
     "network 1 'FIN' line 2 and network 2 'FIN-CAP' line 1: network 2 'FIN-CAP' lies wholly in "
     "the plane of symmetry y = 0, which closes nothing"},
    // P's first line lies on y = 0, closed by the image; Q's first line runs 0.003 beside it
    // (tolerance 0.0014), a gap to check. Welding would pull P's edge off the plane.
    {"an edge on the plane of symmetry",
     "plane\n'P'\n1 2 2 0 0 0 0 0 0 0 1 1 1 1\n0 0 0 1 0 0\n0 1 0 1 1 0\n"
     "'Q'\n2 2 2 0 0 0 0 0 0 0 1 1 1 1\n0 .003 0 1 .003 0\n0 .003 -1 1 .003 -1\n",
     "network 2 'Q' line 1: gap of up to 0.003",
     "network 1 'P' line 1 and network 2 'Q' line 1: network 1 'P' line 1 lies on the plane of "
     "symmetry y = 0"},
    // Two upper surfaces of wing panels that meet at a crank, the inner one's tip of 3 points,
    // the outer one's root of 4 at z = 0.01 above it: the polyline of one stands 0.01 off the
    // other everywhere.
    {"wing panels whose sections differ",
     "crank\n'INNER-UPPER'\n1 2 3\n0 0 0 .5 0 0 1 0 0\n0 1 0 .5 1 0 1 1 0\n"
     "'OUTER-UPPER'\n2 2 4\n0 1 .01 .3 1 .01 .7 1 .01 1 1 .01\n0 2 .01 .3 2 .01 .7 2 .01 1 2 .01\n",
     "network 1 'INNER-UPPER' line 2: gap of up to 0.01",
     "network 1 'INNER-UPPER' line 2 and network 2 'OUTER-UPPER' line 1: 3 points against 4, not "
     "point for point; they stand up to 0.01 apart; the two wing panels' sections differ (another "
     "SECTION, or other ratios at the crank), as lint reports at the script's line"},
    // The same two networks as two pieces of one upper surface: one panel, whose pieces' points
    // do not pair; no word of sections.
    {"pieces of one surface whose points do not pair",
     "pieces\n'WING-UPPER'\n1 2 3\n0 0 0 .5 0 0 1 0 0\n0 1 0 .5 1 0 1 1 0\n"
     "'WING-UPPER2'\n2 2 4\n0 1 .01 .3 1 .01 .7 1 .01 1 1 .01\n0 2 .01 .3 2 .01 .7 2 .01 1 2 .01\n",
     "network 1 'WING-UPPER' line 2: gap of up to 0.01",
     "network 1 'WING-UPPER' line 2 and network 2 'WING-UPPER2' line 1: 3 points against 4, not "
     "point for point; they stand up to 0.01 apart"},
};

TEST(weldpairs, LeavesAloneWhatAWeldWouldDamageAndSaysWhy) {
  for (const leftcase& c : cases) {
    testrun::tempfolder dir;
    dir.write("in.wgs", c.file);
    const auto check = dir.run(WGSTOOL_BINARY, "check in.wgs");
    EXPECT_NE(check.out.find(c.checksays), std::string::npos) << c.what << "\n" << check.out;
    const auto weld = dir.run(WGSTOOL_BINARY, "weld in.wgs out.wgs");
    EXPECT_EQ(weld.status, 0) << c.what << weld.err;
    EXPECT_NE(weld.out.find(std::string("  left alone: ") + c.reason + "\n"), std::string::npos)
        << c.what << "\n" << weld.out;
    EXPECT_NE(weld.out.find("0 pairs of edges welded, 0 points moved (largest move 0), 1 left alone"),
              std::string::npos)
        << c.what << "\n" << weld.out;
    const auto again = dir.run(WGSTOOL_BINARY, "check out.wgs");
    // Nothing moved, so check judges every edge as before (the headers are written whole).
    EXPECT_EQ(again.out.substr(again.out.find("edges (")), check.out.substr(check.out.find("edges (")))
        << c.what;
  }
}

}  // namespace
