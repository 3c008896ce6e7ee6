// Numbers as wgstool prints them for people: six significant digits, no trailing zeros; and
// counts with their noun, "1 value", "2 values".
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace wgstool {

std::string shortreal(float value);

// `value` as shortreal prints it, or with as many more digits (up to 9, which tell any two floats
// apart) as it takes for its text to differ from that of `other`: for a sentence that sets the two
// against each other ("gap 0.00600001 is larger than --distance 0.006"). Called both ways round,
// it gives both numbers the same digits.
std::string realbeside(float value, float other);

// "1 value", "0 values", "2 values": `count`, a blank and the noun in the number it takes.
std::string counted(std::size_t count, std::string_view one, std::string_view many);
// "a carriage return" for 1, "2 carriage returns" for any other count: `one` is said alone, as
// a sentence says one thing.
std::string countedphrase(std::size_t count, std::string_view one, std::string_view many);

// Every digit needed to read the same float back, for the files that other programs read.
// Writes at most 16 characters at `out` and returns the end.
char* exactreal(char* out, float value);

}  // namespace wgstool
