// wgstool weld: closes the small gaps between edges that run alongside each other, which a panel
// code sees as open edges (a crank between panels of different dihedral, a tip cap off its
// surface), by moving the paired points of both edges to their midpoints. Values that are not
// moved keep the text the input gives them, whatever program wrote it; the output is written in
// gridloft's record layout under wgstool's own title line.
#pragma once

#include <string>
#include <vector>

#include "io/outputsink.h"
#include "wgstool/common/atomicoutput.h"
#include "wgstool/common/subcommand.h"

namespace wgstool {

struct weldoptions {
  // The largest gap welded; below 0, every gap of edges that run alongside each other.
  float distance = -1;
};

// What the frame checks before files[0] is welded into files[1] (subcommand.h): a WGS file of
// wgstool's own, and an input read twice.
fileplan weldfiles(const std::vector<std::string>& files);

// Reads `input` twice (first its edges, then each network to write it, with the values' texts
// taken beside it: pointtexts.h), prints what it welds and what it leaves to `out`, and writes
// `file` whole and commits it, a copy when nothing needs welding. Returns 0, or 1 when the file
// has values that are not finite. Throws what the reader and the output throw; the earlier file
// of that name is left as it was after any failure. Whether it may be replaced is the frame's
// check (weldfiles), made before.
int runweld(const std::string& input, atomicoutput& file, const weldoptions& options,
            gridloftutilities::outputsink& out);

}  // namespace wgstool
