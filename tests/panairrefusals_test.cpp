// wgstool panair's refusals, one table: each case a small model written here (flat sheets of a
// few points, or a short gridloft script, edited where gridloft cannot make the fault), the exit
// status and the distinctive words of what panair says. A refused model leaves no deck. Cases just inside a limit are in
// the table too, written as decks, so that a limit moved is seen.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "programrun.h"
#include "wgsfields.h"
#include "wgstext.h"
#include "wgstoolfixture.h"

namespace {

using namespace wgstooltest;
using wgstext::point;

// A flat sheet in z = 0 from (x0, y0), `lines` lines across y of `points` points along x, each
// step `step`; its trailing edge the last point of every line. `lift` raises its middle point.
struct sheetshape {
  long lines = 3, points = 3;
  double x0 = 0, y0 = 0, step = 0.5;
  double lift = 0;
  wgstext::codes codes = {};
};
std::string sheet(const std::string& name, long id, const sheetshape& s) {
  return wgstext::network(name, id, s.lines, s.points, [&](long l, long p) {
    const bool middle = l == s.lines / 2 && p == s.points / 2;
    return point{s.x0 + s.step * static_cast<double>(p), s.y0 + s.step * static_cast<double>(l),
                 middle ? s.lift : 0};
  }, s.codes);
}

// A WGS file of these networks under a title line.
std::string model(const std::string& networks) { return "made by the test\n" + networks; }

// `count` sheets of 2 by 2 points, 0.5 across, one every 2 along y, each with its own wake.
std::string sheets(int count) {
  std::string networks;
  for (int k = 0; k < count; ++k) {
    std::string name = "S";
    networks += sheet(name.append(std::to_string(k)).append("-LOWER"), k + 1,
                      {.lines = 2, .points = 2, .y0 = 2.0 * k});
  }
  return model(networks);
}

// Three sheets of `n` by `n` points, 0.01 apart, side by side along y.
std::string threesheets(long n) {
  std::string networks;
  for (int k = 0; k < 3; ++k) {
    std::string name = "T";
    networks += sheet(name.append(std::to_string(k)).append("-LOWER"), k + 1,
                      {.lines = n, .points = n, .y0 = 1.0 * k, .step = 0.01});
  }
  return model(networks);
}

// gridloft run on `script` in the test's folder; the text of its gridloft.wgs.
std::string grid(const std::string& script) {
  writefile("model.dat", script);
  const result r = testrun::testfolder().rungridloft("model\n");
  EXPECT_EQ(r.status, 0) << r.out;
  return readfile(scratch() / "gridloft.wgs");
}

// gridloft's grid of `script` changed by `edit`.
std::string edited(const std::string& script, const std::function<void(wgsfields::file&)>& edit) {
  wgsfields::file f = wgsfields::parse(grid(script));
  edit(f);
  return wgstext::rewritten(f);
}

// A body whose middle, x 2 to 8, is a cylinder of radius 1 on the x axis, closed at both ends;
// half rings unless `whole`.
std::string tube(bool whole = false) {
  return std::string("NAME TUBE\nXNOSE 0\nLBODY 10\nLNOSE 2\nLTAIL 2\nRADIUS 1\nSHAPE 1\nNFS 21\nNTHETA 12\n") +
         (whole ? "ASYM\n" : "") + "BODY\n";
}

// A wing of thickness 0.1 from a root chord x 3 to 6 in y = 0 to a tip chord x 5 to 7 at y 4,
// its tip closed by a cap (and its root by one in the plane of symmetry).
const std::string wing =
    "NAME WING\nSECT 1\nTCROOT 0.1\nTCTIP 0.1\nROWS 4\nCOLS 4\nROOTLE 3\nROOTTE 6\nROOTY 0\n"
    "ROOTZ 0\nTIPLE 5\nTIPTE 7\nTIPY 4\nTIPZ 0\nLEFTTIP\nRIGHTTIP\nWING\n";

// The wing with its tip cap moved 0.003 out along y, off the surfaces' tip lines.
std::string wingwithgap() {
  return edited(wing, [](wgsfields::file& f) {
    for (wgsfields::network& n : f.networks) {
      if (!n.name.ends_with("-TIP(R)")) continue;
      for (long l = 0; l < n.lines; ++l) {
        for (long p = 0; p < n.points; ++p) {
          n.fields[static_cast<std::size_t>(3 * (l * n.points + p) + 1)] = wgstext::field(n.value(l, p, 1) + 0.003);
        }
      }
    }
  });
}

// The references given, so that a model needs no wing to take them from.
const std::string references = " --sref 1 --bref 1 --cref 1 --xref 0 --yref 0 --zref 0";

TEST(panairrefusals, EachRefusalSaysWhyAndWritesNoDeck) {
  struct row {
    const char* what;
    std::string file;                 // the model
    std::vector<std::string> says;    // distinctive words of what panair says
    int status = 1;
    std::string options = "--mach 0.5 --alpha 2" + references;
  };
  const std::string flat = model(sheet("W-LOWER", 1, {}));
  // The sheet's size, its longer diagonal, is sqrt(2); it is flat within 1e-5 of that.
  const double bound = 1e-5 * std::sqrt(2.0);
  const row rows[] = {
      // Flatness: a -LOWER without an -UPPER is a thin sheet when flat, else a thick surface,
      // whose free edges are open.
      {"a sheet just flat enough", model(sheet("W-LOWER", 1, {.lift = 0.92 * bound})),
       {"'W-LOWER': class 2, thin lifting sheet", "wrote "}, 0},
      {"a sheet just too far from flat", model(sheet("W-LOWER", 1, {.lift = 1.08 * bound})),
       {"'W-LOWER': class 1, thick surface", "is free on a thick surface, which the panel code leaves open",
        "(--allow-open writes it with the open edges as warnings)"}},
      // Symmetry the code cannot make.
      {"a local image", model(sheet("W-LOWER", 1, {.codes = {.local = 1}})),
       {"network 1 'W-LOWER' asks for a local symmetry image, which the panel code cannot make"}},
      {"an image about x = 0", model(sheet("W-LOWER", 1, {.codes = {.global = 3}})),
       {"network 1 'W-LOWER' asks for an image about x = 0, which the panel code cannot make"}},
      {"one network without the image the others ask for",
       model(sheet("W-LOWER", 1, {.y0 = 1, .codes = {.global = 1}}) + sheet("V-LOWER", 2, {.x0 = 3, .y0 = 1})),
       {"network 2 'V-LOWER' asks for no image, but the panel code images every network"}},
      {"sideslip on a half model", model(sheet("W-LOWER", 1, {.y0 = 1, .codes = {.global = 1}})),
       {"--beta on a half model: sideslip needs the full model"}, 1,
       "--mach 0.5 --alpha 2 --beta 1" + references},
      {"every network in the plane of symmetry",
       model(wgstext::network("W-LOWER", 1, 3, 3, [](long l, long p) {
         return point{0.5 * static_cast<double>(p), 0, 0.5 * static_cast<double>(l)};
       }, {.global = 1})),
       {"no network is left for the deck"}},
      // Values.
      {"a value not finite",
       "t\n'W-LOWER'\n1 2 2 0 0 0 0 0 0 0 1 1 1 0\n0 0 nan 1 0 0\n0 1 0 1 1 0\n",
       {"1 value is not finite (wgstool check names them)"}},
      {"no wing to take the references from", model(sheet("PLATE", 1, {})),
       {"no wing to take the references from"}, 1, "--mach 0.5 --alpha 2"},
      // A wing asked for by name is taken as it is: standing in y = 1, it has no planform.
      {"an upright wing asked for as the reference",
       model(wgstext::network("W-LOWER", 1, 3, 3, [](long l, long p) {
         return point{0.5 * static_cast<double>(p), 1, 0.5 * static_cast<double>(l)};
       })),
       {"the reference area (--sref) from wing 'W' is 0 as the deck would hold it: it must be positive",
        "the reference span (--bref) from wing 'W' is 0"}, 1, "--mach 0.5 --alpha 2 --reference W"},
      // Edges.
      {"an edge collapsed in part",
       model(wgstext::network("W-LOWER", 1, 3, 3, [](long l, long p) {
         // The second point of the first line on the first: one of its edge's two steps is nil.
         return point{l == 0 && p == 1 ? 0.0 : 0.5 * static_cast<double>(p), 0.5 * static_cast<double>(l), 0};
       })),
       {"is collapsed in part, which the panel code refuses"}},
      {"a sheet abutting another over half its edge",
       model(sheet("W-LOWER", 1, {}) + sheet("V-LOWER", 2, {.y0 = 1, .step = 0.25})),
       {"abuts other edges over part of its length only"}},
      {"a degenerate network",
       model(wgstext::network("W-LOWER", 1, 2, 2, [](long, long) { return point{}; })),
       {"is degenerate: remove it"}},
      {"a one-line network",
       "t\n'W-LOWER'\n1 1 3 0 0 0 0 0 0 0 1 1 1 0\n0 0 0 1 0 0\n2 0 0\n",
       {"has 3 rows and 1 columns: the panel code needs 2 of each"}},
      {"a gap between a wing's surfaces and its tip cap", wingwithgap(),
       {"'WING-TIP(R)' line 1 (deck edge 4) stands off the edge beside it by a gap, which the panel code leaves open",
        "(--allow-open writes it with the open edges as warnings)"}},
      {"the gap allowed open", wingwithgap(),
       {"warning: network 4 'WING-TIP(R)' line 1 (deck edge 4) stands off the edge beside it by a gap",
        "1 case, 4 warnings"}, 0, "--mach 0.5 --alpha 2 --allow-open" + references},
      // The body's rings in the other order: its panels face into it.
      {"a body facing inward",
       edited(tube(), [](wgsfields::file& f) {
         wgsfields::network& b = f.networks.front();
         std::vector<std::string> reversed;
         for (long l = b.lines - 1; l >= 0; --l) {
           for (long p = 0; p < b.points; ++p) {
             for (int a = 0; a < 3; ++a) reversed.push_back(b.field(l, p, a));
           }
         }
         b.fields = reversed;
       }),
       {"network 1 'TUBE' faces inward", "which the panel code solves wrongly without a message"}},
      {"a wing through a body, not joined", grid(tube() + wing),
       {"component 'WING' crosses component 'TUBE'"}},
      // Wakes.
      {"a wake through a sheet behind",
       model(sheet("W-LOWER", 1, {}) +
             wgstext::network("V-LOWER", 2, 3, 3, [](long l, long p) {
               return point{3, 0.5 * static_cast<double>(p) - 0.25, 0.5 * static_cast<double>(l) - 0.5};
             })),
       {"the wake from 'W-LOWER' edge 3 passes through 'V-LOWER'"}},
      // A fin on the top of a whole body, not joined: its wake leaves the body's top line.
      {"a wake from a body's line with nothing along its side",
       grid(tube(true) + "NAME FIN\nSECT 1\nTCROOT 0\nTCTIP 0\nROWS 4\nCOLS 4\nROOTLE 4\nROOTTE 6\n"
                         "ROOTY 0\nROOTZ 1\nTIPLE 5\nTIPTE 6\nTIPY 0\nTIPZ 3\nWING\n"),
       {"the wake 'FIN-WAKE' leaves 'TUBE' at its root, and its side (edge 4) has no edge along it"}},
      {"a wake whose end is not a number the deck can hold", flat,
       {"the end of wake 'W-WAKE' is not a finite number"}, 1,
       "--mach 0.5 --alpha 2 --wake-length 1e10 --sref 1 --bref 1 --cref 1e300 --xref 0 --yref 0 --zref 0"},
      // Settings refused before the file is read.
      {"five cases", flat, {"--alpha needs 1 to 4 angles, one a case, not 5"}, 2, "--mach 0.5 --alpha 1,2,3,4,5" + references},
      {"a sideslip angle short", flat, {"--beta needs one angle for each of the 2 angles of --alpha, not 1"}, 2,
       "--mach 0.5 --alpha 1,2 --beta 1" + references},
      {"no Mach number", flat, {"panair needs --mach M"}, 2, "--alpha 2" + references},
      {"Mach 1", flat, {"--mach needs a subsonic Mach number"}, 2, "--mach 1 --alpha 2" + references},
      {"a Mach number the deck would hold as 1", flat, {"--mach 1. is how the deck would hold it"}, 2,
       "--mach 0.99999999 --alpha 2" + references},
      {"a reference area of 0", flat,
       {"--sref needs a positive reference length or area, not 0. as the deck would hold it"}, 2,
       "--mach 0.5 --alpha 2 --sref 0 --bref 1 --cref 1 --xref 0 --yref 0 --zref 0"},
      // The code's limits: 150 networks with the wakes, 400 points on an edge, 8000 panels in a
      // network; each just inside, then one over.
      {"75 sheets with their wakes", sheets(75), {"wrote "}, 0},
      {"76 sheets with their wakes", sheets(76), {"152 networks with the wakes, more than the 150"}},
      {"400 points on an edge", model(sheet("W-LOWER", 1, {.lines = 2, .points = 400, .step = 0.01})),
       {"wrote "}, 0},
      {"401 points on an edge", model(sheet("W-LOWER", 1, {.lines = 2, .points = 401, .step = 0.01})),
       {"has 401 points on a line and 2 lines, more than the 400"}},
      {"8000 panels in a network", model(sheet("W-LOWER", 1, {.lines = 81, .points = 101, .step = 0.01})),
       {"wrote "}, 0},
      {"8100 panels in a network", model(sheet("W-LOWER", 1, {.lines = 82, .points = 101, .step = 0.01})),
       {"has 8100 panels, more than the 8000"}},
      // 20,000 points in the grid: 20,100 refused at once; 20,000 planned, and then refused
      // with the 200 of the wake.
      {"20100 points in the grid", model(sheet("W-LOWER", 1, {.lines = 100, .points = 201, .step = 0.01})),
       {"20100 points in the grid, more than the 20000"}},
      {"20000 points in the grid", model(sheet("W-LOWER", 1, {.lines = 100, .points = 200, .step = 0.01})),
       {"20200 points with the wakes, more than the 20000"}},
      // 18,000 panels: three sheets of 80 by 80 points, 6,241 panels each and 79 in each wake.
      {"18960 panels with the wakes", threesheets(80), {"18960 panels with the wakes, more than the 18000"}},
      {"17556 panels with the wakes", threesheets(77), {"wrote "}, 0},
  };
  for (const row& c : rows) {
    SCOPED_TRACE(c.what);
    const std::string in = writefile("in.wgs", c.file);
    std::filesystem::remove(scratch() / "out.inp");
    const result r = wgstool("panair in.wgs out.inp " + c.options);
    EXPECT_EQ(r.status, c.status) << r.out << r.err;
    for (const std::string& says : c.says) {
      EXPECT_NE((r.out + r.err).find(says), std::string::npos) << says << "\n" << r.out << r.err;
    }
    EXPECT_EQ(std::filesystem::exists(scratch() / "out.inp"), c.status == 0);
  }
}

}  // namespace
