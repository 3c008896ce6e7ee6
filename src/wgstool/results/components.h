// Each component's forces and moments in each solution: the sums of the networks PANAIR counts
// in its totals (its selected networks), grouped by the WGS model's components. Networks of
// the run that PANAIR does not count (bases, wakes, networks left out of the totals) are listed
// apart. Like PANAIR's own network totals these are the networks as given: for a half model one
// half, without the image.
//
// Pure.
#pragma once

#include <string>
#include <vector>

#include "wgstool/results/modelnames.h"
#include "wgstool/results/runlisting.h"

namespace wgstool::results {

struct componentforces {
  std::string name;
  std::vector<std::string> networks;  // WGS names, in deck order
  std::vector<networkforce> solutions;  // sums, one per solution (network 0)
};

struct componenttable {
  std::vector<componentforces> components;  // in the order of their first network
  std::vector<networkforce> totals;          // per solution, every counted network
  std::vector<std::string> uncounted;        // networks with forces that the totals leave out
};

componenttable componentsof(const listing& run, const std::vector<runnetwork>& networks);

}  // namespace wgstool::results
