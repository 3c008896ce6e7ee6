// PANAIR's listing read: a small one written here in PANAIR's layout (the lines that matter of
// a run of two solutions), cut at every line; a stopped run's messages; a file that is no
// listing.
#include "wgstool/results/runlisting.h"

#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "wgstool/results/runfault.h"

namespace {

using wgstool::results::listing;
using wgstool::results::readlisting;
using wgstool::results::runfault;

// Two solutions, two networks (the second not counted), as PANAIR prints them; the numbers are
// made up, each distinct so that one read into the wrong place shows.
const char* const solved =
    " ++ Running A502, F.T. Johnson, M.A. Epton et al\n"
    "1\n"
    "0*b*solution\n"
    "                                                  simultaneous solution number    1\n"
    " mach number =   0.50000    angle of attack =   0.00000    sideslip angle =   0.00000    freestream speed =   1.00000\n"
    "0*b*for-mom-net#-  1\n"
    "                                              force / moment data for network     1\n"
    " totals for network                area           fx            fy            fz            mx            my            mz\n"
    "\n"
    "                                     5.15596       0.00001       0.00409       0.00410      -0.00009       0.00402      -0.00219\n"
    "                                     5.15596       0.00000       0.00000       0.00000       0.00000       0.00000       0.00000\n"
    "                                     5.15596       0.00011       0.00419       0.00420      -0.00019       0.00412      -0.00229\n"
    "0*e*for-mom \n"
    "                                                  simultaneous solution number    2\n"
    " mach number =   0.50000    angle of attack =   4.00000    sideslip angle =   0.00000    freestream speed =   1.00000\n"
    "                                              force / moment data for network     1\n"
    " totals for network                area           fx            fy            fz            mx            my            mz\n"
    "                                     5.15596       0.00001       0.00409       0.00410      -0.00009       0.00402      -0.00219\n"
    "                                     5.15596       0.00000       0.00000       0.00000       0.00000       0.00000       0.00000\n"
    "                                     5.15596      -0.00133       0.00339       0.06926       0.01848      -0.00900       0.00047\n"
    "0                                    full configuration forces and moments summary\n"
    "                                    symmetry conditions: misymm =   1   mjsymm =   0\n"
    " sol-no     alpha      beta            cl           cdi            cy            fx            fy            fz\n"
    "                                                                                 mx            my            mz            area\n"
    " ------   -------   -------       -------       -------     ---------     ---------     ---------     ---------    ------------\n"
    "      1    0.0000    0.0000      -0.00458       0.00110       0.00000       0.00110       0.00000      -0.00458\n"
    "                                                                           -0.00000       0.00184       0.00000       145.90358\n"
    "\n"
    " Trefftz plane analysis:     cl = -0.481872E-02  cdi =  0.852838E-05   eff =  0.339972E+00\n"
    "      2    4.0000    0.0000       0.23205       0.01588       0.00000      -0.00035       0.00000       0.23259\n"
    "                                                                            0.00000      -0.00755      -0.00000       145.90358\n"
    " Trefftz plane analysis:     cl =  0.236169E+00  cdi =  0.693829E-02   eff =  0.100378E+01\n"
    " ************************************************************************************\n"
    " configuration is composed of the following selected networks\n"
    "      1 WING-UPPER\n"
    "\n"
    " reference conditions are:\n"
    " sref =             33.20259 xref =              9.58755 yref =              0.00000 zref =             -0.20000\n"
    "                             cref =              5.02120 bref =              9.20000 dref =              9.30000\n";

// Feeds a listing held in memory to readlisting through a string stream, so no test here needs a
// listing on disk; the path is just the name passed along with the stream. A runfault thrown by
// readlisting passes straight out of here, which the EXPECT_THROW checks and the try block below
// depend on.
listing read(const std::string& text) {
  std::istringstream in(text);
  return readlisting(in, "run/panair.out");
}

TEST(runlisting, EveryNumberInItsPlace) {
  const listing l = read(solved);
  // ASSERT rather than EXPECT, since the numbers below mean nothing if the run was not taken as
  // solved.
  ASSERT_TRUE(l.solved);
  // Both flags come from the symmetry line: misymm = 1 gives halfmodel, mjsymm = 0 leaves zimage
  // false.
  EXPECT_TRUE(l.halfmodel);
  EXPECT_FALSE(l.zimage);
  ASSERT_EQ(l.solutions.size(), 2u);
  // Index 1 is the solution PANAIR numbers 2. Its alpha of 4 and its forces differ from those of
  // the first, so a row put under the wrong solution fails here.
  const auto& s = l.solutions[1];
  EXPECT_EQ(s.number, 2);
  // The summary rows have no mach column, so this value has to come from the solution's own
  // heading further up. The comparisons are exact: the number read must be the same double as the
  // literal.
  EXPECT_EQ(s.mach, 0.5);
  EXPECT_EQ(s.alpha, 4);
  EXPECT_EQ(s.cl, 0.23205);
  EXPECT_EQ(s.cdi, 0.01588);
  EXPECT_EQ(s.fx, -0.00035);
  EXPECT_EQ(s.fz, 0.23259);
  // A solution's summary takes two printed lines: cl, cdi and the forces are on the first, the
  // moments and the area on the second.
  EXPECT_EQ(s.my, -0.00755);
  EXPECT_EQ(s.area, 145.90358);
  EXPECT_TRUE(s.trefftz);
  // The Trefftz line has its own cl and cdi, kept apart from the summary's: 0.236169 here against
  // 0.23205 above. They are printed with exponents, so 0.693829E-02 must come out as 0.00693829.
  EXPECT_EQ(s.trefftzcl, 0.236169);
  EXPECT_EQ(s.trefftzcdi, 0.00693829);
  EXPECT_EQ(s.efficiency, 1.00378);
  // In the first solution a blank line stands between the summary row and its Trefftz line, in the
  // second none does; both layouts have to be read.
  EXPECT_EQ(l.solutions[0].trefftzcl, -0.00481872);
  // Printed as -0.00000. Negative and positive zero compare equal, so this does not check the
  // sign.
  EXPECT_EQ(l.solutions[0].mx, -0.0);
  // Each network's third row, both surfaces summed, in its solution.
  ASSERT_EQ(l.networks.size(), 2u);
  // The first index is the solution, the second the network within it. The first row's fx is
  // 0.00001 and the second's is zero, so 0.00011 can only be the third row's.
  EXPECT_EQ(l.networks[0][0].fx, 0.00011);
  EXPECT_EQ(l.networks[0][0].mz, -0.00229);
  EXPECT_EQ(l.networks[1][0].fz, 0.06926);
  // The number as PANAIR prints it, counted from 1, not an index into the networks above.
  EXPECT_EQ(l.selected, std::vector<int>{1});
  EXPECT_EQ(l.selectednames, std::vector<std::string>{"WING-UPPER"});
  // The references are spread over two lines, with sref and zref on the first and cref, bref and
  // dref on the second, which is also the last line of the listing.
  EXPECT_EQ(l.reference.sref, 33.20259);
  EXPECT_EQ(l.reference.cref, 5.0212);
  EXPECT_EQ(l.reference.bref, 9.2);
  EXPECT_EQ(l.reference.dref, 9.3);
  EXPECT_EQ(l.reference.zref, -0.2);
}

// A listing cut anywhere before its references' last line is never taken for a solved run:
// it is refused, so no number of a run that did not finish is printed.
TEST(runlisting, CutAtAnyLineIsRefused) {
  const std::string whole = solved;
  std::size_t lines = 0;
  // Starts at the end of the first line and stops before the final newline, so the whole listing
  // is never tried. The text must end in a newline: otherwise find would end with npos, npos + 1
  // would wrap to 0, and the loop would start over.
  for (std::size_t at = whole.find('\n'); at + 1 < whole.size(); at = whole.find('\n', at + 1)) {
    ++lines;
    // Keeps the newline, so each cut ends on a complete line; the longest lacks just the line with
    // cref, bref and dref.
    const std::string cut = whole.substr(0, at + 1);
    EXPECT_THROW(read(cut), runfault) << "cut after line " << lines;
  }
  // Guards against a loop that hardly ran and so proved nothing. The listing has 39 lines, which
  // makes 38 cuts.
  EXPECT_GT(lines, 30u);
}

TEST(runlisting, AStoppedRunsMessages) {
  // Unlike a cut listing, this one must be returned and not refused, with solved false and the
  // messages gathered.
  const listing l = read(
      " ++ Running A502\n"
      "    error in abutment processor  abtfsd: bad object edge segment found\n"
      " abtmsg    abtfsd: bad object edge segment found   \n"
      "  subject edge segment:  nw   8  side 3  1-st point   6  last point  11\n"
      "   object edge segment:  nw  37  side 4  1-st point   1  last point   2\n"
      "    error in abutment processor  abtdab: bad object edge segment found\n"
      "  subject edge segment:  nw   8  side 3  1-st point   6  last point  11\n"
      "   object edge segment:  nw  37  side 4  1-st point   1  last point   2\n"
      "  subject edge segment:  nw  35  side 2  1-st point   1  last point  23\n"
      "   object edge segment:  nw  37  side 4  1-st point   1  last point   2\n"
      "0abutment #  73    wake side edge left unabutted                               ***  warning  ***\n"
      "                  dblt edge                        starts at ai #  13      ends at ai #  40\n"
      "  nw.edge  nw/id  type type  matching  kutta-fl    corresponding edge points\n"
      "  35.2  WING-INB-C 20    2                            1   2   3   4   5   6   7   8   9  10\n"
      "                                                     21  22  23\n"
      "  41.4  FUSELA-W   18    2                           -1   2\n"
      "0abutment #  74    wake trailing edge unabutted.  wake filaments will be added    *** gentle reminder ***\n"
      "  35.3  WING-INB-C 20    2                            1  -2\n"
      "   5   PLATE-L  12  1.1+  PLATE-L 12 1.1-   probable error: unabutted free edge\n"
      "0 *****  fatal error in routine:   abtidn   job will terminate at next check point *****\n"
      "                      message:                                  errors in abmt identification\n"
      " ABORT called by a502bd. PanAir is stopping.\n");
  EXPECT_FALSE(l.solved);
  // Each segment once, though PANAIR names it in two routines.
  ASSERT_EQ(l.badsegments.size(), 2u);
  // The text has three subject and object pairs, the second a repeat of the first. All three name
  // the same object, network 37 side 4 points 1 to 2, so the subject has to count when repeats are
  // dropped, or one segment would be left instead of two.
  EXPECT_EQ(l.badsegments[0].subject.network, 8);
  EXPECT_EQ(l.badsegments[0].subject.edge, 3);
  EXPECT_EQ(l.badsegments[0].subject.first, 6);
  EXPECT_EQ(l.badsegments[0].subject.last, 11);
  EXPECT_EQ(l.badsegments[1].object.network, 37);
  EXPECT_EQ(l.badsegments[1].object.edge, 4);
  // Only the abutment left unabutted, with its two edges; the reminder is no warning.
  ASSERT_EQ(l.unabutted.size(), 1u);
  EXPECT_EQ(l.unabutted[0].number, 73);
  // The note is the text between the abutment's number and the asterisks, without the padding.
  EXPECT_EQ(l.unabutted[0].note, "wake side edge left unabutted");
  ASSERT_EQ(l.unabutted[0].edges.size(), 2u);
  // The row begins 35.2, which is network 35, edge 2, not a decimal number. The line of further
  // points below it (21 22 23) adds no edge, and the 35.3 row under abutment 74 must not be added
  // to this one.
  EXPECT_EQ(l.unabutted[0].edges[0].network, 35);
  EXPECT_EQ(l.unabutted[0].edges[0].edge, 2);
  EXPECT_EQ(l.unabutted[0].edges[1].network, 41);
  EXPECT_EQ(l.unabutted[0].edges[1].edge, 4);
  ASSERT_EQ(l.probableerrors.size(), 1u);
  // Looks for the phrase alone, so the spacing of the rest of the line is left open.
  EXPECT_NE(l.probableerrors[0].find("probable error: unabutted free edge"), std::string::npos);
  // The carriage control of column 1 is not part of the text.
  EXPECT_EQ(l.stops, (std::vector<std::string>{
                         "***** fatal error in routine: abtidn job will terminate at next check point *****",
                         "message: errors in abmt identification", "ABORT called by a502bd. PanAir is stopping."}));
}

TEST(runlisting, AFileThatIsNoListing) {
  EXPECT_THROW(read(""), runfault);
  // Many lines, but nothing in them.
  EXPECT_THROW(read(std::string(70, '\n')), runfault);
  EXPECT_THROW(read("$title\nwgstool panair deck\n$end\n"), runfault);
  // A run that solved but counted no network has no numbers to give, and says why.
  try {
    // Called inside a try because the message itself is checked as well as the type. If read
    // returns, the next line records the failure.
    read(" ++ Running A502\n no force and moment summary appears\n");
    ADD_FAILURE() << "no forces, and no refusal";
  } catch (const runfault& fault) {
    // Only the phrase is required, so the rest of the message can be reworded freely.
    EXPECT_NE(std::string(fault.what()).find("no force and moment summary appears"), std::string::npos);
  }
}

}  // namespace
