// wgstool measure on a joined model, through the real binaries as a user runs them: gridloft
// makes a body with a wing through it, join cuts the wing's root to the body and re-makes the
// body around it, weld closes the tip cap's gaps, and measure reports the whole as one closed
// joined whole. Its volume and wetted area are held against the union of the two shapes worked
// out here: the body's polyhedron in closed form, the wing's outside the body by quadrature.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <numbers>
#include <regex>
#include <string>
#include <vector>

#include "programrun.h"
#include "wgs/reader.h"
#include "wgstoolfixture.h"

namespace {

using namespace wgstooltest;
constexpr double pi = std::numbers::pi;

// Parabolic nose and tail of length 2 on a cylinder of radius 1 from x 2 to 8, base radius 0.4
// closed by its base network; 21 stations every 0.5, half rings of 12 intervals.
const std::string body =
    "NAME TUBE\nXNOSE 0\nLBODY 10\nLNOSE 2\nLTAIL 2\nRADIUS 1\nRBASE 0.4\nSHAPE 1\nNFS 21\n"
    "NTHETA 12\nBASENET\nBODY\n";
// A parabolic-arc wing of thickness ratio 0.1 through the body, root chord x 3 to 6 on the axis,
// tip chord x 5 to 7 at y 4, z 0.2, closed at both ends: 8 chordwise and 6 spanwise intervals.
const std::string wing =
    "NAME WING\nSECT 1\nTCROOT 0.1\nTCTIP 0.1\nROWS 8\nCOLS 6\nROOTLE 3\nROOTTE 6\nROOTY 0\n"
    "ROOTZ 0\nTIPLE 5\nTIPTE 7\nTIPY 4\nTIPZ 0.2\nLEFTTIP\nRIGHTTIP\nWING\n";

constexpr int ringintervals = 24;  // with the image: the half ring's 12 twice
constexpr int stations = 21;
constexpr int rows = 8;
constexpr double thickness = 0.1;

double radius(double x) {
  if (x < 2) return (x / 2) * (2 - x / 2);
  if (x <= 8) return 1;
  const double u = (10 - x) / 2;
  return 0.4 + 0.6 * u * (2 - u);
}

// The body's grid with its image is a stack of frusta of regular 24-gons inscribed in the
// circles of the stations (each panel is a flat trapezoid), closed by the base's 24-gon: its
// volume and wetted area in closed form.
struct solid {
  double volume = 0;
  double area = 0;
};
solid polygonalbody() {
  const double half = pi / ringintervals;
  const auto polygon = [&](double r) { return ringintervals / 2.0 * r * r * std::sin(2 * half); };
  solid s;
  for (int i = 0; i + 1 < stations; ++i) {
    const double x0 = 0.5 * i, x1 = 0.5 * (i + 1);
    const double r0 = radius(x0), r1 = radius(x1);
    const double a0 = polygon(r0), a1 = polygon(r1);
    s.volume += (x1 - x0) / 3 * (a0 + a1 + std::sqrt(a0 * a1));
    s.area += ringintervals * (r0 + r1) * std::sin(half) * std::hypot(x1 - x0, (r1 - r0) * std::cos(half));
  }
  s.area += polygon(radius(10));
  return s;
}

// The wing in coordinates of its own: x, eta along the span line from (y, z) = (0, 0) to (4, 0.2)
// and zeta across it, an orthonormal turn of y and z, so that a point stands sqrt(eta^2 + zeta^2)
// from the body's axis. At the fraction e of the span the chord runs from 3 + 2e to 6 + e and the
// half-thickness at chord fraction xi is c T(xi), T the parabolic arc 0.1 * 2 xi (1 - xi) taken
// straight between its 9 grid points; between root and tip the grid is ruled, so its sections
// are these polygons exactly.
const double spanlength = std::hypot(4.0, 0.2);
double chord(double e) { return 3 - e; }
double leadingedge(double e) { return 3 + 2 * e; }
// T(xi) and its slope.
std::pair<double, double> halfthickness(double xi) {
  const int k = std::min(static_cast<int>(xi * rows), rows - 1);
  const double a = double(k) / rows, b = double(k + 1) / rows;
  const double fa = 2 * a * (1 - a), fb = 2 * b * (1 - b);
  const double slope = thickness * (fb - fa) * rows;
  return {thickness * fa + slope * (xi - a), slope};
}

// One wing, of the model's two, outside the body (whose radius is 1 over the whole root chord):
// volume, its upper and lower surfaces' area, and the area of the body's surface it covers.
// Midpoint quadrature on the grids below, far finer than the wing's panels.
struct wingpart {
  double volume = 0;
  double area = 0;
  double footprint = 0;
};
wingpart wingoutside() {
  constexpr int spansteps = 3000, chordsteps = 800;
  wingpart w;
  for (int i = 0; i < spansteps; ++i) {
    const double e = (i + 0.5) / spansteps, eta = e * spanlength, c = chord(e);
    // Of the section, |zeta| below sqrt(1 - eta^2) is inside the body.
    const double inside = eta < 1 ? std::sqrt(1 - eta * eta) : 0;
    for (int j = 0; j < chordsteps; ++j) {
      const double xi = (j + 0.5) / chordsteps;
      const auto [t, slope] = halfthickness(xi);
      const double weight = 1.0 / spansteps / chordsteps;
      w.volume += 2 * std::max(0.0, c * t - inside) * c * spanlength * weight;
      if (std::hypot(eta, c * t) < 1) continue;
      // The upper surface (x, eta, zeta) = (3 + 2e + xi c, e L, c T): |dP/de x dP/dxi|, and the
      // lower surface the same.
      const double pe[3] = {2 - xi, spanlength, -t};
      const double px[3] = {c, 0, c * slope};
      const double n[3] = {pe[1] * px[2] - pe[2] * px[1], pe[2] * px[0] - pe[0] * px[2],
                           pe[0] * px[1] - pe[1] * px[0]};
      w.area += 2 * std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]) * weight;
    }
  }
  // The body's surface at angle phi from the span line is at eta = cos phi, zeta = sin phi.
  constexpr int anglesteps = 4000, xsteps = 2000;
  constexpr double angles = 0.4, x0 = 3, xs = 4;  // |phi| < 0.2, x 3 to 7 hold the footprint
  for (int i = 0; i < anglesteps; ++i) {
    const double phi = -angles / 2 + angles * (i + 0.5) / anglesteps;
    const double e = std::cos(phi) / spanlength;
    for (int j = 0; j < xsteps; ++j) {
      const double xi = (x0 + xs * (j + 0.5) / xsteps - leadingedge(e)) / chord(e);
      if (xi >= 0 && xi <= 1 && std::fabs(std::sin(phi)) < chord(e) * halfthickness(xi).first) {
        w.footprint += angles / anglesteps * xs / xsteps;
      }
    }
  }
  return w;
}

// The tip cap stands in the plane y = 4 (gridloft moves its section in z only): the polygon of
// the tip's section, of chord 2.
double tipcap() { return 2.0 / 3 * thickness * chord(1) * chord(1) * (1 - 1.0 / (rows * rows)); }

// The grid is these polyhedra except near the junction, where join re-makes the body with its
// points on the stations' circles at other angles than the 24-gon's, the junction curve's among
// them, so that its faces stand between the 24-gon and the circle of radius 1. Over
// the wing's root chord (x 3 to 7 at most) the band between the two holds
// pi 4 (1 - (24 / 2 pi) sin(2 pi / 24)) = 0.143 of volume and 2 pi 4 (1 - (24 / pi) sin(pi / 24))
// = 0.072 of surface: these bound how far the re-made body may stand from the estimate. (A wing
// left out would be off by 2.2, its part inside the body counted by 1.1, one wing of the two
// left out by 1.1 of volume and 28 of area.)
const double volumetolerance =
    pi * 4 * (1 - ringintervals / (2 * pi) * std::sin(2 * pi / ringintervals));
const double areatolerance = 2 * pi * 4 * (1 - ringintervals / pi * std::sin(pi / ringintervals));

// gridloft run on the script in a folder of the test's own; the path of its gridloft.wgs.
std::string grid(const std::string& folder, const std::string& script) {
  std::filesystem::create_directories(scratch() / folder);
  writefile(folder + "/model.dat", script);
  const result r = testrun::testfolder().rungridloft("model\n", {.setup = "cd " + folder});
  EXPECT_EQ(r.status, 0) << r.out;
  return folder + "/gridloft.wgs";
}

double number(const std::string& text, const std::string& pattern) {
  std::smatch m;
  if (!std::regex_search(text, m, std::regex(pattern))) return NAN;
  return std::stod(m[1].str());
}

std::size_t occurrences(const std::string& text, const std::string& word) {
  std::size_t n = 0;
  for (std::size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) ++n;
  return n;
}

const std::string real = "([-0-9.e+]+)";

TEST(measurejoined, AWingJoinedToItsBodyIsMeasuredAsOneClosedWhole) {
  const result joined = wgstool("join " + grid("model", body + wing) + " joined.wgs");
  ASSERT_EQ(joined.status, 0) << joined.out;
  const double written = number(joined.out, "([0-9]+) networks written");
  ASSERT_EQ(wgstool("weld joined.wgs welded.wgs").status, 0);
  const result r = wgstool("measure welded.wgs");
  ASSERT_EQ(r.status, 0) << r.err;

  // One whole of every network of the file, the wing among its components; no component reads
  // as open, and the wing keeps its own planform.
  std::smatch m;
  ASSERT_TRUE(std::regex_search(
      r.out, m, std::regex("\njoined whole 1: ([^\n]*) \\(networks 1-([0-9]+)\\): wetted area " + real +
                           ", volume " + real + "\n")))
      << r.out;
  EXPECT_EQ(std::stod(m[2].str()), written);
  EXPECT_NE((", " + m[1].str() + ",").find(", WING,"), std::string::npos) << m[1];
  const double area = std::stod(m[3].str()), volume = std::stod(m[4].str());
  EXPECT_EQ(r.out.find("not closed"), std::string::npos) << r.out;
  EXPECT_EQ(r.out.find("open:"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("component WING (wing, networks"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("planform area"), std::string::npos) << r.out;
  EXPECT_NEAR(number(r.out, "\nmodel: wetted area " + real), area, 1e-6 * area);
  EXPECT_NEAR(number(r.out, "\nmodel: wetted area [^,]*, volume " + real), volume, 1e-6 * volume);
  EXPECT_NE(r.out.find(" of the closed components and 1 joined whole of "), std::string::npos) << r.out;

  // The same whole in the JSON report, every component marked as its member.
  const result json = wgstool("measure welded.wgs --json");
  ASSERT_EQ(json.status, 0) << json.err;
  EXPECT_NEAR(number(json.out, "\n \"joined\": \\[\n  \\{\"components\": [^\n]*\"volume\": " + real),
              volume, 5e-6 * volume)
      << json.out;
  EXPECT_NE(json.out.find("\"open_components\": 0}"), std::string::npos) << json.out;
  const std::string components = m[1].str();
  EXPECT_EQ(occurrences(json.out, "\"joined\": 1,"),
            static_cast<std::size_t>(std::count(components.begin(), components.end(), ',')) + 1);

  // Against the union: the body's polyhedron and both wings outside it.
  const solid tube = polygonalbody();
  const wingpart outside = wingoutside();
  EXPECT_NEAR(volume, tube.volume + 2 * outside.volume, volumetolerance);
  EXPECT_NEAR(area, tube.area + 2 * (outside.area - outside.footprint + tipcap()), areatolerance);

  // The body measured alone, on the file gridloft writes of it without the wing, plus the wings
  // outside it.
  const result alone = wgstool("measure " + grid("body", body));
  const double bodyvolume = number(alone.out, "component TUBE \\(body, [^)]*\\): wetted area [^,]*, volume " + real);
  // Six significant digits printed.
  EXPECT_NEAR(bodyvolume, tube.volume, 5e-6 * tube.volume) << alone.out;
  EXPECT_NEAR(volume, bodyvolume + 2 * outside.volume, volumetolerance);

  // join makes the tip cap again across the wing's end, so its own output closes already, as
  // one whole of the same volume; the model as gridloft wrote it (the root buried in the body,
  // the body's skin running on through it, each closed alone) has no whole.
  const result unwelded = wgstool("measure joined.wgs");
  EXPECT_NEAR(number(unwelded.out, "joined whole 1: [^:]*: wetted area [^,]*, volume " + real), volume,
              volumetolerance)
      << unwelded.out;
  const result open = wgstool("measure model/gridloft.wgs");
  EXPECT_EQ(open.out.find("joined whole"), std::string::npos) << open.out;
}

// The twice-area of the polygon of the points of every line at station x among the networks
// named STEM-..., in the order the file holds them, closed from the last back to the first, and
// doubled for the image in y = 0: a half body's section there when its bands all have a line at x.
double sectionat(const std::string& path, const std::string& stem, float x) {
  wgs::linesource source(path);
  wgs::reader reader(source);
  wgs::network net;
  std::vector<wgs::point3> ring;
  while (reader.next(net)) {
    if (net.name.rfind(stem + "-", 0) != 0 || net.name.find("BASE") != std::string::npos) continue;
    for (std::size_t l = 0; l < net.lines(); ++l) {
      if (net.at(l, 0).x != x) continue;
      for (std::size_t p = 0; p < net.perline(); ++p) ring.push_back(net.at(l, p));
    }
  }
  double twice = 0;
  for (std::size_t k = 0; k < ring.size(); ++k) {
    const wgs::point3& a = ring[k];
    const wgs::point3& b = ring[(k + 1) % ring.size()];
    twice += double(a.y) * b.z - double(b.y) * a.z;
  }
  return std::fabs(twice);
}

TEST(measurejoined, ABodyRemadeAroundItsWingIsMeasuredAsItsBody) {
  ASSERT_EQ(wgstool("join " + grid("remade", body + wing) + " remade.wgs").status, 0);
  ASSERT_EQ(wgstool("weld remade.wgs remadewelded.wgs").status, 0);
  const result r = wgstool("measure remadewelded.wgs");
  ASSERT_EQ(r.status, 0) << r.err;
  // join's pieces TUBE-1A, TUBE-1B, ... and the parts of its base are the one body TUBE, as
  // gridloft wrote it; the whole is the body and the wing.
  EXPECT_NE(r.out.find("\ncomponent TUBE (body, networks 1, 2, 3, 4, 5, 6, 7, 8): "), std::string::npos)
      << r.out;
  EXPECT_EQ(r.out.find("component TUBE-"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("\njoined whole 1: TUBE, WING (networks 1-11)"), std::string::npos) << r.out;

  const std::string line = "\n  length " + real + ", largest section " + real + " at x " + real +
                           ", fineness ratio " + real + ", volume " + real + " of its own";
  std::smatch m;
  ASSERT_TRUE(std::regex_search(r.out, m, std::regex(line))) << r.out;
  const double length = std::stod(m[1].str()), largest = std::stod(m[2].str());
  const double at = std::stod(m[3].str()), fineness = std::stod(m[4].str());
  const double volume = std::stod(m[5].str());
  EXPECT_EQ(length, 10);
  // Its sections are polygons inscribed in the stations' circles (at most pi), the largest no
  // less than that of the bands' lines at x 2.5, read from the file, on the cylinder (x 2 to 8).
  EXPECT_LE(largest, pi * (1 + 1e-6));
  EXPECT_GE(largest, sectionat(scratch() / "remadewelded.wgs", "TUBE", 2.5f) * (1 - 1e-6));
  EXPECT_GE(at, 2);
  EXPECT_LE(at, 8);
  EXPECT_NEAR(fineness, length / std::sqrt(4 * largest / pi), 1e-5 * fineness);
  // Its own volume: the polyhedron's, its faces near the junction standing out toward the
  // circles by at most the band of volumetolerance. Each junction's hole is closed by a flat
  // fan, inside the surface by at most the sagitta of the root section's half thickness 0.15
  // on the circle of radius 1, 1 - cos(asin 0.15) = 0.0114, over at most the section's
  // 3 x 0.3: 0.0103 a wing, 2 with the image.
  const double fan = 2 * (1 - std::cos(std::asin(0.15))) * 3 * 0.3;
  const double polyhedron = polygonalbody().volume;
  EXPECT_GE(volume, polyhedron - fan) << r.out;
  EXPECT_LE(volume, polyhedron + volumetolerance) << r.out;
  // In the JSON, the same body, its own volume as body_volume; the whole's volume stays the
  // whole's.
  const result json = wgstool("measure remadewelded.wgs --json");
  EXPECT_NEAR(number(json.out, "\"body_volume\": " + real), volume, 5e-6 * volume) << json.out;
}

TEST(measurejoined, TheExamplesRemadeBodiesMeasureAsTheBodiesGridloftMade) {
  // Each example's body as gridloft wrote it, measured alone, against the body join re-made of
  // it: the same length; section and volume apart only by join's rings, whose points stand on
  // the stations' circles at other angles and no more sparsely than the body's own (0.24 % less
  // section at the transport's x 7, where a band's points fall between the body's; more where
  // the bands hold more points than the rings). A ring's polygon holds at most the circle, so
  // the re-made body holds at most the circle's share more than gridloft's polygon of `rings`
  // intervals a `circle` (a half ring's 12 intervals: pi / (12 sin 15 deg), 1.0115). The sign of
  // a junction's closing fan, or a band counted twice where two slabs meet, would be off by
  // several per cent.
  const struct {
    const char* example;
    const char* body;
    int rings;      // the body's NTHETA
    double circle;  // the angle its rings cover: pi for a half body, 2 pi for ASYM
  } examples[] = {{"wingbody", "FUSELAGE", 12, M_PI}, {"missile", "BODY", 24, 2 * M_PI},
                  {"fighter", "FUSELAGE", 10, M_PI}};
  for (const auto& e : examples) {
    const std::string folder = std::string("example-") + e.example;
    std::ifstream script(std::string(GRIDLOFT_SOURCE_DIR) + "/examples/" + e.example + ".dat");
    const std::string text((std::istreambuf_iterator<char>(script)), std::istreambuf_iterator<char>());
    const std::string made = grid(folder, text);
    ASSERT_EQ(wgstool("join " + made + " " + folder + "/joined.wgs").status, 0) << e.example;
    ASSERT_EQ(wgstool("weld " + folder + "/joined.wgs " + folder + "/welded.wgs").status, 0);
    const std::string head = "\ncomponent " + std::string(e.body) + " \\(body, networks [^)]*\\): [^\n]*\n";
    const std::string sizes = "  length " + real + ", largest section " + real + " at x [^,]*, fineness ratio " + real;
    const result before = wgstool("measure " + made);
    const result after = wgstool("measure " + folder + "/welded.wgs");
    std::smatch b, a;
    ASSERT_TRUE(std::regex_search(before.out, b, std::regex(head + sizes))) << before.out;
    ASSERT_TRUE(std::regex_search(after.out, a, std::regex(head + sizes + ", volume " + real + " of its own")))
        << after.out;
    const double original = number(before.out, "component " + std::string(e.body) +
                                                    " \\(body, [^)]*\\): wetted area [^,]*, volume " + real);
    EXPECT_EQ(std::stod(a[1].str()), std::stod(b[1].str())) << e.example;
    // The circle against the polygon of the body's rings: 2 pi r^2 / (n r^2 sin(2 pi / n)) for
    // n sides round the whole circle.
    const double sides = e.rings * 2 * M_PI / e.circle;
    const double most = 2 * M_PI / (sides * std::sin(2 * M_PI / sides));
    const double section = std::stod(a[2].str()) / std::stod(b[2].str());
    const double volume = std::stod(a[4].str()) / original;
    EXPECT_GE(section, 0.995) << e.example;
    EXPECT_LE(section, most) << e.example;
    // The fineness ratio is the length over the diameter of a circle of the section's area.
    EXPECT_NEAR(std::stod(a[3].str()) / std::stod(b[3].str()), 1 / std::sqrt(section), 1e-4) << e.example;
    EXPECT_GE(volume, 0.995) << e.example;
    EXPECT_LE(volume, most) << e.example;
  }
}

}  // namespace
