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

// A wing with thickness and a tip cap on a body with a base, mid, high and low: joined, then
// welded (gridloft's tip cap stands off its surface), then checked: no edge is left open. The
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
      // curve alone. Its tip cap lies flat in the plane y = 0, so the tip stays open.
      {"fin on top",
       "NAME FIN\nSECT 1\nTCROOT 0.1\nTCTIP 0.1\nROWS 8\nCOLS 6\nROOTLE 4.5\nROOTTE 7.5\nROOTY 0\n"
       "ROOTZ 0.5\nTIPLE 6.5\nTIPTE 7.9\nTIPY 0\nTIPZ 3\nRIGHTTIP\nWING\n",
       {"FIN"}, 3, " 0 partial, 0 with a gap, 1 free, "},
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
      {"a pylon under a wing",
       "NAME WING\nTCROOT 0\nTCTIP 0\nROOTLE 0\nROOTTE 3\nROOTY 0\nTIPLE 1\nTIPTE 3\nTIPY 6\nWING\n"
       "NAME PYLON\nROOTLE 1\nROOTTE 2\nROOTY 3\nROOTZ 0\nTIPLE 1\nTIPTE 2\nTIPY 3\nTIPZ -1\nWING\n",
       "PYLON (networks 2)\n    root not joined: it meets the wing WING"},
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

TEST(join, SaysWhatEachEndOfTheExampleAircraftMeets) {
  const result r = wgstool("join " + exampleaircraft() + " out.wgs");
  EXPECT_EQ(r.status, 1);
  for (const char* says : {"body FUSELAGE (network 1): ", "root meets body FUSELAGE",
                           "tip closed by its cap", "join: "}) {
    EXPECT_NE(r.out.find(says), std::string::npos) << says << "\n" << r.out;
  }
  EXPECT_FALSE(std::filesystem::exists(scratch() / "out.wgs"));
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
}

// The three examples, as a user runs them: gridloft, join, weld (gridloft's tip caps stand off
// their surfaces), check. Every root joins its body; nothing is left open, nothing passes
// through anything else, nothing faces inward, and the page of wgstool view, which colours
// only free, gap and partial edges, has none to colour.
TEST(join, JoinsTheThreeExamplesSoThatNoEdgeIsLeftOpen) {
  struct row {
    const char* example;
    const char* joined;
  };
  const row rows[] = {
      {"wingbody", "join: 3 junctions found, 0 ends not joined; FUSELAGE re-made as 21 networks "
                   "around WING-INBOARD, TAILPLANE, FIN"},
      {"fighter", "join: 3 junctions found, 0 ends not joined; FUSELAGE re-made as 21 networks "
                  "around WING, STABILATOR, FIN"},
      {"missile", "join: 4 junctions found, 0 ends not joined; BODY re-made as 12 networks around "
                  "FIN-1, FIN-2, FIN-3, FIN-4"},
  };
  for (const row& c : rows) {
    SCOPED_TRACE(c.example);
    const std::string name = c.example;
    std::filesystem::create_directories(scratch() / name);
    std::filesystem::copy_file(std::string(GRIDLOFT_SOURCE_DIR) + "/examples/" + name + ".dat",
                               scratch() / name / (name + ".dat"),
                               std::filesystem::copy_options::overwrite_existing);
    ASSERT_EQ(testrun::testfolder().rungridloft(name + "\n", {.setup = "cd " + name}).status, 0);
    const result joined = wgstool("join " + name + "/gridloft.wgs " + name + "/joined.wgs");
    ASSERT_EQ(joined.status, 0) << joined.out;
    EXPECT_NE(joined.out.find(c.joined), std::string::npos) << joined.out;
    ASSERT_EQ(wgstool("weld " + name + "/joined.wgs " + name + "/welded.wgs").status, 0);
    const result checked = wgstool("check " + name + "/welded.wgs");
    EXPECT_NE(checked.out.find(" 0 partial, 0 with a gap, 0 free, "), std::string::npos) << checked.out;
    EXPECT_NE(checked.out.find(" 0 crossings of components, "), std::string::npos) << checked.out;
    EXPECT_EQ(checked.out.find("faces inward"), std::string::npos) << checked.out;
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
