// Numbers as wgstool prints them for people: six significant digits, no trailing zeros.
#pragma once

#include <string>

namespace wgstool {

std::string shortreal(float value);

// Every digit needed to read the same float back, for the files that other programs read.
// Writes at most 16 characters at `out` and returns the end.
char* exactreal(char* out, float value);

}  // namespace wgstool
