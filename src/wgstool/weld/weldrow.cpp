// The row of wgstool weld: its settings, its options with their help lines, its help text
// and its runner, made into a row of the table (subcommands.cpp lists them all).
#include <charconv>
#include <cmath>
#include <string>
#include <vector>

#include "wgstool/commandrows.h"
#include "wgstool/common/subcommand.h"
#include "wgstool/weld/weld.h"

namespace wgstool {

namespace {

using files = std::vector<std::string>;

// A distance of 0 or more, finite; any other value is refused.
float parsedistance(const std::string& text) {
  float value = 0;
  const char* first = text.data();
  const char* last = first + text.size();
  // from_chars takes no leading blank or plus sign and ignores the locale, so the decimal mark is
  // a point on every machine. It stops at the first character that does not fit: for "0.5mm" it
  // reads 0.5 and leaves end at the first m.
  const auto [end, error] = std::from_chars(first, last, value);
  // The test on end refuses such trailing text, and error covers empty text and numbers outside
  // float's range. from_chars also reads "inf" and "nan", hence isfinite. A negative value must
  // not get through, since below 0 weldoptions::distance means no limit.
  if (error != std::errc() || end != last || !std::isfinite(value) || !(value >= 0)) {
    throw usageerror("--distance needs a number of 0 or more, not '" + text + "'");
  }
  return value;
}

// What is promised here is coded elsewhere, the pairs left alone in weldpairs.cpp and the kept
// values in weldwrite.cpp, so a change there may need one here.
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

// The setter runs only when the option is given; otherwise distance keeps its -1 and choosepairs
// skips the comparison. A given 0 is a real limit: any pair with a larger gap is listed, not
// welded.
constexpr option<weldoptions> weldflags[] = {
    {{.name = "--distance",
      .value = "D",
      .needs = "a value",
      .help = "weld gaps up to D only; a larger gap is left and listed"},
     [](weldoptions& s, const std::string& v) { s.distance = parsedistance(v); }},
};

// OUT.wgs arrives as io.output, not by its name in f[1]; it is dereferenced untested, so it must
// be set before this runs.
int weld(const files& f, const weldoptions& s, commandio& io) {
  return runweld(f[0], *io.output, s, io.out);
}

}  // namespace

subcommand weldrow() {
  return makesubcommand<weldoptions>({
      .name = "weld",
      .operands = "IN.wgs OUT.wgs",
      .summary = "close small gaps between edges alongside",
      .about = fixedtext<weldabout>,
      .exits = weldexits,
      .options = weldflags,
      .files = filecount::inputoutput,
      .output = writing<weldoptions>(
          "replace OUT.wgs even when wgstool did not write it (gridloft.wgs too)", weldfiles),
      .run = weld,
  });
}

}  // namespace wgstool
