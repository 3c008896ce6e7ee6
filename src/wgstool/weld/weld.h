// wgstool weld: closes the small gaps between edges that run alongside each other, which a panel
// code sees as open edges (a crank between panels of different dihedral, a tip cap off its
// surface), by moving the paired points of both edges to their midpoints. Values that are not
// moved keep the text the input gives them, whatever program wrote it; the output is written in
// gridloft's record layout under wgstool's own title line.
#pragma once

#include <string>

#include "io/outputsink.h"

namespace wgstool {

struct weldoptions {
  // The largest gap welded; below 0, every gap of edges that run alongside each other.
  float distance = -1;
  // Replace an existing OUT that wgstool did not write (gridloft's own gridloft.wgs too).
  bool force = false;
};

// Reads `input` twice (first its edges, then each network to write it, with the values' texts
// taken beside it: pointtexts.h), prints what it welds and what it leaves to `out`, and writes
// `output` whole, a copy when nothing needs welding. Returns 0, or 1 when the file has values
// that are not finite. Throws usageerror, before reading, when `output` is the same file as
// `input` or an existing file that wgstool may not replace (mayreplace.h); and what the reader
// and the output throw. `output` is left as it was after any failure.
int runweld(const std::string& input, const std::string& output, const weldoptions& options,
            gridloftutilities::outputsink& out);

}  // namespace wgstool
