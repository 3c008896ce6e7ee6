// wgstool measure on grids that the built gridloft makes from small scripts, against the exact
// measures of the polyhedra those grids are, worked out by hand below; the example transport
// through the wgstool binary, its JSON read back by Python's json.
#include "wgstool/measure/measure.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <optional>
#include <sstream>
#include <string>

#include "programrun.h"
#include "wgstool/common/commandline.h"
#include "wgstoolfixture.h"

namespace {

using wgstool::componentmeasure;
using wgstool::modelmeasure;
constexpr double pi = std::numbers::pi;

// The built gridloft runs the script in a folder of its own, and its file is measured there.
modelmeasure measurescript(const std::string& script, const wgstool::measureoptions& options = {}) {
  testrun::tempfolder dir("measure_test");
  dir.write("model.dat", script);
  const testrun::programresult run = dir.run(GRIDLOFT_BINARY, "", {.input = "model\n"});
  EXPECT_EQ(run.status, 0) << run.err;
  return wgstool::measuremodel(dir.in("gridloft.wgs").string(), options);
}

const componentmeasure& component(const modelmeasure& m, const std::string& name) {
  for (const componentmeasure& c : m.components) {
    if (c.name == name) return c;
  }
  throw std::runtime_error("no component " + name);
}

// Relative 1e-6: float input, double sums.
#define EXPECT_CLOSE(value, expected) EXPECT_NEAR((value), (expected), 1e-6 * std::fabs(expected))

// The example aircraft's file, quoted for the shell.
std::string aircraftpath() {
  std::string quoted = "'";
  quoted += wgstooltest::exampleaircraft();
  quoted += "'";
  return quoted;
}

double degrees(double radians) { return radians * 180 / pi; }

TEST(measure, ThinPanelsHaveBothSidesWettedAndTheirPlanformExact) {
  // Root chord cr at y = 0, tip chord ct at y = b, leading edge moved back by s and up by h at
  // the tip; the image in y = 0 doubles area and span.
  struct panel {
    const char* script;
    double cr, ct, b, s, h;
  };
  const panel panels[] = {
      {"ROOTLE 0\nROOTTE 2\nTIPLE 0\nTIPTE 2\nTIPY 3\n", 2, 2, 3, 0, 0},
      {"ROOTLE 0\nROOTTE 4\nTIPLE 3\nTIPTE 5\nTIPY 6\n", 4, 2, 6, 3, 0},
      {"ROOTLE 0\nROOTTE 4\nTIPLE 3\nTIPTE 5\nTIPY 6\nTIPZ 0.6\n", 4, 2, 6, 3, 0.6},
  };
  for (const panel& p : panels) {
    const modelmeasure m = measurescript(std::string("NAME PLATE\nROWS 4\nCOLS 3\n") + p.script + "WING\n");
    const componentmeasure& c = component(m, "PLATE");
    ASSERT_TRUE(c.wing) << p.script;
    const wgstool::wingmeasures& w = *c.wing;
    const double along = std::hypot(p.b, p.h);  // the leading edge's length in y and z
    // The panel is flat: a trapezoid of its chords and its span along the leading edge, both
    // sides, twice with the image.
    EXPECT_CLOSE(c.wettedarea, 4 * along * (p.cr + p.ct) / 2) << p.script;
    EXPECT_FALSE(c.volume) << "a sheet encloses nothing";
    EXPECT_CLOSE(w.planformarea, 2 * p.b * (p.cr + p.ct) / 2) << p.script;
    EXPECT_CLOSE(w.span, 2 * p.b);
    EXPECT_CLOSE(w.rootchord, p.cr);
    EXPECT_CLOSE(w.tipchord, p.ct);
    EXPECT_CLOSE(w.aspectratio, 4 * p.b * p.b / w.planformarea);
    const double mac = 2.0 / 3 * (p.cr + p.ct - p.cr * p.ct / (p.cr + p.ct));
    EXPECT_CLOSE(w.mac, mac) << p.script;
    // The chord is the mean aerodynamic chord at (cr + 2 ct) / (3 (cr + ct)) of the span.
    EXPECT_CLOSE(w.macy, p.b * (p.cr + 2 * p.ct) / (3 * (p.cr + p.ct))) << p.script;
    EXPECT_NEAR(w.lesweep, degrees(std::atan2(p.s, along)), 1e-5) << p.script;
    EXPECT_NEAR(w.c4sweep, degrees(std::atan2(p.s + p.ct / 4 - p.cr / 4, along)), 1e-5);
    EXPECT_NEAR(w.dihedral, degrees(std::atan2(p.h, p.b)), 1e-5) << p.script;
  }
}

TEST(measure, APanelHasItsOwnAreaSpanTaperAndSweepsInBothPlanes) {
  // Thin panels: chords cr, ct (leading edges xr, xt) at (yr, zr) and (yt, zt). In its own plane
  // a panel is a trapezoid of its chords and the length L of its leading edge in y and z; seen
  // from above, its sweeps are taken over its extent in y, which a fin has none of.
  struct panel {
    const char* what;
    double xr, cr, yr, zr, xt, ct, yt, zt;
  };
  const panel panels[] = {
      {"the transport's outboard panel", 16.6, 4.4, 7, -0.6, 23.2, 1.8, 17.5, 0.1},
      {"a winglet", 5, 1.5, 10, 0, 6, 0.75, 10.5, 2},
      {"a fin", 30.5, 7.1, 0, 2.2, 35.8, 2.6, 0, 8.5},
  };
  for (const panel& p : panels) {
    const auto n = [](double v) { return std::to_string(v); };
    const modelmeasure m = measurescript(
        "NAME P\nROOTLE " + n(p.xr) + "\nROOTTE " + n(p.xr + p.cr) + "\nROOTY " + n(p.yr) +
        "\nROOTZ " + n(p.zr) + "\nTIPLE " + n(p.xt) + "\nTIPTE " + n(p.xt + p.ct) + "\nTIPY " +
        n(p.yt) + "\nTIPZ " + n(p.zt) + "\nWING\n");
    const componentmeasure& c = component(m, "P");
    ASSERT_TRUE(c.wing) << p.what;
    const wgstool::wingmeasures& w = *c.wing;
    const double L = std::hypot(p.yt - p.yr, p.zt - p.zr);
    const double dy = p.yt - p.yr;
    const double le = p.xt - p.xr;
    const double c4 = p.xt + p.ct / 4 - (p.xr + p.cr / 4);
    EXPECT_CLOSE(w.panelarea, L * (p.cr + p.ct) / 2) << p.what;
    EXPECT_CLOSE(w.panelspan, L) << p.what;
    EXPECT_CLOSE(w.panelaspectratio, L * L / (L * (p.cr + p.ct) / 2)) << p.what;
    EXPECT_NEAR(w.taper, p.ct / p.cr, 1e-5) << p.what;  // chords from float x of up to 38
    EXPECT_NEAR(w.lesweep, degrees(std::atan2(le, L)), 1e-5) << p.what;
    EXPECT_NEAR(w.c4sweep, degrees(std::atan2(c4, L)), 1e-5) << p.what;
    // The image in y = 0 doubles the planform, which a fin on that plane has none of.
    EXPECT_NEAR(w.planformarea, 2 * dy * (p.cr + p.ct) / 2, 1e-5 * L) << p.what;
    if (dy > 0) {
      // What the planform covers, the image's included: twice its extent in y.
      EXPECT_NEAR(w.coveredspan, 2 * dy, 1e-5 * L) << p.what;
      EXPECT_NEAR(w.coveredaspectratio, 2 * dy / ((p.cr + p.ct) / 2), 1e-5) << p.what;
      EXPECT_NEAR(w.lesweepplanform, degrees(std::atan2(le, dy)), 1e-5) << p.what;
      EXPECT_NEAR(w.c4sweepplanform, degrees(std::atan2(c4, dy)), 1e-5) << p.what;
    } else {
      EXPECT_TRUE(std::isnan(w.lesweepplanform)) << p.what;
      EXPECT_TRUE(std::isnan(w.coveredspan) && std::isnan(w.coveredaspectratio)) << p.what;
    }
  }
  // The outboard panel's text: its own span and aspect ratio (not 18.8 from twice its tip's y).
  const auto text = [] {
    testrun::tempfolder dir("measure_test");
    dir.write("model.dat",
              "NAME P\nROOTLE 16.6\nROOTTE 21\nROOTY 7\nROOTZ -0.6\nTIPLE 23.2\nTIPTE 25\n"
              "TIPY 17.5\nTIPZ 0.1\nWING\n");
    EXPECT_EQ(dir.run(GRIDLOFT_BINARY, "", {.input = "model\n"}).status, 0);
    return dir.run(WGSTOOL_BINARY, "measure gridloft.wgs").out;
  }();
  // L = sqrt(10.5^2 + 0.7^2) = 10.52331, its area 3.1 L (32.62225, at the edge of rounding to
  // six digits from the file's floats), aspect ratio L / 3.1 = 3.39462.
  EXPECT_NE(text.find(" span 10.5233 along its span direction, root chord 4.4, tip chord 1.8, "
                      "taper 0.409091, aspect ratio 3.39462\n"),
            std::string::npos)
      << text;
  EXPECT_EQ(text.find("18.8"), std::string::npos) << text;
  // In planform it covers 2 x 10.5 = 21 of y with its image, on 2 x 10.5 x 3.1 = 65.1: aspect
  // ratio 441 / 65.1 = 6.774194 (not 35^2 / 65.1 from tip to tip).
  EXPECT_NE(text.find("\n  planform area 65.1 (on z = 0, with its images), span 21 that it covers, "
                      "aspect ratio 6.77419\n"),
            std::string::npos)
      << text;
}

// A ring of n sides of radius r encloses (n/2) r^2 sin(2 pi / n); its side is 2 r sin(pi / n),
// and a side stands r cos(pi / n) from the axis.
double ring(int n, double r) { return n / 2.0 * r * r * std::sin(2 * pi / n); }
double side(int n, double r) { return 2 * r * std::sin(pi / n); }
double apothem(int n, double r) { return r * std::cos(pi / n); }

// A pyramid of length 2 on a ring of radius 1, a prism of length 5 and a frustum of length 3
// down to radius 0.4, closed by a base. Stations every 1 fall on the joints.
std::string pod(bool asym, int ntheta) {
  return std::string("NAME POD\n") + (asym ? "ASYM\n" : "") +
         "LBODY 10\nLNOSE 2\nLTAIL 3\nRADIUS 1\nRBASE 0.4\nSHAPE 5\nNFS 11\nNTHETA " +
         std::to_string(ntheta) + "\nBASENET\nBODY\n";
}

TEST(measure, ABodyOfConesAndACylinderIsPyramidPrismAndFrustum) {
  const int n = 8;
  const double a1 = ring(n, 1), a2 = ring(n, 0.4);
  const double volume = 2 * a1 / 3 + 5 * a1 + 3.0 / 3 * (a1 + a2 + std::sqrt(a1 * a2));
  const double area = n * side(n, 1) / 2 * std::hypot(2, apothem(n, 1)) + n * side(n, 1) * 5 +
                      n * (side(n, 1) + side(n, 0.4)) / 2 *
                          std::hypot(3, apothem(n, 1) - apothem(n, 0.4)) +
                      a2;
  const modelmeasure full = measurescript(pod(true, n));
  const modelmeasure half = measurescript(pod(false, n / 2));
  for (const modelmeasure* m : {&full, &half}) {
    const componentmeasure& c = component(*m, "POD");
    ASSERT_TRUE(c.volume) << (c.openedges.empty() ? "" : c.openedges[0]);
    EXPECT_CLOSE(*c.volume, volume);
    EXPECT_CLOSE(c.wettedarea, area);
    ASSERT_TRUE(c.body);
    EXPECT_EQ(c.kind, wgstool::componentkind::body);
    EXPECT_CLOSE(c.body->length, 10.0);
    EXPECT_CLOSE(c.body->maxsectionarea, a1);
    EXPECT_CLOSE(c.body->maxsectionx, 2.0);
    EXPECT_CLOSE(c.body->fineness, 10 / std::sqrt(4 * a1 / pi));
    EXPECT_CLOSE(m->volume, volume);
    EXPECT_CLOSE(m->wettedarea, area);
  }
  // The full body already reaches across y = 0, so its image would count it twice; the half
  // body's image is what completes it.
  ASSERT_EQ(full.findings.size(), 1u);
  EXPECT_NE(full.findings[0].find("reaches across the plane of symmetry y = 0"), std::string::npos) << full.findings[0];
  EXPECT_EQ(full.networks[0].copies, 1);
  EXPECT_TRUE(half.findings.empty());
  EXPECT_EQ(half.networks[0].copies, 2);
}

TEST(measure, ALocalImageIsMadeBeforeThePlacementAndCounted) {
  // The half pod of above with its headers changed to a local image in y = 0 and a move of 5
  // along y, no global image: the two halves close each other at y = 5, the whole pod there.
  const int n = 8;
  const double a1 = ring(n, 1), a2 = ring(n, 0.4);
  const double volume = 2 * a1 / 3 + 5 * a1 + 3.0 / 3 * (a1 + a2 + std::sqrt(a1 * a2));
  testrun::tempfolder dir("measure_test");
  dir.write("pod.dat", pod(false, n / 2));
  ASSERT_EQ(dir.run(GRIDLOFT_BINARY, "", {.input = "pod\n"}).status, 0);
  std::istringstream in(dir.read("gridloft.wgs"));
  std::string text, line;
  bool header = false;
  while (std::getline(in, line)) {
    if (header) {
      std::istringstream values(line);
      std::string number, lines, points;
      values >> number >> lines >> points;
      line = number + " " + lines + " " + points + " 1  0 0 0  0 5 0  1 1 1  0";
    }
    header = line.starts_with("'");
    text += line + "\n";
  }
  const modelmeasure m = wgstool::measuremodel(dir.write("moved.wgs", text), {});
  const componentmeasure& c = component(m, "POD");
  ASSERT_TRUE(c.volume) << (c.openedges.empty() ? "" : c.openedges[0]);
  EXPECT_CLOSE(*c.volume, volume);
  EXPECT_EQ(m.networks[0].copies, 2);
  ASSERT_TRUE(c.body);
  EXPECT_CLOSE(c.body->maxsectionarea, a1);
}

// A wing of parabolic-arc sections of thickness ratio tc, root chord 4 at y = 1 and tip chord 2
// at y = 5, swept, without dihedral, both ends closed, R uniform chordwise intervals.
std::string thickwing(int rows) {
  return "NAME BOX\nSECT 1\nTCROOT 0.1\nTCTIP 0.1\nROOTLE 0\nROOTTE 4\nTIPLE 1\nTIPTE 3\n"
         "ROOTY 1\nTIPY 5\nCOLS 3\nROWS " +
         std::to_string(rows) + "\nLEFTTIP\nRIGHTTIP\nWING\n";
}

// Each section is the root's scaled by its chord c: its polygon through the grid's chordwise
// points xi_i = i / R encloses c^2 k, k = tc sum (xi_i+1 - xi_i) (f_i + f_i+1) with the
// half-thickness form f = 2 xi (1 - xi), and the lines from root to tip through each chordwise
// point meet in one point, so the panels are flat and the volume of one side is
// k integral c^2 dy = k b (cr^2 + cr ct + ct^2) / 3; the image doubles it.
double thickwingvolume(int rows) {
  const double tc = 0.1, cr = 4, ct = 2, b = 4;
  double k = 0;
  for (int i = 0; i < rows; ++i) {
    const double x0 = double(i) / rows, x1 = double(i + 1) / rows;
    k += tc * (x1 - x0) * (2 * x0 * (1 - x0) + 2 * x1 * (1 - x1));
  }
  return 2 * k * b * (cr * cr + cr * ct + ct * ct) / 3;
}

TEST(measure, AThickWingClosedAtBothEndsEnclosesItsSectionsOnTheGridsPoints) {
  for (const int rows : {4, 7}) {
    const modelmeasure m = measurescript(thickwing(rows));
    const componentmeasure& c = component(m, "BOX");
    ASSERT_TRUE(c.volume) << rows << (c.openedges.empty() ? "" : c.openedges[0]);
    EXPECT_CLOSE(*c.volume, thickwingvolume(rows)) << rows;
    EXPECT_EQ(c.networks.size(), 4u);
  }
}

// Two panels of the thick wing's sections, meeting at a crank: chords 4, 2 and 1 at y = 0, 2 and
// 5, the root on the plane of symmetry, the tip closed. With `lefttip` the second panel gets a
// closing network at the crank as well, a wall inside the wing.
std::string crankedwing(bool lefttip) {
  return std::string(lefttip ? "LEFTTIP\n" : "") +
         "NAME KINK-IN\nSECT 1\nTCROOT 0.1\nTCTIP 0.1\nROWS 6\nCOLS 2\nROOTLE 0\nROOTTE 4\n"
         "TIPLE 1\nTIPTE 3\nTIPY 2\nWING\n"
         "NAME KINK-OUT\nSHIFT\nTIPLE 2.5\nTIPTE 3.5\nTIPY 5\nCOLS 3\nRIGHTTIP\nWING\n";
}

TEST(measure, AWingOfTwoPanelsIsClosedAndMeasuredWhole) {
  // k as for the thick wing above, over 6 intervals; each panel holds k b (cr^2 + cr ct + ct^2)/3.
  double k = 0;
  for (int i = 0; i < 6; ++i) {
    const double x0 = i / 6.0, x1 = (i + 1) / 6.0;
    k += 0.1 * (x1 - x0) * (2 * x0 * (1 - x0) + 2 * x1 * (1 - x1));
  }
  const double inboard = k * 2 * (16 + 8 + 4) / 3.0, outboard = k * 3 * (4 + 2 + 1) / 3.0;
  for (const char* wing : {"KINK", "KINK-IN,KINK-OUT"}) {
    wgstool::measureoptions options;
    options.wings = {wing};
    const modelmeasure m = measurescript(crankedwing(false), options);
    ASSERT_EQ(m.wings.size(), 1u);
    const componentmeasure& w = m.wings[0];
    EXPECT_EQ(w.panels, (std::vector<std::string>{"KINK-IN", "KINK-OUT"}));
    ASSERT_TRUE(w.volume) << (w.openedges.empty() ? "" : w.openedges[0]);
    EXPECT_CLOSE(*w.volume, 2 * (inboard + outboard));
    // Each panel alone is open at the crank, where it meets the other.
    const componentmeasure& in = component(m, "KINK-IN");
    EXPECT_FALSE(in.volume);
    ASSERT_EQ(in.openedges.size(), 2u);
    EXPECT_NE(in.openedges[0].find("line 3: abuts outside the component: network 3 'KINK-OUT-UPPER' line 1"),
              std::string::npos)
        << in.openedges[0];
    // Together they close, and are measured as one joined whole without --wing.
    ASSERT_EQ(m.joined.size(), 1u);
    EXPECT_EQ(m.joined[0].components, (std::vector<std::string>{"KINK-IN", "KINK-OUT"}));
    EXPECT_CLOSE(m.joined[0].volume, 2 * (inboard + outboard));
    EXPECT_EQ(in.joined, std::optional<std::size_t>(1));
    EXPECT_EQ(m.opencomponents, 0u);
    // Chord integrals over both panels: c from 4 to 2 over 2 and from 2 to 1 over 3 give
    // integral c = 10.5 and integral c^2 = 2 (28 / 3) + 3 (7 / 3); the planform's centroid
    // stands at (6 (8 / 9) + 4.5 (2 + 4 / 3)) / 10.5.
    ASSERT_TRUE(w.wing);
    EXPECT_CLOSE(w.wing->planformarea, 21.0);
    EXPECT_CLOSE(w.wing->span, 10.0);
    EXPECT_CLOSE(w.wing->mac, (56 / 3.0 + 7) / 10.5);
    EXPECT_CLOSE(w.wing->macy, (6 * 8 / 9.0 + 4.5 * (2 + 4 / 3.0)) / 10.5);
    EXPECT_CLOSE(w.wing->rootchord, 4.0);
    EXPECT_CLOSE(w.wing->tipchord, 1.0);
    EXPECT_CLOSE(w.wing->aspectratio, 100 / 21.0);
    EXPECT_NEAR(w.wing->lesweep, degrees(std::atan2(2.5, 5)), 1e-5);
  }
  // A closing network at the crank: the outboard panel is closed alone, the wing has a wall.
  wgstool::measureoptions options;
  options.wings = {"KINK"};
  const modelmeasure walled = measurescript(crankedwing(true), options);
  ASSERT_TRUE(component(walled, "KINK-OUT").volume);
  EXPECT_CLOSE(*component(walled, "KINK-OUT").volume, 2 * outboard);
  EXPECT_FALSE(walled.wings[0].volume);
  EXPECT_TRUE(walled.joined.empty());  // the inboard panel abuts a component closed alone
  EXPECT_NE(walled.wings[0].openedges.back().find("'KINK-OUT-TIP(L)' is a wall inside 'KINK'"),
            std::string::npos)
      << walled.wings[0].openedges.back();
  // The wall named as a component of its own, the inboard root left open on the plane: none of
  // the three closes alone and their union closes, but three surfaces meet along the crank, so
  // they make no joined whole.
  std::string script = crankedwing(false);
  script.insert(script.find("NAME KINK-OUT"), "LEFTTIP\n");
  testrun::tempfolder dir("measure_test");
  dir.write("model.dat", script);
  ASSERT_EQ(dir.run(GRIDLOFT_BINARY, "", {.input = "model\n"}).status, 0);
  std::string grid = dir.read("gridloft.wgs");
  const std::string cap = "'KINK-OUT-TIP(L)'";
  ASSERT_NE(grid.find(cap), std::string::npos);
  grid.replace(grid.find(cap), cap.size(), "'WALL'");
  dir.write("walled.wgs", grid);
  const modelmeasure apart = wgstool::measuremodel(dir.in("walled.wgs").string(), {});
  EXPECT_TRUE(apart.joined.empty());
  EXPECT_FALSE(component(apart, "KINK-OUT").volume);
  EXPECT_FALSE(component(apart, "WALL").joined);
  EXPECT_EQ(apart.opencomponents, 3u);
}

TEST(measure, TheVolumesOfParabolicArcWingAndOgiveBodyConvergeAtSecondOrder) {
  // The smooth wing's section encloses tc c^2 2 integral f = (2/3) tc c^2.
  const double wing = 2 * 0.1 * 2.0 / 3 * 4 * (16 + 8 + 4) / 3.0;
  double error[3];
  for (int k = 0; k < 3; ++k) {
    const modelmeasure m = measurescript(thickwing(8 << k));
    error[k] = wing - *component(m, "BOX").volume;
  }
  EXPECT_NEAR(error[0] / error[1], 4, 0.05);
  EXPECT_NEAR(error[1] / error[2], 4, 0.05);

  // An ogive nose and tail of length 3 on a cylinder of radius 1 and length 4, a half body with
  // its image. The profile gives r^2 = (2 / pi) (asin sqrt u - (1 - 2u) sqrt(u (1 - u))), whose
  // integral over u is (2 / pi)(pi / 4 - 0): each end holds pi 3 / 2, the body 7 pi.
  const double body = 7 * pi;
  // Its smooth wetted area is 2 pi integral r sqrt(1 + r'^2) dx = 2 pi integral sqrt(r^2 + (r r')^2)
  // dx, where r r' = (d r^2 / du) / (2 L) = (8 / pi) sqrt(u (1 - u)) / (2 L) stays finite at the
  // nose; with u = s^2 Simpson's rule over s gives it to far below the grids' errors.
  const auto g = [](double u) {
    return 2 / pi * (std::asin(std::sqrt(u)) - (1 - 2 * u) * std::sqrt(u * (1 - u)));
  };
  const auto integrand = [&](double s) {
    const double u = s * s;
    const double rr = 8 / pi * std::sqrt(u * (1 - u)) / (2 * 3);
    return std::sqrt(g(u) + rr * rr) * 2 * s;
  };
  const int steps = 20000;
  double simpson = integrand(0) + integrand(1);
  for (int i = 1; i < steps; ++i) simpson += (i % 2 ? 4 : 2) * integrand(double(i) / steps);
  const double area = 2 * pi * 4 + 2 * (2 * pi * 3 * simpson / (3 * steps));
  double areaerror[3];
  for (int k = 0; k < 3; ++k) {
    const int intervals = 20 << k;
    const modelmeasure m = measurescript(
        "NAME OGIVE\nLBODY 10\nLNOSE 3\nLTAIL 3\nRADIUS 1\nSHAPE 3\nNFS " +
        std::to_string(intervals + 1) + "\nNTHETA " + std::to_string(4 << k) + "\nBODY\n");
    const componentmeasure& c = component(m, "OGIVE");
    ASSERT_TRUE(c.volume) << (c.openedges.empty() ? "" : c.openedges[0]);
    error[k] = body - *c.volume;
    areaerror[k] = area - c.wettedarea;
  }
  EXPECT_NEAR(error[0] / error[1], 4, 0.3) << error[0] << " " << error[1];
  EXPECT_NEAR(error[1] / error[2], 4, 0.3) << error[1] << " " << error[2];
  EXPECT_NEAR(areaerror[0] / areaerror[1], 4, 0.3) << areaerror[0] << " " << areaerror[1];
  EXPECT_NEAR(areaerror[1] / areaerror[2], 4, 0.3) << areaerror[1] << " " << areaerror[2];
}

TEST(measure, TheExampleTransportsComponentsWingAndReferenceLine) {
  ASSERT_FALSE(wgstooltest::exampleaircraft().empty()) << "gridloft did not run";
  const std::string file = aircraftpath();
  // tests/data/wingbody.dat: a half body with a base, a wing of one panel with dihedral and a
  // closed tip, a tailplane and a fin on y = 0.
  const auto text = wgstooltest::wgstool("measure " + file);
  EXPECT_EQ(text.status, 0) << text.err;
  EXPECT_NE(text.out.find("\ncomponent FUSELAGE (body, networks 1, 2): wetted area "), std::string::npos)
      << text.out;
  // Its tip cap is displaced in z alone, the dihedral wing's surfaces along their normal: a gap,
  // which leaves the wing open.
  EXPECT_NE(text.out.find("\n  open: network 5 'WING-TIP(R)' line 3: gap of up to "), std::string::npos)
      << text.out;

  // The JSON read back and checked against itself: components sum to the model, the wing's
  // reference line carries its planform area, mean chord and span.
  const auto json = wgstooltest::wgstool("measure " + file + " --json --wing WING --reference WING");
  ASSERT_EQ(json.status, 0) << json.err;
  const std::string saved = wgstooltest::writefile("measure.json", json.out);
  const std::string script =
      "import json, sys\n"
      "d = json.load(open(sys.argv[1]))\n"
      "c = {x['name']: x for x in d['components']}\n"
      "assert abs(sum(x['wetted_area'] for x in d['networks']) - d['model']['wetted_area']) < 1e-9 * d['model']['wetted_area']\n"
      "assert abs(sum(x['wetted_area'] for x in d['components']) - d['model']['wetted_area']) < 1e-9 * d['model']['wetted_area']\n"
      "assert c['FUSELAGE']['kind'] == 'body' and c['FUSELAGE']['volume'] > 0 and c['FUSELAGE']['planform_area'] is None\n"
      "assert abs(d['model']['volume'] - sum(x['volume'] or 0 for x in d['components'])) < 1e-9\n"
      "w = c['WING']\n"
      "assert w['kind'] == 'wing' and w['volume'] is None and w['length'] is None\n"
      "assert d['wings'][0]['panels'] == ['WING']\n"
      "for k in ['planform_area', 'panel_area', 'panel_span', 'taper', 'root_chord', 'tip_chord', 'mac', 'mac_y', 'le_sweep', 'c4_sweep', 'le_sweep_planform', 'dihedral']: assert w[k] == d['wings'][0][k], k\n"
      "assert w['span'] is not None and abs(w['aspect_ratio'] - w['span'] ** 2 / w['planform_area']) < 1e-9, 'a panel has the span its planform covers'\n"
      "assert w['span'] < d['wings'][0]['span'], 'what the panel covers is less than tip to tip'\n"
      "assert c['FIN']['span'] is None and c['FIN']['aspect_ratio'] is None, 'a fin has no planform'\n"
      "assert abs(d['wings'][0]['aspect_ratio'] - d['wings'][0]['span'] ** 2 / w['planform_area']) < 1e-9\n"
      "assert abs(w['panel_aspect_ratio'] - w['panel_span'] ** 2 / w['panel_area']) < 1e-9\n"
      "r = d['reference']\n"
      "assert r['area_of'] == 'exposed', r\n"
      "assert (r['wing'], r['area'], r['chord'], r['span']) == ('WING', w['planform_area'], w['mac'], d['wings'][0]['span'])\n"
      "assert (r['xref'], r['yref'], r['zref']) == (w['mac_x_le'] + w['mac'] / 4, 0, w['mac_z']), r\n"
      "print('%g %g %g %g 0 %g' % (w['planform_area'], w['mac'], d['wings'][0]['span'], w['mac_x_le'] + w['mac'] / 4, w['mac_z']))\n";
  const std::string checker = wgstooltest::writefile("measurecheck.py", script);
  const auto checked = testrun::testfolder().run("/usr/bin/python3", "'" + checker + "' '" + saved + "'");
  ASSERT_EQ(checked.status, 0) << checked.err;
  const auto reference = wgstooltest::wgstool("measure " + file + " --reference WING");
  EXPECT_EQ(reference.status, 0) << reference.err;
  // The same numbers, to the six digits both print; the moment reference point of a wing and
  // its image on y = 0.
  std::istringstream numbers(checked.out);
  std::string area, chord, span, x, y, z;
  numbers >> area >> chord >> span >> x >> y >> z;
  EXPECT_EQ(reference.out, "SREF " + area + " CREF " + chord + " BREF " + span + " XREF " + x +
                               " YREF " + y + " ZREF " + z + "\n");
}

// A closed half body with a base and a wing of two panels cranked without change of dihedral,
// whose crank and tip cap abut: nothing for weld to move.
constexpr const char* podandwing =
    "NAME POD\nLBODY 10\nLNOSE 2\nLTAIL 3\nRADIUS 1\nRBASE 0.4\nSHAPE 5\nNFS 11\nNTHETA 8\n"
    "BASENET\nBODY\n"
    "NAME W-IN\nROWS 4\nCOLS 3\nROOTLE 3\nROOTTE 6\nROOTY 0.5\nTIPLE 4\nTIPTE 6\nTIPY 3\n"
    "TCROOT 0.1\nTCTIP 0.1\nWING\n"
    "NAME W-OUT\nSHIFT\nTIPLE 5.5\nTIPTE 6.5\nTIPY 5\nRIGHTTIP\nWING\n";

// The report below its first line, which names the file and its title; the reference line,
// which names neither, whole.
std::string belowfirstline(const std::string& report) {
  if (report.starts_with("SREF ")) return report;
  return report.substr(report.find('\n') + 1);
}

TEST(measure, TheSameGridWrittenByConvertOrWeldMeasuresTheSame) {
  testrun::tempfolder dir("measure_test");
  dir.write("model.dat", podandwing);
  ASSERT_EQ(dir.run(GRIDLOFT_BINARY, "", {.input = "model\n"}).status, 0);
  ASSERT_EQ(dir.run(WGSTOOL_BINARY, "convert gridloft.wgs converted.wgs").status, 0);
  const auto weld = dir.run(WGSTOOL_BINARY, "weld gridloft.wgs welded.wgs");
  ASSERT_EQ(weld.status, 0) << weld.err;
  ASSERT_NE(weld.out.find(" 0 points moved"), std::string::npos) << weld.out;
  for (const char* options : {" --wing W", " --json --wing W", " --reference W"}) {
    const auto original = dir.run(WGSTOOL_BINARY, std::string("measure gridloft.wgs") + options);
    ASSERT_EQ(original.status, 0) << original.err;
    ASSERT_NE(belowfirstline(original.out), "") << options;
    for (const char* other : {"converted.wgs", "welded.wgs"}) {
      const auto again = dir.run(WGSTOOL_BINARY, std::string("measure ") + other + options);
      EXPECT_EQ(belowfirstline(again.out), belowfirstline(original.out)) << other << options;
    }
  }
  // One wing of two panels and its image: one area, not one for each surface.
  const auto reference = dir.run(WGSTOOL_BINARY, "measure welded.wgs --reference W");
  EXPECT_TRUE(reference.out.starts_with("SREF 18.5 ")) << reference.out;

  // The example transport, with its gaps, fin and tip caps, as convert writes it.
  const std::string aircraft = aircraftpath();
  ASSERT_EQ(wgstooltest::wgstool("convert " + aircraft + " aircraft.wgs").status, 0);
  for (const char* options : {" --wing WING", " --reference WING"}) {
    const auto original = wgstooltest::wgstool("measure " + aircraft + options);
    const auto again = wgstooltest::wgstool(std::string("measure aircraft.wgs") + options);
    ASSERT_NE(belowfirstline(original.out), "") << options;
    EXPECT_EQ(belowfirstline(again.out), belowfirstline(original.out)) << options;
  }
}

TEST(measure, ImagesWrittenAsNetworksOfTheirOwnAreGroupedWithTheirComponent) {
  testrun::tempfolder dir("measure_test");
  dir.write("model.dat", podandwing);
  ASSERT_EQ(dir.run(GRIDLOFT_BINARY, "", {.input = "model\n"}).status, 0);
  const auto mirror = dir.run(WGSTOOL_BINARY, "convert gridloft.wgs mirrored.wgs --mirror");
  ASSERT_EQ(mirror.status, 0) << mirror.err;
  wgstool::measureoptions options;
  options.wings = {"W"};
  const modelmeasure half = wgstool::measuremodel(dir.in("gridloft.wgs").string(), options);
  const modelmeasure whole = wgstool::measuremodel(dir.in("mirrored.wgs").string(), options);
  ASSERT_EQ(whole.networks.size(), 2 * half.networks.size());
  ASSERT_EQ(whole.components.size(), half.components.size());
  for (std::size_t i = 0; i < half.components.size(); ++i) {
    const componentmeasure& a = half.components[i];
    const componentmeasure& b = whole.components[i];
    EXPECT_EQ(b.name, a.name);
    EXPECT_EQ(b.kind, a.kind) << a.name;
    EXPECT_CLOSE(b.wettedarea, a.wettedarea);
    EXPECT_EQ(b.volume.has_value(), a.volume.has_value()) << a.name;
    if (a.volume && b.volume) {
      EXPECT_CLOSE(*b.volume, *a.volume);
    }
    if (a.body && b.body) {
      EXPECT_CLOSE(b.body->maxsectionarea, a.body->maxsectionarea);
      EXPECT_CLOSE(b.body->fineness, a.body->fineness);
    }
  }
  // The pod is closed with its image: a pyramid, a prism and a frustum on rings of 16 sides (8
  // on each half), as above.
  const componentmeasure& pod = component(whole, "POD");
  ASSERT_TRUE(pod.volume);
  const double a1 = ring(16, 1), a2 = ring(16, 0.4);
  EXPECT_CLOSE(*pod.volume, 2 * a1 / 3 + 5 * a1 + 3.0 / 3 * (a1 + a2 + std::sqrt(a1 * a2)));
  ASSERT_EQ(whole.wings.size(), 1u);
  const wgstool::wingmeasures& w = *whole.wings[0].wing;
  // Chords 3, 2 over 2.5 and 2, 1 over 2 on each side.
  EXPECT_CLOSE(w.planformarea, 2 * (2.5 * 5 / 2 + 2 * 3 / 2.0));
  EXPECT_CLOSE(w.span, 10);
  EXPECT_EQ(wgstool::referenceline(whole.wings[0]), wgstool::referenceline(half.wings[0]));
}

TEST(measure, AClosingNetworkOnThePlaneIsInsideWhereTheImageIsWrittenOut) {
  // Half a thick fin on y = 0: its one surface, two panels 1 high of width sqrt(0.5^2 + 0.1^2)
  // bulging to y = 0.1, and a flat tip cap in y = 0. With the image asked for in the headers
  // the cap is its own image, between the fin and its image; written out as networks of their
  // own (symmetry 0), the cap and its image lie there just the same.
  const std::string surface = "0 0 0 0.5 0.1 0 1 0 0\n0 0 1 0.5 0.1 1 1 0 1\n";
  const std::string image = "1 0 0 0.5 -0.1 0 0 0 0\n1 0 1 0.5 -0.1 1 0 0 1\n";
  const std::string cap = "0 0 1 1 0 1\n0 0 1.1 1 0 1.1\n";
  const auto record = [](std::string name, int number, int points, int symmetry, const std::string& xyz) {
    name.insert(0, 1, '\'');
    name += "'\n";
    name += std::to_string(number) + " 2 " + std::to_string(points) + " 0 0 0 0 0 0 0 1 1 1 ";
    name += std::to_string(symmetry) + "\n";
    return name + xyz;
  };
  const std::string half = wgstooltest::writefile(
      "half.wgs", "half\n" + record("F-LOWER", 1, 3, 1, surface) + record("F-TIP(R)", 2, 2, 1, cap));
  const std::string whole = wgstooltest::writefile(
      "whole.wgs", "whole\n" + record("F-LOWER", 1, 3, 0, surface) +
                       record("F-LOWER (image y)", 2, 3, 0, image) + record("F-TIP(R)", 3, 2, 0, cap) +
                       record("F-TIP(R) (image y)", 4, 2, 0, cap));
  for (const std::string& file : {half, whole}) {
    const modelmeasure m = wgstool::measuremodel(file, {});
    ASSERT_EQ(m.components.size(), 1u) << file;
    EXPECT_CLOSE(m.components[0].wettedarea, 4 * std::sqrt(0.26)) << file;
  }
}

TEST(measure, AValueThatIsNotFiniteIsNamedAndFailsTheRun) {
  // A plate of two unit panels, 'P', with a header of scale factors SX SY and a second line.
  const auto plate = [](const char* scales, const char* second) {
    return std::string("plate\n'P'\n1 2 3 0 0 0 0 0 0 0 ") + scales + " 1 0\n0 0 0 1 0 0 2 0 0\n" +
           second + "\n";
  };
  struct row {
    std::string file;
    int status;
    const char* finding;  // empty: none
    const char* area;
  };
  const row rows[] = {
      {plate("1 1", "0 1 0 1 1 0 2 1 0"), 0, "", "wetted area 2\n"},
      {plate("1 1", "0 1 nan 1 1 0 2 1 0"), 1,
       "network 1 'P': 1 value is not finite, the first z = nan at line 2 point 1; the panels it "
       "is a corner of are left out of every sum",
       "wetted area 1\n"},
      // 1e30 is a float; the point's y times it is not.
      {plate("1 1e30", "0 1 0 1 1 0 2 1e10 0"), 1,
       "network 1 'P': 1 value is not finite, the first y = inf at line 2 point 3 where its header "
       "places it",
       nullptr},
  };
  for (const row& r : rows) {
    const std::string file = wgstooltest::writefile("plate.wgs", r.file);
    for (const char* json : {"", " --json"}) {
      const auto run = wgstooltest::wgstool("measure '" + file + "'" + json);
      EXPECT_EQ(run.status, r.status) << r.file << run.err;
      if (*r.finding == '\0') {
        EXPECT_EQ(run.out.find("not finite"), std::string::npos) << run.out;
        EXPECT_EQ(run.err, "");
      } else {
        EXPECT_NE(run.out.find(r.finding), std::string::npos) << run.out;
        EXPECT_NE(run.err.find(" not finite"), std::string::npos) << run.err;
      }
      if (r.area != nullptr && *json == '\0') {
        EXPECT_NE(run.out.find("network 1 'P' (P): " + std::string(r.area)), std::string::npos)
            << run.out;
      }
    }
  }
}

TEST(measure, JsonTakesANameByteThatIsNotUtf8AsLatin1) {
  // An old file's name in Latin-1 (0xC9, E acute), with a quote and a tab: the JSON must stay
  // valid UTF-8 and read back as the name meant.
  const std::string file = wgstooltest::writefile(
      "latin.wgs", "latin\n'PLAT\xC9 \"A\"\t'\n1 2 2 0 0 0 0 0 0 0 1 1 1 0\n0 0 0 1 0 0\n0 1 0 1 1 0\n");
  const auto json = wgstooltest::wgstool("measure '" + file + "' --json");
  ASSERT_EQ(json.status, 0) << json.err;
  const std::string saved = wgstooltest::writefile("latin.json", json.out);
  const std::string checker = wgstooltest::writefile(
      "latincheck.py",
      "import json, sys\n"
      "d = json.load(open(sys.argv[1], encoding='utf-8'))\n"
      "assert d['networks'][0]['name'] == 'PLAT\\u00c9 \"A\"\\t', d['networks'][0]['name']\n");
  const auto checked = testrun::testfolder().run("/usr/bin/python3", "'" + checker + "' '" + saved + "'");
  EXPECT_EQ(checked.status, 0) << checked.err << json.out;
}

TEST(measure, RefusesAWingThatNamesNoWingAndOptionsItDoesNotTake) {
  const std::string file = aircraftpath();
  const auto none = wgstooltest::wgstool("measure " + file + " --wing FUSELAGE");
  EXPECT_EQ(none.status, 2);
  EXPECT_NE(none.err.find("--wing FUSELAGE names no wing component"), std::string::npos) << none.err;
  EXPECT_EQ(wgstooltest::wgstool("measure " + file + " --mirror").status, 2);
  EXPECT_EQ(wgstooltest::wgstool("measure " + file + " --reference").status, 2);
  EXPECT_EQ(wgstooltest::wgstool("measure").status, 2);
  // The reference area's choice: only with --reference, only its two words, and no gross area
  // for an upright fin, which has no extent in y to carry to y = 0.
  const struct {
    const char* flags;
    const char* says;
  } refused[] = {
      {"--reference-area gross", "--reference-area needs --reference"},
      {"--reference WING --reference-area wetted", "takes gross or exposed, not 'wetted'"},
      {"--reference FIN --reference-area gross", "a wing without extent in y has no gross area"},
  };
  for (const auto& r : refused) {
    const auto run = wgstooltest::wgstool("measure " + file + " " + r.flags);
    EXPECT_EQ(run.status, 2) << r.flags;
    EXPECT_NE(run.err.find(r.says), std::string::npos) << r.flags << ": " << run.err;
    EXPECT_EQ(run.out, "") << r.flags;
  }
}

}  // namespace
