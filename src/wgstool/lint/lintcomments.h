// What lint says of a line that gridloft takes for a comment though it looks meant as a
// statement: a first word misspelt, lengthened, glued to its number, spoilt by a byte gridloft
// cannot see past, or written after its number.
#pragma once

#include "driver/scriptobserver.h"
#include "wgstool/lint/lintlog.h"

namespace wgstool {

// Reports into log what is wrong with line, a line that is not blank and matched no keyword;
// nothing when it reads as a comment meant as one.
void reportcommentline(lintlog& log, const gridloft::interpretedline& line);

}  // namespace wgstool
