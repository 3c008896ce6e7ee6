// Where a run's files are: the listing in RUN (a folder PANAIR ran in, or its panair.out), the
// deck beside it (STEM.inp for STEM.panair.out, or the one .inp there), the agps beside the
// listing, the WGS model the deck's title names beside the deck or in the folder that holds the
// listing's; and the run read whole.
//
// Not pure: looks at the file system and reads the files. Throws runfault (runfault.h) for a
// run it cannot find or read.
#pragma once

#include <string>
#include <vector>

#include "wgstool/results/agps.h"
#include "wgstool/results/deckreader.h"
#include "wgstool/results/resultsreport.h"

namespace wgstool::results {

/// RUN's listing.
std::string listingof(const std::string& run);

/// The agps beside a listing (it need not exist).
std::string agpsbeside(const std::string& listing);

/// The listing, the deck (`deck`, or the one beside the listing) and the model (`model`, or
/// the one the deck names when it is there; none when neither is) read, and the networks named.
runread readrun(const std::string& listing, const std::string& deck, const std::string& model,
                deckfile& readdeck);

/// The agps beside the listing of a solved run, read against its deck.
surfacepressures readpressures(const runread& r, const deckfile& deck);

}  // namespace wgstool::results
