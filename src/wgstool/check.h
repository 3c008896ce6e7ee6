// wgstool check: what a WGS file holds and whether a panel code will take it.
#pragma once

#include <string>

#include "geometry/outputsink.h"
#include "wgs/edgestatus.h"

namespace wgstool {

struct checkoptions {
  // The distance within which two edge points are one point: by default 0.001 of the model's
  // smallest panel diameter, capped at 0.1 of it.
  wgs::tolerancerule tolerance;
  // Edges with a gap, partial or free, degenerate networks and collapsed panels fail the check.
  bool strict = false;
  // The report as one JSON object instead of text.
  bool json = false;
};

// Panels are judged collapsed at this fraction of their network's size, and flat below it.
constexpr float panelflatness = 1e-4f;

// Writes the report to `out` and returns the exit status: 0 for a sound file, 1 for one with
// values that are not finite (and, when strict, the faults above). Throws wgs::malformed and
// wgs::readfailure as the reader does; in text the networks read so far are reported first, in
// JSON nothing is written then.
int runcheck(const std::string& path, const checkoptions& options,
             gridloftutilities::outputsink& out);

}  // namespace wgstool
