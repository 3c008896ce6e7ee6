// What a file handed to the wrong command looks like: a gridloft script given to a command that
// reads WGS grids, or a WGS grid given to lint. Judged from the first lines alone, so that the
// message can say what the file is instead of only what is wrong with it.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "wgs/failures.h"

namespace wgstool {

enum class filekind { unknown, script, wgs };

// Lines beyond these many, or beyond this many bytes, are not looked at.
inline constexpr std::size_t filekindlines = 200;
inline constexpr std::size_t filekindbytes = 1 << 16;

// A script: at least two lines begin with a keyword, and fewer lines hold numbers alone.
// Otherwise a WGS grid: after its title line, at least two lines and at least half of those not
// blank hold numbers alone (a network's header and its points).
filekind lookslike(std::string_view text);

// Called where reading the WGS file at path failed as malformed: throws failure again, with a
// note under its message when the file (a regular one, read again from its start) looks like a
// gridloft script.
[[noreturn]] void rethrowmalformed(const std::string& path, const wgs::malformed& failure);

}  // namespace wgstool
