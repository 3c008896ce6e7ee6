// The interpreter of the keyword script: one statement per line, the keyword first and, for
// keywords that take one, a number second. Every line is echoed to the debug listing with its
// keyword number; a value that cannot be read gives "Error" on the console and the run goes on.
#pragma once

#include <string>
#include <string_view>

#include "driver/linereader.h"
#include "driver/scriptobserver.h"

namespace gridloft {

inline constexpr std::size_t linelength = 255;

// The keyword of one line of the script, which must not be blank: its first token (bounds
// counted from 1) and the keyword number that token matches.
struct keywordtoken {
  std::string_view token;
  std::size_t end = 0;
  int keyword = 0;
  bool ownvalue = false;  // the line has a second token, now the value text
};

// Splits a line that is not blank, padded to its 255 characters, as the interpreter does: finds
// its keyword and, when the line has a second token, makes that the value text.
keywordtoken splitline(std::string_view line, std::string& valuetext);

// Reads script from its current line to its end, writing to the outputs of gridloftutilities.
// An observer, if given, sees every line once it is carried out.
void processscript(linereader& script, scriptobserver* observer = nullptr);

}  // namespace gridloft
