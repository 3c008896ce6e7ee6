// The lines of a script as written, where they differ from what gridloft keeps of them: a line
// longer than the 255 characters it reads, and a line holding carriage returns that do not end
// it (a script saved with a carriage return alone as its line end is one long line to gridloft).
// The lines are split by gridloft's own line reader, so they are numbered as gridloft numbers
// them. Also what lint says of such a line.
#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <string_view>

#include "driver/scriptobserver.h"
#include "wgstool/lint/lintlog.h"

namespace wgstool {

struct rawline {
  std::string text;             // the whole line, without its ending
  std::size_t lonereturns = 0;  // carriage returns within it
};

// The lines, by number from 1, that are longer than maxlength or hold a carriage return.
std::map<std::size_t, rawline> unusuallines(std::string_view script, std::size_t maxlength);

// Reports into log what gridloft makes of raw, the line as written, which it read as line:
// carriage returns that end no line, and a keyword's number cut or dropped by the end of the
// characters kept.
void reportunusual(lintlog& log, const gridloft::interpretedline& line, const rawline& raw);

}  // namespace wgstool
