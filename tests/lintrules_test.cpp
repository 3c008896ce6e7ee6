// What lint reports about scripts: a table of snippets, each with every finding it must give,
// written out by hand from what gridloft does with the script; scripts that must give none; and
// lint's keyword number of every line against the one the real gridloft lists in its debug
// listing for the same script.
#include "wgstool/lint/lintrules.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "programrun.h"

namespace {

struct lintcase {
  const char* what;
  std::string script;
  std::vector<std::string> findings;  // "LINE: warning: text" or "LINE: note: text"
};

using namespace std::string_literals;

const std::string thickpanel = "TCROOT 0.1\nTCTIP 0.1\n";
// 249 blanks after TIPY put a number's first two characters at columns 254 and 255, the last
// that gridloft keeps of a line.
const std::string tocolumn254 = "TIPY" + std::string(249, ' ');
const std::string longname(75, 'A');

// The finding of a snippet that sets values and makes no component, from its first line that
// sets one: "sets values" or "and N later ones set values".
std::string buildsnothing(const std::string& lines) {
  return "1: warning: no WING or BODY follows: this line " + lines + " that build nothing";
}
const std::string nocomponent =
    "1: note: the script makes no component: gridloft writes a gridloft.wgs holding its title "
    "line alone";

const std::vector<lintcase> cases = {
    {"misspelt keywords make comments",
     "ROOTLEE 3\nSECTONS 2\nWINGS\n",
     {"1: warning: 'ROOTLEE' is no keyword, so gridloft takes the line for a comment",
      "1: note: did you mean 'ROOTLE'?",
      "2: warning: 'SECTONS' is no keyword, so gridloft takes the line for a comment",
      "2: note: did you mean 'SECTION'?",
      "3: warning: 'WINGS' is no keyword, so gridloft takes the line for a comment",
      "3: note: did you mean 'WING'?"}},
    {"a keyword lengthened past its 8 characters",
     "BASENETWORK\nSECTIONS 2\n",
     {"1: warning: 'BASENETWORK' is no keyword, so gridloft takes the line for a comment",
      "1: note: only the first 8 characters count, and 'BASENETW' is no keyword",
      "1: note: did you mean 'BASENET'?",
      "2: warning: 'SECTIONS' is no keyword, so gridloft takes the line for a comment",
      "2: note: did you mean 'SECTION'?"}},
    {"a keyword glued to its number",
     "ROOTTE=3\nNFS\t11\nrootle: 2\nTCROOT=\n",
     {"1: warning: 'ROOTTE=3' is one word to gridloft, which takes the line for a comment",
      "1: note: only a blank separates a keyword from its number: write 'ROOTTE 3'",
      "2: warning: 'NFS\t11' is one word to gridloft, which takes the line for a comment",
      "2: note: only a blank separates a keyword from its number: write 'NFS 11'",
      "3: warning: 'rootle:' is one word to gridloft, which takes the line for a comment",
      "3: note: only a blank separates a keyword from its number: write 'ROOTLE 2'",
      "4: warning: 'TCROOT=' is one word to gridloft, which takes the line for a comment",
      "4: note: only a blank separates a keyword from its number: write 'TCROOT' alone or with "
      "its number after a blank"}},
    {"an unknown word followed by a number",
     "WIDTH 3\nSpan 10 m\n",
     {"1: warning: 'WIDTH' is no keyword, so gridloft takes the line for a comment and does not "
      "read '3'",
      "2: warning: 'Span' is no keyword, so gridloft takes the line for a comment",
      "2: note: did you mean 'ISPAN'?"}},
    {"plain comments",
     "! a remark\n# another\n-- dashes\nTip chord is short\nThe wing follows\nWing: outer "
     "panel\n\n",
     {}},
    {"a matching keyword longer than 8 characters",
     "RIGHTTIPS\nrighttipped\n",
     {"1: note: gridloft reads 'RIGHTTIPS' as 'RIGHTTIP': only the first 8 characters of a keyword "
      "count",
      "2: note: gridloft reads 'righttipped' as 'RIGHTTIP': only the first 8 characters of a "
      "keyword count",
      buildsnothing("and a later one set values"), nocomponent}},
    {"a keyword takes the number of an earlier line",
     "COLS 8\nTIPY\n",
     {"2: warning: 'TIPY' has no number of its own: gridloft reads '8' from line 1, so TIPY is now "
      "8",
      "1: note: the latest line with a second word",
      buildsnothing("and a later one set values"), nocomponent}},
    {"a borrowed value that is no number",
     "NAME Outer Panel\n! spacing\nROWS\n",
     // The comment line's second word is the latest value text.
     {"3: warning: 'ROWS' has no number of its own: gridloft reads 'spacing' from line 2, which is "
      "not a number: "
      "gridloft prints \" Error\" and ROWS keeps its value 4",
      "2: note: the latest line with a second word",
      buildsnothing("sets values"), nocomponent}},
    {"a borrowed value from a name",
     "NAME Outer Panel\nROWS\n",
     {"2: warning: 'ROWS' has no number of its own: gridloft reads 'Outer' from line 1, which is "
      "not a number: "
      "gridloft prints \" Error\" and ROWS keeps its value 4",
      "1: note: the latest line with a second word",
      buildsnothing("sets values"), nocomponent}},
    {"no earlier line lends a number",
     "BASENET\nTIPY\n",
     {"2: warning: 'TIPY' has no number, and no earlier line has a second word to lend it one: "
      "gridloft prints "
      "\" Error\" and TIPY keeps its value 1",
      buildsnothing("sets values"), nocomponent}},
    {"values that cannot be read",
     "TCROOT O.12\nTCROOT 0.1.2\nROWS 4.5\nNFS 3000000000\nNTHETA 1e1\nSHAPE of nose\n",
     {"1: warning: 'O.12' is not a number: gridloft prints \" Error\" and TCROOT keeps its value 0",
      "2: warning: '0.1.2' is not a number: gridloft prints \" Error\" and TCROOT keeps its value "
      "0",
      "3: warning: '4.5' is not a whole number, which ROWS needs: gridloft prints \" Error\" and "
      "ROWS keeps its value 4",
      "4: warning: '3000000000' is out of range for NFS (a whole number from -2147483648 to "
      "2147483647): gridloft "
      "prints \" Error\" and NFS keeps its value 11",
      "5: warning: '1e1' is not a whole number, which NTHETA needs: gridloft prints \" Error\" and "
      "NTHETA keeps its value 5",
      "6: warning: 'of' is not a number: gridloft prints \" Error\" and SHAPE keeps its value 1",
      "6: note: a line whose first word is a keyword is carried out; begin a comment with a mark "
      "such as '!'"}},
    {"values that are not finite floats",
     "ROOTLE -1e39\nTIPY nan\nTIPZ 2*Inf\nRADIUS 1d308\nLBODY 3.4028235e38\nLNOSE 1.5+39\n",
     {"1: warning: '-1e39' is not a finite number that a float holds (at most 3.40282E+38 in "
      "size): gridloft prints \" Error\" and ROOTLE keeps its value 0",
      "2: warning: 'nan' is not a finite number that a float holds (at most 3.40282E+38 in size): "
      "gridloft prints \" Error\" and TIPY keeps its value 1",
      "3: warning: '2*Inf' is not a finite number that a float holds (at most 3.40282E+38 in "
      "size): gridloft prints \" Error\" and TIPZ keeps its value 0",
      "4: warning: '1d308' is not a finite number that a float holds (at most 3.40282E+38 in "
      "size): gridloft prints \" Error\" and RADIUS keeps its value 1",
      "6: warning: '1.5+39' is not a finite number that a float holds (at most 3.40282E+38 in "
      "size): gridloft prints \" Error\" and LNOSE keeps its value 1",
      // The lines that cannot be read set nothing.
      "5: warning: no WING or BODY follows: this line sets values that build nothing",
      "5: note: the script makes no component: gridloft writes a gridloft.wgs holding its title "
      "line alone"}},
    // (1.7 + 7.77) - 1.7 in float is 7.77000046, one unit in the last place above 7.77 (worked
    // in Python, a float sum in double rounded to float): beyond the length, the last ring takes
    // RBASE; with RBASE equal to RADIUS it is the same ring.
    {"a last station that rounds past the body's length",
     "XNOSE 1.7\nLBODY 7.77\nLTAIL 0\nNAME F\nBODY\nRBASE 1\nNAME G\nBODY\nXNOSE 0\nRBASE "
     "0\nNAME H\nBODY\n",
     {"5: warning: the last station, XNOSE + LBODY = 9.47, lies 7.77000046 from the nose in "
      "float, past LBODY 7.77: its ring takes RBASE 0 instead of the radius 1 at LBODY, so the "
      "body's end shrinks to a point",
      "5: note: RBASE equal to the radius at LBODY (RADIUS, with LTAIL 0) keeps the base as it is "
      "meant",
      "1: note: XNOSE set here"}},
    // A tail down to RBASE 0 ends in a point, which a base network closes with more points.
    {"a base network of one point",
     "BASENET\nLTAIL 0.5\nNAME F\nBODY\nRBASE 0.2\nNAME G\nBODY\n",
     {"4: warning: BASENET closes a last ring of radius 0: the base network is all one point, a "
      "network without panels, which panel codes refuse"}},
    // The default body: radius 1 from x 1 to 2. W's root at y 3 stands 2 off it, beyond 2.5 from
    // the axis; NEAR's at (2.4, 0.5) is 2.45 from it and reaches. OUTER continues W (a crank),
    // TAIL stands on FIN's tip, and AFT lies aft of the body, which is made after them all.
    {"wing roots that stand off every body",
     "NAME W\nROOTY 3\nTIPY 5\nROOTLE 0.5\nROOTTE 1.5\nTIPLE 1\nTIPTE 1.5\nWING\n"
     "NAME OUTER\nSHIFT\nTIPY 6\nWING\n"
     "NAME NEAR\nROOTY 2.4\nTIPY 5\nROOTZ 0.5\nTIPZ 0.5\nWING\n"
     "NAME AFT\nROOTY 1\nROOTLE 3\nROOTTE 4\nTIPLE 3.5\nTIPTE 4\nWING\n"
     "NAME F\nBODY\n"
     "NAME FIN\nTCROOT 0.1\nTCTIP 0.1\nROOTY 0\nTIPY 0\nROOTZ 1\nTIPZ 3\nROOTLE 1\nROOTTE 2\n"
     "TIPLE 1.5\nTIPTE 2\nWING\n"
     "NAME TAIL\nROOTY 0.04\nROOTZ 3\nTIPY 1\nROOTLE 1.6\nWING\n",
     {"8: warning: the root of this panel (y 3, z 0) stands 2 off the surface of 'F', whose "
      "radius there is 1: 'wgstool join' leaves it open",
      "8: note: join meets a root with a body within 1.5 times the body's radius of its surface",
      "25: warning: the root of this panel (y 1, z 0.5) lies beyond the length of every body: "
      "'wgstool join' leaves it open",
      "25: note: join meets a root with a body within 1.5 times the body's radius of its "
      "surface"}},
    {"a value that keeps the old one on purpose, and values that end at a comma",
     "ROWS ,8\nCOLS 6,7\nTIPY 2;x\n",
     {buildsnothing("and 2 later ones set values"), nocomponent}},
    {"decimal commas in real values",
     "TCROOT 0,12\nTCTIP 0,1 and more\nTIPY -3,5\nTIPZ 1,\nWING\n",
     // A comma after the digits alone ends the number as it ends any other.
     {"1: warning: '0,12' is read as 0: a comma ends a number, so TCROOT is now 0",
      "1: note: write '0.12' for a decimal point",
      "2: warning: '0,1' is read as 0: a comma ends a number, so TCTIP is now 0",
      "2: note: write '0.1' for a decimal point",
      "3: warning: '-3,5' is read as -3: a comma ends a number, so TIPY is now -3",
      "3: note: write '-3.5' for a decimal point"}},
    {"a value before its keyword",
     "13.0 ROOTLE\n2 rows\n3 WING\nWING\n",
     // A keyword that takes no number after a number is a numbered comment.
     {"1: warning: '13.0' comes before its keyword 'ROOTLE': a line begins with its keyword, so "
      "gridloft takes this one for a comment",
      "1: note: write 'ROOTLE 13.0'",
      "2: warning: '2' comes before its keyword 'ROWS': a line begins with its keyword, so "
      "gridloft takes this one for a comment",
      "2: note: write 'ROWS 2'"}},
    {"values set after the last component",
     "NAME IN\nWING\nNAME OUT\nSHIFT\nTIPY 2\n! the end\nXCAMBER 1\n",
     {"7: warning: 'XCAMBER' is accepted and has no effect on the grid",
      "3: warning: no WING or BODY follows: this line and 2 later ones set values that build "
      "nothing",
      "2: note: the last component is made here; a final WING or BODY may be missing"}},
    {"spacing codes that are uniform by accident, told at the first wing",
     "ISPAN 1\nIROOT 7\nITIP -2\nWING\nNAME B\nTIPY 2\nWING\nNAME C\nIROOT 3\nITIP 4\nISPAN "
     "2\nWING\n",
     {"4: warning: IROOT 7 is no spacing code: gridloft spaces the points uniformly, as IROOT 0 "
      "does",
      "2: note: IROOT set here",
      "4: warning: ITIP -2 is no spacing code: gridloft spaces the points uniformly, as ITIP 0 "
      "does",
      "3: note: ITIP set here",
      "4: warning: ISPAN 1 is no spacing code: gridloft spaces the points uniformly, as ISPAN 0 "
      "does",
      "1: note: ISPAN set here"}},
    {"a WGS grid instead of a script",
     " Created by gridloft from w.dat\n'W-LOWER'\n     1     1     1 0    0 0 0   0 0 0   1 1 1"
     "    1\n  0.00000E+00  0.00000E+00  0.00000E+00  1.00000E+00  0.00000E+00  0.00000E+00\n",
     {"1: warning: this file looks like a WGS grid (a title line, then network names and lines "
      "of numbers), not a gridloft script",
      "1: note: 'wgstool check' reads a grid; lint reads the script that gridloft makes one "
      "from"}},
    {"keywords without effect",
     "XCAMBER 0.02\nRTABLE\nNXBODY 30\nXSTART 1\nCPFRACT 0.4\nZCAMBER\n",
     {"1: warning: 'XCAMBER' is accepted and has no effect on the grid",
      "2: warning: 'RTABLE' is accepted and has no effect on the grid",
      "3: warning: 'NXBODY' is accepted and has no effect on the grid",
      "4: warning: 'XSTART' is accepted and has no effect on the grid",
      "5: warning: 'CPFRACT' is accepted and has no effect on the grid",
      "6: warning: 'ZCAMBER' is accepted and has no effect on the grid"}},
    {"a thickness ratio written as a percentage, told at its first wing only",
     "TCROOT 12\nTCTIP 0.1\nWING\nNAME B\nTIPY 3\nWING\n",
     {"3: warning: TCROOT is 12, a section 12 times as thick as its chord: the ratio is a "
      "fraction, as 0.12 for 12 per cent",
      "1: note: TCROOT set here"}},
    {"a negative thickness ratio",
     "TCTIP -0.1\nWING\n",
     {"2: warning: TCTIP is -0.1: a negative ratio puts the upper surface below the lower",
      "1: note: TCTIP set here"}},
    {"leading edges behind trailing edges",
     "ROOTLE 2\nROOTTE 1\nTIPLE 1\nWING\n",
     {"4: warning: the root leading edge ROOTLE 2 is not ahead of the trailing edge ROOTTE 1: the "
      "root section has no "
      "thickness and no -TIP(L)",
      "1: note: ROOTLE set here", "2: note: ROOTTE set here",
      "4: warning: the tip leading edge TIPLE 1 is not ahead of the trailing edge TIPTE 1: the tip "
      "section has no "
      "thickness and no -TIP(R)",
      "3: note: TIPLE set here"}},
    {"section codes outside 0 to 5 on thick panels",
     "SECTION 7\n" + thickpanel +
         "WING\nNAME B\nSECT -1\nWING\nNAME C\nSECT 9\nTCROOT 0\nTCTIP 0\nWING\n",
     {"4: warning: SECTION 7 is no section shape: gridloft makes the parabolic arc of SECTION 1",
      "1: note: SECTION set here",
      "7: warning: SECTION -1 is no section shape: gridloft makes sections without thickness, as "
      "SECTION 0 does",
      "6: note: SECTION set here"}},
    {"a panel skipped without a message",
     "ROWS 0\nWING\nROWS 4\nCOLS -2\nWING\n",
     {"2: warning: ROWS is 0: gridloft skips this panel without a message",
      "1: note: ROWS set here",
      "5: warning: COLS is -2: gridloft skips this panel without a message",
      "4: note: COLS set here"}},
    {"a panel without span",
     "TIPY 0\nWING\n",
     {"2: warning: root and tip are both at y 0, z 0: the panel has no span and gridloft does not "
      "create it"}},
    {"a tip flag given before the first panel closes the crank",
     "NAME IN\n" + thickpanel + "RIGHTTIP\nWING\nNAME OUT\nSHIFT\nTIPY 2\nWING\n",
     {"9: warning: the previous panel's -TIP(R) (line 5) closes this crank: RIGHTTIP stays on for "
      "every later wing",
      "4: note: RIGHTTIP set here; give it just before the WING of the outermost panel"}},
    {"a root flag still on closes the crank",
     "NAME IN\n" + thickpanel + "LEFTTIP\nWING\nNAME OUT\nSHIFT\nTIPY 2\nWING\n",
     {"9: warning: this panel's -TIP(L) closes the crank to the previous panel (line 5): LEFTTIP "
      "stays on for every later wing",
      "4: note: LEFTTIP set here"}},
    {"a tip flag given for the outermost panel only",
     "NAME IN\n" + thickpanel + "WING\nNAME OUT\nSHIFT\nTIPY 2\nRIGHTTIP\nWING\n",
     {}},
    {"the thickness steps at a crank",
     "NAME IN\nROWS 2\nCOLS 1\n" + thickpanel +
         "WING\nNAME OUT\nSHIFT\nTCROOT 0.06\nTIPY 2\nWING\n",
     // Unit chord, parabolic arc: (0.1 - 0.06) x 0.5 at mid-chord.
     {"11: warning: TCROOT 0.06 differs from the previous panel's tip ratio TCTIP 0.1 (line 6): "
      "the surfaces step by "
      "up to 0.02 at the crank",
      "9: note: TCROOT set here"}},
    {"the dihedral changes at a crank between thick panels",
     "NAME IN\nROWS 2\nCOLS 1\n" + thickpanel + "WING\nNAME OUT\nSHIFT\nTIPY 2\nTIPZ 1\nWING\n",
     // Half-thickness 0.05 at mid-chord, normals 45 degrees apart: 0.05 x 2 sin 22.5 degrees.
     {"11: note: the dihedral changes from 0.00 to 45.00 degrees at this crank: each panel offsets "
      "its thickness "
      "along its own normal, so the surfaces stand up to 0.0383 apart here",
      "11: note: 'wgstool weld' closes such gaps in gridloft.wgs"}},
    {"the dihedral changes at a crank between thin panels",
     "NAME IN\nWING\nNAME OUT\nSHIFT\nTIPY 2\nTIPZ 1\nWING\n",
     {}},
    {"the chordwise points differ at a crank",
     "NAME IN\n" + thickpanel + "WING\nNAME OUT\nSHIFT\nROWS 8\nTIPY 2\nWING\n",
     {"9: warning: ROWS is 8 here and 4 on the previous panel (line 4): their points at the crank "
      "cannot meet point for point",
      "7: note: ROWS set here"}},
    {"the spacing differs at a crank",
     "NAME IN\n" + thickpanel + "WING\nNAME OUT\nSHIFT\nIROOT 2\nTIPY 2\nWING\n",
     // Cosine spacing of 5 points on a unit chord puts the second point at 0.1464 instead of 0.25,
     // where the parabolic arc's half-thickness is 0.1 x 2 x 0.1464 x 0.8536 = 0.025 against
     // 0.0375: 0.1036 apart in x and 0.0125 in z, 0.104 in all.
     {"9: warning: the panels' points at this crank stand up to 0.104 apart: the previous panel "
      "(line 4) has SECTION "
      "1 and ITIP 0, this one SECTION 1 and IROOT 2"}},
    {"tip networks that do not close their ends",
     "NAME FIN\n" + thickpanel +
         "ROWS 2\nTIPY 0\nTIPZ 1\nRIGHTTIP\nWING\nNAME LEFT\nLEFTTIP\nTIPY 1\nWING\nNAME "
         "FLAT\nTIPZ 0.5\nWING\nNAME BACK\nROOTY 1\nTIPY 0\nTIPZ 0\nWING\n",
     // Unit chords, parabolic arc: half-thickness 0.05 at mid-chord. The network's outer lines
     // stand at z +-0.05 above the section, the surfaces' edge at 0.05 along the panel's normal:
     // 0.05 x sqrt(2) apart on the vertical fin, 0.05 x 2 sin 22.5 degrees at 45 degrees. At
     // 26.6 degrees (FLAT) the span is not steep; BACK spans from y 1 to y 0.
     {"8: warning: this panel's span stands at 90.00 degrees to the horizontal: its -TIP(R) is "
      "made by moving the tip section's points in z only, so it stands up to 0.0707 off the "
      "surfaces' tip edge and does not close it",
      "7: note: RIGHTTIP set here; it stays on for every later wing, so make this panel before "
      "it and close this end otherwise",
      "12: warning: this panel's span stands at 45.00 degrees to the horizontal: its -TIP(L) is "
      "made by moving the root section's points in z only, so it stands up to 0.0383 off the "
      "surfaces' root edge and does not close it",
      "10: note: LEFTTIP set here; it stays on for every later wing, so make this panel before "
      "it and close this end otherwise",
      "12: warning: this panel's span stands at 45.00 degrees to the horizontal: its -TIP(R) is "
      "made by moving the tip section's points in z only, so it stands up to 0.0383 off the "
      "surfaces' tip edge and does not close it",
      "7: note: RIGHTTIP set here; it stays on for every later wing, so make this panel before "
      "it and close this end otherwise",
      "20: warning: the tip lies at smaller y than the root (0 against 1): its -TIP(L) is made "
      "as for a panel that spans towards larger y, so it faces into the panel",
      "10: note: LEFTTIP set here; it stays on for every later wing, so make this panel before "
      "it and close this end otherwise",
      "20: warning: the tip lies at smaller y than the root (0 against 1): its -TIP(R) is made "
      "as for a panel that spans towards larger y, so it faces into the panel",
      "7: note: RIGHTTIP set here; it stays on for every later wing, so make this panel before "
      "it and close this end otherwise"}},
    {"a nose and a tail longer than the body",
     "LNOSE 1.5\nLTAIL 1\nBODY\n",
     {"3: warning: LNOSE 1.5 and LTAIL 1 together are longer than LBODY 2: nose and tail overlap "
      "and the body has no "
      "middle part"}},
    {"negative lengths and radii",
     "RNOSE -0.1\nLTAIL -1\nBODY\n",
     {"3: warning: LTAIL is -1, a negative length", "2: note: LTAIL set here",
      "3: warning: RNOSE is -0.1, a negative radius", "1: note: RNOSE set here"}},
    {"bodies refused or degenerate",
     "NFS -1\nBODY\nNFS 1\nNTHETA 0\nNAME B\nBODY\nNFS 0\nNTHETA 2\nNAME C\nBODY\n",
     {"2: warning: NFS is -1: gridloft does not create the body", "1: note: NFS set here",
      "6: warning: NFS is 1: the body network has a single station, a network without panels, "
      "which panel codes refuse",
      "3: note: NFS set here",
      "6: warning: NTHETA is 0: every ring has one point, a network without panels, which panel "
      "codes refuse",
      "4: note: NTHETA set here",
      "10: warning: NFS is 0: the body network has no station: gridloft writes a network of no "
      "lines, which wgstool cannot read and panel codes refuse",
      "7: note: NFS set here"}},
    {"a nose wider than the body",
     "RNOSE 1.5\nBODY\n",
     {"2: warning: RNOSE 1.5 is larger than RADIUS 1: the nose narrows towards the body",
      "1: note: RNOSE set here"}},
    {"a base wider than the body",
     "RBASE 1.2\nLTAIL 0.5\nBODY\n",
     {"3: warning: RBASE 1.2 is larger than RADIUS 1: the body widens towards its base",
      "1: note: RBASE set here"}},
    {"a name used twice",
     "NAME FIN\nWING\nNAME FIN\nTIPY 2\nWING\n",
     {"5: warning: the name 'FIN' is also used by the component of line 2: their networks have the "
      "same names",
      "2: note: the earlier component"}},
    {"components without a name",
     "BODY\nWING\nTIPY 2\nWING\n",
     {"2: warning: this component has no name, as the one of line 1: the two cannot be told apart "
      "by name",
      "1: note: the earlier component",
      "4: warning: this component has no name, as the one of line 1: the two cannot be told apart "
      "by name",
      "1: note: the earlier component"}},
    {"names that break network names",
     "NAME O'NEIL\nBODY\nNAME " + longname + "\nWING\n",
     {"2: warning: the name 'O'NEIL' holds an apostrophe, which ends its network names early in "
      "gridloft.wgs",
      "1: note: NAME set here",
      "4: warning: the name '" + longname +
          "' makes network names of 81 characters, longer than 80",
      "3: note: NAME set here"}},
    {"a name cut to its 80 characters",
     "NAME   " + longname + " PANEL ONE\n",
     {"1: warning: the name is 85 characters long: gridloft keeps the first 80, '" + longname +
      " PANE'",
      buildsnothing("sets values"), nocomponent}},
    {"a name that fits a body but not a wing's tip network", "NAME " + longname + "\nBODY\n", {}},
    {"a byte-order mark before the first keyword",
     "\xEF\xBB\xBFNAME PLATE\nWING\n",
     {"1: warning: the line begins with a UTF-8 byte-order mark, which gridloft reads as part of "
      "the first word, so 'NAME' is no keyword: gridloft takes the line for a comment",
      "1: note: save the script without a byte-order mark"}},
    {"a control byte or a letter outside ASCII in a keyword",
     "ROWS\0 5\nR\xC3\x96WS 3\nR\xD6WS 3\nCOLS\x7F\nTIPY 2\x01\nNFS 7\nWING\nRÖCKEN 3\nÜber alles\n"s,
     // The last two resemble no keyword; a number's stray byte is shown escaped.
     {"1: warning: 'ROWS\\0' holds a NUL byte, which makes it no keyword: gridloft takes the line "
      "for a comment",
      "1: note: did you mean 'ROWS'?",
      "2: warning: 'RÖWS' holds 'Ö', which is no ASCII letter and makes it no keyword: gridloft "
      "takes the line for a comment",
      "2: note: did you mean 'ROWS'?",
      "3: warning: 'R\\xD6WS' holds the byte \\xD6, which is no ASCII letter and makes it no "
      "keyword: gridloft takes the line for a comment",
      "3: note: did you mean 'ROWS'?",
      "4: warning: 'COLS\\x7F' holds the control byte \\x7F, which makes it no keyword: gridloft "
      "takes the line for a comment",
      "4: note: did you mean 'COLS'?",
      "5: warning: '2\\x01' is not a number: gridloft prints \" Error\" and TIPY keeps its value 1"}},
    {"carriage returns alone as line ends",
     "NAME A\rTIPY 2\rWING\r\n\nNAME B\r\nWING\n",
     // A carriage return before a line feed ends the line with it.
     {"1: warning: this line holds 2 carriage returns that do not end it: gridloft ends a line "
      "only at a line feed, so it reads this as one line of 18 characters",
      "1: note: end the script's lines with a line feed, or a carriage return and a line feed"}},
    {"one line of carriage return ends longer than a line",
     "NAME A\r" + std::string(300, '!') + "\rWING\r",
     // No line feed follows the last carriage return, so it is no line end either. The name is
     // the rest of the 255 characters kept, its carriage return shown as an escape.
     {"1: warning: this line holds 3 carriage returns that do not end it: gridloft ends a line "
      "only at a line feed, so it reads this as one line of 313 characters and keeps its first "
      "255",
      "1: note: end the script's lines with a line feed, or a carriage return and a line feed",
      "1: warning: the name is 250 characters long: gridloft keeps the first 80, 'A\\x0D" +
          std::string(78, '!') + "'",
      buildsnothing("sets values"), nocomponent}},
    {"numbers cut at the end of a line",
     tocolumn254 + "12.5\nROWS 5 !" + std::string(300, 'x') + "\n" + tocolumn254 + "  7\n" +
         "ROWS 2\n" + tocolumn254 + "9\nWING\n",
     {"1: warning: the value '12.5' runs past the 255 characters that gridloft keeps of a line: "
      "it reads '12'",
      "3: warning: the value '7' runs past the 255 characters that gridloft keeps of a line: TIPY "
      "does not read it",
      "3: warning: 'TIPY' has no number of its own: gridloft reads '5' from line 2, so TIPY is now "
      "5",
      "2: note: the latest line with a second word"}},
};

// Components too large to be worth building, apart from the table so that the test against
// gridloft does not write their hundreds of megabytes. 1000 x 1000 points on one surface of a
// thin panel are the most that is still built; 2 x 1000 x 1000 on a thick one and 100000 x 101
// on a body are over. A point takes 39.5 bytes of the file (3 numbers of 13 columns, a line end
// after every 6 numbers). Each component is told, the same size again included.
const lintcase large = {
    "components too large to build",
    "ROWS 999\nCOLS 999\nNAME THIN\nWING\nNAME THICK\nTCROOT 0.1\nWING\nNFS 100000\nNTHETA "
    "100\nNAME B\nBODY\nNAME C\nBODY\n",
    {"7: warning: this component makes 2000000 points, about 79 MB of gridloft.wgs",
     "11: warning: this component makes 10100000 points, about 399 MB of gridloft.wgs",
     "13: warning: this component makes 10100000 points, about 399 MB of gridloft.wgs"}};

// Output without bound: counts that would write gigabytes, and bodies of no station whose ring
// alone fills gridloft.dbg. 2^31 - 1 rings of 6 points take 237 bytes each, after a name line of
// 3 and a header of 56: 508953624398 bytes. A ring of n points gives four tables of 51 n + 24
// bytes: 5100000024 for n = 10^8, 40800075 for 800001 (just over the bound), 35700075 for
// 700001 (under it, built and not told).
const lintcase unbounded = {
    "output without bound",
    "NAME A\nNFS 2147483647\nBODY\nNAME B\nNFS 0\nNTHETA 99999999\nBODY\nNAME C\nNTHETA "
    "800000\nBODY\nNAME D\nNTHETA 700000\nBODY\n",
    {"3: warning: this component makes 12884901882 points, about 508954 MB of gridloft.wgs",
     "3: note: gridloft refuses the component, before it writes it, where its file system has "
     "less free space than that",
     "7: warning: this component writes about 5100 MB of gridloft.dbg (four tables of NTHETA + 1 "
     "numbers)",
     "7: note: gridloft refuses the component, before it writes it, where its file system has "
     "less free space than that",
     "7: warning: NFS is 0: the body network has no station: gridloft writes a network of no "
     "lines, which wgstool cannot read and panel codes refuse",
     "5: note: NFS set here",
     "10: warning: this component writes about 41 MB of gridloft.dbg (four tables of NTHETA + 1 "
     "numbers)"}};

std::vector<std::string> rendered(const wgstool::lintresult& result) {
  std::vector<std::string> lines;
  for (const wgstool::finding& f : result.findings) {
    lines.push_back(std::to_string(f.line) + (f.warning ? ": warning: " : ": note: ") + f.text);
    for (const wgstool::lintnote& n : f.notes)
      lines.push_back(std::to_string(n.line) + ": note: " + n.text);
  }
  return lines;
}

TEST(lintrules, EveryCaseGivesExactlyItsFindings) {
  for (const lintcase& c : cases) {
    EXPECT_EQ(rendered(wgstool::lintscript(c.script)), c.findings) << c.what;
  }
  EXPECT_EQ(rendered(wgstool::lintscript(large.script)), large.findings) << large.what;
  EXPECT_EQ(rendered(wgstool::lintscript(unbounded.script)), unbounded.findings) << unbounded.what;
}

std::string readfile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

const std::filesystem::path source(GRIDLOFT_SOURCE_DIR);

// The bundled examples and realistic commented scripts: no warning but for tip networks that
// cannot close (below). The transport's cranked wing changes its dihedral, which is told as a
// note of its own.
TEST(lintrules, CarefulScriptsGiveNoWarning) {
  const std::vector<std::filesystem::path> clean = {source / "examples/fighter.dat",
                                                    source / "tests/data/lint/glider.glf"};
  for (const std::filesystem::path& path : clean) {
    EXPECT_EQ(rendered(wgstool::lintscript(readfile(path))), std::vector<std::string>{}) << path;
  }
  const wgstool::lintresult wingbody =
      wgstool::lintscript(readfile(source / "examples/wingbody.dat"));
  EXPECT_EQ(wingbody.warnings(), 1u);
  ASSERT_EQ(wingbody.findings.size(), 2u);
  EXPECT_EQ(wingbody.findings[0].line, 49u);
  EXPECT_TRUE(
      wingbody.findings[0].text.starts_with("the dihedral changes from 3.37 to 3.81 degrees"));
}

// RIGHTTIP given once closes every later panel, the fins too. Hand values: the cruciform fins
// span at 45 degrees, their tip chord of 0.14 with a double wedge of 0.05 is 0.0035 thick at
// mid-chord on each side, 0.0035 x 2 sin 22.5 degrees = 0.00268 (which check reports as the
// gap beside each network), and FIN-2 and FIN-3 span towards smaller y. The vertical fins stand
// off by sqrt(2) times the largest half-thickness of their four-digit section with cosine
// spacing: 0.1161 at the transport's tip chord of 2.6 and ratio 0.09 (ROWS 10), 0.0630 at the
// business jet's 1.4 (ROWS 8), worked out apart from gridloft.
TEST(lintrules, TipNetworksOnFinsAreToldAtEachFin) {
  const std::string advice =
      ": note: RIGHTTIP set here; it stays on for every later wing, so make this panel before it "
      "and close this end otherwise";
  const auto steep = [&](const char* line, const char* degrees, const char* apart,
                         const char* flagline) -> std::vector<std::string> {
    return {std::string(line) + ": warning: this panel's span stands at " + degrees +
                " degrees to the horizontal: its -TIP(R) is made by moving the tip section's "
                "points in z only, so it stands up to " + apart +
                " off the surfaces' tip edge and does not close it",
            flagline + advice};
  };
  const std::vector<std::string> inward = {
      ": warning: the tip lies at smaller y than the root (-0.1768 against -0.0636): its -TIP(R) "
      "is made as for a panel that spans towards larger y, so it faces into the panel",
      "29" + advice};
  std::vector<std::string> missile;
  for (const char* line : {"36", "43", "50", "57"}) {
    for (const std::string& l : steep(line, "45.00", "0.00268", "29")) missile.push_back(l);
    if (std::string(line) == "43" || std::string(line) == "50") {
      missile.push_back(line + inward[0]);
      missile.push_back(inward[1]);
    }
  }
  EXPECT_EQ(rendered(wgstool::lintscript(readfile(source / "examples/missile.dat"))), missile);
  EXPECT_EQ(rendered(wgstool::lintscript(readfile(source / "tests/data/lint/bizjet.dat"))),
            steep("55", "90.00", "0.0891", "37"));
  const std::vector<std::string> wingbody =
      rendered(wgstool::lintscript(readfile(source / "examples/wingbody.dat")));
  ASSERT_EQ(wingbody.size(), 4u);
  EXPECT_EQ(std::vector<std::string>(wingbody.begin() + 2, wingbody.end()),
            steep("80", "90.00", "0.164", "48"));
}

// The keyword numbers of a debug listing, one per script line: -1 for a line that got no token
// line (a blank one).
std::vector<int> listedkeywords(const std::string& dbg) {
  std::istringstream in(dbg);
  std::string line;
  std::getline(in, line);  // the title
  std::vector<int> keywords;
  while (std::getline(in, line)) {
    if (line.starts_with(" Processing:")) {
      keywords.push_back(-1);
    } else if (line.size() > 12 && line.substr(12).starts_with("  token number for:") &&
               !keywords.empty() && keywords.back() == -1) {
      keywords.back() = std::stoi(line.substr(1, 11));
    }
  }
  return keywords;
}

TEST(lintrules, KeywordNumbersAgreeWithGridloftsDebugListing) {
  std::vector<std::string> scripts;
  for (const lintcase& c : cases) scripts.push_back(c.script);
  for (const char* example :
       {"examples/wingbody.dat", "examples/fighter.dat", "examples/missile.dat",
        "tests/data/lint/bizjet.dat", "tests/data/lint/glider.glf"}) {
    scripts.push_back(readfile(source / example));
  }
  for (const std::string& script : scripts) {
    const testrun::tempfolder dir;
    dir.write("script.dat", script);
    const testrun::programresult run = dir.rungridloft("script.dat\n");
    ASSERT_EQ(run.status, 0) << script;
    const std::vector<int> listed = listedkeywords(dir.read("gridloft.dbg"));
    EXPECT_EQ(wgstool::lintscript(script).keywords, listed) << script;
    EXPECT_FALSE(listed.empty());
  }
}

}  // namespace
