// The files of a run found, read and reported.
#include "wgstool/results/results.h"

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "io/outputsink.h"
#include "wgs/linesource.h"
#include "wgs/reader.h"
#include "wgstool/common/commandline.h"
#include "wgstool/common/reportline.h"
#include "wgstool/common/atomicoutput.h"
#include "wgstool/common/mayreplace.h"
#include "wgstool/export/formats.h"
#include "wgstool/results/agps.h"
#include "wgstool/results/deckreader.h"
#include "wgstool/results/resultsreport.h"
#include "wgstool/results/resultsvtu.h"
#include "wgstool/results/runfiles.h"
#include "wgstool/results/runfault.h"

namespace wgstool {

namespace {

using namespace results;

// The agps beside the listing, read and written as the .vtu asked for.
void writevtu(const runread& r, const deckfile& deck, const std::string& path) {
  const surfacepressures cp = readpressures(r, deck);
  atomicoutput file(path);
  writeresultsvtu(file, r.networks, r.run.solutions, cp);
}

int report(const std::string& run, const resultsoptions& options, gridloftutilities::outputsink& out) {
  const std::string listing = listingof(run);
  if (!options.vtu.empty()) {
    const std::string inputs[] = {listing, agpsbeside(listing)};
    mayreplace(options.vtu, inputs, ownvtu, options.force);
  }
  deckfile deck;
  const runread r = readrun(listing, options.deck, options.model, deck);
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
  // Every file is read before the .vtu is written, and it is written before the report.
  if (!options.vtu.empty()) writevtu(r, deck, options.vtu);
  if (options.json) {
    printjson(out, r);
  } else if (options.csv) {
    printcsv(out, r);
  } else {
    printtext(out, r);
  }
  out.flush();
  return exitsuccess;
}

}  // namespace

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
