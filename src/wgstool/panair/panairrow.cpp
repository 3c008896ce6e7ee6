// The row of wgstool panair: its settings, its options with their help lines, its help text
// and its runner, made into a row of the table (subcommands.cpp lists them all).
#include <optional>
#include <string>
#include <vector>

#include "wgstool/commandrows.h"
#include "wgstool/common/optionvalues.h"
#include "wgstool/common/subcommand.h"
#include "wgstool/panair/panair.h"

namespace wgstool {

namespace {

using files = std::vector<std::string>;

// Given by name as a template argument in the row below, which needs a constant of static storage.
// The limits and the rules named here are plain prose, tied to no constant, so a change to a limit
// or to the classing has to be carried into this text by hand.
constexpr std::string_view panairabout =
    "Writes a complete input deck for the PANAIR (A502) panel code: title, symmetry, Mach\n"
    "number, cases, quiet printout, references, every network with its boundary-condition\n"
    "class, the wakes, the Trefftz-plane analysis. Every number has a decimal point and fits\n"
    "its 10-column field; names are cut to 10 characters, unique (the report lists them).\n"
    "Networks are classed by gridloft's names: a wing's -UPPER and -LOWER and its tips and a\n"
    "body are thick surfaces (class 1); a -LOWER without an -UPPER that is flat is a thin\n"
    "sheet (class 2, both sides' pressures counted); a -BASE is a base (class 5). A wake\n"
    "leaves every wing's trailing edge (-UPPER's first point of every line, a thin sheet's\n"
    "last) and every base's rim, and ends L reference chords behind the model; a surface\n"
    "given in pieces (-LOWER, -LOWER2, ...) is that surface, with a wake from every piece;\n"
    "in a grid of another program a trailing edge is where two surfaces meet at an acute\n"
    "angle at the aft end of both. A half model (headers asking for the image in y = 0, the\n"
    "model not reaching across) leaves out the networks lying in y = 0 and makes no wake\n"
    "from an edge on it. The references are the largest wing's (or STEM's, as 'wgstool\n"
    "measure' takes it): its planform area and span (both halves), mean aerodynamic chord,\n"
    "and its quarter-chord point, at y = 0, as the moment centre. Refuses, without writing,\n"
    "a grid the code would reject or solve wrongly: free or gap edges on thick surfaces,\n"
    "partial abutments, components passing through each other, networks facing inward,\n"
    "degenerate networks, edges collapsed in part, a wake through another network, and more\n"
    "than 150 networks, 20,000 points or 18,000 panels (wakes included), 8,000 panels in a\n"
    "network, 400 points on an edge. Only subsonic Mach numbers were verified with the code,\n"
    "and only these are taken. IN.wgs is read several times, so it must be a regular file.\n";

// 0 and 1 are the values runpanair returns; 2 stands for what it throws instead, a usage error or
// a failed read or write.
constexpr std::string_view panairexits =
    "Exit status: 0 deck written, 1 no deck (the grid cannot make one: see the errors), 2\n"
    "usage error or failed read or write (OUT.inp then left as it was).\n";

// "0,4,8": numbers parted by commas.
std::vector<double> parsereals(const std::string& text, const char* option) {
  // The pieces are kept in the order typed, since a position in the list is a case: the angles of
  // --alpha and --beta are matched by it. How many there may be is not checked here; runpanair
  // refuses more than 4 cases or a --beta list of another length.
  std::vector<double> values;
  std::size_t start = 0;
  while (true) {
    const std::size_t comma = text.find(',', start);
    // For "0,4,8" the pieces start at 0, 2 and 4. At the last one comma is npos, so the count
    // comma - start is huge and substr cuts it at the end of the text. After a closing comma start
    // equals the length, which substr still takes, and parsereal is handed an empty piece.
    values.push_back(parsereal(text.substr(start, comma - start), option));
    // Tested only after the push, so the last piece, or a text without a comma, still gives its
    // value.
    if (comma == std::string::npos) return values;
    start = comma + 1;
  }
}

// An option that gives one reference value.
template <std::optional<double> panairoptions::*member>
void setreference(panairoptions& s, const std::string& v) {
  // Filling the optional is what marks the reference as given; one left empty lets the measured
  // value stand. The message names no option, as the same body serves all six.
  s.*member = parsereal(v, "a reference");
}

// Each entry pairs what the help and the parser need with a function that stores the value. The
// member pointer is a template argument of setreference so that its instances have the same plain
// signature as the lambdas here. Ranges are mostly left to runpanair, which sees the settings
// together.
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
       // Written as a negated comparison so that a NaN would be refused along with 0 and negative
       // lengths; a wake must end behind the model.
       if (!(s.deck.wakelength > 0)) throw usageerror("--wake-length needs a positive number");
     }},
    {{.name = "--datacheck", .help = "the code stops after its geometry and abutment analysis"},
     [](panairoptions& s, const std::string&) { s.deck.datacheck = true; }},
    {{.name = "--allow-open",
      .help = "write the deck although edges are left open, as warnings"},
     turnon<panairoptions, &panairoptions::allowopen>},
};

int panairdeck(const files& f, const panairoptions& s, commandio& io) {
  // Only the input is taken from the operands. The output is reached through the frame's
  // atomicoutput, which runpanair commits on success alone, so writing to f[1] directly would lose
  // the whole-or-nothing rule.
  return runpanair(f[0], *io.output, s, io.out);
}

}  // namespace

// Outside the unnamed namespace, because the table in subcommands.cpp has to link to it.
subcommand panairrow() {
  return makesubcommand<panairoptions>({
      .name = "panair",
      .operands = "IN.wgs OUT.inp",
      .summary = "write an input deck for the PANAIR panel code",
      .about = fixedtext<panairabout>,
      .exits = panairexits,
      .options = panairflags,
      .files = filecount::inputoutput,
      .output = writing<panairoptions>("replace OUT.inp even when wgstool did not write it",
                                       panairfiles),
      .run = panairdeck,
  });
}

}  // namespace wgstool
