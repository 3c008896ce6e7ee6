// wgstool draw: a picture of the model in four views, as SVG.
#pragma once

#include <string>

namespace wgstool {

// Returns the exit status: 0, or 1 when the file has values that are not finite (they are left
// out of the picture). Throws usageerror, before reading anything, for an output whose name
// does not end in .svg, one that is the input, and an existing file that wgstool did not draw
// unless `force`; and what the reader and the output throw. The picture is put in place only
// when it is complete: after a failure the earlier file is as it was.
int rundraw(const std::string& input, const std::string& output, bool mirror, bool force = false);

}  // namespace wgstool
