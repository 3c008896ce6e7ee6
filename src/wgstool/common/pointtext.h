// Points and counts as text lines in the files convert writes: every digit needed to read the
// same floats back, one blank between numbers.
#pragma once

#include <charconv>
#include <string>
#include <string_view>

#include "io/outputsink.h"
#include "wgs/point.h"
#include "wgstool/common/numbertext.h"

namespace wgstool {

inline void writepoint(gridloftutilities::outputsink& out, const wgs::point3& p) {
  char* c = out.reserve(3 * 16 + 3);
  c = exactreal(c, p.x);
  *c++ = ' ';
  c = exactreal(c, p.y);
  *c++ = ' ';
  c = exactreal(c, p.z);
  *c++ = '\n';
  out.commit(c);
}

inline void writereal(gridloftutilities::outputsink& out, float value, char after) {
  char* c = out.reserve(17);
  c = exactreal(c, value);
  *c++ = after;
  out.commit(c);
}

inline void writecount(gridloftutilities::outputsink& out, std::size_t value, char after) {
  char* c = out.reserve(24);
  c = std::to_chars(c, c + 22, value).ptr;
  *c++ = after;
  out.commit(c);
}

// Text for an XML attribute or a quoted string: the markup characters and quotes escaped.
std::string xmlescaped(std::string_view text);

}  // namespace wgstool
