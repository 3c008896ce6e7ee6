// Colours of the networks in a drawing: ten that are easy to tell apart, then further hues
// spread around the colour circle, none of them grey, which the axes use.
#pragma once

#include <cstddef>
#include <string>

namespace wgstool {

// "#1f77b4" for the first network (index 0), and so on.
std::string networkcolour(std::size_t index);

}  // namespace wgstool
