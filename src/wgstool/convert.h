// wgstool convert: the model in the format that the output's extension names.
#pragma once

#include <string>

#include "wgstool/wgsconvert.h"

namespace wgstool {

// Returns the exit status: 0, or 1 when the file has values that are not finite (they are
// written as they are, and a message says so). Throws usageerror for an unknown extension and
// what the reader and the output throw; no output is left behind after a failure.
int runconvert(const std::string& input, const std::string& output, bool mirror);

// The same, with the options that only a .wgs output takes; a usageerror when they are given for
// another format.
int runconvert(const std::string& input, const std::string& output, const wgsoptions& options);

}  // namespace wgstool
