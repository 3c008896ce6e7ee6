// Whether the edges of a model close its components, judged by the rules wgstool check uses
// (wgs/edgestatus.h): within the set of networks that make a component, an edge closes when it
// is collapsed to a point, lies in a plane of symmetry that makes an image the model does not
// already reach across, or abuts, over its whole length, edges of networks of the set only (or
// one of the set point for point, where more than two edges meet).
// A partial, gap or free edge leaves the component open, and so does an edge that abuts only
// another component (a wing panel's crank edge, for the panel alone).
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "wgs/edgestatus.h"

namespace wgstool {

struct closure {
  float tolerance = 0;
  std::vector<std::array<wgs::edgejudgement, wgs::edgecount>> edges;  // [network - 1][edgeindex]
  std::vector<bool> inownplane;  // [network - 1]: it lies in its own plane, and closes nothing
  std::array<bool, 3> crossed{};     // by axis: the model reaches across that global plane
  std::vector<bool> crossedlocally;  // [network - 1]: it reaches across its own local plane
  std::vector<std::string> findings;
};

// Judges every edge of the surveyed networks with check's default tolerance.
closure judgeclosure(const std::vector<wgs::networksurvey>& networks);

// The open edges of the set (`inset[network - 1]`), each as "network 3 'WING-UPPER' line 1:
// free"; none when the set is closed.
std::vector<std::string> openedges(const closure& c, const std::vector<wgs::networksurvey>& networks,
                                   const std::vector<bool>& inset);

}  // namespace wgstool
