// Fuzzing the interpreter: arbitrary bytes as a script, with the console, the geometry file and
// the debug listing going to memory. Every input must be read to its end without a crash, a
// sanitizer report, an exception or a leak, and must leave well-formed network records and
// console and listing text made of free-format lines only.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "driver/commands.h"
#include "driver/linereader.h"
#include "driver/processscript.h"
#include "driver/valuereader.h"
#include "geometry/freeformat.h"
#include "geometry/outputfiles.h"
#include "geometry/parameters.h"
#include "wgslayout.h"

namespace {

using namespace gridloftutilities;

// Scripts whose commands would make more points than this in all, or arrays of that many, are
// skipped: a grid of billions of points is a test of patience, not of the program.
constexpr std::int64_t pointbudget = 5'000;

std::int64_t wingcost(const geometryparameters& p) {
  if (p.rows < 1 || p.cols < 1) return 0;
  const std::int64_t points = std::int64_t{p.rows} + 1;
  const std::int64_t stations = std::int64_t{p.cols} + 1;
  // Two surfaces, two closing networks of three lines, and the arrays along the chord.
  return points * (2 * stations + 6 + 10);
}

std::int64_t bodycost(const geometryparameters& p) {
  if (p.nfs < 0 || p.ntheta < 0) return 0;
  const std::int64_t points = std::int64_t{p.ntheta} + 1;
  // The body's stations and its base, and the arrays around the ring.
  return points * (std::int64_t{p.nfs} + 2 + 6) + p.nfs;
}

// The points that the script's WING and BODY lines would make, found by reading its lines as the
// interpreter reads them, with the same tokenizer, keyword table, command table and value reader,
// but carrying out only the integer parameters. Stops counting once over the budget.
std::int64_t gridcost(std::string_view script) {
  geometryparameters counts;
  gridloft::linereader reader("script", script);
  std::string line;
  std::string valuetext(gridloft::linelength, ' ');
  std::int64_t cost = 0;
  while (cost <= pointbudget && reader.readline(line, gridloft::linelength)) {
    line.resize(gridloft::linelength, ' ');
    if (trimmed(line).empty()) continue;
    const gridloft::command& c =
        gridloft::commands[static_cast<std::size_t>(gridloft::splitline(line, valuetext).keyword)];
    if (c.what == gridloft::action::integer) {
      gridloft::readinteger(valuetext, counts.*c.integer);
    } else if (c.what == gridloft::action::wing) {
      cost += wingcost(counts);
    } else if (c.what == gridloft::action::body) {
      cost += bodycost(counts);
    }
  }
  return cost;
}

[[noreturn]] void fail(const char* what, const std::string& detail) {
  std::fprintf(stderr, "fuzz_script: %s: %s\n", what, detail.c_str());
  std::abort();
}

// Text made of whole lines that each begin with a blank.
bool freeformatlines(std::string_view text) {
  if (text.empty()) return true;
  if (text.front() != ' ' || text.back() != '\n') return false;
  for (std::size_t at = text.find('\n'); at + 1 < text.size(); at = text.find('\n', at + 1)) {
    if (text[at + 1] != ' ') return false;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view script(reinterpret_cast<const char*>(data), size);
  // -1 keeps a skipped input out of the corpus.
  if (gridcost(script) > pointbudget) return -1;

  resetparameters();
  memorysink console("standard output");
  memorysink wgs("gridloft.wgs");
  memorysink dbg("gridloft.dbg");
  files = {&console, &wgs, &dbg};
  gridloft::linereader reader("script", script);
  gridloft::processscript(reader);
  files = {};

  const std::string& records = wgs.text();
  if (const std::string fault = wgslayout::fault(records); !fault.empty()) {
    fail("malformed geometry file", fault);
  }
  std::int64_t networks = records.starts_with('\'') ? 1 : 0;
  for (std::size_t at = records.find("\n'"); at != std::string::npos; at = records.find("\n'", at + 1)) {
    ++networks;
  }
  if (networks != parameters.nets) fail("network count", std::to_string(networks));
  if (!freeformatlines(console.text())) fail("console", console.text());
  if (!freeformatlines(dbg.text())) fail("debug listing", dbg.text().substr(0, 200));
  return 0;
}
