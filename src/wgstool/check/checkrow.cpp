// The row of wgstool check: its settings, its options with their help lines, its help text
// and its runner, made into a row of the table (subcommands.cpp lists them all).
#include <charconv>
#include <cmath>
#include <string>
#include <vector>

#include "wgstool/check/check.h"
#include "wgstool/commandrows.h"
#include "wgstool/common/subcommand.h"

namespace wgstool {

namespace {

using files = std::vector<std::string>;

// A positive finite tolerance; any other value is refused, naming the option.
double parsetolerance(const std::string& text, const char* option) {
  double value = 0;
  const char* first = text.data();
  const char* last = first + text.size();
  const auto [end, error] = std::from_chars(first, last, value);
  // from_chars stops at the first character it can't use, so end must reach last: "0.01mm" is
  // refused, as is an empty text. It does read "inf" and "nan", hence the test for a finite value.
  // Zero and negative numbers fail the last test.
  if (error != std::errc() || end != last || !std::isfinite(value) || !(value > 0)) {
    throw usageerror(std::string(option) + " needs a positive number, not '" + text + "'");
  }
  return value;
}

// This text promises behaviour that lives elsewhere, such as the second reading in findcrossings
// and the edge states; a change there has to be followed here. It stays a constant at namespace
// scope because fixedtext takes it as a template argument.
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

// Each entry joins an option's description to the function that stores its value in checkoptions.
// The row refers to this array, so it must outlive every row made from it.
constexpr option<checkoptions> checkflags[] = {
    {{.name = "--tolerance",
      .value = "T",
      .needs = "a value",
      .help = "edge points closer than the distance T are one point",
      .joined = true},
     [](checkoptions& s, const std::string& v) {
       // False marks the value as a distance, true as a fraction of the panel diameter. Both
       // tolerance options set the same field whole, so whichever is applied last replaces the
       // other.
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
       // A fraction above 0.1 is accepted here and limited only later: 0.5 with a smallest
       // diameter of 0.02 asks for 0.01 and is held to 0.002.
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

// Taking f[0] without a test relies on the row's filecount::one; a row that allowed no operand
// would need a check here. The number returned is runcheck's status.
int check(const files& f, const checkoptions& s, commandio& io) { return runcheck(f[0], s, io.out); }

}  // namespace

subcommand checkrow() {
  return makesubcommand<checkoptions>({
      .name = "check",
      .operands = "FILE",
      .summary = "report networks, edges, gaps and findings",
      .about = fixedtext<checkabout>,
      .exits = checkexits,
      .options = checkflags,
      .files = filecount::one,
      .run = check,
  });
}

}  // namespace wgstool
