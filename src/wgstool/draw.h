// wgstool draw: a picture of the model in four views, as SVG.
#pragma once

#include <string>

namespace wgstool {

// Returns the exit status: 0, or 1 when the file has values that are not finite (they are left
// out of the picture). Throws what the reader and the output throw; no picture is left behind
// after a failure.
int rundraw(const std::string& input, const std::string& output, bool mirror);

}  // namespace wgstool
