// Reading a number that an option gives, for the rows of the commands that take one. Pure;
// a value that is not a whole finite number throws usageerror naming the option.
#pragma once

#include <string>

namespace wgstool {

// The number that all of `text` is, finite: "--mach needs a number, not 'x'" when it is not
// (`option` names the option in the message).
double parsereal(const std::string& text, const char* option);

}  // namespace wgstool
