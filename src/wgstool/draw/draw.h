// wgstool draw: a picture of the model in four views, as SVG.
#pragma once

#include <string>
#include <vector>

#include "wgstool/common/subcommand.h"

namespace wgstool {

// What the frame checks before files[0] is drawn to files[1] (subcommand.h): a picture's own
// header, and an input read twice (the views' extents first). Throws usageerror for an output
// whose name does not end in .svg.
fileplan drawfiles(const std::vector<std::string>& files);

// Returns the exit status: 0, or 1 when the file has values that are not finite (they are left
// out of the picture). Reads the input twice. Throws what the reader and the output throw. The
// picture is put in place only when it is complete: after a failure the earlier file is as it
// was. Whether the output may be replaced is the frame's check (drawfiles), made before.
int rundraw(const std::string& input, const std::string& output, bool mirror);

}  // namespace wgstool
