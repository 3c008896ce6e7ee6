// What the panel code would stop on in a planned deck, found before anything is written: the
// abutment analysis (wgs/abutment.h) over the networks as the code builds them, the wakes it
// generates from `$trailing wakes` included (2 rows: the parent edge's points, then the same
// points at the wake's downstream x), and every panel's convexity (wgs/panelconvexity.h).
//
// Pure: nothing read or written, no threads; throws nothing but std::bad_alloc.
#pragma once

#include <string>
#include <vector>

#include "wgs/abutment.h"
#include "wgstool/panair/deck.h"

namespace wgstool::panair {

/// The deck's networks as the code numbers them: those given with points, then the generated
/// wakes in the order of `wakes`. A wake whose parent is not in the deck has no points.
std::vector<wgs::abutmentnetwork> abutmentnetworks(const deck& d);

/// The findings, one sentence each, ready for the report. `names` gives, for each network in
/// deck order (generated wakes included), the name the user knows it by (the grid's).
struct deckabutment {
  wgs::abutmentanalysis analysis;
  std::size_t nonconvex = 0;            ///< panels
  std::vector<std::string> findings;    ///< each stops the code
};

deckabutment analysedeck(const deck& d, const std::vector<std::string>& names);

}  // namespace wgstool::panair
