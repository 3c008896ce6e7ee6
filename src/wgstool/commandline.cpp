// Argument handling and help for wgstool's subcommands.
#include "wgstool/commandline.h"

#include <charconv>
#include <cmath>
#include <string_view>
#include <vector>

#include "wgstool/check.h"
#include "wgstool/convert.h"
#include "wgstool/draw.h"
#include "wgstool/formats.h"
#include "wgstool/lint.h"
#include "wgstool/weld.h"
#include "wgstool/measure.h"
#include "wgstool/view/view.h"

namespace wgstool {

namespace {

using gridloftutilities::outputsink;

// Printed for a bare `help` and for `--help` or `-h` as the first argument. The command list is
// plain text: a new subcommand needs its line here, a branch among the help topics and another in
// the dispatch of `run`, since nothing ties the three together.
constexpr std::string_view overview =
    "Usage: wgstool COMMAND [ARGUMENTS]\n"
    "Checks, converts and draws geometry files in the WGS wireframe layout, such as the\n"
    "gridloft.wgs that gridloft writes.\n"
    "\n"
    "Commands:\n"
    "  check FILE [OPTIONS]                    report networks, edges, gaps and findings\n"
    "  convert FILE OUT [--mirror] [--force]   write the model for another program\n"
    "  weld IN.wgs OUT.wgs [--distance D]      close small gaps between edges alongside\n"
    "  draw FILE OUT.svg [--mirror] [--force]  draw top, side, front and isometric views\n"
    "  lint SCRIPT... [--quiet]                report probable mistakes in gridloft scripts\n"
    "  measure FILE [--json] [--wing STEM]     wetted areas, volumes, wing and body sizes\n"
    "  view FILE OUT.html [--force]            write a 3D page of the model and its check\n"
    "  help [COMMAND]                          show this text or a command's\n"
    "\n"
    "'wgstool COMMAND --help' describes a command. Exit status: 0 success, 1 malformed\n"
    "file, failed check or lint warnings, 2 usage error or failed read or write.\n"
    "An output is written under a temporary name and put in place when complete. It is\n"
    "never the input, and an existing file is replaced only when wgstool wrote it, or with\n"
    "--force.\n";

// The default factor 0.001 and the cap of 0.1 appear in this file only as these words. `parse`
// leaves the rule as `wgs::tolerancerule` builds it when no option is given, so a change of the
// rule has to be repeated here by hand.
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

// The formats between these two parts come from the table of formats.
constexpr std::string_view converthelpstart =
    "Usage: wgstool convert FILE OUT [--mirror] [--symmetry N] [--apply-placement] [--force]\n"
    "Writes the networks of FILE, placed by their headers' rotation, translation and scale,\n"
    "in the format that OUT's extension names:\n";
// Opens with a newline because `converthelp` joins it straight onto the list of formats. The
// options marked ".wgs only" are accepted by `parse` for every OUT, as it never looks at the
// extension.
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

// Leaving out `--distance` is a case of its own, not a distance of 0: `parsed::distance` then
// keeps its -1, which no typed value can produce.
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

// Joined on each call because the formats come from a function and not a constant. The result is a
// temporary string; handing it directly to `print` is fine, as it lives until that call has
// returned, but a `string_view` kept from it would dangle.
std::string converthelp() {
  return std::string(converthelpstart) + formathelp() + std::string(converthelpend);
}

// Both options are bare flags, so a word that follows one of them counts as a file name.
constexpr std::string_view drawhelp =
    "Usage: wgstool draw FILE OUT.svg [--mirror] [--force]\n"
    "Draws the model as an SVG picture: top, side and front views and an isometric view to\n"
    "one scale, every network's lines in both directions in a colour of its own, a legend of\n"
    "the names and the axes marked in the length unit of the file. Very fine grids are drawn\n"
    "with every few lines and points only.\n"
    "\n"
    "  --mirror   also draw the symmetry images that the headers ask for\n"
    "  --force    replace OUT.svg even when wgstool did not draw it\n";

// The search with .dat or .glf is not done in this file: `run` hands the script names to `runlint`
// as they were typed.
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

// A list such as NAME1,NAME2 reaches `runmeasure` as one string with its comma; `parse` does not
// split it. Repeated `--wing` options add up, while a repeated `--reference` replaces the one
// before.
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
// Status 1 here still means that a page was written, unlike a malformed file under `convert` or
// `weld`, so a calling script should not take it as a missing output.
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

// Whole words only, so `--help=check` is not a request for help. Used for the first argument in
// `run` and for every later one in `parse`.
bool ishelp(std::string_view a) { return a == "--help" || a == "-h"; }

// Flushes at once, so that the text has left the sink's buffer before `run` returns its success
// status.
void print(outputsink& out, std::string_view text) {
  out.write(text);
  out.flush();
}

// The positional arguments and the flags after a subcommand, in any order.
struct parsed {
  // In the order typed, which is what tells them apart: for commands with two files, `files[0]` is
  // the input and `files[1]` the output, wherever the flags stand between them.
  std::vector<std::string> files;
  bool mirror = false;
  bool force = false;
  bool strict = false;
  bool help = false;
  bool quiet = false;
  // Set for `check` only; the `--json` of `measure` goes into `measure.json`.
  bool json = false;
  wgs::tolerancerule tolerance;
  // -1 means not given. It has to lie outside 0 to 3, because 0 is a real request: it sets every
  // header's code to 0.
  int symmetry = -1;
  bool applyplacement = false;
  // Negative means no limit was given; 0 is a value the user may type, so it cannot serve as the
  // mark.
  float distance = -1;
  measureoptions measure;
};

// Compares one character instead of reading a number, so "01", "+1" and an empty text are refused
// along with "4". The length is tested first, which keeps `text[0]` from being read in an empty
// text.
int parsesymmetry(const std::string& text) {
  if (text.size() != 1 || text[0] < '0' || text[0] > '3') {
    throw usageerror("--symmetry needs a code 0, 1, 2 or 3, not '" + text + "'");
  }
  // The digits follow one another in the character set: '2' - '0' gives 2.
  return text[0] - '0';
}

// `from_chars` ignores the locale and skips no blanks, so the decimal sign is always a point and "
// 1" or "+1" is refused.
float parsedistance(const std::string& text) {
  float value = 0;
  const char* first = text.data();
  const char* last = first + text.size();
  const auto [end, error] = std::from_chars(first, last, value);
  // `end != last` catches trailing text: in "0.5in" reading stops at the "i". "1e99" is out of
  // range for a float and sets `error`, while "inf" and "nan" are read without error and need the
  // `isfinite` test. 0 passes.
  if (error != std::errc() || end != last || !std::isfinite(value) || !(value >= 0)) {
    throw usageerror("--distance needs a number of 0 or more, not '" + text + "'");
  }
  return value;
}

// Works as `parsedistance` does, but in double and with 0 refused as well. `option` serves only
// the message, so that it names the spelling the user typed.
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

// One pass serves every subcommand; `command` decides which options exist and names the command in
// the message for an unknown one. An option's value is taken with `++i`, so the loop does not see
// it again. When an option is repeated the last value holds, except for `--wing`.
parsed parse(std::span<const std::string> arguments, std::string_view command) {
  parsed p;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& a = arguments[i];
    if (ishelp(a)) {
      // Only noted, and the loop goes on, so `check --help --bogus` still ends in a usage error.
      // Callers test `help` before they count files, which lets `check --help` work without one.
      p.help = true;
    } else if (a == "--symmetry" && command == "convert") {
      // Tested before `++i`, which would otherwise read past the end. The next word is taken
      // whatever it looks like: in `--symmetry --force` the text "--force" goes to
      // `parsesymmetry`, which refuses it.
      if (i + 1 == arguments.size()) throw usageerror("--symmetry needs a value");
      p.symmetry = parsesymmetry(arguments[++i]);
    } else if (a == "--apply-placement" && command == "convert") {
      p.applyplacement = true;
    } else if (a == "--distance" && command == "weld") {
      if (i + 1 == arguments.size()) throw usageerror("--distance needs a value");
      p.distance = parsedistance(arguments[++i]);
    } else if (a == "--mirror" && command != "check" && command != "lint" && command != "weld" &&
               command != "measure" && command != "view") {
      // Reached by `convert` and `draw`. This condition and the one for `--force` list the
      // commands that lack the option, so a new subcommand accepts both until it is added there.
      p.mirror = true;
    } else if (a == "--force" && command != "check" && command != "lint" && command != "measure") {
      p.force = true;
    } else if (a == "--strict" && command == "check") {
      p.strict = true;
    } else if (a == "--json" && command == "check") {
      p.json = true;
    } else if ((a == "--tolerance" || a == "--tolerance-relative") && command == "check") {
      if (i + 1 == arguments.size()) throw usageerror(a + " needs a value");
      // The first member says whether the number is a factor of the panel diameter (true) or a
      // distance (false). `a` is a reference to the option itself, so it still names the option
      // after `++i` has moved on to the value.
      p.tolerance = {a == "--tolerance-relative", parsetolerance(arguments[++i], a.c_str())};
    } else if (a.starts_with("--tolerance=") && command == "check") {
      // 12 is the length of "--tolerance=": "--tolerance=0.01" leaves "0.01". With nothing after
      // the sign the text is empty, which `parsetolerance` refuses.
      p.tolerance = {false, parsetolerance(a.substr(12), "--tolerance")};
    } else if (a.starts_with("--tolerance-relative=") && command == "check") {
      // 21 is the length of "--tolerance-relative=". The equals sign in both prefixes keeps the
      // two apart, so the order of these branches does not matter.
      p.tolerance = {true, parsetolerance(a.substr(21), "--tolerance-relative")};
    } else if (a == "--quiet" && command == "lint") {
      p.quiet = true;
    } else if (command == "measure" && a == "--json") {
      p.measure.json = true;
    } else if (command == "measure" && (a == "--wing" || a == "--reference")) {
      // An empty name is refused here because no later parser would do it, as the number parsers
      // do for the other options.
      if (i + 1 == arguments.size() || arguments[i + 1].empty()) throw usageerror(a + " needs a wing");
      if (a == "--wing") p.measure.wings.push_back(arguments[++i]);
      else p.measure.reference = arguments[++i];
    } else if (a.size() > 1 && a[0] == '-') {
      // Comes after all known options, so it also catches those that belong to another command. A
      // lone "-" and an empty argument pass on as file names. "--" has no special meaning and is
      // refused; a file whose name starts with a dash can be given as ./-name.
      throw usageerror("wgstool " + std::string(command) + " has no option " + a);
    } else {
      p.files.push_back(a);
    }
  }
  return p;
}

// The message knows two wordings, for 1 and for anything else, so a `count` above 2 would need a
// third. `lint`, with its open number of scripts, does its own test.
void expectfiles(const parsed& p, std::size_t count, std::string_view command) {
  if (p.files.size() != count) {
    throw usageerror("wgstool " + std::string(command) + " takes " +
                     (count == 1 ? "one file" : "an input and an output file") + ", not " +
                     std::to_string(p.files.size()));
  }
}

}  // namespace

// Returns the exit status of the command; wrong usage leaves as a `usageerror` exception instead.
// Command names are matched exactly, upper and lower case included.
int run(std::span<const std::string> arguments, outputsink& out) {
  if (arguments.empty()) throw usageerror("no command given");
  const std::string& command = arguments[0];
  if (ishelp(command)) {
    print(out, overview);
    return exitsuccess;
  }
  if (command == "help") {
    // Views the caller's argument without a copy. An empty topic, typed or absent, gives the
    // general text.
    const std::string_view topic = arguments.size() > 1 ? std::string_view(arguments[1]) : "";
    if (arguments.size() > 2) throw usageerror("help takes at most one command");
    if (topic.empty()) print(out, overview);
    else if (topic == "check") print(out, checkhelp);
    else if (topic == "convert") print(out, converthelp());
    else if (topic == "draw") print(out, drawhelp);
    else if (topic == "lint") print(out, linthelp);
    else if (topic == "weld") print(out, weldhelp);
    else if (topic == "measure") print(out, measurehelp);
    else if (topic == "view") print(out, viewhelp);
    else throw usageerror("no command " + std::string(topic));
    return exitsuccess;
  }
  // Drops the command's name, so that `parse` starts at the first real argument. With the name
  // alone this is an empty span, and the file count then reports what is missing.
  const std::span<const std::string> rest = arguments.subspan(1);
  if (command == "check") {
    const parsed p = parse(rest, command);
    if (p.help) {
      print(out, checkhelp);
      return exitsuccess;
    }
    expectfiles(p, 1, command);
    return runcheck(p.files[0], checkoptions{p.tolerance, p.strict, p.json}, out);
  }
  if (command == "convert") {
    const parsed p = parse(rest, command);
    if (p.help) {
      print(out, converthelp());
      return exitsuccess;
    }
    expectfiles(p, 2, command);
    // A symmetry of -1 is passed on as it is, so `runconvert` has to tell "not given" from code 0.
    return runconvert(p.files[0], p.files[1], wgsoptions{p.mirror, p.symmetry, p.applyplacement},
                      p.force);
  }
  if (command == "draw") {
    const parsed p = parse(rest, command);
    if (p.help) {
      print(out, drawhelp);
      return exitsuccess;
    }
    expectfiles(p, 2, command);
    return rundraw(p.files[0], p.files[1], p.mirror, p.force);
  }
  if (command == "lint") {
    const parsed p = parse(rest, command);
    if (p.help) {
      print(out, linthelp);
      return exitsuccess;
    }
    // Any number from one up is fine, which `expectfiles` with its exact count cannot express.
    if (p.files.empty()) throw usageerror("wgstool lint takes one or more scripts");
    return runlint(p.files, p.quiet, out);
  }
  if (command == "weld") {
    const parsed p = parse(rest, command);
    if (p.help) {
      print(out, weldhelp);
      return exitsuccess;
    }
    expectfiles(p, 2, command);
    return runweld(p.files[0], p.files[1], weldoptions{p.distance, p.force}, out);
  }
  if (command == "measure") {
    const parsed p = parse(rest, command);
    if (p.help) {
      print(out, measurehelp);
      return exitsuccess;
    }
    expectfiles(p, 1, command);
    // The options go over as the one struct that `parse` filled, so a new `measure` option needs
    // no change to this call.
    return runmeasure(p.files[0], p.measure, out);
  }
  if (command == "view") {
    const parsed p = parse(rest, command);
    if (p.help) {
      print(out, viewhelp);
      return exitsuccess;
    }
    expectfiles(p, 2, command);
    return runview(p.files[0], p.files[1], p.force);
  }
  throw usageerror("no command " + command);
}

}  // namespace wgstool
