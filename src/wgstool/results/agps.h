// PANAIR's agps file: the surface points of every network with the pressure coefficient of each
// solution, one block a network column ("n01c002": network 1, column 2), one line a row (its
// number, x, y, z, Cp of solution 1, 2, ...). Read against the run's deck: every network given
// with its points must be there whole, at the deck's points, with one Cp a solution, so an agps
// of another deck or another run is refused.
//
// Pure: readagps() reads the text given; it throws runfault (runfault.h) naming `path`.
#pragma once

#include <cstddef>
#include <istream>
#include <string>
#include <vector>

#include "wgstool/results/deckreader.h"

namespace wgstool::results {

/// Cp at the points of each given network of the deck, in the deck's order of points (column
/// after column, the row running fastest): pressures[network][solution][point].
struct surfacepressures {
  std::vector<std::vector<std::vector<float>>> pressures;
};

surfacepressures readagps(std::istream& text, const std::string& path, const deckfile& deck,
                          std::size_t solutions);

}  // namespace wgstool::results
