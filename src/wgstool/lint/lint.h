// wgstool lint: each script read as gridloft reads it, and every probable mistake reported
// compiler-style, "SCRIPT:LINE: warning: message" with "note:" lines under it, before any grid
// is made. Nothing is written but the report.
#pragma once

#include <span>
#include <string>

#include "io/outputsink.h"

namespace wgstool {

// Lints every script, found under its name or with ".dat" or ".glf" added by gridloft's own
// lookup (driver/findscript.h), and ends with a line that counts the warnings of each. quiet:
// that line alone (and errors).
// Returns exitsuccess when no script has a warning, exitmalformed when one has, exitfailure when a
// script cannot be opened or read (said on standard error; the others are still linted). A
// failed write to out throws iofailure.
int runlint(std::span<const std::string> scripts, bool quiet, gridloftutilities::outputsink& out);

}  // namespace wgstool
