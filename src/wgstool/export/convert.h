// wgstool convert: the model in the format that the output's extension names.
#pragma once

#include <string>

#include "wgstool/export/wgsconvert.h"

namespace wgstool {

// Returns the exit status: 0, or 1 when the file has values that are not finite (they are
// written as they are, and a message says so). Throws usageerror for an unknown extension, for
// an output that is the input, and for an existing output that wgstool did not write unless
// `force` (before reading anything); and what the reader and the output throw. The output is
// put in place only when it is complete: after a failure the earlier file of that name is as it
// was and no partial file is left.
int runconvert(const std::string& input, const std::string& output, bool mirror, bool force = false);

// The same, with the options that only a .wgs output takes; a usageerror when they are given for
// another format.
int runconvert(const std::string& input, const std::string& output, const wgsoptions& options,
               bool force = false);

}  // namespace wgstool
