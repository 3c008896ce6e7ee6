// wgstool join, run as a user runs it on grids that gridloft makes in the test: where each
// junction curve lies, worked out here by hand for a thin flat panel on the cylinder of a body,
// what it says of ends it does not join, and that it writes nothing while a junction is found.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <regex>
#include <string>
#include <vector>

#include "programrun.h"
#include "wgsfields.h"
#include "wgstoolfixture.h"

namespace {

using namespace wgstooltest;

// A body whose middle, x 2 to 8, is a cylinder of radius 1 on the x axis; stations every 0.5.
const std::string tube =
    "NAME TUBE\nXNOSE 0\nLBODY 10\nLNOSE 2\nLTAIL 2\nRADIUS 1\nSHAPE 1\nNFS 21\nNTHETA 12\nBODY\n";

// A thin panel of four uniform chordwise intervals: root chord x 3 to 6, tip chord x 5 to 7 at
// the root at (ROOTY, ROOTZ), the tip at (TIPY, TIPZ).
std::string panel(double rooty, double rootz, double tipy, double tipz) {
  return "NAME PANEL\nSECT 1\nTCROOT 0\nTCTIP 0\nROWS 4\nCOLS 4\nROOTLE 3\nROOTTE 6\nROOTY " +
         std::to_string(rooty) + "\nROOTZ " + std::to_string(rootz) + "\nTIPLE 5\nTIPTE 7\nTIPY " +
         std::to_string(tipy) + "\nTIPZ " + std::to_string(tipz) + "\nWING\n";
}

// gridloft run on `script` in the test's folder; the path of its gridloft.wgs.
std::string grid(const std::string& script) {
  writefile("model.dat", script);
  const result r = testrun::testfolder().rungridloft("model\n");
  EXPECT_EQ(r.status, 0) << r.out;
  return (scratch() / "gridloft.wgs").string();
}

double field(const std::string& text, const std::string& label) {
  std::smatch m;
  const std::regex pattern(label + " ([-0-9.e+]+)");
  if (!std::regex_search(text, m, pattern)) return NAN;
  return std::stod(m[1].str());
}

TEST(join, FindsTheJunctionOfAFlatPanelOnACylinderWhereTheStraightLinesMeetIt) {
  // Chordwise line k runs from (3 + 0.75k, y0, z0) to (5 + 0.5k, y1, z1). It meets the cylinder
  // y^2 + z^2 = 1 at the fraction u of the way from root to tip; its points there have x from
  // 3 + 2u to 6 + u, so the curve (a straight line along x on a flat panel) is 3 - u long, and
  // the longest stretch cut away is u times the length of line 0, sqrt(2^2 + dy^2 + dz^2).
  struct row {
    const char* what;
    double y0, z0, y1, z1, u;
  };
  const double dihedral = 1 / std::sqrt(17.0);  // (4u)^2 + u^2 = 1
  const row rows[] = {
      {"mid wing", 0, 0, 4, 0, 0.25},                       // y = 4u = 1
      {"high wing", 0, 0.6, 4, 0.6, 0.2},                   // y = 0.8
      {"low wing", 0, -0.6, 4, -0.6, 0.2},
      {"wing with dihedral", 0, 0, 4, 1, dihedral},         // y = 4u, z = u
      {"root outside the body", 1.1, 0, 4, 0, -0.1 / 2.9},  // y = 1.1 + 2.9u = 1
      {"fin on top", 0, 0.5, 0, 3, 0.2},                    // z = 0.5 + 2.5u = 1
  };
  for (const row& c : rows) {
    SCOPED_TRACE(c.what);
    const std::string wgs = grid(tube + panel(c.y0, c.z0, c.y1, c.z1));
    std::filesystem::remove(scratch() / "out.wgs");
    const result r = wgstool("join " + wgs + " out.wgs");
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(r.out.find("root meets body TUBE: curve of 5 points"), std::string::npos) << r.out;
    EXPECT_NEAR(field(r.out, "length"), 3 - c.u, 2e-5 * 3);
    const double line0 = std::sqrt(4 + (c.y1 - c.y0) * (c.y1 - c.y0) + (c.z1 - c.z0) * (c.z1 - c.z0));
    if (c.u > 0) {
      EXPECT_NEAR(field(r.out, "cut by up to"), c.u * line0, 1e-5 * line0);
    } else {
      EXPECT_NEAR(field(r.out, "carried on by up to"), -c.u * line0, 1e-5 * line0);
    }
    EXPECT_NE(r.out.find("tip open"), std::string::npos);
    EXPECT_TRUE(std::filesystem::exists(scratch() / "out.wgs"));
  }
}

// A wing with thickness and a tip cap on a body with a base, mid, high and low: joined (its tip
// cap made again across the tip), then welded (at a crank the panels of other dihedral stand
// apart), then checked: no edge is left open. The
// junction points, read from the file, lie on the cylinder y^2 + z^2 = 1 and are points of both
// the wing and the body; the wing's tip line keeps its text.
TEST(join, JoinsAWingWithThicknessSoThatNoEdgeIsLeftOpen) {
  const std::string body =
      "NAME TUBE\nXNOSE 0\nLBODY 10\nLNOSE 2\nLTAIL 2\nRADIUS 1\nRBASE 0.4\nSHAPE 1\nNFS 21\n"
      "NTHETA 12\nBASENET\nBODY\n";
  const auto wing = [](double z) {
    return "NAME WING\nSECT 1\nTCROOT 0.1\nTCTIP 0.1\nROWS 8\nCOLS 6\nROOTLE 3\nROOTTE 6\nROOTY 0\n"
           "ROOTZ " + std::to_string(z) + "\nTIPLE 5\nTIPTE 7\nTIPY 4\nTIPZ " +
           std::to_string(z + 0.2) + "\nLEFTTIP\nRIGHTTIP\nWING\n";
  };
  struct row {
    const char* what;
    std::string script;
    std::vector<std::string> stems;  // the panels that meet the body
    int networks = 6;                // the body's networks made
    const char* open = " 0 partial, 0 with a gap, 0 free, ";
    std::string body = "";           // another body than the one above
  };
  const row rows[] = {
      {"mid wing", wing(0), {"WING"}},
      {"high wing", wing(0.45), {"WING"}},
      {"low wing", wing(-0.45), {"WING"}},
      // Its outer panel, of other dihedral, continues it at the crank and is left as it is.
      {"cranked low wing, its root off the plane",
       "NAME INNER\nSECT 1\nTCROOT 0.1\nTCTIP 0.1\nROWS 8\nCOLS 4\nROOTLE 3\nROOTTE 6\nROOTY 0.5\n"
       "ROOTZ -0.3\nTIPLE 4.5\nTIPTE 6.5\nTIPY 3\nTIPZ -0.2\nWING\n"
       "NAME OUTER\nSHIFT\nTIPLE 6\nTIPTE 7\nTIPY 6\nTIPZ 0.4\nRIGHTTIP\nWING\n",
       {"INNER"}},
      // gridloft writes the fin's half on the positive-y side; the body is re-made below its
      // curve alone. Its tip cap, flat in the plane y = 0, is made again from the tip line to
      // the plane.
      {"fin on top",
       "NAME FIN\nSECT 1\nTCROOT 0.1\nTCTIP 0.1\nROWS 8\nCOLS 6\nROOTLE 4.5\nROOTTE 7.5\nROOTY 0\n"
       "ROOTZ 0.5\nTIPLE 6.5\nTIPTE 7.9\nTIPY 0\nTIPZ 3\nRIGHTTIP\nWING\n",
       {"FIN"}, 3},
      // A wing and a tailplane behind it (both capped by the flags the wing set) on a longer body
      // (its cylinder x 2 to 12): three bands (above the tail, between, below the wing) in five
      // slabs (cut at either's leading and trailing edge).
      {"wing and tailplane", wing(-0.3) +
       "NAME TAIL\nROWS 6\nCOLS 4\nROOTLE 9\nROOTTE 11\nROOTZ 0.4\nTIPLE 10.5\n"
       "TIPTE 11.8\nTIPY 2.5\nTIPZ 0.5\nWING\n",
       {"WING", "TAIL"}, 15, " 0 partial, 0 with a gap, 0 free, ",
       "NAME TUBE\nXNOSE 0\nLBODY 14\nLNOSE 2\nLTAIL 2\nRADIUS 1\nRBASE 0.4\nSHAPE 1\nNFS 29\n"
       "NTHETA 12\nBASENET\nBODY\n"},
  };
  for (const row& c : rows) {
    SCOPED_TRACE(c.what);
    const std::string in = grid((c.body.empty() ? body : c.body) + c.script);
    const result r = wgstool("join " + in + " out.wgs --force");
    ASSERT_EQ(r.status, 0) << r.out;
    std::string around;
    for (const std::string& stem : c.stems) around.append(around.empty() ? "" : ", ").append(stem);
    EXPECT_NE(r.out.find("TUBE re-made as " + std::to_string(c.networks) + " networks around " + around),
              std::string::npos)
        << r.out;
    ASSERT_EQ(wgstool("weld out.wgs welded.wgs --force").status, 0);
    const result checked = wgstool("check welded.wgs");
    EXPECT_NE(checked.out.find(c.open), std::string::npos) << checked.out;
    EXPECT_EQ(checked.out.find("not point for point"), std::string::npos) << checked.out;

    const wgsfields::file before = wgsfields::parse(readfile(in));
    const wgsfields::file after = wgsfields::parse(readfile(scratch() / "out.wgs"));
    std::vector<std::string> bodypoints;
    for (const auto& n : after.networks) {
      if (!n.name.starts_with("TUBE")) continue;
      for (long l = 0; l < n.lines; ++l) {
        for (long p = 0; p < n.points; ++p) bodypoints.push_back(n.text(l, p));
      }
    }
    std::vector<std::string> surfaces;
    for (const std::string& stem : c.stems) {
      surfaces.push_back(stem + "-UPPER");
      surfaces.push_back(stem + "-LOWER");
    }
    for (const std::string& name : surfaces) {
      const auto find = [&](const wgsfields::file& f) {
        return std::find_if(f.networks.begin(), f.networks.end(),
                            [&](const wgsfields::network& n) { return n.name == name; });
      };
      if (find(before) == before.networks.end()) continue;  // a central fin has no upper surface
      ASSERT_NE(find(after), after.networks.end()) << name;
      const wgsfields::network& old = *find(before);
      const wgsfields::network& cut = *find(after);
      ASSERT_EQ(cut.points, old.points);
      for (long p = 0; p < cut.points; ++p) {
        EXPECT_NEAR(std::hypot(cut.value(0, p, 1), cut.value(0, p, 2)), 1, 2e-6) << name << " " << p;
        EXPECT_NE(std::find(bodypoints.begin(), bodypoints.end(), cut.text(0, p)), bodypoints.end());
        EXPECT_EQ(cut.text(cut.lines - 1, p), old.text(old.lines - 1, p));
      }
    }
    for (const auto& n : after.networks) {
      for (const std::string& stem : c.stems) EXPECT_NE(n.name, stem + "-TIP(L)");
    }
  }
}

// A network closing a nose ring at x 0 on the axis: named `name`, its first line the ring's
// centre repeated, its second the first line of `body` (named `bodyname`), text for text.
void closesnose(const wgsfields::network& nose, const std::string& name, const wgsfields::network& body,
                const std::string& bodyname) {
  EXPECT_EQ(nose.name, name);
  EXPECT_EQ(body.name, bodyname);
  ASSERT_EQ(nose.lines, 2);
  ASSERT_EQ(nose.points, body.points);
  for (long k = 0; k < nose.points; ++k) {
    for (int axis = 0; axis < 3; ++axis) EXPECT_EQ(nose.value(0, k, axis), 0) << k;
    EXPECT_EQ(nose.text(1, k), body.text(0, k)) << k;
  }
}

// The ends that meet no body, each with the cap gridloft made for it: the report's words, then the
// model join writes checked (no edge open, none apart or not point for point, nothing facing
// inward), and by hand: each cap made again lies in the plane across its end (cy y + cz z = d),
// its first and last lines the surfaces' end lines, text for text; a cap that closes its end
// keeps the file as gridloft wrote it; a nose network is the body's first ring and its centre.
TEST(join, MendsTheCapOfEveryEndItDoesNotJoin) {
  struct plane {
    const char* cap;
    double cy, cz, d;
    bool half = false;  // a central fin's: its last line in the plane y = 0
  };
  struct row {
    const char* what;
    std::string script;
    std::string options;
    std::vector<std::string> says;
    std::vector<plane> planes;
    bool unchanged = false;  // the file below its title as gridloft wrote it
  };
  // A fin of 45 degrees toward -y and +z, from (-0.5, 0.5) to (-1.5, 1.5), closed at both ends:
  // the plane across its root is z - y = 1, across its tip z - y = 3.
  const std::string fin =
      "NAME FIN\nSECT 2\nROWS 4\nCOLS 2\nROOTLE 0\nROOTTE 2\nTIPLE 1\nTIPTE 2\nROOTY -0.5\n"
      "ROOTZ 0.5\nTIPY -1.5\nTIPZ 1.5\nTCROOT 0.1\nTCTIP 0.1\nLEFTTIP\nRIGHTTIP\nWING\n";
  const row rows[] = {
      // A pointed body of whole rings far behind it (the fin makes the model reach across
      // y = 0), closed at its base, written after the caps.
      {"fin toward -y", fin + "NAME POD\nASYM\nXNOSE 10\nLBODY 2\nLNOSE 1\nLTAIL 0\nRADIUS 0.5\n"
                              "SHAPE 1\nNFS 5\nNTHETA 6\nBASENET\nBODY\n", "",
       {"root cap rebuilt: it stands up to ", "tip cap rebuilt: it stands up to ",
        "at 45 degrees to the plane across the end, and faces into the panel",
        "join: nothing meets a body; the model is written with its ends mended"},
       {{"FIN-TIP(L)", -1, 1, 1}, {"FIN-TIP(R)", -1, 1, 3}}},
      // gridloft's half of a central fin on the body's top: its cap, flat in y = 0, made again
      // in the plane across the tip, z = 3, from the tip line to the plane.
      {"central fin on a body",
       "NAME TUBE\nXNOSE 0\nLBODY 10\nLNOSE 2\nLTAIL 2\nRADIUS 1\nRBASE 0.4\nSHAPE 1\nNFS 21\n"
       "NTHETA 12\nBASENET\nBODY\nNAME FIN\nSECT 1\nTCROOT 0.1\nTCTIP 0.1\nROWS 8\nCOLS 6\n"
       "ROOTLE 4.5\nROOTTE 7.5\nROOTY 0\nROOTZ 0.5\nTIPLE 6.5\nTIPTE 7.9\nTIPY 0\nTIPZ 3\n"
       "RIGHTTIP\nWING\n",
       " --close-noses",
       {"tip cap rebuilt: it stands up to ", "at 90 degrees to the plane across the end\n",
        "  body TUBE: nose pointed: nothing to close\n"},
       {{"FIN-TIP(R)", 0, 1, 3, true}}},
      // A wing of no dihedral from y = 0: its tip cap is the tip's own section.
      {"flat wing",
       "NAME WING\nSECT 1\nROWS 6\nCOLS 3\nROOTLE 0\nROOTTE 2\nTIPLE 1\nTIPTE 2\nTIPY 3\n"
       "TCROOT 0.1\nTCTIP 0.1\nRIGHTTIP\nWING\n",
       "",
       {"root in the plane of symmetry y = 0", "tip closed by its cap",
        "join: nothing meets a body; the model is written as it was"},
       {}, true},
      // An inlet: a body whose nose ring has radius 0.5 (the base closed by BASENET).
      {"open nose",
       "NAME POD\nXNOSE 0\nLBODY 6\nLNOSE 2\nLTAIL 0\nRADIUS 1\nRNOSE 0.5\nSHAPE 1\nNFS 7\n"
       "NTHETA 6\nBASENET\nBODY\n",
       " --close-noses",
       {"  body POD: nose closed by POD-NOSE\n", "the model is written with its ends mended"},
       {}},
  };
  for (const row& c : rows) {
    SCOPED_TRACE(c.what);
    const std::string in = grid(c.script);
    const result r = wgstool("join " + in + " out.wgs --force" + c.options);
    ASSERT_EQ(r.status, 0) << r.out;
    for (const std::string& says : c.says) EXPECT_NE(r.out.find(says), std::string::npos) << says << "\n" << r.out;
    const result checked = wgstool("check out.wgs");
    EXPECT_NE(checked.out.find(" 0 partial, 0 with a gap, 0 free, "), std::string::npos) << checked.out;
    EXPECT_EQ(checked.out.find("not point for point"), std::string::npos) << checked.out;
    EXPECT_EQ(checked.out.find("faces inward"), std::string::npos) << checked.out;

    const std::string before = readfile(in);
    const std::string after = readfile(scratch() / "out.wgs");
    if (c.unchanged) {
      EXPECT_EQ(belowtitle(after), belowtitle(before));
    }
    const wgsfields::file joined = wgsfields::parse(after);
    // Every network but the caps made again and the nose is written as gridloft wrote it.
    for (const wgsfields::network& old : wgsfields::parse(before).networks) {
      if (old.name.ends_with(")") || old.name.starts_with("TUBE")) continue;
      const auto kept = std::find_if(joined.networks.begin(), joined.networks.end(),
                                     [&](const wgsfields::network& n) { return n.name == old.name; });
      ASSERT_NE(kept, joined.networks.end()) << old.name;
      if (old.name.starts_with("FIN") && c.script.find("TUBE") != std::string::npos) continue;  // cut
      EXPECT_EQ(kept->header.substr(6), old.header.substr(6)) << old.name;  // but its number
      EXPECT_EQ(kept->fields, old.fields) << old.name;
    }
    const auto find = [&](const std::string& name) {
      return std::find_if(joined.networks.begin(), joined.networks.end(),
                          [&](const wgsfields::network& n) { return n.name == name; });
    };
    for (const plane& p : c.planes) {
      const auto cap = find(p.cap);
      ASSERT_NE(cap, joined.networks.end()) << p.cap;
      ASSERT_EQ(cap->lines, 3);
      const bool tip = std::string(p.cap).ends_with("(R)");
      std::vector<std::string> ends;  // the surfaces' end lines, each point's text
      for (const auto& n : joined.networks) {
        if (n.name.ends_with("-UPPER") || n.name.ends_with("-LOWER")) {
          for (long k = 0; k < n.points; ++k) ends.push_back(n.text(tip ? n.lines - 1 : 0, k));
        }
      }
      for (long l = 0; l < cap->lines; ++l) {
        for (long k = 0; k < cap->points; ++k) {
          EXPECT_NEAR(p.cy * cap->value(l, k, 1) + p.cz * cap->value(l, k, 2), p.d, 1e-5) << l << " " << k;
          if (l == 1) continue;
          if (p.half && l == 2) {
            EXPECT_EQ(cap->value(l, k, 1), 0) << k;
            continue;
          }
          EXPECT_NE(std::find(ends.begin(), ends.end(), cap->text(l, k)), ends.end()) << l << " " << k;
        }
      }
    }
    if (c.script.find("RNOSE") == std::string::npos) continue;
    // The nose: before the body, its centre (x 0 on the axis) repeated, then the body's first ring.
    ASSERT_GE(joined.networks.size(), 2u);
    closesnose(joined.networks[0], "POD-NOSE", joined.networks[1], "POD");
  }
}

// An inlet on a body that join re-makes around a wing: its nose ring, split between the band
// above the wing and the band below, is closed in one part a band, each the ring's centre (on the
// axis at x 0) repeated and then its band's first line, text for text; the model closes and
// nothing faces inward.
TEST(join, ClosesTheNoseOfABodyItReMakesInOnePartABand) {
  const std::string in = grid(
      "NAME POD\nXNOSE 0\nLBODY 10\nLNOSE 2\nLTAIL 2\nRADIUS 1\nRNOSE 0.5\nRBASE 0.4\nSHAPE 1\n"
      "NFS 21\nNTHETA 12\nBASENET\nBODY\nNAME WING\nSECT 1\nTCROOT 0.1\nTCTIP 0.1\nROWS 8\n"
      "COLS 6\nROOTLE 3\nROOTTE 6\nROOTY 0\nROOTZ 0\nTIPLE 5\nTIPTE 7\nTIPY 4\nTIPZ 0.2\n"
      "RIGHTTIP\nWING\n");
  const result r = wgstool("join " + in + " out.wgs --force --close-noses");
  ASSERT_EQ(r.status, 0) << r.out;
  EXPECT_NE(r.out.find("  body POD: nose closed by POD-NOSE and the parts beside it, one a band"),
            std::string::npos)
      << r.out;
  const result checked = wgstool("check out.wgs");
  EXPECT_NE(checked.out.find(" 0 partial, 0 with a gap, 0 free, "), std::string::npos) << checked.out;
  EXPECT_EQ(checked.out.find("faces inward"), std::string::npos) << checked.out;
  const wgsfields::file joined = wgsfields::parse(readfile(scratch() / "out.wgs"));
  ASSERT_GE(joined.networks.size(), 4u);
  const char* parts[][2] = {{"POD-NOSE", "POD-1A"}, {"POD-N2", "POD-1B"}};
  for (std::size_t k = 0; k < 2; ++k) {
    closesnose(joined.networks[k], parts[k][0], joined.networks[k + 2], parts[k][1]);
  }
}

// A component made from its outer end inward, its tip (y 0) inside the body, as a pylon meets a
// nacelle with its tip: joined at the tip, its tip points on the cylinder y^2 + z^2 = 1 and points
// of the body too, its root line (and its root cap, made again across the end) kept apart from
// the body; the model closes.
TEST(join, JoinsAComponentAtItsTip) {
  const std::string in = grid(
      "NAME TUBE\nXNOSE 0\nLBODY 10\nLNOSE 2\nLTAIL 2\nRADIUS 1\nRBASE 0.4\nSHAPE 1\nNFS 21\n"
      "NTHETA 12\nBASENET\nBODY\nNAME STRUT\nSECT 1\nTCROOT 0.1\nTCTIP 0.1\nROWS 8\nCOLS 6\n"
      "ROOTLE 5\nROOTTE 7\nROOTY 4\nROOTZ 0.2\nTIPLE 3\nTIPTE 6\nTIPY 0\nTIPZ 0\nLEFTTIP\n"
      "RIGHTTIP\nWING\n");
  const result r = wgstool("join " + in + " out.wgs --force");
  ASSERT_EQ(r.status, 0) << r.out;
  EXPECT_NE(r.out.find("    tip meets body TUBE: curve of 18 points"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("TUBE re-made as 6 networks around STRUT"), std::string::npos) << r.out;
  const result checked = wgstool("check out.wgs");
  EXPECT_NE(checked.out.find(" 0 partial, 0 with a gap, 0 free, "), std::string::npos) << checked.out;
  EXPECT_EQ(checked.out.find("faces inward"), std::string::npos) << checked.out;
  const wgsfields::file before = wgsfields::parse(readfile(in));
  const wgsfields::file after = wgsfields::parse(readfile(scratch() / "out.wgs"));
  std::vector<std::string> bodypoints;
  for (const auto& n : after.networks) {
    if (!n.name.starts_with("TUBE")) continue;
    for (long l = 0; l < n.lines; ++l) {
      for (long p = 0; p < n.points; ++p) bodypoints.push_back(n.text(l, p));
    }
  }
  for (const char* name : {"STRUT-UPPER", "STRUT-LOWER"}) {
    const auto find = [&](const wgsfields::file& f) {
      return std::find_if(f.networks.begin(), f.networks.end(),
                          [&](const wgsfields::network& n) { return n.name == name; });
    };
    ASSERT_NE(find(after), after.networks.end()) << name;
    const wgsfields::network &old = *find(before), &cut = *find(after);
    ASSERT_EQ(cut.points, old.points);
    const long tip = cut.lines - 1;
    for (long p = 0; p < cut.points; ++p) {
      EXPECT_NEAR(std::hypot(cut.value(tip, p, 1), cut.value(tip, p, 2)), 1, 2e-6) << name << " " << p;
      EXPECT_NE(std::find(bodypoints.begin(), bodypoints.end(), cut.text(tip, p)), bodypoints.end());
      EXPECT_EQ(cut.text(0, p), old.text(0, p));
    }
  }
  for (const auto& n : after.networks) EXPECT_NE(n.name, "STRUT-TIP(R)");
}

// Grids at the ends of what users make: very fine (400 stations, 96 intervals round the half
// ring, a wing of 200 by 100 intervals), very thin (a hundred-thousandth thick), as coarse as
// gridloft makes them (3 stations, 2 intervals round, a wing of 2 by 2), and a tailplane on a
// tail cone whose axis sweeps up: joined, welded and checked, nothing is left open.
TEST(join, JoinsFineCoarseAndThinGridsAndATailOnAnUpsweptCone) {
  const std::string tube = "NAME TUBE\nXNOSE 0\nLBODY 10\nLNOSE 2\nLTAIL 2\nRADIUS 1\nRBASE 0.4\n"
                           "SHAPE 1\nBASENET\n";
  const auto wing = [](const std::string& rows, const std::string& cols, const std::string& tc) {
    return "NAME WING\nSECT 1\nTCROOT " + tc + "\nTCTIP " + tc + "\nROWS " + rows + "\nCOLS " + cols +
           "\nROOTLE 3\nROOTTE 6\nROOTY 0\nROOTZ 0.3\nTIPLE 5\nTIPTE 7\nTIPY 4\nTIPZ 0.5\nRIGHTTIP\nWING\n";
  };
  struct row {
    const char* what;
    std::string script;
  };
  const row rows[] = {
      {"fine", tube + "NFS 401\nNTHETA 96\nBODY\n" + wing("200", "100", "0.1")},
      {"thin", tube + "NFS 21\nNTHETA 12\nBODY\n" + wing("8", "6", "0.00001")},
      {"coarse", tube + "NFS 3\nNTHETA 2\nBODY\n" + wing("2", "2", "0.1")},
      {"upswept tail",
       "NAME TUBE\nXNOSE 0\nLBODY 10\nLNOSE 2\nLTAIL 4\nRADIUS 1\nRBASE 0.3\nZBASE 0.8\nSHAPE 3\n"
       "NFS 21\nNTHETA 12\nBASENET\nBODY\nNAME TAIL\nSECT 1\nTCROOT 0.1\nTCTIP 0.1\nROWS 8\n"
       "COLS 6\nROOTLE 7.5\nROOTTE 9.5\nROOTY 0\nROOTZ 0.5\nTIPLE 8.5\nTIPTE 9.8\nTIPY 3\n"
       "TIPZ 0.7\nRIGHTTIP\nWING\n"},
  };
  for (const row& c : rows) {
    SCOPED_TRACE(c.what);
    const result r = wgstool("join " + grid(c.script) + " out.wgs --force");
    ASSERT_EQ(r.status, 0) << r.out;
    EXPECT_NE(r.out.find("join: 1 junction found, 0 ends not joined; TUBE re-made as 6 networks"),
              std::string::npos)
        << r.out;
    ASSERT_EQ(wgstool("weld out.wgs welded.wgs --force").status, 0);
    const result checked = wgstool("check welded.wgs");
    EXPECT_NE(checked.out.find(" 0 partial, 0 with a gap, 0 free, "), std::string::npos) << checked.out;
    EXPECT_NE(checked.out.find(" 0 crossings of components, "), std::string::npos) << checked.out;
  }
}

// A pylon under a wing, its tip in a pod below: the tip is joined to the pod, the root, which
// meets the wing, is not guessed at but written as it is, and the report says so.
TEST(join, JoinsAPylonToItsPodAndLeavesItsRootAtTheWing) {
  const std::string in = grid(
      "NAME POD\nXNOSE 0\nLBODY 6\nLNOSE 1.5\nLTAIL 1.5\nRADIUS 0.5\nSHAPE 1\nNFS 25\nNTHETA 12\n"
      "ASYM\nBODY\nNAME WING\nTCROOT 0\nTCTIP 0\nROOTLE 0\nROOTTE 5\nROOTY -4\nROOTZ 1.2\n"
      "TIPLE 0\nTIPTE 5\nTIPY 4\nTIPZ 1.2\nWING\nNAME PYLON\nSECT 1\nTCROOT 0.1\nTCTIP 0.1\n"
      "ROWS 6\nCOLS 4\nROOTLE 2\nROOTTE 4\nROOTY 0.001\nROOTZ 1.2\nTIPLE 2\nTIPTE 4\nTIPY 0.001\n"
      "TIPZ 0.2\nWING\n");
  const result r = wgstool("join " + in + " out.wgs --force");
  EXPECT_EQ(r.status, 0) << r.out;
  for (const char* says : {"    root not joined: it meets the wing WING; left as it is",
                           "    tip meets body POD: curve of ", "1 end left at another wing",
                           "POD re-made as "}) {
    EXPECT_NE(r.out.find(says), std::string::npos) << says << "\n" << r.out;
  }
  const wgsfields::file before = wgsfields::parse(readfile(in));
  const wgsfields::file after = wgsfields::parse(readfile(scratch() / "out.wgs"));
  for (const auto& old : before.networks) {
    if (!old.name.starts_with("PYLON")) continue;
    const auto kept = std::find_if(after.networks.begin(), after.networks.end(),
                                   [&](const wgsfields::network& n) { return n.name == old.name; });
    ASSERT_NE(kept, after.networks.end()) << old.name;
    for (long p = 0; p < old.points; ++p) EXPECT_EQ(kept->text(0, p), old.text(0, p)) << old.name;
  }
}

// A wing end inside another wing: a T-tail (the central fin's tip inside the tailplane's root,
// which stands in the plane of symmetry), a tailplane standing on the fin's side, a pylon from
// inside a wing down to a pod, and a flat one. Each is joined to the surface its chordwise lines leave through,
// that surface re-made in pieces around the curve: the end's cut points are points of the pieces
// (to the bit), and after weld nothing is open that the script does not leave open, nothing
// crosses.
TEST(join, JoinsAWingEndInsideAnotherWingToTheSurfaceItLeavesThrough) {
  const std::string body = "NAME TUBE\nXNOSE 0\nLBODY 14\nLNOSE 2\nLTAIL 4\nRADIUS 1\nRBASE 0.3\nSHAPE 1\n"
                           "NFS 15\nNTHETA 8\nBASENET\nBODY\n";
  const auto panel = [](const std::string& name, const std::string& values) {
    return "NAME " + name + "\nSECT 1\nROWS 6\nCOLS 4\n" + values + "RIGHTTIP\nWING\n";
  };
  const std::string wing = panel("WING", "TCROOT 0.12\nTCTIP 0.1\nROOTLE 3\nROOTTE 6.5\nROOTY 0\nROOTZ -0.3\n"
                                         "TIPLE 4.5\nTIPTE 6.5\nTIPY 5\nTIPZ 0\nROWS 8\n");
  const std::string fin = panel("FIN", "TCROOT 0.08\nTCTIP 0.08\nROOTLE 10.5\nROOTTE 12.8\nROOTY 0\nROOTZ 0.3\n"
                                       "TIPLE 12\nTIPTE 13.4\nTIPY 0\nTIPZ 3\n");
  struct row {
    const char* what;
    std::string script;
    // The report's line for the end joined to a wing: a central fin's one surface has 2 COLS - 1
    // points a line, a thick panel's two surfaces as many each.
    const char* meets;
    const char* made;   // and for the surface re-made
    const char* end;    // the component whose end is cut, and which end: 0 root, 1 tip
    int which;
    const char* host;   // the surface met, by its first piece's name
    const char* other;  // what is said of the other end beside it, when it is one
    int free = 0;       // edges left free after weld: a flat sheet's leading and trailing edges
  };
  const row rows[] = {
      {"a T-tail", body + fin + panel("TAIL", "TCROOT 0.12\nTCTIP 0.1\nROOTLE 11.8\nROOTTE 13.6\nROOTY 0\nROOTZ 3\n"
                                             "TIPLE 13\nTIPTE 14.2\nTIPY 2.5\nTIPZ 3.2\n"),
       "    tip meets wing TAIL: curve of 7 points on TAIL-LOWER, ", "TAIL-LOWER re-made as 2 networks around FIN",
       "FIN-LOWER", 1, "TAIL-LOWER", "    root in the plane of symmetry y = 0 (weld moves its points onto it)"},
      {"a tailplane on the fin's side", body + fin + panel("TAIL", "TCROOT 0.1\nTCTIP 0.1\nROOTLE 11.6\nROOTTE 12.9\n"
                                                                   "ROOTY 0\nROOTZ 1.8\nTIPLE 12.6\nTIPTE 13.6\nTIPY 2.5\nTIPZ 2\n"),
       "    root meets wing FIN: curve of 14 points on FIN-LOWER, ", "FIN-LOWER re-made as 4 networks around TAIL",
       "TAIL-LOWER", 0, "FIN-LOWER", "    tip cap rebuilt: "},
      // Stopping short: a fin's tip 0.15 under the tailplane's root chord, whose lower surface
      // stands 0.045 below it where the fin's leading edge meets it (11 % of its chord back):
      // carried some 0.105 up, 0.12 along the swept line; a tailplane's root at y 0.1, off the
      // fin's side (0.08 of a chord of about 2.2, halved, at most): carried less than 0.1.
      {"a fin's tip short of its tailplane", body + panel("FIN", "TCROOT 0.08\nTCTIP 0.08\nROOTLE 10.5\nROOTTE 12.8\n"
                                                               "ROOTY 0\nROOTZ 0.3\nTIPLE 12\nTIPTE 13.4\nTIPY 0\nTIPZ 2.85\n") +
                                                   panel("TAIL", "TCROOT 0.12\nTCTIP 0.1\nROOTLE 11.8\nROOTTE 13.6\nROOTY 0\n"
                                                                 "ROOTZ 3\nTIPLE 13\nTIPTE 14.2\nTIPY 2.5\nTIPZ 3.2\n"),
       "    tip meets wing TAIL: curve of 7 points on TAIL-LOWER, length 1.3", "TAIL-LOWER re-made as 2 networks around FIN",
       "FIN-LOWER", 1, "TAIL-LOWER", "chordwise lines cut by up to 0, carried on by up to 0.1"},
      {"a tailplane's root off the fin's side", body + fin + panel("TAIL", "TCROOT 0.1\nTCTIP 0.1\nROOTLE 11.6\nROOTTE 12.9\n"
                                                                         "ROOTY 0.1\nROOTZ 1.8\nTIPLE 12.6\nTIPTE 13.6\nTIPY 2.5\nTIPZ 2\n"),
       "    root meets wing FIN: curve of 14 points on FIN-LOWER, ", "FIN-LOWER re-made as 4 networks around TAIL",
       "TAIL-LOWER", 0, "FIN-LOWER", "chordwise lines cut by up to 0, carried on by up to 0.0"},
      {"a pylon under a wing", body + wing +
           "NAME POD\nXNOSE 2.5\nLBODY 4\nLNOSE 1\nLTAIL 1\nRADIUS 0.3\nRBASE 0.1\nSHAPE 1\nYAXIS 2.5\nZAXIS -1.2\n"
           "NFS 13\nNTHETA 8\nASYM\nBODY\n" +
           panel("PYLON", "TCROOT 0.1\nTCTIP 0.1\nROOTLE 4\nROOTTE 5.8\nROOTY 2.5\nROOTZ -0.15\nTIPLE 4\nTIPTE 5.8\n"
                          "TIPY 2.5\nTIPZ -1.2\nROWS 4\nCOLS 3\n"),
       "    root meets wing WING: curve of 10 points on WING-LOWER, ", "WING-LOWER re-made as 3 networks around PYLON",
       "PYLON-UPPER", 0, "WING-LOWER", "    tip meets body POD: "},
      // A flat pylon: a slit in the wing's lower surface, the pieces on either side meeting along it.
      {"a thin pylon under a wing", body + wing +
           "NAME POD\nXNOSE 2.5\nLBODY 4\nLNOSE 1\nLTAIL 1\nRADIUS 0.3\nRBASE 0.1\nSHAPE 1\nYAXIS 2.5\nZAXIS -1.2\n"
           "NFS 13\nNTHETA 8\nASYM\nBODY\n" +
           panel("PYLON", "TCROOT 0\nTCTIP 0\nROOTLE 4\nROOTTE 5.8\nROOTY 2.5\nROOTZ -0.15\nTIPLE 4\nTIPTE 5.8\n"
                          "TIPY 2.5\nTIPZ -1.2\nROWS 4\nCOLS 3\n"),
       "    root meets wing WING: curve of 5 points on WING-LOWER, ", "WING-LOWER re-made as 3 networks around PYLON",
       "PYLON-LOWER", 0, "WING-LOWER", "    tip meets body POD: ", 2},
  };
  for (const row& c : rows) {
    SCOPED_TRACE(c.what);
    const result r = wgstool("join " + grid(c.script) + " out.wgs --force");
    ASSERT_EQ(r.status, 0) << r.out;
    for (const char* says : {c.meets, c.made, c.other, " 0 ends not joined;"}) {
      EXPECT_NE(r.out.find(says), std::string::npos) << says << "\n" << r.out;
    }
    // The cut end's points, each a point of a piece of the surface met, as written.
    const wgsfields::file joined = wgsfields::parse(readfile(scratch() / "out.wgs"));
    const auto cut = std::find_if(joined.networks.begin(), joined.networks.end(),
                                  [&](const wgsfields::network& n) { return n.name == c.end; });
    ASSERT_NE(cut, joined.networks.end());
    const std::string stem = std::string(c.host);
    for (long k = 0; k < cut->points; ++k) {
      const std::string point = cut->text(c.which == 0 ? 0 : cut->lines - 1, k);
      bool found = false;
      for (const wgsfields::network& n : joined.networks) {
        if (!n.name.starts_with(stem)) continue;
        for (long l = 0; l < n.lines && !found; ++l) {
          for (long q = 0; q < n.points && !found; ++q) found = n.text(l, q) == point;
        }
      }
      EXPECT_TRUE(found) << c.end << " point " << k + 1 << " (" << point << ") is no point of " << stem << "'s pieces";
    }
    ASSERT_EQ(wgstool("weld out.wgs welded.wgs --force").status, 0);
    const result checked = wgstool("check welded.wgs");
    EXPECT_NE(checked.out.find(" 0 partial, 0 with a gap, " + std::to_string(c.free) + " free, "), std::string::npos)
        << checked.out;
    EXPECT_NE(checked.out.find(" 0 crossings of components, "), std::string::npos) << checked.out;
  }
}

TEST(join, NamesEveryEndItDoesNotJoinAndWhy) {
  struct row {
    const char* what;
    std::string script;
    const char* says;
  };
  const row rows[] = {
      {"root ahead of the nose",
       tube + "NAME PANEL\nTCROOT 0\nTCTIP 0\nROOTLE -1\nROOTTE 3\nROOTY 0\nTIPLE 0\nTIPTE 3\n"
              "TIPY 4\nWING\n",
       "root not joined: its root overhangs the nose of TUBE"},
      {"root behind the base",
       tube + "NAME PANEL\nTCROOT 0\nTCTIP 0\nROOTLE 8\nROOTTE 11\nROOTY 0\nTIPLE 8\nTIPTE 10\n"
              "TIPY 4\nWING\n",
       "root not joined: its root overhangs the base of TUBE"},
      // At y 2.45 the root's mid-chord points, 0.6 above and below the chord, stand 2.52 from
      // the axis, beyond 1.5 radii from the surface (2.5); the edges stand 2.45 from it. (The
      // tip far out, so that every line carried back inward meets the body.)
      {"root partly beyond the reach",
       tube + "NAME PANEL\nSECT 2\nTCROOT 0.4\nTCTIP 0.4\nROWS 4\nROOTLE 3\nROOTTE 6\nROOTY 2.45\n"
              "TIPLE 5\nTIPTE 7\nTIPY 8\nWING\n",
       "stops short of TUBE by more than 1.5 times its radius"},
  };
  for (const row& c : rows) {
    SCOPED_TRACE(c.what);
    writefile("out.wgs", "kept");
    const result r = wgstool("join " + grid(c.script) + " out.wgs --force");
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.out.find(c.says), std::string::npos) << r.out;
    EXPECT_EQ(readfile(scratch() / "out.wgs"), "kept");
  }
}

// The example transport as a user varies it: the example's script with each line of `from`
// (the whole line) changed to `to`, or `to` put before it when `before` is set.
struct edit {
  const char* from;
  const char* to;
  bool before = false;
};
std::string transport(const std::vector<edit>& edits) {
  std::string script = readfile(std::string(GRIDLOFT_SOURCE_DIR) + "/examples/wingbody.dat");
  for (const edit& e : edits) {
    const std::size_t at = script.find(std::string("\n") + e.from + "\n");
    EXPECT_NE(at, std::string::npos) << e.from;
    if (at == std::string::npos) continue;
    if (e.before) {
      script.insert(at + 1, std::string(e.to) + "\n");
    } else {
      script.replace(at + 1, std::string(e.from).size(), e.to);
    }
  }
  return script;
}

// An end that stands near a body but runs away from it past its end is a tip: the fin of the
// report, 0.6 above a body of radius 0.5 (1.2 radii: within the reach of a root that stops
// short), and a stub wing whose tip is 0.8 radii beside the body. Each is joined at its root, its
// tip closed by its cap, and the model welded and checked closes.
TEST(join, TakesAnEndThatRunsAwayFromABodyForATipHoweverNear) {
  const std::string thin =
      "NAME TUBE\nXNOSE 0\nLBODY 10\nLNOSE 2\nLTAIL 2\nRADIUS 0.5\nRBASE 0.5\nSHAPE 1\nNFS 21\n"
      "NTHETA 12\nBASENET\nBODY\n";
  struct row {
    const char* what;
    std::string script;
    const char* tip;
    int networks;  // the body's networks made
  };
  const row rows[] = {
      {"fin on top", thin + "NAME FIN\nSECT 1\nTCROOT 0.1\nTCTIP 0.1\nROWS 4\nCOLS 4\nROOTLE 4\n"
                            "ROOTTE 6\nROOTY 0\nROOTZ 0.3\nTIPLE 5\nTIPTE 6.5\nTIPY 0\nTIPZ 1.1\n"
                            "RIGHTTIP\nWING\n",
       "    tip cap rebuilt: ", 3},
      {"stub wing", tube + "NAME STUB\nSECT 1\nTCROOT 0.1\nTCTIP 0.1\nROWS 4\nCOLS 4\nROOTLE 3\n"
                           "ROOTTE 6\nROOTY 0\nROOTZ 0\nTIPLE 4\nTIPTE 6\nTIPY 1.8\nTIPZ 0\nRIGHTTIP\n"
                           "WING\n",
       "    tip closed by its cap", 6},
  };
  for (const row& c : rows) {
    SCOPED_TRACE(c.what);
    const result r = wgstool("join " + grid(c.script) + " out.wgs --force");
    ASSERT_EQ(r.status, 0) << r.out;
    EXPECT_NE(r.out.find("    root meets body TUBE: curve of "), std::string::npos) << r.out;
    EXPECT_NE(r.out.find(c.tip), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("join: 1 junction found, 0 ends not joined; TUBE re-made as " +
                         std::to_string(c.networks) + " networks"),
              std::string::npos)
        << r.out;
    ASSERT_EQ(wgstool("weld out.wgs welded.wgs --force").status, 0);
    const result checked = wgstool("check welded.wgs");
    EXPECT_NE(checked.out.find(" 0 partial, 0 with a gap, 0 free, "), std::string::npos) << checked.out;
    EXPECT_NE(checked.out.find(" 0 crossings of components, "), std::string::npos) << checked.out;
  }
}

// A crank is never a junction: the transport with its crank at y 4.8 (1.4 radii off the body's
// side) keeps its outboard panel's root where gridloft put it, text for text, rather than carrying
// it through the inboard panel; with a cap asked for the inboard panel and the outboard one's
// dihedral raised (tip z 2.2, the two sections 15 degrees apart), and with a winglet standing
// upright on a wing's tip, the cap between the panels is left out rather than kept as a wall
// inside the wing.
TEST(join, TakesAnEndAtACrankForTheCrankHoweverNearABodyAndWhateverItsDihedral) {
  struct row {
    const char* what;
    std::string script;
    const char* inner;  // the panels at the crank
    const char* outer;
    const char* cap;  // the cap between them, which is not written
    bool closes;      // welded, the model has no edge open
  };
  const row rows[] = {
      {"crank near the body", transport({{"TIPY 7.0", "TIPY 4.8"}}), "WING-INBOARD",
       "WING-OUTBOARD", "", false},
      {"crank of 15 degrees", transport({{"NAME WING-INBOARD", "RIGHTTIP", true}, {"TIPZ 0.1", "TIPZ 2.2"}}),
       "WING-INBOARD", "WING-OUTBOARD", "WING-INBOARD-TIP(R)", true},
      {"winglet",
       "NAME WING\nSECT 1\nTCROOT 0.1\nTCTIP 0.1\nROWS 6\nCOLS 4\nROOTLE 0\nROOTTE 2\nROOTY 0\n"
       "ROOTZ 0\nTIPLE 1\nTIPTE 2\nTIPY 3\nTIPZ 0\nRIGHTTIP\nWING\nNAME WINGLET\nSHIFT\nTIPLE 1.5\n"
       "TIPTE 2\nTIPY 3\nTIPZ 1\nWING\n",
       "WING", "WINGLET", "WING-TIP(R)", false},
  };
  for (const row& c : rows) {
    SCOPED_TRACE(c.what);
    const std::string in = grid(c.script);
    const result r = wgstool("join " + in + " out.wgs --force");
    ASSERT_EQ(r.status, 0) << r.out;
    const std::string inner = c.inner, outer = c.outer;
    const std::string continues = std::string(c.cap).empty()
                                      ? "    tip continues " + outer + "\n"
                                      : "    tip cap left out: it continues " + outer +
                                            ", where a cap would be a wall inside the wing\n";
    EXPECT_NE(r.out.find("  component " + inner + " ("), std::string::npos) << r.out;
    EXPECT_NE(r.out.find(continues), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("    root continues " + inner + "\n"), std::string::npos) << r.out;
    EXPECT_EQ(r.out.find("not joined:"), std::string::npos) << r.out;
    const wgsfields::file before = wgsfields::parse(readfile(in));
    const wgsfields::file after = wgsfields::parse(readfile(scratch() / "out.wgs"));
    for (const wgsfields::network& old : before.networks) {
      const auto kept = std::find_if(after.networks.begin(), after.networks.end(),
                                     [&](const wgsfields::network& n) { return n.name == old.name; });
      if (old.name == c.cap) {
        EXPECT_EQ(kept, after.networks.end()) << old.name;
        continue;
      }
      if (!old.name.starts_with(outer + "-") || old.name.ends_with(")")) continue;
      ASSERT_NE(kept, after.networks.end()) << old.name;
      EXPECT_EQ(kept->fields, old.fields) << old.name;  // its root where gridloft put it
    }
    if (!c.closes) continue;
    ASSERT_EQ(wgstool("weld out.wgs welded.wgs --force").status, 0);
    const result checked = wgstool("check welded.wgs");
    EXPECT_NE(checked.out.find(" 0 partial, 0 with a gap, 0 free, "), std::string::npos) << checked.out;
    EXPECT_NE(checked.out.find(" 0 crossings of components, "), std::string::npos) << checked.out;
  }
}

// An end that meets nothing and has no cap is written open, and the summary counts it, with how
// far a root stands off the body it faces: a thin wing beside a body of radius 1 with its root at
// y 3, 2 off the cylinder (x 3 to 6 lies on it), its tip open beside; a thin fin lying in the
// plane of symmetry, whose edges are on the plane, is not counted.
TEST(join, CountsTheEndsItWritesOpen) {
  struct row {
    const char* what;
    std::string script;
    std::vector<std::string> says;
  };
  const row rows[] = {
      {"wing off the body", tube + panel(3, 0, 6, 0),
       {"    root open, 2 off TUBE\n", "    tip open\n",
        "join: nothing meets a body, 2 ends open (PANEL root 2 off TUBE, PANEL tip); the model is "
        "written as it was\n"}},
      {"thin fin in the plane", tube + panel(0, 0.5, 0, 3),
       {"    tip open\n", "join: 1 junction found, 0 ends not joined; TUBE re-made as "}},
      // A thick tailplane above the body given at y 0: gridloft tilts its root section with the
      // dihedral (0.1 over 3), 0.005 off the plane, which weld settles.
      {"thick root given in the plane", tube + "NAME PANEL\nSECT 1\nTCROOT 0.1\nTCTIP 0.1\nROOTLE 3\nROOTTE 6\n"
                                               "ROOTY 0\nROOTZ 2\nTIPLE 4\nTIPTE 6\nTIPY 3\nTIPZ 2.1\nWING\n",
       {"    root in the plane of symmetry y = 0 (weld moves its points onto it)\n", "    tip open\n",
        "join: nothing meets a body, 1 end open (PANEL tip); the model is written as it was\n"}},
  };
  for (const row& c : rows) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove(scratch() / "out.wgs");
    const result r = wgstool("join " + grid(c.script) + " out.wgs");
    EXPECT_EQ(r.status, 0) << r.out;
    for (const std::string& says : c.says) EXPECT_NE(r.out.find(says), std::string::npos) << says << r.out;
    EXPECT_TRUE(std::filesystem::exists(scratch() / "out.wgs"));
  }
}

// A thick central fin, of which gridloft writes one half: below a body of half rings (its tip
// below its root) that half lies on the -y side, which the body does not reach, so join joins
// its image in y = 0 and writes that, as FIN-LOWER, on the body's side; on a body of whole rings
// (ASYM), above or below it, nothing images the other half, so join makes it, FIN-UPPER, and
// joins both. Either way the image's tip line is gridloft's mirrored (x and z as written, y
// negated, the points in reverse so that it faces out), its root on the cylinder y^2 + z^2 = 1;
// the body is re-made in one band in three slabs, and the model closes, nothing facing inward.
// The same fin on top of a body of half rings joins as it is (the first test of this file).
TEST(join, JoinsBothHalvesOfACentralFinWhereverItStands) {
  const auto script = [](const char* full, const char* rootz, const char* tipz) {
    return std::string("NAME TUBE\nXNOSE 0\nLBODY 10\nLNOSE 2\nLTAIL 2\nRADIUS 1\nRBASE 0.4\n") + full +
           "SHAPE 1\nNFS 21\nNTHETA 12\nBASENET\nBODY\nNAME FIN\nSECT 1\nTCROOT 0.1\nTCTIP 0.1\n"
           "ROWS 8\nCOLS 6\nROOTLE 4.5\nROOTTE 7.5\nROOTY 0\nROOTZ " + rootz + "\nTIPLE 6.5\nTIPTE 7.9\n"
           "TIPY 0\nTIPZ " + tipz + "\nRIGHTTIP\nWING\n";
  };
  struct row {
    const char* what;
    std::string script;
    const char* image;  // the network written as the image of gridloft's FIN-LOWER
    int written;        // networks written: the body's 3 and its base, the fin's
  };
  const row rows[] = {
      {"below a body of half rings", script("", "-0.5", "-3"), "FIN-LOWER", 6},
      {"on top of a body of whole rings", script("ASYM\n", "0.5", "3"), "FIN-UPPER", 7},
      {"below a body of whole rings", script("ASYM\n", "-0.5", "-3"), "FIN-UPPER", 7},
  };
  for (const row& c : rows) {
    SCOPED_TRACE(c.what);
    const std::string in = grid(c.script);
    const result r = wgstool("join " + in + " out.wgs --force");
    ASSERT_EQ(r.status, 0) << r.out;
    EXPECT_NE(r.out.find("    root meets body TUBE: curve of "), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("TUBE re-made as 3 networks around FIN, " + std::to_string(c.written) +
                         " networks written"),
              std::string::npos)
        << r.out;
    ASSERT_EQ(wgstool("weld out.wgs welded.wgs --force").status, 0);
    const result checked = wgstool("check welded.wgs");
    EXPECT_NE(checked.out.find(" 0 partial, 0 with a gap, 0 free, "), std::string::npos) << checked.out;
    EXPECT_EQ(checked.out.find("faces inward"), std::string::npos) << checked.out;
    const auto find = [](const wgsfields::file& f, const std::string& name) {
      const auto it = std::find_if(f.networks.begin(), f.networks.end(),
                                   [&](const wgsfields::network& n) { return n.name == name; });
      return it == f.networks.end() ? wgsfields::network{} : *it;
    };
    const wgsfields::network old = find(wgsfields::parse(readfile(in)), "FIN-LOWER");
    const wgsfields::network image = find(wgsfields::parse(readfile(scratch() / "out.wgs")), c.image);
    ASSERT_GT(old.points, 0);
    ASSERT_EQ(image.points, old.points);
    ASSERT_EQ(image.lines, old.lines);
    const long tip = image.lines - 1, last = image.points - 1;
    for (long p = 0; p < image.points; ++p) {
      EXPECT_EQ(image.value(tip, p, 0), old.value(tip, last - p, 0)) << p;
      EXPECT_EQ(image.value(tip, p, 1), -old.value(tip, last - p, 1)) << p;
      EXPECT_EQ(image.value(tip, p, 2), old.value(tip, last - p, 2)) << p;
      EXPECT_NEAR(std::hypot(image.value(0, p, 1), image.value(0, p, 2)), 1, 2e-6) << p;
    }
  }
}

// Fins whose trailing edges end flush with a flat base (LTAIL 0, RBASE = RADIUS, the fins' root
// and tip trailing edges at x 10, the body's last station): the split lines end on the trailing
// edges at the base, so the body is re-made in two slabs (nose to leading edge, leading edge to
// base): a fin on top of a body of half rings, one band; four fins around a body of whole rings,
// four bands. The base closes in one part a band and the model closes.
TEST(join, JoinsFinsFlushWithTheBase) {
  const auto fin = [](int k, double y0, double z0, double y1, double z1) {
    return "NAME FIN-" + std::to_string(k) + "\nSECT 1\nTCROOT 0.1\nTCTIP 0.1\nROWS 8\nCOLS 4\nROOTLE 8\n"
           "ROOTTE 10\nROOTY " + std::to_string(y0) + "\nROOTZ " + std::to_string(z0) + "\nTIPLE 9\nTIPTE 10\n"
           "TIPY " + std::to_string(y1) + "\nTIPZ " + std::to_string(z1) + "\nRIGHTTIP\nWING\n";
  };
  const std::string body = "NAME TUBE\nXNOSE 0\nLBODY 10\nLNOSE 2\nLTAIL 0\nRADIUS 1\nRBASE 1\nSHAPE 1\n"
                           "NFS 21\nNTHETA 16\nBASENET\n";
  struct row {
    const char* what;
    std::string script;
    const char* joined;
  };
  const row rows[] = {
      {"fin on top of half rings", body + "BODY\n" + fin(1, 0, 0.5, 0, 2.5),
       "join: 1 junction found, 0 ends not joined; TUBE re-made as 2 networks around FIN-1, "},
      {"four fins around whole rings",
       body + "ASYM\nBODY\n" + fin(1, 0.4, 0.4, 1.8, 1.8) + fin(2, -0.4, 0.4, -1.8, 1.8) +
           fin(3, -0.4, -0.4, -1.8, -1.8) + fin(4, 0.4, -0.4, 1.8, -1.8),
       "join: 4 junctions found, 0 ends not joined; TUBE re-made as 8 networks around FIN-1, FIN-2, "
       "FIN-3, FIN-4, "},
  };
  for (const row& c : rows) {
    SCOPED_TRACE(c.what);
    const result r = wgstool("join " + grid(c.script) + " out.wgs --force");
    ASSERT_EQ(r.status, 0) << r.out;
    EXPECT_NE(r.out.find(c.joined), std::string::npos) << r.out;
    ASSERT_EQ(wgstool("weld out.wgs welded.wgs --force").status, 0);
    const result checked = wgstool("check welded.wgs");
    EXPECT_NE(checked.out.find(" 0 partial, 0 with a gap, 0 free, "), std::string::npos) << checked.out;
    EXPECT_NE(checked.out.find(" 0 crossings of components, "), std::string::npos) << checked.out;
    EXPECT_EQ(checked.out.find("faces inward"), std::string::npos) << checked.out;
  }
}

// A tailplane whose root reaches the narrow end of a pointed tail cone, its chord plane all but
// touching the cone's top at the trailing edge: the curve of its lower surface sweeps some 28
// degrees round the cone in the last 0.01 of x. The body beside that segment is taken along it
// by the first line behind the trailing edge (from the trailing edge back to the curve's point
// before it, then across the band) rather than by a panel between two lines across the band,
// which folds there; joined, welded and checked, no panel folds and nothing is left open.
TEST(join, JoinsATailplaneWhoseRootSweepsRoundTheEndOfATailCone) {
  const std::string script =
      "NAME BODY\nLBODY 8.8760\nLNOSE 1.4174\nLTAIL 2.8708\nRADIUS 0.7806\nRBASE 0\nSHAPE 2\n"
      "ZBASE 0.1013\nNFS 21\nNTHETA 16\nBODY\nRIGHTTIP\nNAME TAILPLANE\nSECT 5\nROWS 9\nCOLS 8\n"
      "ROOTLE 7.9823\nROOTTE 8.5872\nROOTY 0\nROOTZ 0.2805\nTIPLE 9.5498\nTIPTE 10.1\nTIPY 2.5749\n"
      "TIPZ 0.0804\nTCROOT 0.1378\nTCTIP 0.1378\nWING\n";
  const result r = wgstool("join " + grid(script) + " out.wgs --force");
  ASSERT_EQ(r.status, 0) << r.out;
  EXPECT_NE(r.out.find("join: 1 junction found, 0 ends not joined; BODY re-made as 6 networks around TAILPLANE, "),
            std::string::npos)
      << r.out;
  ASSERT_EQ(wgstool("weld out.wgs welded.wgs --force").status, 0);
  const result checked = wgstool("check welded.wgs");
  EXPECT_EQ(checked.status, 0) << checked.out;
  EXPECT_EQ(checked.out.find("not convex"), std::string::npos) << checked.out;
  EXPECT_NE(checked.out.find(" 0 partial, 0 with a gap, 0 free, "), std::string::npos) << checked.out;
  // The root runs from the leading edge to the trailing edge; the band below the tailplane,
  // beside it, ends on the root's point before the trailing edge, and behind it begins there
  // after the trailing edge itself.
  const wgsfields::file out = wgsfields::parse(readfile(scratch() / "out.wgs"));
  const auto find = [&](const std::string& name) {
    const auto it = std::find_if(out.networks.begin(), out.networks.end(),
                                 [&](const wgsfields::network& n) { return n.name == name; });
    return it == out.networks.end() ? wgsfields::network{} : *it;
  };
  const wgsfields::network root = find("TAILPLANE-LOWER"), beside = find("BODY-2B"), behind = find("BODY-3B");
  ASSERT_GT(root.points, 2);
  ASSERT_GT(beside.lines, 1);
  ASSERT_EQ(behind.points, beside.points + 1);
  const long te = root.points - 1;
  EXPECT_EQ(behind.text(0, 0), root.text(0, te));
  EXPECT_EQ(behind.text(0, 1), root.text(0, te - 1));
  EXPECT_EQ(beside.text(beside.lines - 1, 0), root.text(0, te - 1));
}

// What join would write half joined it refuses, saying why, and writes nothing: a model that
// convert --mirror wrote with its images as networks of their own (one side would be re-made,
// the other left through it), and a wing given right through a full body from y -4 to 4, its
// root and tip both outside it.
TEST(join, RefusesAModelItWouldJoinOnlyInPart) {
  struct row {
    const char* what;
    std::string script;  // or the tests' aircraft mirrored, when empty
    std::vector<std::string> says;
  };
  const row rows[] = {
      {"mirrored model", "",
       {"join: network 2 'FUSELAGE (image y)' is an image that convert --mirror writes: join the half "
        "model, then mirror what join writes; nothing is written\n"}},
      {"wing through a full body",
       "NAME TUBE\nXNOSE 0\nLBODY 10\nLNOSE 2\nLTAIL 2\nRADIUS 1\nSHAPE 1\nNFS 21\nNTHETA 12\nASYM\n"
       "BODY\n" + panel(-4, 0, 4, 0),
       {"    not joined: it runs through the body TUBE, its root and its tip outside it; ",
        "join: 0 junctions found, 0 ends not joined, 1 component runs through a body, so nothing is "
        "written\n"}},
  };
  for (const row& c : rows) {
    SCOPED_TRACE(c.what);
    std::string in;
    if (c.script.empty()) {
      ASSERT_EQ(wgstool("convert " + exampleaircraft() + " mirrored.wgs --mirror --force").status, 0);
      in = "mirrored.wgs";
    } else {
      in = grid(c.script);
    }
    writefile("out.wgs", "kept");
    const result r = wgstool("join " + in + " out.wgs --force");
    EXPECT_EQ(r.status, 1) << r.out;
    for (const std::string& says : c.says) EXPECT_NE(r.out.find(says), std::string::npos) << says << r.out;
    EXPECT_EQ(readfile(scratch() / "out.wgs"), "kept");
  }
}

// Two bodies whose names share their first 6 characters, each re-made around a fin on its top:
// the second's pieces take the first 5 and a digit, so that every network's name stays apart
// from every other in the 10 characters panel codes keep, and the model closes.
TEST(join, NamesThePiecesOfBodiesWhoseNamesBeginAlikeApart) {
  const auto body = [](const char* name, const char* x) {
    return std::string("NAME ") + name + "\nXNOSE " + x +
           "\nLBODY 10\nLNOSE 2\nLTAIL 2\nRADIUS 1\nRBASE 0.4\nSHAPE 1\nNFS 21\nNTHETA 12\nBASENET\nBODY\n";
  };
  const auto fin = [](const char* name, double x) {
    return std::string("NAME ") + name + "\nSECT 1\nTCROOT 0.1\nTCTIP 0.1\nROWS 8\nCOLS 6\nROOTLE " +
           std::to_string(x + 4.5) + "\nROOTTE " + std::to_string(x + 7.5) + "\nROOTY 0\nROOTZ 0.5\nTIPLE " +
           std::to_string(x + 6.5) + "\nTIPTE " + std::to_string(x + 7.9) + "\nTIPY 0\nTIPZ 3\nRIGHTTIP\nWING\n";
  };
  const std::string in =
      grid(body("TUBEONE-A", "0") + body("TUBEONE-B", "20") + fin("FIN-A", 0) + fin("FIN-B", 20));
  const result r = wgstool("join " + in + " out.wgs --force");
  ASSERT_EQ(r.status, 0) << r.out;
  EXPECT_NE(r.out.find("join: 2 junctions found, 0 ends not joined; TUBEONE-A re-made as 3 networks "
                       "around FIN-A; TUBEONE-B re-made as 3 networks around FIN-B"),
            std::string::npos)
      << r.out;
  std::vector<std::string> names, kept;
  for (const auto& n : wgsfields::parse(readfile(scratch() / "out.wgs")).networks) {
    names.push_back(n.name);
    kept.push_back(n.name.substr(0, 10));
  }
  for (const char* piece : {"TUBEON-1A", "TUBEON-2A", "TUBEON-3A", "TUBEO2-1A", "TUBEO2-2A", "TUBEO2-3A"}) {
    EXPECT_NE(std::find(names.begin(), names.end(), piece), names.end()) << piece;
  }
  std::sort(kept.begin(), kept.end());
  EXPECT_EQ(std::adjacent_find(kept.begin(), kept.end()), kept.end());
  const result checked = wgstool("check out.wgs");
  EXPECT_NE(checked.out.find(" 0 partial, 0 with a gap, 0 free, "), std::string::npos) << checked.out;
}

// The tests' aircraft has its wing and tailplane at about one height (the tailplane's split lines
// follow the wing's) and a fin over the tailplane: every root joins, and the model closes.
TEST(join, SaysWhatEachEndOfTheExampleAircraftMeets) {
  const result r = wgstool("join " + exampleaircraft() + " out.wgs");
  EXPECT_EQ(r.status, 0) << r.out;
  for (const char* says : {"body FUSELAGE (network 1): ", "root meets body FUSELAGE",
                           "tip closed by its cap", "join: 3 junctions found, 0 ends not joined; "
                           "FUSELAGE re-made as 14 networks around WING, HTAIL, FIN"}) {
    EXPECT_NE(r.out.find(says), std::string::npos) << says << "\n" << r.out;
  }
  const result checked = wgstool("check out.wgs");
  EXPECT_NE(checked.out.find(" 0 partial, 0 with a gap, 0 free, "), std::string::npos) << checked.out;
}

// The missile's four fins stand alike around its full body, one every quarter turn: each meets it
// along a curve of the same length, and the body is re-made in four bands between them.
TEST(join, FindsTheFourFinsOfTheMissileAlike) {
  const std::filesystem::path dir = scratch() / "missile";
  std::filesystem::create_directories(dir);
  std::filesystem::copy_file(std::string(GRIDLOFT_SOURCE_DIR) + "/examples/missile.dat",
                             dir / "missile.dat");
  ASSERT_EQ(testrun::testfolder().rungridloft("missile\n", {.setup = "cd missile"}).status, 0);
  const result r = wgstool("join missile/gridloft.wgs out.wgs");
  EXPECT_EQ(r.status, 0);
  EXPECT_NE(r.out.find("BODY re-made as 12 networks around FIN-1, FIN-2, FIN-3, FIN-4"), std::string::npos)
      << r.out;
  EXPECT_NE(r.out.find("body BODY (network 1): 61 rings"), std::string::npos) << r.out;
  const std::regex meets("root meets body BODY: curve of 18 points, length ([0-9.]+)");
  std::vector<double> lengths;
  for (auto it = std::sregex_iterator(r.out.begin(), r.out.end(), meets); it != std::sregex_iterator();
       ++it) {
    lengths.push_back(std::stod((*it)[1].str()));
  }
  ASSERT_EQ(lengths.size(), 4u) << r.out;
  for (const double l : lengths) EXPECT_NEAR(l, lengths[0], 1e-4 * lengths[0]);
  // Each cap, moved in z alone, stands at 45 degrees to its fin's tip; the two toward -y face in.
  const std::regex cap("(FIN-[1-4]) .*\n    root meets.*\n    tip cap rebuilt: it stands up to "
                       "[0-9.]+ off the end lines, at 45 degrees to the plane across the end(, and "
                       "faces into the panel)?\n");
  std::vector<std::string> facingin;
  std::size_t rebuilt = 0;
  for (auto it = std::sregex_iterator(r.out.begin(), r.out.end(), cap); it != std::sregex_iterator();
       ++it, ++rebuilt) {
    if ((*it)[2].matched) facingin.push_back((*it)[1].str());
  }
  EXPECT_EQ(rebuilt, 4u) << r.out;
  EXPECT_EQ(facingin, (std::vector<std::string>{"FIN-2", "FIN-3"})) << r.out;
}

// Where a cut across the body at one component's edge meets another's curve at a junction point
// off the cut's x, the junction points of the band's other side between them are kept: a wing
// whose root trailing edge is at x 6 below a fin on top whose root trailing edge is at 5.95, and
// four fins around a whole body whose leading edges are swept alike but for a little. Every
// junction point of every root is a point of the body's networks, and the model closes.
TEST(join, KeepsEveryJunctionPointWhereEdgesNearlyMeet) {
  std::string fins =
      "NAME BODY\nASYM\nLBODY 14.5\nLNOSE 3\nLTAIL 3\nRADIUS 1\nSHAPE 3\nNFS 20\nNTHETA 20\nBODY\n"
      "RIGHTTIP\nSECT 2\nROWS 6\nCOLS 4\nROOTLE 10.1\nROOTTE 12.9\nTIPTE 12.9\nTCROOT 0.06\nTCTIP 0.06\n";
  const struct {
    const char* y;
    const char* z;
    const char* tiple;
  } around[] = {{"", "", "11.4"}, {"", "-", "10.9"}, {"-", "-", "11.0"}, {"-", "", "11.6"}};
  for (int k = 0; k < 4; ++k) {
    const auto& f = around[k];
    fins += "NAME FIN-" + std::to_string(k + 1) + "\nROOTY " + f.y + "0.35\nROOTZ " + f.z + "0.35\nTIPLE " +
            f.tiple + "\nTIPY " + f.y + "1.9\nTIPZ " + f.z + "1.9\nWING\n";
  }
  const std::string wingandfin =
      tube + "RIGHTTIP\nSECT 2\nTCROOT 0.1\nTCTIP 0.1\nROWS 4\nCOLS 4\nNAME WING\nROOTLE 3\nROOTTE 6\n"
             "ROOTZ 0.3\nTIPLE 5\nTIPTE 7\nTIPY 4\nTIPZ 0.3\nWING\nNAME FIN\nROOTLE 3.5\nROOTTE 5.95\n"
             "ROOTY 0\nROOTZ 0.5\nTIPLE 5.5\nTIPTE 6.8\nTIPY 0\nTIPZ 3\nWING\n";
  const struct {
    const char* what;
    std::string script;
    const char* body;
    int roots;
  } rows[] = {{"trailing edges nearly meet", wingandfin, "TUBE-", 3}, {"leading edges nearly meet", fins, "BODY-", 8}};
  for (const auto& c : rows) {
    SCOPED_TRACE(c.what);
    const std::string in = grid(c.script);
    ASSERT_EQ(wgstool("join " + in + " out.wgs --force").status, 0);
    ASSERT_EQ(wgstool("weld out.wgs welded.wgs --force").status, 0);
    const result checked = wgstool("check welded.wgs");
    EXPECT_NE(checked.out.find(" 0 partial, 0 with a gap, 0 free, "), std::string::npos) << checked.out;
    const wgsfields::file after = wgsfields::parse(readfile(scratch() / "out.wgs"));
    std::vector<std::string> bodypoints;
    for (const auto& n : after.networks) {
      if (!n.name.starts_with(c.body)) continue;
      for (long l = 0; l < n.lines; ++l) {
        for (long p = 0; p < n.points; ++p) bodypoints.push_back(n.text(l, p));
      }
    }
    int roots = 0;
    for (const auto& n : after.networks) {
      if (!n.name.ends_with("-UPPER") && !n.name.ends_with("-LOWER")) continue;
      ++roots;
      for (long p = 0; p < n.points; ++p) {
        EXPECT_NE(std::find(bodypoints.begin(), bodypoints.end(), n.text(0, p)), bodypoints.end())
            << n.name << " root point " << p + 1;
      }
    }
    EXPECT_EQ(roots, c.roots);  // the central fin has its lower surface alone
  }
}

// An example script with the whole model moved `aft` along x: the body's nose and every
// panel's leading and trailing edges.
std::string movedaft(const std::string& script, int aft) {
  if (aft == 0) return script;
  const std::regex edge("^(ROOTLE|ROOTTE|TIPLE|TIPTE) ([-0-9.]+)");
  std::string moved;
  std::size_t from = 0;
  while (from < script.size()) {
    std::size_t end = script.find('\n', from);
    if (end == std::string::npos) end = script.size();
    std::string line = script.substr(from, end - from);
    std::smatch m;
    if (std::regex_search(line, m, edge)) {
      line = m[1].str() + " " + std::to_string(std::stod(m[2].str()) + aft) + m.suffix().str();
    }
    moved += line + "\n";
    if (line.starts_with("NAME ") && moved.find("XNOSE") == std::string::npos) {
      moved += "XNOSE " + std::to_string(aft) + "\n";  // the first component is the body
    }
    from = end + 1;
  }
  return moved;
}

// The three examples, as a user runs them: gridloft, join, weld (gridloft's tip caps stand off
// their surfaces), check. Every root joins its body; nothing is left open, nothing passes
// through anything else, nothing faces inward, and the page of wgstool view, which colours
// only free, gap and partial edges, has none to colour. The transport moved 100 aft as well:
// the points join makes there need more than six digits to lie on the edges they share; and
// with its crank at y 5.2. No panel of any is crossed or folded: the transport's wing root
// meets the body on its lower surface just ahead of its leading edge's x (12.9157 beside
// 12.9171), where the band below once folded back across it, and with the crank at 5.2 two of
// the body's pieces passed through each other there. How many pieces the body is cut into is
// the split's own choice (the missile's is held where its fins are): here what join says of
// them is what it wrote, each piece named by its slab and band.
TEST(join, JoinsTheThreeExamplesSoThatNoEdgeIsLeftOpen) {
  struct row {
    const char* example;
    int aft;
    const char* joined;  // what join says, up to the count of the body's pieces
    const char* around;  // the components they are made around
    const char* stem;    // what the pieces' names begin with
    const char* crank = nullptr;  // the inboard panel's tip, for its "TIPY 7.0"
  };
  const row rows[] = {
      {"wingbody", 0, "join: 3 junctions found, 0 ends not joined; FUSELAGE re-made as ",
       "WING-INBOARD, TAILPLANE, FIN", "FUSELA"},
      {"wingbody", 100, "join: 3 junctions found, 0 ends not joined; FUSELAGE re-made as ",
       "WING-INBOARD, TAILPLANE, FIN", "FUSELA"},
      {"wingbody", 0, "join: 3 junctions found, 0 ends not joined; FUSELAGE re-made as ",
       "WING-INBOARD, TAILPLANE, FIN", "FUSELA", "TIPY 5.2"},
      {"fighter", 0, "join: 3 junctions found, 0 ends not joined; FUSELAGE re-made as ",
       "WING, STABILATOR, FIN", "FUSELA"},
      {"missile", 0, "join: 4 junctions found, 0 ends not joined; BODY re-made as ",
       "FIN-1, FIN-2, FIN-3, FIN-4", "BODY"},
  };
  for (const row& c : rows) {
    const std::string name = c.example + std::string(c.aft ? "-aft" : "") + std::string(c.crank ? "-crank" : "");
    SCOPED_TRACE(name);
    std::filesystem::create_directories(scratch() / name);
    std::string script = readfile(std::string(GRIDLOFT_SOURCE_DIR) + "/examples/" + c.example + ".dat");
    if (c.crank) script = transport({{"TIPY 7.0", c.crank}});
    writefile(name + "/" + name + ".dat", movedaft(script, c.aft));
    ASSERT_EQ(testrun::testfolder().rungridloft(name + "\n", {.setup = "cd " + name}).status, 0);
    const result joined = wgstool("join " + name + "/gridloft.wgs " + name + "/joined.wgs");
    ASSERT_EQ(joined.status, 0) << joined.out;
    std::smatch said;
    ASSERT_TRUE(std::regex_search(joined.out, said,
                                  std::regex(std::string(c.joined) + "([0-9]+) networks around " +
                                             c.around + ", ([0-9]+) networks written\n")))
        << joined.out;
    const wgsfields::file file = wgsfields::parse(readfile(scratch() / name / "joined.wgs"));
    EXPECT_EQ(std::to_string(file.networks.size()), said[2].str());
    const std::regex piece(std::string(c.stem) + "-[1-9][0-9]*[A-Z]");
    const auto pieces = std::count_if(file.networks.begin(), file.networks.end(),
                                      [&](const auto& n) { return std::regex_match(n.name, piece); });
    EXPECT_EQ(std::to_string(pieces), said[1].str());
    ASSERT_EQ(wgstool("weld " + name + "/joined.wgs " + name + "/welded.wgs").status, 0);
    const result checked = wgstool("check " + name + "/welded.wgs");
    EXPECT_NE(checked.out.find(" 0 partial, 0 with a gap, 0 free, "), std::string::npos) << checked.out;
    EXPECT_NE(checked.out.find(" 0 crossings of components, "), std::string::npos) << checked.out;
    EXPECT_EQ(checked.out.find("faces inward"), std::string::npos) << checked.out;
    EXPECT_EQ(checked.out.find("not convex"), std::string::npos) << checked.out;
  }
}

TEST(join, WritesAModelWithNothingToJoinAsItWas) {
  const std::string in = writefile("plate.wgs", plate);
  const result r = wgstool("join " + in + " out.wgs");
  EXPECT_EQ(r.status, 0) << r.out;
  const std::string out = readfile(scratch() / "out.wgs");
  EXPECT_TRUE(haswgstooltitle(out, in)) << out;
  const result again = wgstool("check out.wgs");
  EXPECT_NE(again.out.find("'P'"), std::string::npos) << again.out;
}

}  // namespace
