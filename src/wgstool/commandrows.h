// Each wgstool command's row, made in its own folder beside its code (NAME/NAMErow.cpp: its
// settings, its options with their help lines, its help text and its runner); subcommands.cpp
// lists them in the overview's order. Each returns a new row on every call; the options a row
// spans are constant arrays of its file, valid for the whole run. Nothing here throws.
#pragma once

#include "wgstool/common/subcommand.h"

namespace wgstool {

subcommand checkrow();    ///< check/checkrow.cpp
subcommand convertrow();  ///< export/convertrow.cpp
subcommand weldrow();     ///< weld/weldrow.cpp
subcommand joinrow();     ///< join/joinrow.cpp
subcommand drawrow();     ///< draw/drawrow.cpp
subcommand lintrow();     ///< lint/lintrow.cpp
subcommand measurerow();  ///< measure/measurerow.cpp
subcommand viewrow();     ///< view/viewrow.cpp
subcommand panairrow();   ///< panair/panairrow.cpp
subcommand resultsrow();  ///< results/resultsrow.cpp

}  // namespace wgstool
