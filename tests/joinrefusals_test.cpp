// wgstool join's refusals, one table: each case a small model (a WGS file written here, or a short
// gridloft script run through the built gridloft, edited where gridloft cannot make the fault),
// the exit status join gives and the distinctive words of what it says. A refused model leaves
// the output as it was. Cases that stand just inside a limit are in the table too, so that a
// limit moved by one is seen.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "programrun.h"
#include "wgsfields.h"
#include "wgstext.h"
#include "wgstoolfixture.h"

namespace {

using namespace wgstooltest;

// A body whose middle, x 2 to 8, is a cylinder of radius 1 on the x axis; stations every 0.5.
// Half rings (the model imaged in y = 0) unless `whole`.
std::string tube(bool whole = false) {
  return std::string("NAME TUBE\nXNOSE 0\nLBODY 10\nLNOSE 2\nLTAIL 2\nRADIUS 1\nSHAPE 1\nNFS 21\nNTHETA 12\n") +
         (whole ? "ASYM\n" : "") + "BODY\n";
}

// A panel of four chordwise intervals: root chord LE to TE at (ROOTY, ROOTZ), tip chord at
// (TIPY, TIPZ), of thickness `tc` (0: one flat sheet).
struct panelshape {
  double rootle = 3, rootte = 6, rooty = 0, rootz = 0;
  double tiple = 5, tipte = 7, tipy = 4, tipz = 0;
  double tc = 0;
};
std::string panel(const std::string& name, const panelshape& s) {
  // Built by appending: g++ 12 sees a false overlap in "text" + std::string at -O3.
  std::string script = "NAME ";
  script.append(name).append("\nSECT 1\nROWS 4\nCOLS 4\n");
  const std::pair<const char*, double> values[] = {
      {"TCROOT", s.tc},     {"TCTIP", s.tc},     {"ROOTLE", s.rootle}, {"ROOTTE", s.rootte},
      {"ROOTY", s.rooty},   {"ROOTZ", s.rootz},  {"TIPLE", s.tiple},   {"TIPTE", s.tipte},
      {"TIPY", s.tipy},     {"TIPZ", s.tipz}};
  for (const auto& [key, value] : values) script.append(key).append(" ").append(std::to_string(value)).append("\n");
  return script.append("WING\n");
}

// A flat fin standing on the top of the body in y = 0, from z 0.5 inside it to z 3; its leading
// and trailing edges straight up when the tip's equal the root's.
std::string fin(const std::string& name, double rootle, double rootte, double tiple, double tipte) {
  return panel(name, {.rootle = rootle, .rootte = rootte, .rooty = 0, .rootz = 0.5,
                      .tiple = tiple, .tipte = tipte, .tipy = 0, .tipz = 3});
}

// `count` such fins one behind another along a body 100 long, each 0.8 long, 1.6 apart.
std::string finsinarow(int count) {
  std::string script =
      "NAME LONG\nXNOSE 0\nLBODY 100\nLNOSE 5\nLTAIL 5\nRADIUS 1\nSHAPE 1\nNFS 201\nNTHETA 12\nBODY\n";
  for (int k = 0; k < count; ++k) {
    const double le = 10 + 1.6 * k;
    std::string name = "F";
    script += fin(name.append(std::to_string(k)), le, le + 0.8, le, le + 0.8);
  }
  return script;
}

// gridloft run on `script` in the test's folder; the path of its gridloft.wgs.
std::string grid(const std::string& script) {
  writefile("model.dat", script);
  const result r = testrun::testfolder().rungridloft("model\n");
  EXPECT_EQ(r.status, 0) << r.out;
  return (scratch() / "gridloft.wgs").string();
}

// gridloft's grid of `script`, changed by `edit`, written as "edited.wgs"; its path.
std::string edited(const std::string& script, const std::function<void(wgsfields::file&)>& edit) {
  wgsfields::file f = wgsfields::parse(readfile(grid(script)));
  edit(f);
  return writefile("edited.wgs", wgstext::rewritten(f));
}

// The network whose name ends with `suffix`; the first, and a failure, when there is none.
wgsfields::network& named(wgsfields::file& f, const std::string& suffix) {
  for (wgsfields::network& n : f.networks) {
    if (n.name.ends_with(suffix)) return n;
  }
  ADD_FAILURE() << "no network ends with " << suffix;
  return f.networks.front();
}

// The body (the first network) without its first ring.
void withoutfirstring(wgsfields::file& f) {
  wgsfields::network& b = f.networks.front();
  b.fields.erase(b.fields.begin(), b.fields.begin() + 3 * b.points);
  b.header = wgstext::header(1, --b.lines, b.points, {.global = 1});
}

// The fin's chordwise line `point` (of every spanwise line) moved to x.
std::function<void(wgsfields::file&)> movedline(long point, double x, bool nofirstring = false) {
  return [=](wgsfields::file& f) {
    if (nofirstring) withoutfirstring(f);
    wgsfields::network& w = named(f, "FIN-LOWER");
    for (long l = 0; l < w.lines; ++l) w.fields[static_cast<std::size_t>(3 * (l * w.points + point))] = wgstext::field(x);
  };
}

// The tube with a wing of thickness 0.1 at mid height: an upper and a lower surface.
const std::string thickwing = tube() + panel("WING", {.tc = 0.1});

// A thicker wing at mid height, and a pylon hanging from inside it at `y`, 0.15 thick, its tip
// free below.
const std::string thickwingscript = panel("WING", {.rootle = 3, .rootte = 6, .tiple = 3.5, .tipte = 6, .tc = 0.12});
std::string pylon(const std::string& name, double y) {
  return panel(name, {.rootle = 4, .rootte = 5.5, .rooty = y, .tiple = 4, .tipte = 5.5, .tipy = y, .tipz = -1.5, .tc = 0.1});
}

TEST(joinrefusals, EachRefusalSaysWhyAndWritesNothing) {
  struct row {
    const char* what;
    std::function<std::string()> model;  // writes the model, gives its path
    std::vector<std::string> says;       // distinctive words of what join says
    int status = 1;
  };
  const row rows[] = {
      // What join reads.
      {"a point not finite",
       [] { return writefile("in.wgs", "t\n'P'\n1 2 2 0 0 0 0 0 0 0 1 1 1 0\n0 0 nan 1 0 0\n0 1 0 1 1 0\n"); },
       {"in.wgs has 1 point not finite, so nothing is written"}},
      {"an image convert --mirror wrote",
       [] { return writefile("in.wgs", "t\n'P (image y)'\n1 2 2 0 0 0 0 0 0 0 1 1 1 0\n0 0 0 1 0 0\n0 1 0 1 1 0\n"); },
       {"network 1 'P (image y)' is an image that convert --mirror writes", "nothing is written"}},
      {"a tip cap without its wing",
       [] { return writefile("in.wgs", "t\n'W-TIP(R)'\n1 2 2 0 0 0 0 0 0 0 1 1 1 0\n0 0 0 1 0 0\n0 1 0 1 1 0\n"); },
       {"not joined: it has closing networks but no surface", "1 end not joined, so nothing is written"}},
      {"a wing through a whole body",
       [] { return grid(tube(true) + panel("WING", {.rooty = -4})); },
       {"not joined: it runs through the body TUBE", "1 component runs through a body, so nothing"}},
      // Ends that reach a body but cannot be joined to it.
      {"a root ahead of the nose",
       [] { return grid(tube() + panel("WING", {.rootle = -1, .rootte = 3, .tiple = 0, .tipte = 3})); },
       {"root not joined: its root overhangs the nose of TUBE"}},
      {"a root behind the base",
       [] { return grid(tube() + panel("WING", {.rootle = 8, .rootte = 11, .tiple = 8, .tipte = 10})); },
       {"root not joined: its root overhangs the base of TUBE"}},
      {"a panel wholly inside the body",
       [] { return grid(tube() + panel("WING", {.tipy = 0.5})); },
       {"root not joined: chordwise line 1 of network 2 misses TUBE"}},
      {"a panel whose tip lies on the body",
       [] { return grid(tube() + panel("WING", {.tipy = 1})); },
       {"root not joined: chordwise line 1 of network 2 lies inside TUBE all along"}},
      // At y 2.45 the root's mid-chord points, 0.6 above and below the chord, stand 2.52 from
      // the axis, beyond 1.5 radii from the surface (2.5); the edges stand 2.45 from it.
      {"a root partly beyond the reach",
       [] {
         return grid(tube() + "NAME WING\nSECT 2\nTCROOT 0.4\nTCTIP 0.4\nROWS 4\nROOTLE 3\nROOTTE 6\n"
                              "ROOTY 2.45\nTIPLE 5\nTIPTE 7\nTIPY 8\nWING\n");
       },
       {"stops short of TUBE by more than 1.5 times its radius"}},
      // What is found, but not re-made.
      {"a wing placed by its header",
       [] {
         return edited(tube() + panel("WING", {}), [](wgsfields::file& f) {
           wgsfields::network& w = named(f, "WING-LOWER");
           w.header = wgstext::header(2, w.lines, w.points, {.global = 1, .dx = 0.001});
         });
       },
       {"1 junction found", "networks placed by their headers are not re-made as yet, so nothing"}},
      {"surfaces of other counts of points",
       [] {
         return edited(thickwing, [](wgsfields::file& f) {
           // The lower surface's middle point of every chordwise line dropped.
           wgsfields::network& w = named(f, "WING-LOWER");
           std::vector<std::string> kept;
           for (long l = 0; l < w.lines; ++l) {
             for (long p = 0; p < w.points; ++p) {
               if (p == w.points / 2) continue;
               for (int a = 0; a < 3; ++a) kept.push_back(w.field(l, p, a));
             }
           }
           w.fields = kept;
           w.header = wgstext::header(3, w.lines, --w.points, {.global = 1});
         });
       },
       {"the surfaces of WING differ in points, so nothing is written"}},
      {"three surfaces",
       [] {
         return edited(thickwing, [](wgsfields::file& f) {
           wgsfields::network again = named(f, "WING-LOWER");
           again.header = wgstext::header(static_cast<long>(f.networks.size()) + 1, again.lines, again.points, {.global = 1});
           f.networks.push_back(again);
         });
       },
       {"WING has more than two surfaces, so nothing is written"}},
      // What the body's split cannot follow.
      {"two fins on the top overlapping along it",
       [] { return grid(tube() + fin("FINA", 3, 5, 4, 5.5) + fin("FINB", 4.5, 7, 5, 7)); },
       {"the body TUBE is not re-made: two fins on the top of the body overlap along it"}},
      // The merging distance on this body is 0.01: the second fin begins 0.005 behind the first,
      // on the one line along the top; 0.05 behind, both are joined.
      {"a fin closer behind another than the merging distance",
       [] { return grid(tube() + fin("FINA", 3, 5, 4, 5) + fin("FINB", 5.005, 7, 5.005, 7)); },
       {"its component FINB is shorter along the body than its grid can follow"}},
      {"a fin just beyond the merging distance behind another",
       [] { return grid(tube() + fin("FINA", 3, 5, 4, 5) + fin("FINB", 5.05, 7, 5.05, 7)); },
       {"TUBE re-made as 5 networks around FINA, FINB"}, 0},
      {"a fin leaning off the plane by less than a thousandth of a radian",
       [] { return grid(tube() + panel("FIN", {.rootle = 3, .rootte = 5, .rootz = 0.5, .tiple = 4,
                                               .tipte = 5, .tipy = 0.001, .tipz = 3})); },
       {"its component FIN meets the body on its plane of symmetry"}},
      // The tube without its first ring begins at x 0.5, open there; a fin whose leading edge
      // stands straight up at x 0.5 meets it on that first station, at x 0.505 within the
      // merging distance of it.
      {"a fin from the first station",
       [] { return edited(tube() + fin("FIN", 0.5, 2, 0.5, 2), withoutfirstring); },
       {"its component FIN: its curve reaches the body's first or last station"}},
      {"a fin within the merging distance of the first station",
       [] { return edited(tube() + fin("FIN", 0.505, 2, 0.505, 2), withoutfirstring); },
       {"its component FIN: its curve reaches the body's first or last station"}},
      // The fin's second chordwise line (a quarter of the way) moved: to the first station, 0.5
      // ahead of the leading edge; and ahead of the leading edge, by more than a twentieth of the
      // curve's length (0.2 of 2), then by less (0.05).
      {"a fin's second chordwise line on the first station",
       [] { return edited(tube() + fin("FIN", 1, 2, 1, 2), movedline(1, 0.5, true)); },
       {"its component FIN: its curve reaches the body's first or last station"}},
      {"a fin's second chordwise line well ahead of its leading edge",
       [] { return edited(tube() + fin("FIN", 3, 5, 3, 5), movedline(1, 2.8)); },
       {"its component FIN: its curve does not run aft point after point"}},
      {"a fin's second chordwise line just ahead of its leading edge",
       [] { return edited(tube() + fin("FIN", 3, 5, 3, 5), movedline(1, 2.95)); },
       {"TUBE re-made as "}, 0},
      // A cut crosses a curve at one of its points between its ends: a wing of one chordwise
      // interval has none beside the leading edge of a fin on the top.
      {"a curve of its two ends alone beside a fin's leading edge",
       [] {
         return grid(tube() + "NAME ONE\nSECT 1\nTCROOT 0\nTCTIP 0\nROWS 1\nCOLS 4\nROOTLE 3\nROOTTE 6\n"
                              "ROOTY 0\nROOTZ 0\nTIPLE 3\nTIPTE 6\nTIPY 4\nTIPZ 0\nWING\n" +
                     fin("TWO", 4, 7, 4, 7));
       },
       {"the curve of ONE has too few points for the cuts across it"}},
      // A thin wing 0.02 above the middle, its leading edge ahead of the trailing edge of a wing
      // of thickness 0.1 there: its line ahead, straight, runs through the thick wing's upper
      // curve, 0.05 above the middle at mid-chord.
      {"a wing's line ahead through another wing's curve",
       [] {
         return grid(tube() + panel("ONE", {.rootle = 3, .rootte = 6, .tiple = 3, .tipte = 6, .tc = 0.1}) +
                     panel("TWO", {.rootle = 5, .rootte = 9, .rootz = 0.02, .tiple = 5, .tipte = 9, .tipz = 0.02}));
       },
       {"the split lines of TWO and ONE cross on the body near x 3.75"}},
      {"a wing whose lower surface parts from the upper at the leading edge",
       [] {
         return edited(thickwing, [](wgsfields::file& f) {
           wgsfields::network& w = named(f, "WING-LOWER");
           for (long l = 0; l < w.lines; ++l) {
             w.fields[static_cast<std::size_t>(3 * l * w.points + 2)] = wgstext::field(w.value(l, 0, 2) - 0.02);
           }
         });
       },
       {"its component WING: its upper and lower surfaces part at the leading edge"}},
      // Pylons from inside a thick wing (its stations a unit apart in y) hanging free below it.
      // At y 1.5 the pylon's part is lines 0 to 2; at 2.5 it would be lines 1 to 3, at 3.2 lines
      // 2 to 4.
      {"two pylons under one wing too near each other",
       [] { return grid(tube() + thickwingscript + pylon("ONE", 1.5) + pylon("TWO", 2.5)); },
       {"the surface WING-LOWER is not re-made: the parts about ONE and TWO share its lines 1 to 2 (from 0): give "
        "it more lines between them"}},
      {"two pylons under one wing, each with its lines",
       [] { return grid(tube() + thickwingscript + pylon("ONE", 1.5) + pylon("TWO", 3.2)); },
       {"WING-LOWER re-made as 4 networks around ONE, TWO"}, 0},
      // At y 2 (line 1.33) a flat pylon's slit leaves a line's room from the root line only.
      {"a thin pylon inside a thick wing",
       [] { return grid(tube() + thickwingscript + panel("PYLON", {.rootle = 4, .rootte = 5.5, .rooty = 2, .tiple = 4,
                                                                   .tipte = 5.5, .tipy = 2, .tipz = -1.5})); },
       {"WING-LOWER re-made as 3 networks around PYLON"}, 0},
      // A single surface, not flat, away from the root line: half a fin.
      {"a fin's half inside a wing",
       [] {
         return edited(tube() + thickwingscript + panel("PYLON", {.rootle = 4, .rootte = 5.5, .rooty = 2, .tiple = 4,
                                                                 .tipte = 5.5, .tipy = 2, .tipz = -1.5, .tc = 0.1}),
                       [](wgsfields::file& f) { std::erase_if(f.networks, [](const wgsfields::network& n) { return n.name == "PYLON-UPPER"; }); });
       },
       {"the end of a single surface on WING-LOWER is joined only as a central fin standing on its root line, or as a "
        "flat sheet"}},
      // The wing's lines, once its root is cut to the tube at y 1, stand 0.75 apart to the tip at
      // y 4: a pylon's outer side at y 3.955 lies within a tenth of a line of the tip line; at
      // 3.775 it leaves a line's room.
      {"a pylon at the tip of the wing", [] { return grid(tube() + thickwingscript + pylon("PYLON", 3.88)); },
       {"the surface WING-LOWER is not re-made: its curve on WING-LOWER comes within a line of the surface's tip"}},
      {"a pylon a line inside the tip of the wing", [] { return grid(tube() + thickwingscript + pylon("PYLON", 3.7)); },
       {"WING-LOWER re-made as 3 networks around PYLON"}, 0},
      // A tailplane standing on the side of a thick central fin, with a small fin on the
      // tailplane: the tailplane's surface would be re-made while its own root is cut to the fin.
      {"a wing on a wing on a wing",
       [] {
         return grid(tube() +
                     panel("FIN", {.rootle = 3, .rootte = 6, .rootz = 0.5, .tiple = 3.5, .tipte = 6, .tipy = 0, .tipz = 3, .tc = 0.1}) +
                     panel("TAIL", {.rootle = 3.8, .rootte = 5.6, .rootz = 1.75, .tiple = 4.2, .tipte = 5.6, .tipy = 3,
                                    .tipz = 1.75, .tc = 0.1}) +
                     panel("FIN2", {.rootle = 4.3, .rootte = 5.2, .rooty = 1.5, .rootz = 1.75, .tiple = 4.5, .tipte = 5.2,
                                    .tipy = 1.5, .tipz = 2.5, .tc = 0.1}));
       },
       {"root meets wing FIN: ", "root meets wing TAIL: ", "is not re-made: an end of TAIL meets another wing"}},
      // Names tell 99 slabs apart: 50 fins in a row cut the body into 101, 49 into 99.
      {"50 fins in a row", [] { return grid(finsinarow(50)); },
       {"its 101 slabs and 1 band are more networks than names can tell apart"}},
      {"49 fins in a row", [] { return grid(finsinarow(49)); }, {"LONG re-made as "}, 0},
  };
  for (const row& c : rows) {
    SCOPED_TRACE(c.what);
    const std::string in = c.model();
    writefile("out.wgs", "kept");
    const result r = wgstool("join " + in + " out.wgs --force");
    EXPECT_EQ(r.status, c.status) << r.out << r.err;
    for (const std::string& says : c.says) EXPECT_NE(r.out.find(says), std::string::npos) << says << "\n" << r.out;
    if (c.status != 0) {
      EXPECT_EQ(readfile(scratch() / "out.wgs"), "kept");
    }
  }
}

}  // namespace
