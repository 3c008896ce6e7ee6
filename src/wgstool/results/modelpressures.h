// A solved run's pressures on the WGS model it was made from, for wgstool view --results: Cp at
// every point of each WGS network the deck holds, in the model's order of points (line after
// line), one array a solution.
//
// Not pure: reads the run's files (runfiles.h). Throws runfault for a run that cannot be read,
// that stopped, or whose deck was not written from `model`.
#pragma once

#include <string>
#include <vector>

#include "wgstool/results/runlisting.h"

namespace wgstool::results {

struct modelpressures {
  std::string listing;
  std::vector<solution> solutions;
  // Per WGS network in file order: Cp of solution s at point i at [s * points + i]; empty for
  // a network the deck left out.
  std::vector<std::vector<float>> cp;
};

modelpressures pressuresonmodel(const std::string& run, const std::string& model);

}  // namespace wgstool::results
