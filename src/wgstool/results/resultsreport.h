// What wgstool results prints: the text report, the same as JSON, and the polar as CSV (one row
// a solution). Numbers are printed with the digits PANAIR printed them with.
//
// Not pure: writes to the sink given; throws what it throws.
#pragma once

#include <string>
#include <vector>

#include "io/outputsink.h"
#include "wgstool/results/components.h"
#include "wgstool/results/modelnames.h"
#include "wgstool/results/runlisting.h"

namespace wgstool::results {

/// A run as read: the files, the listing, the networks named back, the components.
struct runread {
  std::string listingpath, deckpath, modelpath;  // modelpath empty when no model was read
  listing run;
  std::vector<runnetwork> networks;
  componenttable components;
};

/// The lines that say why a run stopped and what its abutment analysis flagged, in WGS words.
std::vector<std::string> stoplines(const runread& r);
std::vector<std::string> flaggedlines(const runread& r);

void printtext(gridloftutilities::outputsink& out, const runread& r);
void printjson(gridloftutilities::outputsink& out, const runread& r);
void printcsv(gridloftutilities::outputsink& out, const runread& r);

}  // namespace wgstool::results
