// A line of a report that wgstool prints for people: the text, then the line's end (which
// flushes a line-buffered sink). Throws what the sink throws.
#pragma once

#include <string_view>

#include "io/outputsink.h"

namespace wgstool {

inline void reportline(gridloftutilities::outputsink& out, std::string_view text) {
  out.write(text);
  out.endline();
}

}  // namespace wgstool
