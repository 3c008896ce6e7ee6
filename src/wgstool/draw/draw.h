// wgstool draw: a picture of the model in four views, as SVG.
#pragma once

#include <string>
#include <vector>

#include "wgstool/common/atomicoutput.h"
#include "wgstool/common/subcommand.h"

namespace wgstool {

// What the frame checks before files[0] is drawn to files[1] (subcommand.h): a picture's own
// header, and an input read twice (the views' extents first). Throws usageerror for an output
// whose name does not end in .svg.
fileplan drawfiles(const std::vector<std::string>& files);

// Returns the exit status: 0, or 1 when the file has values that are not finite (they are left
// out of the picture). Reads the input twice, writes the picture to `file` and commits it when it
// is complete: after a failure the earlier file is as it was. Throws what the reader and the
// output throw. Whether the output may be replaced is the frame's check (drawfiles), made before.
int rundraw(const std::string& input, atomicoutput& file, bool mirror);

}  // namespace wgstool
