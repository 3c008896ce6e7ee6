// check's crossings of components on hand-made models: a plate through a box, surfaces that
// only meet, a wing whose root is buried in a body of revolution and the same wing ending on
// the body; the example aircraft; the JSON; and a file that cannot be read twice.
#include "wgstool/check/checkcrossings.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "io/outputsink.h"
#include "wgstool/check/check.h"
#include "wgstoolfixture.h"

namespace {

using wgs::point3;
using lines = std::vector<std::vector<point3>>;

std::string networktext(const std::string& name, const lines& points) {
  std::string text = "'" + name + "'\n1 " + std::to_string(points.size()) + " " +
                     std::to_string(points.front().size()) + " 0 0 0 0 0 0 0 1 1 1 0\n";
  char number[80];
  for (const auto& line : points) {
    for (const point3& p : line) {
      std::snprintf(number, sizeof number, "%.9g %.9g %.9g  ", p.x, p.y, p.z);
      text += number;
    }
    text += "\n";
  }
  return text;
}

// A rectangle's four sides, x 1 .. 2, y 0 .. 1, from z = -1 to 1: a band of one network.
const std::string band = networktext(
    "BOX", {{{1, 0, -1}, {2, 0, -1}, {2, 1, -1}, {1, 1, -1}, {1, 0, -1}},
            {{1, 0, 1}, {2, 0, 1}, {2, 1, 1}, {1, 1, 1}, {1, 0, 1}}});

// A body of revolution about the x axis, radius 1, from x = 0 to 4, a ring every 30 degrees
// from the +y side round; the facet from the ring's first point (y 1, z 0) to its second
// (cos 30, sin 30) is the plane y = 1 - (1 - cos 30) / sin 30 z = 1 - 0.267949 z, and the facet
// below it is its mirror.
std::string hull() {
  lines rings;
  for (int x = 0; x <= 4; ++x) {
    rings.emplace_back();
    for (int k = 0; k <= 12; ++k) {
      const double a = k == 12 ? 0 : k * M_PI / 6;
      rings.back().push_back({static_cast<float>(x), static_cast<float>(std::cos(a)),
                              static_cast<float>(std::sin(a))});
    }
  }
  return networktext("HULL", rings);
}

constexpr float facetslope = 0.267949192f;  // (1 - cos 30) / sin 30

// A wing from x = 1 to 3, its thickness 0 at the leading and trailing edges and up to 0.08 at
// mid-chord, spanning out to y = 3. Its root either lies on the hull's two facets at its side
// (each root point on the plane y = 1 - 0.267949 |z|) or is buried in the hull at y = 0.5.
std::string wing(bool buried) {
  const float xs[] = {1, 1.5f, 2, 2.5f, 3};
  const float hs[] = {0, 0.06f, 0.08f, 0.06f, 0};
  std::string text;
  for (float side : {1.0f, -1.0f}) {
    lines l(2);
    for (int i = 0; i < 5; ++i) {
      const float z = side * hs[i];
      l[0].push_back({xs[i], buried ? 0.5f : 1 - facetslope * hs[i], z});
      l[1].push_back({xs[i], 3, z});
    }
    text += networktext(side > 0 ? "W-UPPER" : "W-LOWER", l);
  }
  return text;
}

wgstool::checkreport gather(const std::string& path, bool strict = false) {
  wgstool::checkoptions o;
  o.strict = strict;
  return wgstool::gathercheck(path, o);
}

std::string textof(const std::string& path, bool json = false) {
  wgstool::checkoptions o;
  o.json = json;
  gridloftutilities::memorysink out;
  wgstool::runcheck(path, o, out);
  return out.text();
}

TEST(checkcrossings, APlateThroughABoxCrossesItAlongTheBoxsSides) {
  const std::string path = wgstooltest::writefile(
      "through.wgs", "plate through a box\n" + band +
                         networktext("PLATE", {{{0, -1, 0}, {4, -1, 0}}, {{0, 3, 0}, {4, 3, 0}}}));
  const wgstool::checkreport r = gather(path);
  ASSERT_EQ(r.crossings.found.size(), 1u);
  const wgstool::componentcrossing& c = r.crossings.found.front();
  EXPECT_EQ(c.component, "PLATE");
  EXPECT_EQ(c.through, "BOX");
  EXPECT_EQ(c.network, 2u);
  EXPECT_EQ(c.throughnetwork, 1u);
  // The crossing is the rectangle x 1 .. 2, y 0 .. 1 in z = 0, and the point is on it.
  EXPECT_EQ(c.box.low, (point3{1, 0, 0}));
  EXPECT_EQ(c.box.high, (point3{2, 1, 0}));
  const point3& w = c.where;
  EXPECT_EQ(w.z, 0);
  EXPECT_TRUE(w.x == 1 || w.x == 2 || w.y == 0 || w.y == 1) << w.x << " " << w.y;
  EXPECT_EQ(r.counts.crossings, 1u);
  // The status stays without --strict and fails with it.
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(gather(path, true).status, 1);
  const std::string t = textof(path);
  EXPECT_NE(t.find("\n  component 'PLATE' crosses component 'BOX': network 2 'PLATE' passes "
                   "through network 1 'BOX' near x "),
            std::string::npos)
      << t;
  EXPECT_NE(t.find(", the crossing within x 1 .. 2, y 0 .. 1, z 0 .. 0; "), std::string::npos) << t;
  EXPECT_NE(t.find(" 1 crossing of components, 0 values not finite: not passed, 7 findings a panel "
                   "code refuses (--strict fails on them)\n"),
            std::string::npos)
      << t;
}

TEST(checkcrossings, SurfacesThatOnlyMeetDoNotCross) {
  // A plate ending on the box's side x = 2, and a floor and a wall meeting along an edge.
  const std::string path = wgstooltest::writefile(
      "meeting.wgs",
      "surfaces meeting\n" + band +
          networktext("SHELF", {{{2, 0, 0}, {4, 0, 0}}, {{2, 1, 0}, {4, 1, 0}}}) +
          networktext("FLOOR", {{{0, 5, 0}, {1, 5, 0}}, {{0, 6, 0}, {1, 6, 0}}}) +
          networktext("WALL", {{{1, 5, 0}, {1, 5, 1}}, {{1, 6, 0}, {1, 6, 1}}}));
  const wgstool::checkreport r = gather(path, true);
  EXPECT_TRUE(r.crossings.lookedfor);
  EXPECT_TRUE(r.crossings.found.empty()) << textof(path);
  EXPECT_EQ(textof(path).find("crosses"), std::string::npos);
}

TEST(checkcrossings, AWingRootBuriedInABodyCrossesItAndOneEndingOnItDoesNot) {
  const std::string onbody =
      wgstooltest::writefile("onbody.wgs", "wing on a hull\n" + hull() + wing(false));
  const wgstool::checkreport on = gather(onbody);
  EXPECT_TRUE(on.crossings.found.empty()) << textof(onbody);

  const std::string buried =
      wgstooltest::writefile("buried.wgs", "wing in a hull\n" + hull() + wing(true));
  const wgstool::checkreport in = gather(buried);
  ASSERT_EQ(in.crossings.found.size(), 1u) << textof(buried);
  const wgstool::componentcrossing& c = in.crossings.found.front();
  EXPECT_EQ(c.component, "W");
  EXPECT_EQ(c.through, "HULL");
  EXPECT_EQ(c.network, 2u);
  EXPECT_EQ(c.throughnetwork, 1u);
  // Each chordwise station's spanwise line meets the facets at y = 1 - 0.267949 |z|: at
  // mid-chord (z = +-0.08) y = 0.978564, the lowest; the leading and trailing edges meet the
  // hull's line y = 1, z = 0.
  EXPECT_NEAR(c.box.low.z, -0.08, 1e-6);
  EXPECT_NEAR(c.box.high.z, 0.08, 1e-6);
  EXPECT_NEAR(c.box.low.y, 1 - 0.08 * facetslope, 1e-6);
  EXPECT_LE(c.box.high.y, 1 + 1e-6);
  EXPECT_GE(c.box.low.x, 1 - 1e-6);
  EXPECT_LE(c.box.low.x, 1.5);
  EXPECT_LE(c.box.high.x, 3 + 1e-6);
  EXPECT_GE(c.box.high.x, 2.5);
  EXPECT_NEAR(c.where.y, 1 - facetslope * std::fabs(c.where.z), 1e-5);
  const std::string t = textof(buried);
  EXPECT_NE(t.find("component 'W' crosses component 'HULL': network 2 'W-UPPER' passes through "
                   "network 1 'HULL' near x "),
            std::string::npos)
      << t;
  EXPECT_NE(t.find("is no joint (a wing root inside a body "), std::string::npos) << t;
}

// Surfaces of no thickness against the hull's lines of points: the ring's first point (y 1,
// z 0) and its fourth (y 0, z 1) make lines along x, so no facet there has corners on both
// sides of a plate in z = 0 or of a fin in y = 0.
TEST(checkcrossings, AFlatSurfacePassingThroughALineOfPointsCrosses) {
  struct want {
    const char* what;
    lines points;
    bool crosses;
  };
  const want cases[] = {
      {"a plate in z = 0 from inside the hull", {{{1, 0.5f, 0}, {2, 0.5f, 0}, {3, 0.5f, 0}}, {{1, 3, 0}, {2, 3, 0}, {3, 3, 0}}}, true},
      {"a plate in z = 0 ending on the hull's line", {{{1, 1, 0}, {2, 1, 0}, {3, 1, 0}}, {{1, 3, 0}, {2, 3, 0}, {3, 3, 0}}}, false},
      {"a fin in y = 0 from inside the hull", {{{1, 0, 0.5f}, {2, 0, 0.5f}, {3, 0, 0.5f}}, {{1, 0, 2}, {2, 0, 2}, {3, 0, 2}}}, true},
      {"a fin in y = 0 standing on the hull's top line", {{{1, 0, 1}, {2, 0, 1}, {3, 0, 1}}, {{1, 0, 2}, {2, 0, 2}, {3, 0, 2}}}, false},
  };
  for (const want& c : cases) {
    const std::string path =
        wgstooltest::writefile("flat.wgs", "flat surface and a hull\n" + hull() + networktext("F", c.points));
    const wgstool::checkreport r = gather(path);
    ASSERT_EQ(r.crossings.found.size(), c.crosses ? 1u : 0u) << c.what << "\n" << textof(path);
    if (!c.crosses) continue;
    // The crossing runs along the hull's line, x 1 .. 3.
    const wgstool::componentcrossing& x = r.crossings.found.front();
    EXPECT_NEAR(x.box.low.x, 1, 1e-6) << c.what;
    EXPECT_NEAR(x.box.high.x, 3, 1e-6) << c.what;
    EXPECT_NEAR(x.where.y + x.where.z, 1, 1e-6) << c.what;
  }
}

TEST(checkcrossings, TheExampleAircraftsTailRootsCrossTheBodyAndTheWingsDoesNot) {
  ASSERT_FALSE(wgstooltest::exampleaircraft().empty()) << "gridloft did not run";
  const wgstool::checkreport r = gather(wgstooltest::exampleaircraft());
  // The tailplane's root at y = 0.3 and the fin's at z = 0.45 lie inside the tapering tail
  // (radius 0.8 at x = 7, 0.25 at 10); the wing's root, at y = 0.8 on the body's radius, ends
  // on the body's points at its leading and trailing edges and stands outside its flat panels
  // between them (by up to 0.017 above, 0.043 below: worked from the ring's 22.5-degree
  // facets).
  ASSERT_EQ(r.crossings.found.size(), 2u) << textof(wgstooltest::exampleaircraft());
  EXPECT_EQ(r.crossings.found[0].component, "HTAIL");
  EXPECT_EQ(r.crossings.found[0].through, "FUSELAGE");
  EXPECT_EQ(r.crossings.found[1].component, "FIN");
  EXPECT_EQ(r.crossings.found[1].through, "FUSELAGE");
  for (const auto& c : r.crossings.found) {
    EXPECT_EQ(c.throughnetwork, 1u);
    EXPECT_GE(c.box.low.x, 8.3f);
    EXPECT_LE(c.box.high.x, 10.2f);
  }
}

TEST(checkcrossings, TheJsonCarriesEachCrossing) {
  const std::string path = wgstooltest::writefile("jsonburied.wgs", "wing in a hull\n" + hull() + wing(true));
  const std::string j = textof(path, true);
  EXPECT_NE(j.find("\"crossings\": [{\"component\": \"W\", \"through\": \"HULL\", \"network\": 2, "
                   "\"through_network\": 1, \"where\": ["),
            std::string::npos)
      << j;
  EXPECT_NE(j.find("\"sentence\": \"component 'W' crosses component 'HULL': network 2 'W-UPPER'"),
            std::string::npos)
      << j;
  EXPECT_NE(j.find("\"component_crossings\": 1, \"crossings_looked_for\": true, "), std::string::npos) << j;
}

TEST(checkcrossings, AFileReadOnceSaysThatCrossingsWereNotLookedFor) {
  const std::string text = "plate through a box\n" + band +
                           networktext("PLATE", {{{0, -1, 0}, {4, -1, 0}}, {{0, 3, 0}, {4, 3, 0}}});
  const std::string fifo = (wgstooltest::scratch() / "model.fifo").string();
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  std::thread writer([&] { std::ofstream(fifo) << text; });
  const wgstool::checkreport r = gather(fifo, true);
  writer.join();
  EXPECT_FALSE(r.crossings.lookedfor);
  EXPECT_TRUE(r.crossings.found.empty());
  ASSERT_FALSE(r.findings.empty());
  EXPECT_EQ(r.findings.back(), wgstool::crossingsnotlookedfor());
}

}  // namespace
