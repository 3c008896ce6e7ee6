// The interpreter of the keyword script: one statement per line, the keyword first and, for
// keywords that take one, a number second. Every line is echoed to the debug listing with its
// keyword number; a value that cannot be read gives "Error" on the console and the run goes on.
#pragma once

#include "driver/linereader.h"

namespace gridloft {

inline constexpr std::size_t linelength = 255;

// Reads script from its current line to its end, writing to the outputs of gridloftutilities.
void processscript(linereader& script);

}  // namespace gridloft
