// wgstool's table of subcommands: for each command its settings, the options that fill them with
// their help lines, its help text and the runner that gets them, then the table itself, in the
// overview's order. The usage line, the overview's synopsis and the help's options section are
// made from these rows (commandhelp.h); nothing here repeats them.
#include <charconv>
#include <cmath>
#include <string>
#include <vector>

#include "wgstool/check/check.h"
#include "wgstool/common/subcommand.h"
#include "wgstool/draw/draw.h"
#include "wgstool/export/convert.h"
#include "wgstool/export/formats.h"
#include "wgstool/join/join.h"
#include "wgstool/lint/lint.h"
#include "wgstool/measure/measure.h"
#include "wgstool/panair/panair.h"
#include "wgstool/results/results.h"
#include "wgstool/view/view.h"
#include "wgstool/weld/weld.h"

namespace wgstool {

namespace {

using gridloftutilities::outputsink;
using files = std::vector<std::string>;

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

constexpr std::string_view checkabout =
    "Reads FILE and prints a line for each network (number, name, lines x points per line,\n"
    "bounding box), then its findings: header values that were left out, values that are\n"
    "not finite, collapsed panels (no area; a network's edge collapsed to a point, such as\n"
    "a body's nose, is fine), degenerate networks, names that readers mistake, networks\n"
    "that are their own image, a model that reaches across a plane it asks to image, and\n"
    "components that pass through each other (a wing root inside a body: no joint), with\n"
    "the networks and where; to find those a regular FILE is read a second time.\n"
    "Then each edge of every network as a panel code judges it:\n"
    "  abuts      every panel side of it lies on other edges (named), point for point or not\n"
    "  partial    some panel sides abut, the rest (points i..j) are open\n"
    "  gap        open, but running alongside another edge: the largest and mean distance\n"
    "  free       open, nothing alongside\n"
    "  symmetry   in a plane of symmetry whose image the header asks for\n"
    "  collapsed  all its points are one point\n"
    "Edges are named by the network's first or last line ('line 1') or by the first or last\n"
    "point of every line ('column 1').\n";

constexpr std::string_view checkexits =
    "Exit status: 0 sound file, 1 malformed file or values not finite (with --strict also\n"
    "the faults above), 2 usage error or failed read or write.\n";

constexpr option<checkoptions> checkflags[] = {
    {{.name = "--tolerance",
      .value = "T",
      .needs = "a value",
      .help = "edge points closer than the distance T are one point",
      .joined = true},
     [](checkoptions& s, const std::string& v) {
       s.tolerance = {false, parsetolerance(v, "--tolerance")};
     }},
    {{.name = "--tolerance-relative",
      .value = "F",
      .needs = "a value",
      .help = "... closer than F times the model's smallest panel diameter\n"
              "(a panel's longer diagonal); the default is 0.001, and\n"
              "either is capped at 0.1 of that diameter",
      .joined = true,
      .orprevious = true},
     [](checkoptions& s, const std::string& v) {
       s.tolerance = {true, parsetolerance(v, "--tolerance-relative")};
     }},
    {{.name = "--strict",
      .help = "gaps, partial and free edges, degenerate networks,\n"
              "collapsed panels and crossing components fail the check too\n"
              "(without it they leave the status as it is)"},
     turnon<checkoptions, &checkoptions::strict>},
    {{.name = "--json", .help = "the report as one JSON object on standard output"},
     turnon<checkoptions, &checkoptions::json>},
};

int check(const files& f, const checkoptions& s, commandio& io) { return runcheck(f[0], s, io.out); }

// ---- convert ----------------------------------------------------------------------------------

// The formats after this part come from the table of formats.
constexpr std::string_view convertaboutstart =
    "Writes the networks of FILE, placed by their headers' rotation, translation and scale,\n"
    "in the format that OUT's extension names:\n";

// The formats' list, and which of them read FILE twice, from the table of formats.
std::string convertabout() {
  std::string twice;
  for (const outputformat& row : outputformats) {
    if (!row.countsfirst) continue;
    eachword(row.extensions, [&](std::string_view word) {
      twice.append(twice.empty() ? "" : " and ").append(word);
    });
  }
  std::string text(convertaboutstart);
  text.append(formathelp());
  if (!twice.empty()) {
    text.append("FILE is read once; for ").append(twice);
    text.append(", which begin with the model's counts,\ntwice, so it must then be a regular file.\n");
  }
  return text;
}

constexpr option<wgsoptions> convertflags[] = {
    {{.name = "--mirror",
      .help = "also write the symmetry images that the headers' local and global\n"
              "symmetry codes ask for (1: y to -y, 2: z to -z, 3: x to -x); to .wgs as\n"
              "networks of their own, named like 'WING (image y)', every code then 0;\n"
              "not an image that the model already holds (a full body's, a cap's in\n"
              "the plane), and a zero is written 0, never -0. FILE is then read once\n"
              "more first, so it must be a regular file"},
     turnon<wgsoptions, &wgsoptions::mirror>},
    {{.name = "--symmetry",
      .value = "N",
      .needs = "a value",
      .help = ".wgs only: set every header's global symmetry code to N (0 to 3)\n"
              "before anything else, 0 for a full-span model whose headers say 1"},
     [](wgsoptions& s, const std::string& v) { s.symmetry = parsesymmetry(v); }},
    {{.name = "--apply-placement",
      .help = ".wgs only: apply the headers' rotation, translation and scale to\n"
              "the points, every header then the identity"},
     turnon<wgsoptions, &wgsoptions::applyplacement>},
};

int convert(const files& f, const wgsoptions& s, commandio&) { return runconvert(f[0], f[1], s); }

// ---- weld -------------------------------------------------------------------------------------

constexpr std::string_view weldabout =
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
    "own: Created by wgstool from IN.wgs on HH:MM DDMonYYYY. IN.wgs is read twice, so it\n"
    "must be a regular file.\n";

constexpr std::string_view weldexits =
    "Exit status: 0 written, 1 malformed file or values not finite, 2 usage error or failed\n"
    "read or write (OUT.wgs then left as it was).\n";

constexpr option<weldoptions> weldflags[] = {
    {{.name = "--distance",
      .value = "D",
      .needs = "a value",
      .help = "weld gaps up to D only; a larger gap is left and listed"},
     [](weldoptions& s, const std::string& v) { s.distance = parsedistance(v); }},
};

int weld(const files& f, const weldoptions& s, commandio& io) {
  return runweld(f[0], *io.output, s, io.out);
}

// ---- join -------------------------------------------------------------------------------------

constexpr std::string_view joinabout =
    "Finds the bodies of revolution of IN.wgs (every line a ring, or the half of one on the\n"
    "positive-y side, across the x axis, as gridloft's bodies are, with any axis offset or\n"
    "upsweep) and its wing-like components (by gridloft's names: NAME-UPPER, NAME-LOWER,\n"
    "NAME-TIP(L), NAME-TIP(R)), and for each component's root and tip says what it meets:\n"
    "another component whose end it continues (a crank, never joined to a body), a body it\n"
    "reaches into, or stops short of by at most 1.5 local radii, its lines carried on past\n"
    "the end running into it (the junction curve, where each chordwise line from root to tip\n"
    "leaves the body, with its length and how far the lines are cut or carried on), a wing\n"
    "it runs into (left as it is), or nothing: open, closed by its cap, or a cap made again\n"
    "across the end, facing out, where gridloft's (moved in z alone) stands off the end\n"
    "lines or faces in, or left out where it closes nothing.\n"
    "Every end that meets a body is then joined: its chordwise lines cut or carried to the\n"
    "curve (its stations keeping their spacing, its cap there left out), and each body re-made\n"
    "around all its components: split along lines from the nose to each leading edge, along\n"
    "each junction curve and from each trailing edge to the base, cut across at every leading\n"
    "and trailing edge, one network a band between split lines in each slab between cuts\n"
    "(FUSELA-1A, FUSELA-1B, ...: the body's first 6 characters, a slab's number from the\n"
    "nose, a band's letter), its base closed in one part a band, every edge meeting its\n"
    "neighbours. A central fin's half that gridloft writes is joined with its other half (its\n"
    "image below a half body, made on a body of whole rings). A component on a half body's\n"
    "plane of symmetry (but a central fin standing on the top or bottom), split lines that\n"
    "cross, a component running through a body, the images convert --mirror writes, or an\n"
    "end not joined are reported and nothing is written; a model with no junction is written\n"
    "as it was but for its caps. Ends written open are counted, with how far a root stands\n"
    "off the body it faces. OUT.wgs has a title line of wgstool's own. IN.wgs is read twice,\n"
    "so it must be a regular file, and the same file both times.\n";

constexpr std::string_view joinexits =
    "Exit status: 0 written, 1 malformed file, or a junction or an end not joined (OUT.wgs\n"
    "then left as it was), 2 usage error, failed read or write, or IN.wgs not the file read\n"
    "first.\n";

constexpr option<joinoptions> joinflags[] = {
    {{.name = "--close-noses",
      .help = "also close the open nose ring (a radius at the first station, an inlet)\n"
              "of every body with a network NAME-NOSE, written before the body: the ring\n"
              "and its centre, as BASENET closes the base (for a body re-made, one part a\n"
              "band: NAME-NOSE, then STEM-N2, ...)"},
     turnon<joinoptions, &joinoptions::closenoses>},
};

int join(const files& f, const joinoptions& s, commandio& io) {
  return runjoin(f[0], *io.output, s, io.out);
}

// ---- draw -------------------------------------------------------------------------------------

constexpr std::string_view drawabout =
    "Draws the model as an SVG picture: top, side and front views and an isometric view to\n"
    "one scale, every network's lines in both directions in a colour of its own, a legend of\n"
    "the names and the axes marked in the length unit of the file. Very fine grids are drawn\n"
    "with every few lines and points only. FILE is read twice, so it must be a regular file.\n";

constexpr std::string_view drawexits =
    "Exit status: 0 drawn, 1 malformed file or values not finite (OUT.svg drawn without\n"
    "them), 2 usage error or failed read or write (OUT.svg then left as it was).\n";

struct drawsettings {
  bool mirror = false;
};

constexpr option<drawsettings> drawflags[] = {
    {{.name = "--mirror",
      .help = "also draw the symmetry images that the headers ask for, but for those\n"
              "that the model already holds (a full body's)"},
     turnon<drawsettings, &drawsettings::mirror>},
};

int draw(const files& f, const drawsettings& s, commandio& io) {
  return rundraw(f[0], *io.output, s.mirror);
}

// ---- lint -------------------------------------------------------------------------------------

constexpr std::string_view lintabout =
    "Reads each gridloft script exactly as gridloft does (found as named, with .dat or with\n"
    ".glf) and reports, as SCRIPT:LINE: warning: message, what gridloft will do that was\n"
    "probably not meant: first words that look like keywords but make the line a comment,\n"
    "keywords that take the number of an earlier line, values that cannot be read (gridloft\n"
    "prints \" Error\" naming no line), keywords without effect, and at each WING and BODY\n"
    "values that make no sense or a crank that will not close. Notes under a warning point\n"
    "to the lines involved; a note of its own tells something worth knowing that is not a\n"
    "mistake. No grid is written. The last line counts the warnings of each script.\n";

constexpr std::string_view lintexits =
    "Exit status: 0 no warnings, 1 warnings, 2 usage error or a script that cannot be read.\n";

struct lintsettings {
  bool quiet = false;
};

constexpr option<lintsettings> lintflags[] = {
    {{.name = "--quiet", .help = "print only that last line"},
     turnon<lintsettings, &lintsettings::quiet>},
};

int lint(const files& f, const lintsettings& s, commandio& io) {
  return runlint(f, s.quiet, io.out);
}

// ---- measure ----------------------------------------------------------------------------------

constexpr std::string_view measureexits =
    "Exit status: 0 measured, 1 malformed file or values not finite (the panels they are\n"
    "corners of left out of every sum), 2 usage error or failed read or write.\n";

constexpr std::string_view measureabout =
    "Measures the model, with the symmetry images that the headers ask for, placed as they\n"
    "say: for each network its wetted area; for each component (networks named alike but\n"
    "for gridloft's suffixes -UPPER, -LOWER, -TIP(L), -TIP(R), -BASE and the images\n"
    "' (image y)' that convert --mirror writes, whoever wrote the file) its wetted area\n"
    "and, when its edges close it, its volume; for a body its length, largest\n"
    "cross-section and fineness ratio. A wing panel (a component with -UPPER or -LOWER\n"
    "surfaces) gets its area, span along its span direction, taper and aspect ratio in its\n"
    "own plane (a fin's upright plane), its planform area projected on z = 0, root and tip\n"
    "chords, mean aerodynamic chord and where it stands, the sweep of the leading edge and\n"
    "of the quarter-chord line both in its own plane and in planform, and dihedral; a wing\n"
    "of --wing its planform area, span and aspect ratio. A panel counts as the two\n"
    "triangles either side of its shorter diagonal, as convert's STL, OBJ and VTK write\n"
    "it; a thin sheet is wetted on both sides. Values that are not finite are named and\n"
    "make the exit status 1. An edge closes a component when it is collapsed, abuts an\n"
    "edge of the component within a thousandth of the smallest panel diameter, or lies\n"
    "in a plane the headers image. Components that close only together, as join leaves a\n"
    "wing and the pieces of its body, are measured as one joined whole: its wetted area and\n"
    "the volume it encloses, counted in the model's. A body that join re-made (its pieces\n"
    "STEM-1A, STEM-2B, ..., STEM-B2) is measured as its body, with its own volume.\n"
    "Lengths are in the file's unit, angles in degrees.\n";

// A wing's stem or list of names; an empty one is no wing.
const std::string& wingof(const std::string& value, const char* option) {
  if (value.empty()) throw usageerror(std::string(option) + " needs a wing");
  return value;
}

constexpr option<measureoptions> measureflags[] = {
    {{.name = "--json", .help = "the same as JSON on standard output"},
     turnon<measureoptions, &measureoptions::json>},
    {{.name = "--wing",
      .value = "STEM",
      .needs = "a wing",
      .help = "also measure as one wing the components whose names begin with\n"
              "STEM, or those named in a list: --wing NAME1,NAME2",
      .repeats = true},
     [](measureoptions& s, const std::string& v) { s.wings.push_back(wingof(v, "--wing")); }},
    {{.name = "--reference",
      .value = "STEM",
      .needs = "a wing",
      .help = "print only the reference area, chord (the mean aerodynamic chord)\n"
              "and span of that wing and the moment reference point, the\n"
              "quarter-chord point of its mean aerodynamic chord (on y = 0 with\n"
              "its image), on one line: SREF S CREF C BREF B XREF X YREF Y ZREF Z;\n"
              "the area is the panels' planform as the file has them (none inside\n"
              "the body), the span BREF the whole, tip to tip"},
     [](measureoptions& s, const std::string& v) { s.reference = wingof(v, "--reference"); }},
    {{.name = "--reference-area",
      .value = "gross|exposed",
      .needs = "gross or exposed",
      .help = "the area of --reference: exposed, the panels' planform (the\n"
              "default), or gross, the innermost panel's leading and trailing\n"
              "edges carried to y = 0, with the chord and point of that planform"},
     [](measureoptions& s, const std::string& v) {
       if (v == "gross") s.area = referencearea::gross;
       else if (v == "exposed") s.area = referencearea::exposed;
       else throw usageerror("--reference-area takes gross or exposed, not '" + v + "'");
     }},
};

int measure(const files& f, const measureoptions& s, commandio& io) {
  return runmeasure(f[0], s, io.out);
}

// ---- view -------------------------------------------------------------------------------------

constexpr std::string_view viewabout =
    "Writes one self-contained HTML page that shows the model in 3D in any current browser,\n"
    "without a server or a network connection: every network shaded with its grid lines in\n"
    "the colours of draw, its symmetry images, outward normals, and the findings of\n"
    "'wgstool check' on the model (free edges red, collapsed panels) with check's report.\n"
    "Orbit with the left mouse button, pan with the right, zoom with the wheel; click a\n"
    "network to see its name, size and box. The page holds three.js, built into wgstool from\n"
    "Debian's libjs-three. FILE is read twice, so it must be a regular file.\n";

constexpr std::string_view viewexits =
    "Exit status: 0 page written, 1 page written for a file that check fails, or no page\n"
    "for a --results run that cannot be read or stopped, 2 usage error, failed read or\n"
    "write, or a wgstool built without three.js.\n";

struct viewsettings {
  std::string results;  // a PANAIR run whose Cp colours the model; empty for none
};

constexpr option<viewsettings> viewflags[] = {
    {{.name = "--results", .value = "RUN", .needs = "a run",
      .help = "colour the surface by Cp from the PANAIR run RUN of a deck written\n"
              "from FILE, with a legend and a picker of its solutions"},
     [](viewsettings& s, const std::string& v) { s.results = v; }},
};

int view(const files& f, const viewsettings& s, commandio& io) {
  return runview(f[0], *io.output, s.results);
}

// ---- panair -----------------------------------------------------------------------------------

constexpr std::string_view panairabout =
    "Writes a complete input deck for the PANAIR (A502) panel code: title, symmetry, Mach\n"
    "number, cases, quiet printout, references, every network with its boundary-condition\n"
    "class, the wakes, the Trefftz-plane analysis. Every number has a decimal point and fits\n"
    "its 10-column field; names are cut to 10 characters, unique (the report lists them).\n"
    "Networks are classed by gridloft's names: a wing's -UPPER and -LOWER and its tips and a\n"
    "body are thick surfaces (class 1); a -LOWER without an -UPPER that is flat is a thin\n"
    "sheet (class 2, both sides' pressures counted); a -BASE is a base (class 5). A wake\n"
    "leaves every wing's trailing edge (-UPPER's first point of every line, a thin sheet's\n"
    "last) and every base's rim, and ends L reference chords behind the model; in a grid of\n"
    "another program a trailing edge is where two surfaces meet at an acute angle at the\n"
    "aft end of both. A half model (headers asking for the image in y = 0, the model not\n"
    "reaching across) leaves out the networks lying in y = 0 and makes no wake from an edge\n"
    "on it. The references are the largest wing's (or STEM's, as 'wgstool measure' takes\n"
    "it): its planform area and span (both halves), mean aerodynamic chord, and its\n"
    "quarter-chord point, at y = 0, as the moment centre. Refuses, without writing, a grid\n"
    "the code would reject or solve wrongly: free or gap edges on thick surfaces, partial\n"
    "abutments, components passing through each other, networks facing inward, degenerate\n"
    "networks, edges collapsed in part, a wake through another network, and more than 150\n"
    "networks, 20,000 points or 18,000 panels (wakes included), 8,000 panels in a network,\n"
    "400 points on an edge. Only subsonic Mach numbers were verified with the code, and only\n"
    "these are taken. IN.wgs is read several times, so it must be a regular file.\n";

constexpr std::string_view panairexits =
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

// "0,4,8": numbers parted by commas.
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

// An option that gives one reference value.
template <std::optional<double> panairoptions::*member>
void setreference(panairoptions& s, const std::string& v) {
  s.*member = parsereal(v, "a reference");
}

constexpr option<panairoptions> panairflags[] = {
    {{.name = "--mach", .value = "M", .needs = "a number",
      .help = "the free-stream Mach number, 0 to below 1", .needed = true},
     [](panairoptions& s, const std::string& v) { s.mach = parsereal(v, "--mach"); }},
    {{.name = "--alpha", .value = "A[,A...]", .needs = "angles",
      .help = "angles of attack in degrees, one a case, 1 to 4 cases", .needed = true},
     [](panairoptions& s, const std::string& v) { s.deck.alpha = parsereals(v, "--alpha"); }},
    {{.name = "--beta", .value = "B[,B...]", .needs = "angles",
      .help = "sideslip angles, one a case; a full model only"},
     [](panairoptions& s, const std::string& v) { s.deck.beta = parsereals(v, "--beta"); }},
    {{.name = "--reference", .value = "STEM", .needs = "a wing",
      .help = "the wing whose measures are the references"},
     [](panairoptions& s, const std::string& v) { s.reference = v; }},
    {{.name = "--sref", .value = "S", .needs = "a number",
      .help = "the reference area, in place of the measured one"},
     setreference<&panairoptions::sref>},
    {{.name = "--bref", .value = "B", .needs = "a number", .help = "the reference span"},
     setreference<&panairoptions::bref>},
    {{.name = "--cref", .value = "C", .needs = "a number", .help = "the reference chord"},
     setreference<&panairoptions::cref>},
    {{.name = "--xref", .value = "X", .needs = "a number", .help = "x of the moment centre"},
     setreference<&panairoptions::xref>},
    {{.name = "--yref", .value = "Y", .needs = "a number", .help = "y of the moment centre"},
     setreference<&panairoptions::yref>},
    {{.name = "--zref", .value = "Z", .needs = "a number", .help = "z of the moment centre"},
     setreference<&panairoptions::zref>},
    {{.name = "--wake-length", .value = "L", .needs = "a number",
      .help = "wakes end L reference chords behind the model (10)"},
     [](panairoptions& s, const std::string& v) {
       s.deck.wakelength = parsereal(v, "--wake-length");
       if (!(s.deck.wakelength > 0)) throw usageerror("--wake-length needs a positive number");
     }},
    {{.name = "--datacheck", .help = "the code stops after its geometry and abutment analysis"},
     [](panairoptions& s, const std::string&) { s.deck.datacheck = true; }},
    {{.name = "--allow-open",
      .help = "write the deck although edges are left open, as warnings"},
     turnon<panairoptions, &panairoptions::allowopen>},
};

int panairdeck(const files& f, const panairoptions& s, commandio& io) {
  return runpanair(f[0], *io.output, s, io.out);
}

// ---- results ----------------------------------------------------------------------------------

constexpr std::string_view resultsabout =
    "Reads what PANAIR wrote: RUN is the folder it ran in or its panair.out; the deck is the\n"
    "one .inp beside it (STEM.inp for STEM.panair.out), the WGS model the file the deck's\n"
    "title names, beside the deck or in the folder that holds RUN's. Prints for each solution Mach, alpha, beta, CL, CD (the\n"
    "surface-pressure integral), CY, and Cl, Cm, Cn in body axes (x forward, y right, z\n"
    "down), with the Trefftz-plane CL, CDi and span efficiency; the references; each\n"
    "component's forces and moments from PANAIR's network totals, with the model's names;\n"
    "and PANAIR's probable errors and unabutted edges. A run that stopped is reported in\n"
    "the model's words (networks, edges, lines and points, where) with no numbers.\n";

constexpr std::string_view resultsexits =
    "Exit status: 0 a solved run reported, 1 a run that stopped, or no run, a listing cut\n"
    "short, a deck or agps of another run; 2 usage error or failed write.\n";

// "WING:2.5": a wing's stem and a station y.
std::pair<std::string, double> station(const std::string& text) {
  const std::size_t colon = text.rfind(':');
  if (colon == std::string::npos || colon == 0) {
    throw usageerror("--section needs WING:Y, a wing's stem and a station, not '" + text + "'");
  }
  return {text.substr(0, colon), parsereal(text.substr(colon + 1), "--section's Y")};
}

// An .svg plot's name.
std::string plotfile(const std::string& text, const char* option) {
  if (!text.ends_with(".svg")) throw usageerror(std::string(option) + " writes an SVG picture, so its name must end in .svg, not " + text);
  return text;
}

constexpr option<resultsoptions> resultsflags[] = {
    {{.name = "--deck", .value = "DECK", .needs = "a file", .help = "the deck PANAIR ran"},
     [](resultsoptions& s, const std::string& v) { s.deck = v; }},
    {{.name = "--model", .value = "WGS", .needs = "a file",
      .help = "the WGS model the deck was written from, for its names"},
     [](resultsoptions& s, const std::string& v) { s.model = v; }},
    {{.name = "--json", .help = "the same as JSON on standard output"},
     turnon<resultsoptions, &resultsoptions::json>},
    {{.name = "--csv", .help = "the polar as CSV, one row a solution", .orprevious = true},
     turnon<resultsoptions, &resultsoptions::csv>},
    {{.name = "--vtu", .value = "FILE", .needs = "a file",
      .help = "write the model with Cp at its points, one array a solution, from\n"
              "the agps beside the listing, as a VTK .vtu for ParaView"},
     [](resultsoptions& s, const std::string& v) { s.vtu = v; }},
    {{.name = "--spanload", .value = "OUT.svg", .needs = "a file",
      .help = "plot each wing's cl c / cref against y, integrated from the\n"
              "pressures strip by strip, with the numbers in OUT.csv beside it"},
     [](resultsoptions& s, const std::string& v) { s.spanload = plotfile(v, "--spanload"); }},
    {{.name = "--section", .value = "WING:Y", .needs = "a wing and a station",
      .help = "a Cp section of WING (its stem) at y = Y, for --sections", .repeats = true},
     [](resultsoptions& s, const std::string& v) { s.stations.push_back(station(v)); }},
    {{.name = "--sections", .value = "OUT.svg", .needs = "a file",
      .help = "plot Cp against x/c at each --section, the numbers in OUT.csv"},
     [](resultsoptions& s, const std::string& v) { s.sections = plotfile(v, "--sections"); }},
    {{.name = "--force", .help = "replace the outputs even when wgstool did not write them"},
     turnon<resultsoptions, &resultsoptions::force>},
};

int results(const files& f, const resultsoptions& s, commandio& io) {
  if (s.json && s.csv) throw usageerror("results takes --json or --csv, not both");
  if (!s.stations.empty() && s.sections.empty()) throw usageerror("--section needs --sections OUT.svg to plot it");
  if (s.stations.empty() && !s.sections.empty()) throw usageerror("--sections needs a --section WING:Y");
  return runresults(f[0], s, io.out);
}

}  // namespace

const std::vector<subcommand>& subcommands() {
  using enum filecount;
  static const std::vector<subcommand> table = {
      makesubcommand<checkoptions>({.name = "check",
                                    .operands = "FILE",
                                    .summary = "report networks, edges, gaps and findings",
                                    .about = fixedtext<checkabout>,
                                    .exits = checkexits,
                                    .options = checkflags,
                                    .files = one,
                                    .run = check}),
      makesubcommand<wgsoptions>(
          {.name = "convert",
           .operands = "FILE OUT",
           .summary = "write the model for another program",
           .about = convertabout,
           .options = convertflags,
           .files = inputoutput,
           .output = {"replace OUT (and a .vtm's folder) even when wgstool did not write it",
                      [](const files& f, const wgsoptions& s) {
                        // The images of --mirror are planned from a reading of their own.
                        fileplan plan = convertfiles(f);
                        plan.rereadsinput = plan.rereadsinput || s.mirror;
                        return plan;
                      }},
           .run = convert}),
      makesubcommand<weldoptions>(
          {.name = "weld",
           .operands = "IN.wgs OUT.wgs",
           .summary = "close small gaps between edges alongside",
           .about = fixedtext<weldabout>,
           .exits = weldexits,
           .options = weldflags,
           .files = inputoutput,
           .output = writing<weldoptions>(
               "replace OUT.wgs even when wgstool did not write it (gridloft.wgs too)", weldfiles),
           .run = weld}),
      makesubcommand<joinoptions>(
          {.name = "join",
           .operands = "IN.wgs OUT.wgs",
           .summary = "find where wings meet bodies and their junctions",
           .about = fixedtext<joinabout>,
           .exits = joinexits,
           .options = joinflags,
           .files = inputoutput,
           .output = writing<joinoptions>(
               "replace OUT.wgs even when wgstool did not write it (gridloft.wgs too)", joinfiles),
           .run = join}),
      makesubcommand<drawsettings>(
          {.name = "draw",
           .operands = "FILE OUT.svg",
           .summary = "draw top, side, front and isometric views",
           .about = fixedtext<drawabout>,
           .exits = drawexits,
           .options = drawflags,
           .files = inputoutput,
           .output = writing<drawsettings>("replace OUT.svg even when wgstool did not draw it",
                                           drawfiles),
           .run = draw}),
      makesubcommand<lintsettings>({.name = "lint",
                                    .operands = "SCRIPT...",
                                    .summary = "report probable mistakes in gridloft scripts",
                                    .about = fixedtext<lintabout>,
                                    .exits = lintexits,
                                    .options = lintflags,
                                    .files = scripts,
                                    .run = lint}),
      makesubcommand<measureoptions>({.name = "measure",
                                      .operands = "FILE",
                                      .summary = "wetted areas, volumes, wing and body sizes",
                                      .about = fixedtext<measureabout>,
                                      .exits = measureexits,
                                      .options = measureflags,
                                      .files = one,
                                      .run = measure}),
      makesubcommand<viewsettings>(
          {.name = "view",
           .operands = "FILE OUT.html",
           .summary = "write a 3D page of the model and its check",
           .about = fixedtext<viewabout>,
           .exits = viewexits,
           .options = viewflags,
           .files = inputoutput,
           .output = writing<viewsettings>("replace OUT.html even when wgstool did not write it",
                                           viewfiles),
           .run = view}),
      makesubcommand<panairoptions>(
          {.name = "panair",
           .operands = "IN.wgs OUT.inp",
           .summary = "write an input deck for the PANAIR panel code",
           .about = fixedtext<panairabout>,
           .exits = panairexits,
           .options = panairflags,
           .files = inputoutput,
           .output = writing<panairoptions>("replace OUT.inp even when wgstool did not write it",
                                            panairfiles),
           .run = panairdeck}),
      makesubcommand<resultsoptions>({.name = "results",
                                      .operands = "RUN",
                                      .summary = "read a PANAIR run back onto the model",
                                      .about = fixedtext<resultsabout>,
                                      .exits = resultsexits,
                                      .options = resultsflags,
                                      .files = one,
                                      .run = results}),
  };
  return table;
}

}  // namespace wgstool
