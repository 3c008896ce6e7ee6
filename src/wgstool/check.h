// wgstool check: what a WGS file holds and whether a panel code will take it.
#pragma once

#include <string>

#include "geometry/outputsink.h"

namespace wgstool {

struct checkoptions {
  // Points closer than this fraction of the model's size count as one point.
  float tolerance = 1e-4f;
  // Free edges and collapsed panels fail the check as well.
  bool strict = false;
};

// Writes the report to `out` and returns the exit status: 0 for a sound file, 1 for one with
// values that are not finite (and, when strict, free edges or collapsed panels). Throws
// wgs::malformed and wgs::readfailure as the reader does.
int runcheck(const std::string& path, const checkoptions& options,
             gridloftutilities::outputsink& out);

}  // namespace wgstool
