// Writes a deck (deck.h) as the cards a panel code reads: groups that begin with `$` in column
// 1, numbers in 10-column fields (deckfield.h), names in columns 71 to 80, the groups in the
// order the code needs (cases before the angles, wakes after the networks they leave, `$end`
// last). Comment cards (`=` in column 1) are written only as column headings, never blank cards.
//
// Throws nonfinitevalue for a value that cannot be written in a field (naming the network and
// the point, or the setting), and what the sink throws; what was written before stays written,
// so the caller writes into an atomic output and commits it only when this returns.
#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>

#include "io/outputsink.h"
#include "wgstool/panair/deck.h"

namespace wgstool::panair {

class nonfinitevalue : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

constexpr std::size_t cardcolumns = 80;  // columns the panel code reads
constexpr std::size_t namecolumn = 70;   // a name fills the columns after this one
constexpr std::size_t namelength = 10;

void writedeck(const deck& d, gridloftutilities::outputsink& out);

}  // namespace wgstool::panair
