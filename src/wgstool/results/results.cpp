// The files of a run found, read and reported.
#include "wgstool/results/results.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>

#include "io/outputsink.h"
#include "wgstool/common/commandline.h"
#include "wgstool/common/reportline.h"
#include "wgstool/common/atomicoutput.h"
#include "wgstool/common/mayreplace.h"
#include "wgstool/export/formats.h"
#include "wgstool/results/agps.h"
#include "wgstool/results/resultsreport.h"
#include "wgstool/results/resultsvtu.h"
#include "wgstool/results/runfiles.h"
#include "wgstool/results/runfault.h"
#include "wgstool/results/axes.h"
#include "wgstool/results/lineplot.h"
#include "wgstool/results/loadfiles.h"
#include "wgstool/results/spanload.h"

namespace wgstool {

namespace {

namespace fs = std::filesystem;
using namespace results;

// The agps beside the listing, read and written as the .vtu asked for.
void writevtu(const runread& r, const deckfile& deck, const std::string& path) {
  const surfacepressures cp = readpressures(r, deck);
  atomicoutput file(path);
  writeresultsvtu(file, r.networks, r.run.solutions, cp);
}

std::string text(double v) {
  char t[32];
  std::snprintf(t, sizeof t, "%.6g", v);
  return t;
}

// Works in a fixed order: check the output paths, read the run, write the outputs, commit them,
// then print. A throw at one step keeps the later ones from happening.
int report(const std::string& run, const resultsoptions& options, gridloftutilities::outputsink& out) {
  const std::string listing = listingof(run);
  if (!options.vtu.empty()) {
    const std::string inputs[] = {listing, agpsbeside(listing)};
    // Asked before the run is read, so a refusal comes before the work. It is given the run's
    // inputs, the test that recognises an earlier output of the same kind, and the force option.
    mayreplace(options.vtu, inputs, ownvtu, options.force);
  }
  const std::string inputs[] = {listing, agpsbeside(listing)};
  if (!options.spanload.empty()) {
    mayreplace(options.spanload, inputs, ownplots, options.force);
    // The CSV's path is derived from the SVG's and not typed by the user, so it needs a check of
    // its own, with the test for its own header.
    mayreplace(csvbeside(options.spanload), inputs, ownspanloadcsv, options.force);
  }
  if (!options.sections.empty()) {
    mayreplace(options.sections, inputs, ownplots, options.force);
    mayreplace(csvbeside(options.sections), inputs, ownsectioncsv, options.force);
  }
  deckfile deck;
  const runread r = readrun(listing, options.deck, options.model, deck);
  // A stopped run returns before the outputset exists, so no picture or .vtu is begun. The JSON
  // form carries the stop lines itself, and both forms give the same exit status.
  if (!r.run.solved) {
    if (options.json) {
      printjson(out, r);
      return exitmalformed;
    }
    reportline(out, r.listingpath + ": the run stopped; PANAIR said:");
    for (const std::string& s : stoplines(r)) reportline(out, "  " + s);
    const std::vector<std::string> flagged = flaggedlines(r);
    if (!flagged.empty()) {
      reportline(out, "and warned:");
      for (const std::string& f : flagged) reportline(out, "  " + f);
    }
    out.flush();
    return exitmalformed;
  }
  // Every file is read and every output made before any is put in place, and the outputs are
  // in place before the report.
  std::vector<wingload> loads;
  std::vector<std::pair<std::string, std::vector<double>>> lifts;
  outputset files;
  if (!options.spanload.empty() || !options.sections.empty()) {
    // Read once here for both plots; a report without them does not come this way.
    const surfacepressures cp = readpressures(r, deck);
    if (!options.spanload.empty()) {
      loads = spanloads(r.networks, cp, r.run);
      lifts = componentlifts(r.networks, cp, r.run);
      writespanloads(r, loads, options.spanload, files);
    }
    if (!options.sections.empty()) writesections(r, cp, options.stations, options.sections, files);
  }
  // Comes before files.commit(), so a failure here leaves the plots and their CSVs uncommitted.
  if (!options.vtu.empty()) writevtu(r, deck, options.vtu);
  files.commit();
  if (options.json) {
    printjson(out, r);
  } else if (options.csv) {
    printcsv(out, r);
  } else {
    printtext(out, r);
    // The lift comparisons belong to the text report alone. Both lists are empty unless a spanload
    // was asked for, and then these loops print nothing.
    for (const auto& entry : lifts) {
      // Not a structured binding: clang 14 cannot capture one.
      const std::string& name = entry.first;
      const std::vector<double>& lift = entry.second;
      const auto c = std::find_if(r.components.components.begin(), r.components.components.end(),
                                  [&](const componentforces& k) { return k.name == name; });
      // A component without network totals has nothing to compare with and is passed over.
      if (c == r.components.components.end()) continue;
      for (std::size_t s = 0; s < lift.size(); ++s) {
        const solution& sol = r.run.solutions[s];
        const networkforce& f = c->solutions[s];
        // The network totals are forces along PANAIR's axes, so they are turned by this solution's
        // alpha and beta before they can stand beside a lift.
        const double panair = windaxes(f.fx, f.fy, f.fz, sol.alpha, sol.beta).lift;
        reportline(out, "lift of " + name + " solution " + std::to_string(sol.number) + ": from the pressures panel by panel " +
                            text(lift[s]) + ", from PANAIR's network totals " + text(panair));
      }
    }
    for (const wingload& w : loads) {
      for (std::size_t s = 0; s < w.lift.size(); ++s) {
        const double panair = panairlift(r, w.wing, s);
        // The percentage is the difference relative to PANAIR's value: 0.51 against 0.5 gives 2 %.
        // It is left out when that value is zero, which would be a division by zero.
        reportline(out, "spanload " + w.wing + " solution " + std::to_string(r.run.solutions[s].number) +
                            ": lift from the pressures strip by strip " + text(w.lift[s]) +
                            ", from PANAIR's network totals " + text(panair) +
                            (panair != 0 ? " (" + text(100 * (w.lift[s] - panair) / panair) + " %)" : std::string()));
      }
    }
  }
  out.flush();
  return exitsuccess;
}

}  // namespace

// Turns a runfault into a message and an exit status; other exceptions go on to the caller. The
// flush puts what was already reported ahead of the message on stderr.
int runresults(const std::string& run, const resultsoptions& options, gridloftutilities::outputsink& out) {
  try {
    return report(run, options, out);
  } catch (const runfault& fault) {
    out.flush();
    std::fprintf(stderr, "wgstool: %s\n", fault.what());
    return exitmalformed;
  }
}

}  // namespace wgstool
