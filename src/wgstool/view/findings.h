// Where the collapsed panels of a network are, for wgstool view to mark them: check counts them,
// and this finds them with check's own test and parameters. Everything else the page shows of
// the check (edge statuses, gaps, degenerate networks, the findings' text) is check's JSON
// report itself.
#pragma once

#include <cstddef>
#include <vector>

#include "wgs/network.h"

namespace wgstool {

struct panelfinding {
  std::size_t network = 0;  // from 1
  std::size_t line = 0;     // the panel's first corner, from 0
  std::size_t point = 0;
};

// Panels beyond this many in a model are counted by check, not marked: enough to see where.
constexpr std::size_t mostmarkedpanels = 2000;

// Appends the collapsed panels of a placed network to `found`, up to mostmarkedpanels in all.
void findcollapsedpanels(const wgs::network& placed, std::vector<panelfinding>& found);

}  // namespace wgstool
