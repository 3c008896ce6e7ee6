// A component end's cap judged by hand on panels of three chordwise points (x 0, 0.5, 1; half
// thickness 0 at the edges and 0.1 at mid-chord), laid out as gridloft lays them out: the upper
// surface from the trailing edge forward, the lower aft, the cap three lines from the leading
// edge, moved in z alone. Which cap is kept, which made again and with what points, which left
// out and why.
#include "wgstool/join/capclose.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using wgs::point3;
using wgstool::capjudgement;
using wgstool::capverdict;
using wgstool::wingcap;
using wgstool::wingcomponent;
using wgstool::wingsurface;

constexpr float t = 0.1f;

// The section's line at (y, z), its thickness put along (ny, nz) with the sign given: the
// lower surface of a panel whose normal is (ny, nz) takes -1, read from the leading edge.
std::vector<point3> section(float y, float z, float ny, float nz, float sign) {
  return {{0, y, z}, {0.5f, y + sign * ny * t, z + sign * nz * t}, {1, y, z}};
}

std::vector<point3> reversed(std::vector<point3> l) { return {l.rbegin(), l.rend()}; }

// A panel from the root at (y0, z0) to the tip at (y1, z1), both sections in the plane across
// the span, its normal (ny, nz); upper first, as join reads it.
wingcomponent panel(float y0, float z0, float y1, float z1, float ny, float nz) {
  wingcomponent c;
  c.name = "PANEL";
  c.surfaces.push_back({1, reversed(section(y0, z0, ny, nz, 1)), reversed(section(y1, z1, ny, nz, 1)), 1});
  c.surfaces.push_back({2, section(y0, z0, ny, nz, -1), section(y1, z1, ny, nz, -1), 1});
  return c;
}

// gridloft's tip cap at (y, z): lines at z - t, z, z + t across the section.
wingcap gridloftcap(std::size_t network, float y, float z) {
  wingcap cap{network, "PANEL-TIP(R)", {}, 3, 3, {}};
  cap.head.lines = 3;
  cap.head.points = 3;
  cap.head.globalsymmetry = 1;
  for (const float sign : {-1.0f, 0.0f, 1.0f}) {
    const std::vector<point3> l = section(y, z, 0, 1, sign);
    cap.points.insert(cap.points.end(), l.begin(), l.end());
  }
  return cap;
}

std::vector<float> flat(const std::vector<std::vector<point3>>& lines) {
  std::vector<float> xyz;
  for (const auto& l : lines) {
    for (const point3& p : l) xyz.insert(xyz.end(), {p.x, p.y, p.z});
  }
  return xyz;
}

TEST(capclose, KeepsRebuildsOrLeavesOutEachCapAsItClosesItsEnd) {
  struct row {
    const char* what;
    wingcomponent component;
    capverdict verdict;
    std::string words;         // the report's, of the tip
    std::vector<float> xyz;    // of the cap made again
    std::vector<std::size_t> leftout = {};
  };
  std::vector<row> rows;
  {
    // A flat wing from y 0 to 2: gridloft's cap at the tip is the tip's own section, facing +y.
    wingcomponent c = panel(0, 0, 2, 0, 0, 1);
    c.closing[1] = {gridloftcap(3, 2, 0)};
    rows.push_back({"flat wing", c, capverdict::closed, "tip closed by its cap", {}});
  }
  {
    // Spanning toward -y, the panel's normal is -z (gridloft's upper surface lies below) and
    // the cap, facing +y, faces into it; made again facing -y: the line at +t first.
    wingcomponent c = panel(0, 0, -2, 0, 0, -1);
    c.closing[1] = {gridloftcap(3, -2, 0)};
    rows.push_back({"toward -y", c, capverdict::rebuilt, "tip cap rebuilt: it faces into the panel",
                    flat({section(-2, 0, 0, 1, 1), section(-2, 0, 0, 1, 0), section(-2, 0, 0, 1, -1)})});
  }
  {
    // A vertical fin at y 1 from z 0 to 2, its normal -y: the cap lies flat in the fin's plane,
    // its middle point 0.1 off in y and z from the surfaces'. Made again in z = 2, facing +z:
    // the line at y 1 + t first.
    wingcomponent c = panel(1, 0, 1, 2, -1, 0);
    c.closing[1] = {gridloftcap(3, 1, 2)};
    rows.push_back({"vertical fin", c, capverdict::rebuilt,
                    "tip cap rebuilt: it stands up to 0.141421 off the end lines, at 90 degrees to the "
                    "plane across the end",
                    flat({section(1, 2, 1, 0, 1), section(1, 2, 1, 0, 0), section(1, 2, 1, 0, -1)})});
  }
  {
    // A central fin with thickness: one surface at y = +t (gridloft's half on the positive-y
    // side); its cap, in y = 0, is its own image. Made again as the half from the tip line
    // (first, so that it faces +z) to the plane.
    wingcomponent c;
    c.name = "FIN";
    c.surfaces.push_back({1, section(0, 0, 1, 0, 1), section(0, 2, 1, 0, 1), 1});
    c.closing[1] = {gridloftcap(2, 0, 2)};
    rows.push_back({"central fin", c, capverdict::rebuilt,
                    "tip cap rebuilt: it stands up to 0.141421 off the end lines, at 90 degrees to the "
                    "plane across the end",
                    flat({section(0, 2, 1, 0, 1), section(0, 2, 0.5f, 0, 1), section(0, 2, 0, 0, 1)})});
  }
  {
    // A thin fin in the plane y = 0 with a cap some other program made: nothing to close.
    wingcomponent c;
    c.name = "FIN";
    c.surfaces.push_back({1, section(0, 0, 0, 0, 1), section(0, 2, 0, 0, 1), 1});
    c.closing[1] = {gridloftcap(2, 0, 2)};
    rows.push_back({"thin fin", c, capverdict::leftout,
                    "tip cap left out: FIN has one surface, and a cap would lie in its own sheet: "
                    "there is nothing to close",
                    {}, {2}});
  }
  {
    wingcomponent c = panel(0, 0, 2, 0, 0, 1);
    c.surfaces[1].tip.pop_back();
    c.closing[1] = {gridloftcap(3, 2, 0)};
    rows.push_back({"surfaces of other points", c, capverdict::leftout,
                    "tip cap left out: its surfaces' end lines have 3 and 2 points, so no cap shares "
                    "both point for point",
                    {}, {3}});
  }
  {
    // The second cap of one end is left out beside the first, kept.
    wingcomponent c = panel(0, 0, 2, 0, 0, 1);
    c.closing[1] = {gridloftcap(3, 2, 0), gridloftcap(4, 2, 0)};
    rows.push_back({"two caps", c, capverdict::closed,
                    "tip closed by its cap; network 4 left out: an end has one cap", {}, {4}});
  }
  {
    // A cap of two points a line is made again with the end lines' three.
    wingcomponent c = panel(0, 0, 2, 0, 0, 1);
    wingcap cap = gridloftcap(3, 2, 0);
    cap.perline = 2;
    cap.points = {{0, 2, 0}, {1, 2, 0}, {0, 2, 0}, {1, 2, 0}, {0, 2, 0}, {1, 2, 0}};
    c.closing[1] = {cap};
    rows.push_back({"cap of other points", c, capverdict::rebuilt,
                    "tip cap rebuilt: it has 2 points a line, its end lines 3",
                    flat({section(2, 0, 0, 1, -1), section(2, 0, 0, 1, 0), section(2, 0, 0, 1, 1)})});
  }
  {
    wingcomponent c = panel(0, 0, 2, 0, 0, 1);
    rows.push_back({"no cap", c, capverdict::open, "tip open", {}});
  }
  for (const row& r : rows) {
    SCOPED_TRACE(r.what);
    const capjudgement j = wgstool::judgecap(r.component, 1);
    EXPECT_EQ(j.verdict, r.verdict);
    EXPECT_EQ(wgstool::capwords(j, 1), r.words);
    EXPECT_EQ(j.leftout, r.leftout);
    if (r.verdict != capverdict::rebuilt) continue;
    EXPECT_EQ(j.network, 3u - (r.component.surfaces.size() == 1));
    EXPECT_EQ(j.head.lines, 3);
    EXPECT_EQ(j.head.points, 3);
    EXPECT_EQ(j.head.globalsymmetry, 1);
    ASSERT_EQ(j.xyz.size(), r.xyz.size());
    for (std::size_t k = 0; k < r.xyz.size(); ++k) EXPECT_FLOAT_EQ(j.xyz[k], r.xyz[k]) << k;
  }
}

TEST(capclose, SaysWhatAnEndInThePlaneOfSymmetryOrAtACrankNeeds) {
  // The flat wing's root lies in y = 0: with no cap nothing is needed, a cap there is its own
  // image and left out; a crank's cap would be a wall inside the wing.
  wingcomponent c = panel(0, 0, 2, 0, 0, 1);
  EXPECT_EQ(wgstool::capwords(wgstool::judgecap(c, 0), 0), "root in the plane of symmetry y = 0");
  EXPECT_EQ(wgstool::capwords(wgstool::judgecrankcap(c, 1, "OUTER"), 1, "OUTER"), "tip continues OUTER");
  c.closing[0] = {gridloftcap(3, 0, 0)};
  c.closing[1] = {gridloftcap(4, 2, 0)};
  const capjudgement root = wgstool::judgecap(c, 0);
  EXPECT_EQ(wgstool::capwords(root, 0),
            "root cap left out: the root lies in the plane of symmetry y = 0, whose image closes it");
  EXPECT_EQ(root.leftout, std::vector<std::size_t>{3});
  const capjudgement crank = wgstool::judgecrankcap(c, 1, "OUTER");
  EXPECT_EQ(wgstool::capwords(crank, 1, "OUTER"),
            "tip cap left out: it continues OUTER, where a cap would be a wall inside the wing");
  EXPECT_EQ(crank.leftout, std::vector<std::size_t>{4});
  // Without its header's image in y = 0 the root is open.
  for (wingsurface& s : c.surfaces) s.globalsymmetry = 0;
  c.closing[0].clear();
  EXPECT_EQ(wgstool::capwords(wgstool::judgecap(c, 0), 0), "root open");
}

}  // namespace
