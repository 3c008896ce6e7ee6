// How far apart two words are, for the nearest name offered when one is misspelt: a command or
// option on the command line, a keyword in a script. Pure; safe from any thread; throws only
// std::bad_alloc.
#pragma once

#include <cstddef>
#include <string_view>

namespace wgstool {

/// The number of single-character insertions, deletions, substitutions and swaps of neighbours
/// that turn a into b, letters compared without regard to case.
std::size_t editdistance(std::string_view a, std::string_view b);

}  // namespace wgstool
