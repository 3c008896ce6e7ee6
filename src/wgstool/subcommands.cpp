// wgstool's table of subcommands: for each command its help text, its settings, the options
// that fill them and the runner that gets them, then the table itself, in the overview's order.
// A command's help lists exactly the options of its row (the tests hold the two together).
#include <charconv>
#include <cmath>
#include <string>
#include <vector>

#include "wgstool/check/check.h"
#include "wgstool/export/convert.h"
#include "wgstool/draw/draw.h"
#include "wgstool/export/formats.h"
#include "wgstool/lint/lint.h"
#include "wgstool/measure/measure.h"
#include "wgstool/panair/panair.h"
#include "wgstool/common/subcommand.h"
#include "wgstool/view/view.h"
#include "wgstool/weld/weld.h"

namespace wgstool {

namespace {

using gridloftutilities::outputsink;
using files = std::vector<std::string>;

// A help text that is the same every time.
template <const std::string_view& text>
std::string fixedtext() {
  return std::string(text);
}

// Readers of option values; each refuses a value it cannot take, naming the option.
int parsesymmetry(const std::string& text) {
  if (text.size() != 1 || text[0] < '0' || text[0] > '3') {
    throw usageerror("--symmetry needs a code 0, 1, 2 or 3, not '" + text + "'");
  }
  return text[0] - '0';
}

float parsedistance(const std::string& text) {
  float value = 0;
  const char* first = text.data();
  const char* last = first + text.size();
  const auto [end, error] = std::from_chars(first, last, value);
  if (error != std::errc() || end != last || !std::isfinite(value) || !(value >= 0)) {
    throw usageerror("--distance needs a number of 0 or more, not '" + text + "'");
  }
  return value;
}

double parsetolerance(const std::string& text, const char* option) {
  double value = 0;
  const char* first = text.data();
  const char* last = first + text.size();
  const auto [end, error] = std::from_chars(first, last, value);
  if (error != std::errc() || end != last || !std::isfinite(value) || !(value > 0)) {
    throw usageerror(std::string(option) + " needs a positive number, not '" + text + "'");
  }
  return value;
}

// ---- check ------------------------------------------------------------------------------------

constexpr std::string_view checkhelp =
    "Usage: wgstool check FILE [--tolerance T | --tolerance-relative F] [--strict] [--json]\n"
    "Reads FILE and prints a line for each network (number, name, lines x points per line,\n"
    "bounding box), then its findings: header values that were left out, values that are\n"
    "not finite, collapsed panels (no area; a network's edge collapsed to a point, such as\n"
    "a body's nose, is fine), degenerate networks, names that readers mistake, networks\n"
    "that are their own image and a model that reaches across a plane it asks to image.\n"
    "Then each edge of every network as a panel code judges it:\n"
    "  abuts      every panel side of it lies on other edges (named), point for point or not\n"
    "  partial    some panel sides abut, the rest (points i..j) are open\n"
    "  gap        open, but running alongside another edge: the largest and mean distance\n"
    "  free       open, nothing alongside\n"
    "  symmetry   in a plane of symmetry whose image the header asks for\n"
    "  collapsed  all its points are one point\n"
    "Edges are named by the network's first or last line ('line 1') or by the first or last\n"
    "point of every line ('column 1').\n"
    "\n"
    "  --tolerance T            edge points closer than the distance T are one point\n"
    "  --tolerance-relative F   ... closer than F times the model's smallest panel diameter\n"
    "                           (a panel's longer diagonal); the default is 0.001, and\n"
    "                           either is capped at 0.1 of that diameter\n"
    "  --strict                 gaps, partial and free edges, degenerate networks and\n"
    "                           collapsed panels fail the check too\n"
    "  --json                   the report as one JSON object on standard output\n"
    "\n"
    "Exit status: 0 sound file, 1 malformed file or values not finite (with --strict also\n"
    "the faults above), 2 usage error or failed read.\n";

constexpr option<checkoptions> checkflags[] = {
    {"--tolerance",
     [](checkoptions& s, const std::string& v) {
       s.tolerance = {false, parsetolerance(v, "--tolerance")};
     },
     "a value", true},
    {"--tolerance-relative",
     [](checkoptions& s, const std::string& v) {
       s.tolerance = {true, parsetolerance(v, "--tolerance-relative")};
     },
     "a value", true},
    {"--strict", turnon<checkoptions, &checkoptions::strict>},
    {"--json", turnon<checkoptions, &checkoptions::json>},
};

int check(const files& f, const checkoptions& s, outputsink& out) { return runcheck(f[0], s, out); }

// ---- convert ----------------------------------------------------------------------------------

// The formats between these two parts come from the table of formats.
constexpr std::string_view converthelpstart =
    "Usage: wgstool convert FILE OUT [--mirror] [--symmetry N] [--apply-placement] [--force]\n"
    "Writes the networks of FILE, placed by their headers' rotation, translation and scale,\n"
    "in the format that OUT's extension names:\n";
constexpr std::string_view converthelpend =
    "\n"
    "  --mirror   also write the symmetry images that the headers' local and global\n"
    "             symmetry codes ask for (1: y to -y, 2: z to -z, 3: x to -x); to .wgs as\n"
    "             networks of their own, named like 'WING (image y)', every code then 0\n"
    "  --symmetry N       .wgs only: set every header's global symmetry code to N (0 to 3)\n"
    "                     before anything else, 0 for a full-span model whose headers say 1\n"
    "  --apply-placement  .wgs only: apply the headers' rotation, translation and scale to\n"
    "                     the points, every header then the identity\n"
    "  --force    replace OUT (and a .vtm's folder) even when wgstool did not write it\n";

std::string converthelp() {
  return std::string(converthelpstart) + formathelp() + std::string(converthelpend);
}

struct convertsettings {
  bool mirror = false;
  int symmetry = -1;
  bool applyplacement = false;
  bool force = false;
};

constexpr option<convertsettings> convertflags[] = {
    {"--mirror", turnon<convertsettings, &convertsettings::mirror>},
    {"--symmetry", [](convertsettings& s, const std::string& v) { s.symmetry = parsesymmetry(v); },
     "a value"},
    {"--apply-placement", turnon<convertsettings, &convertsettings::applyplacement>},
    {"--force", turnon<convertsettings, &convertsettings::force>},
};

int convert(const files& f, const convertsettings& s, outputsink&) {
  return runconvert(f[0], f[1], wgsoptions{s.mirror, s.symmetry, s.applyplacement}, s.force);
}

// ---- weld -------------------------------------------------------------------------------------

constexpr std::string_view weldhelp =
    "Usage: wgstool weld IN.wgs OUT.wgs [--distance D] [--force]\n"
    "Closes the small gaps that a panel code sees as open edges. For every edge that\n"
    "'wgstool check' reports as gap or partial (running alongside another edge without\n"
    "abutting it all along, as at a crank between panels of different dihedral or a tip\n"
    "cap off its surface), each point is paired with the point it runs alongside and both\n"
    "move to their midpoint. Where three or more edges meet at a point they end on one point,\n"
    "the mean of the places they come from. Edges with different point counts, or points\n"
    "that do not pair one for one, are left as they are and listed; collapsed edges stay\n"
    "collapsed; every other point keeps its exact value. Points within a thousandth of the\n"
    "smallest panel diameter are one point. Prints each welded pair of edges with the\n"
    "points moved and the largest move, then a summary, and always writes OUT.wgs (a copy\n"
    "when nothing needs welding) in gridloft's record layout, under a title line of its\n"
    "own: Created by wgstool from IN.wgs on HH:MM DDMonYYYY.\n"
    "\n"
    "  --distance D   weld gaps up to D only; a larger gap is left and listed\n"
    "  --force        replace OUT.wgs even when wgstool did not write it (gridloft.wgs too)\n"
    "\n"
    "Exit status: 0 written, 1 malformed file or values not finite, 2 usage error or failed\n"
    "read or write (OUT.wgs then left as it was).\n";

constexpr option<weldoptions> weldflags[] = {
    {"--distance", [](weldoptions& s, const std::string& v) { s.distance = parsedistance(v); },
     "a value"},
    {"--force", turnon<weldoptions, &weldoptions::force>},
};

int weld(const files& f, const weldoptions& s, outputsink& out) {
  return runweld(f[0], f[1], s, out);
}

// ---- draw -------------------------------------------------------------------------------------

constexpr std::string_view drawhelp =
    "Usage: wgstool draw FILE OUT.svg [--mirror] [--force]\n"
    "Draws the model as an SVG picture: top, side and front views and an isometric view to\n"
    "one scale, every network's lines in both directions in a colour of its own, a legend of\n"
    "the names and the axes marked in the length unit of the file. Very fine grids are drawn\n"
    "with every few lines and points only.\n"
    "\n"
    "  --mirror   also draw the symmetry images that the headers ask for\n"
    "  --force    replace OUT.svg even when wgstool did not draw it\n";

struct drawsettings {
  bool mirror = false;
  bool force = false;
};

constexpr option<drawsettings> drawflags[] = {
    {"--mirror", turnon<drawsettings, &drawsettings::mirror>},
    {"--force", turnon<drawsettings, &drawsettings::force>},
};

int draw(const files& f, const drawsettings& s, outputsink&) {
  return rundraw(f[0], f[1], s.mirror, s.force);
}

// ---- lint -------------------------------------------------------------------------------------

constexpr std::string_view linthelp =
    "Usage: wgstool lint SCRIPT... [--quiet]\n"
    "Reads each gridloft script exactly as gridloft does (found as named, with .dat or with\n"
    ".glf) and reports, as SCRIPT:LINE: warning: message, what gridloft will do that was\n"
    "probably not meant: first words that look like keywords but make the line a comment,\n"
    "keywords that take the number of an earlier line, values that cannot be read (gridloft\n"
    "prints \" Error\" naming no line), keywords without effect, and at each WING and BODY\n"
    "values that make no sense or a crank that will not close. Notes under a warning point\n"
    "to the lines involved; a note of its own tells something worth knowing that is not a\n"
    "mistake. No grid is written. The last line counts the warnings of each script.\n"
    "\n"
    "  --quiet   print only that last line\n"
    "\n"
    "Exit status: 0 no warnings, 1 warnings, 2 usage error or a script that cannot be read.\n";

struct lintsettings {
  bool quiet = false;
};

constexpr option<lintsettings> lintflags[] = {
    {"--quiet", turnon<lintsettings, &lintsettings::quiet>},
};

int lint(const files& f, const lintsettings& s, outputsink& out) {
  return runlint(f, s.quiet, out);
}

// ---- measure ----------------------------------------------------------------------------------

constexpr std::string_view measurehelp =
    "Usage: wgstool measure FILE [--json] [--wing STEM]... [--reference STEM]\n"
    "Measures the model, with the symmetry images that the headers ask for, placed as they\n"
    "say: for each network its wetted area; for each component (networks named alike but\n"
    "for gridloft's suffixes -UPPER, -LOWER, -TIP(L), -TIP(R), -BASE) its wetted area and,\n"
    "when its edges close it, its volume; for a wing its planform area projected on z = 0,\n"
    "span, root and tip chords, mean aerodynamic chord and where it stands, aspect ratio,\n"
    "sweep of the leading edge and of the quarter-chord line and dihedral; for a body its\n"
    "length, largest cross-section and fineness ratio. A panel counts as the two triangles\n"
    "either side of its shorter diagonal; a thin sheet is wetted on both sides. An edge\n"
    "closes a component when it is collapsed, abuts an edge of the component within a\n"
    "thousandth of the smallest panel diameter, or lies in a plane the headers image.\n"
    "Lengths are in the file's unit, angles in degrees.\n"
    "\n"
    "  --json             the same as JSON on standard output\n"
    "  --wing STEM        also measure as one wing the components whose names begin with\n"
    "                     STEM, or those named in a list: --wing NAME1,NAME2\n"
    "  --reference STEM   print only the reference area, chord (the mean aerodynamic chord)\n"
    "                     and span of that wing, on one line: SREF S CREF C BREF B\n";

// A wing's stem or list of names; an empty one is no wing.
const std::string& wingof(const std::string& value, const char* option) {
  if (value.empty()) throw usageerror(std::string(option) + " needs a wing");
  return value;
}

constexpr option<measureoptions> measureflags[] = {
    {"--json", turnon<measureoptions, &measureoptions::json>},
    {"--wing",
     [](measureoptions& s, const std::string& v) { s.wings.push_back(wingof(v, "--wing")); },
     "a wing"},
    {"--reference",
     [](measureoptions& s, const std::string& v) { s.reference = wingof(v, "--reference"); },
     "a wing"},
};

int measure(const files& f, const measureoptions& s, outputsink& out) {
  return runmeasure(f[0], s, out);
}

// ---- view -------------------------------------------------------------------------------------

constexpr std::string_view viewhelp =
    "Usage: wgstool view FILE OUT.html [--force]\n"
    "Writes one self-contained HTML page that shows the model in 3D in any current browser,\n"
    "without a server or a network connection: every network shaded with its grid lines in\n"
    "the colours of draw, its symmetry images, outward normals, and the findings of\n"
    "'wgstool check' on the model (free edges red, collapsed panels) with check's report.\n"
    "Orbit with the left mouse button, pan with the right, zoom with the wheel; click a\n"
    "network to see its name, size and box. The page holds three.js, built into wgstool from\n"
    "Debian's libjs-three.\n"
    "\n"
    "  --force    replace OUT.html even when wgstool did not write it\n"
    "\n"
    "Exit status: 0 page written, 1 page written for a file that check fails, 2 usage\n"
    "error, failed read or write, or a wgstool built without three.js.\n";

struct viewsettings {
  bool force = false;
};

constexpr option<viewsettings> viewflags[] = {
    {"--force", turnon<viewsettings, &viewsettings::force>},
};

int view(const files& f, const viewsettings& s, outputsink&) {
  return runview(f[0], f[1], s.force);
}

// ---- panair -----------------------------------------------------------------------------------

constexpr std::string_view panairhelp =
    "Usage: wgstool panair IN.wgs OUT.inp --mach M --alpha A[,A...] [--beta B[,B...]] "
    "[--reference STEM] [--sref S] [--bref B] [--cref C] [--xref X] [--yref Y] [--zref Z] "
    "[--wake-length L] [--datacheck] [--allow-open] [--force]\n"
    "Writes a complete input deck for the PANAIR (A502) panel code: title, symmetry, Mach\n"
    "number, cases, quiet printout, references, every network with its boundary-condition\n"
    "class, the wakes, the Trefftz-plane analysis. Every number has a decimal point and fits\n"
    "its 10-column field; names are cut to 10 characters, unique (the report lists them).\n"
    "Networks are classed by gridloft's names: a wing's -UPPER and -LOWER and its tips and a\n"
    "body are thick surfaces (class 1); a -LOWER without an -UPPER that is flat is a thin\n"
    "sheet (class 2, both sides' pressures counted); a -BASE is a base (class 5). A wake\n"
    "leaves every wing's trailing edge (-UPPER's first point of every line, a thin sheet's\n"
    "last) and every base's rim, and ends L reference chords behind the model. A half model\n"
    "(headers asking for the image in y = 0, the model not reaching across) leaves out the\n"
    "networks lying in y = 0 and makes no wake from an edge on it. The references are the\n"
    "largest wing's (or STEM's, as 'wgstool measure' takes it): its planform area and span\n"
    "(both halves), mean aerodynamic chord, and its quarter-chord point, at y = 0, as the\n"
    "moment centre. Refuses, without writing, a grid the code would reject or solve wrongly:\n"
    "free or gap edges on thick surfaces, partial abutments, degenerate networks, edges\n"
    "collapsed in part, and more than 150 networks, 20,000 points or 18,000 panels (wakes\n"
    "included), 8,000 panels in a network, 400 points on an edge. Only subsonic Mach numbers\n"
    "were verified with the code, and only these are taken.\n"
    "\n"
    "  --mach M           the free-stream Mach number, 0 to below 1\n"
    "  --alpha A[,A...]   angles of attack in degrees, one a case, 1 to 4 cases\n"
    "  --beta B[,B...]    sideslip angles, one a case; a full model only\n"
    "  --reference STEM   the wing whose measures are the references\n"
    "  --sref S           the reference area, in place of the measured one\n"
    "  --bref B           the reference span\n"
    "  --cref C           the reference chord\n"
    "  --xref X           x of the moment centre\n"
    "  --yref Y           y of the moment centre\n"
    "  --zref Z           z of the moment centre\n"
    "  --wake-length L    wakes end L reference chords behind the model (10)\n"
    "  --datacheck        the code stops after its geometry and abutment analysis\n"
    "  --allow-open       write the deck although the preflight finds faults, as warnings\n"
    "  --force            replace OUT.inp even when wgstool did not write it\n"
    "\n"
    "Exit status: 0 deck written, 1 no deck (the grid cannot make one: see the errors), 2\n"
    "usage error or failed read or write (OUT.inp then left as it was).\n";

// A number of a deck setting, finite.
double parsereal(const std::string& text, const char* option) {
  double value = 0;
  const char* first = text.data();
  const char* last = first + text.size();
  const auto [end, error] = std::from_chars(first, last, value);
  if (error != std::errc() || end != last || !std::isfinite(value)) {
    throw usageerror(std::string(option) + " needs a number, not '" + text + "'");
  }
  return value;
}

std::vector<double> parsereals(const std::string& text, const char* option) {
  std::vector<double> values;
  std::size_t start = 0;
  while (true) {
    const std::size_t comma = text.find(',', start);
    values.push_back(parsereal(text.substr(start, comma - start), option));
    if (comma == std::string::npos) return values;
    start = comma + 1;
  }
}

constexpr option<panairoptions> panairflags[] = {
    {"--mach", [](panairoptions& s, const std::string& v) { s.deck.mach = parsereal(v, "--mach"); },
     "a number"},
    {"--alpha",
     [](panairoptions& s, const std::string& v) { s.deck.alpha = parsereals(v, "--alpha"); },
     "angles"},
    {"--beta", [](panairoptions& s, const std::string& v) { s.deck.beta = parsereals(v, "--beta"); },
     "angles"},
    {"--reference", [](panairoptions& s, const std::string& v) { s.reference = v; }, "a stem"},
    {"--sref", [](panairoptions& s, const std::string& v) { s.sref = parsereal(v, "--sref"); },
     "a number"},
    {"--bref", [](panairoptions& s, const std::string& v) { s.bref = parsereal(v, "--bref"); },
     "a number"},
    {"--cref", [](panairoptions& s, const std::string& v) { s.cref = parsereal(v, "--cref"); },
     "a number"},
    {"--xref", [](panairoptions& s, const std::string& v) { s.xref = parsereal(v, "--xref"); },
     "a number"},
    {"--yref", [](panairoptions& s, const std::string& v) { s.yref = parsereal(v, "--yref"); },
     "a number"},
    {"--zref", [](panairoptions& s, const std::string& v) { s.zref = parsereal(v, "--zref"); },
     "a number"},
    {"--wake-length",
     [](panairoptions& s, const std::string& v) {
       s.deck.wakelength = parsereal(v, "--wake-length");
       if (!(s.deck.wakelength > 0)) throw usageerror("--wake-length needs a positive number");
     },
     "a number"},
    {"--datacheck", [](panairoptions& s, const std::string&) { s.deck.datacheck = true; }},
    {"--allow-open", turnon<panairoptions, &panairoptions::allowopen>},
    {"--force", turnon<panairoptions, &panairoptions::force>},
};

int panairdeck(const files& f, const panairoptions& s, outputsink& out) {
  return runpanair(f[0], f[1], s, out);
}

}  // namespace

const std::vector<subcommand>& subcommands() {
  using enum filecount;
  // Each row: name, the overview's synopsis and summary, help, options, files, runner.
  static const std::vector<subcommand> table = {
      makesubcommand<checkoptions>(
          "check", "FILE [OPTIONS]", "report networks, edges, gaps and findings",
          fixedtext<checkhelp>, checkflags, one, check),
      makesubcommand<convertsettings>(
          "convert", "FILE OUT [--mirror] [--force]", "write the model for another program",
          converthelp, convertflags, inputoutput, convert),
      makesubcommand<weldoptions>(
          "weld", "IN.wgs OUT.wgs [--distance D]", "close small gaps between edges alongside",
          fixedtext<weldhelp>, weldflags, inputoutput, weld),
      makesubcommand<drawsettings>(
          "draw", "FILE OUT.svg [--mirror] [--force]", "draw top, side, front and isometric views",
          fixedtext<drawhelp>, drawflags, inputoutput, draw),
      makesubcommand<lintsettings>(
          "lint", "SCRIPT... [--quiet]", "report probable mistakes in gridloft scripts",
          fixedtext<linthelp>, lintflags, scripts, lint),
      makesubcommand<measureoptions>(
          "measure", "FILE [--json] [--wing STEM]", "wetted areas, volumes, wing and body sizes",
          fixedtext<measurehelp>, measureflags, one, measure),
      makesubcommand<viewsettings>(
          "view", "FILE OUT.html [--force]", "write a 3D page of the model and its check",
          fixedtext<viewhelp>, viewflags, inputoutput, view),
      makesubcommand<panairoptions>(
          "panair", "IN.wgs OUT.inp --mach M ...", "write an input deck for PANAIR", fixedtext<panairhelp>, panairflags, inputoutput,
          panairdeck),
  };
  return table;
}

}  // namespace wgstool
