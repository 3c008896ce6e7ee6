// A way to watch the interpreter at work, line by line, for a tool that explains a script to its
// author (wgstool lint). The interpreter tells an observer about every line after carrying it out;
// gridloft itself passes none, and then nothing is done or written differently.
#pragma once

#include <cstddef>
#include <string_view>

#include "driver/valuereader.h"
#include "geometry/parameters.h"

namespace gridloft {

// What the interpreter made of one script line. The views live only for the call.
struct interpretedline {
  std::size_t number = 0;      // counted from 1
  std::string_view text;       // the line as kept (its first 255 characters), trailing blanks off
  std::string_view token;      // the first token; empty for a blank line
  int keyword = 0;             // the keyword number: 0 for a blank line or a token of no keyword
  bool ownvalue = false;       // the line has a second token, which became the value text
  std::string_view valuetext;  // the value text after the line, trailing blanks off
  readstatus status = readok;  // of the value the keyword read; readok if it reads none
};

class scriptobserver {
 public:
  virtual ~scriptobserver() = default;
  // Called after each line is carried out, with the parameters as the line left them: for a
  // WING or BODY line those the generator read, since it changes only the network count. An
  // exception thrown here ends the interpretation.
  virtual void interpreted(const interpretedline& line,
                           const gridloftutilities::geometryparameters& parameters) = 0;
  // Called before a WING or BODY line (its keyword number given) builds its component from these
  // parameters: false leaves it unbuilt, its networks unwritten. The line is still reported to
  // interpreted() after.
  virtual bool build(int keyword, const gridloftutilities::geometryparameters& parameters) = 0;
};

}  // namespace gridloft
