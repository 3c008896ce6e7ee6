// The row of wgstool results: its settings, its options with their help lines, its help text
// and its runner, made into a row of the table (subcommands.cpp lists them all).
#include <string>
#include <utility>
#include <vector>

#include "wgstool/commandrows.h"
#include "wgstool/common/optionvalues.h"
#include "wgstool/common/subcommand.h"
#include "wgstool/results/results.h"

namespace wgstool {

namespace {

using files = std::vector<std::string>;

// Passed to fixedtext as a template argument, so it has to remain a constexpr object at namespace
// scope. The search for the deck and the model that it describes is done by deckbeside() and
// readrun() in runfiles.cpp; a change to the places or their order there has to be made here too.
constexpr std::string_view resultsabout =
    "Reads what PANAIR wrote: RUN is the folder it ran in or its panair.out; the deck is the\n"
    "one .inp beside it (STEM.inp for STEM.panair.out), the WGS model the file the deck's\n"
    "title names, beside the deck or in the folder that holds RUN's. Prints for each solution Mach, alpha, beta, CL, CD (the\n"
    "surface-pressure integral), CY, and Cl, Cm, Cn in body axes (x forward, y right, z\n"
    "down), with the Trefftz-plane CL, CDi and span efficiency; the references; each\n"
    "component's forces and moments from PANAIR's network totals, with the model's names;\n"
    "and PANAIR's probable errors and unabutted edges. A run that stopped is reported in\n"
    "the model's words (networks, edges, lines and points, where) with no numbers.\n";

// The 1 for a run that cannot be read is the status runfault.h gives for a runfault, so the two
// texts have to agree.
constexpr std::string_view resultsexits =
    "Exit status: 0 a solved run reported, 1 a run that stopped, or no run, a listing cut\n"
    "short, a deck or agps of another run; 2 usage error or failed write.\n";

// "WING:2.5": a wing's stem and a station y.
std::pair<std::string, double> station(const std::string& text) {
  // The last colon splits the text, so a stem may itself hold one: "A:B:2.5" gives the stem "A:B"
  // and the station 2.5.
  const std::size_t colon = text.rfind(':');
  // A colon in front, as in ":2.5", would leave an empty stem and is refused with the same message
  // as no colon at all. A missing number, as in "WING:", passes here and is left to parsereal.
  if (colon == std::string::npos || colon == 0) {
    throw usageerror("--section needs WING:Y, a wing's stem and a station, not '" + text + "'");
  }
  return {text.substr(0, colon), parsereal(text.substr(colon + 1), "--section's Y")};
}

// An .svg plot's name.
std::string plotfile(const std::string& text, const char* option) {
  // The test is on the exact lower-case ending, so "span.SVG" is refused. The option's name is a
  // parameter because --spanload and --sections share this check and the message has to say which
  // of them was wrong.
  if (!text.ends_with(".svg")) throw usageerror(std::string(option) + " writes an SVG picture, so its name must end in .svg, not " + text);
  return text;
}

// Each row pairs an option's description with the function that stores its value in the settings.
// Plain assignment keeps one value, while --section appends, which is why it is marked as
// repeating. station() and plotfile() run inside these functions, so a malformed value throws
// usageerror as it is stored.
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
  // Rules that join two options are checked here and not in their rows, since a row sees its own
  // value alone and the options may come in either order.
  if (s.json && s.csv) throw usageerror("results takes --json or --csv, not both");
  if (!s.stations.empty() && s.sections.empty()) throw usageerror("--section needs --sections OUT.svg to plot it");
  // An empty name can stand for "not given" because plotfile() lets no name through that lacks the
  // .svg ending.
  if (s.stations.empty() && !s.sections.empty()) throw usageerror("--sections needs a --section WING:Y");
  // Taking f[0] without a size check relies on the filecount::one set in resultsrow().
  return runresults(f[0], s, io.out);
}

}  // namespace

subcommand resultsrow() {
  return makesubcommand<resultsoptions>({
      .name = "results",
      .operands = "RUN",
      .summary = "read a PANAIR run back onto the model",
      .about = fixedtext<resultsabout>,
      .exits = resultsexits,
      .options = resultsflags,
      .files = filecount::one,
      .run = results,
  });
}

}  // namespace wgstool
