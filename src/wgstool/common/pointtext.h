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

// Text for an XML attribute or element, always valid UTF-8 and well-formed: the markup
// characters and quotes escaped, well-formed UTF-8 kept, any other byte above 127 taken as
// Latin-1 (as old files' names in other code pages hold them), and the control characters that
// XML 1.0 forbids (all below 32 but tab) written as their pictures, U+2400 to U+241F.
std::string xmlescaped(std::string_view text);

}  // namespace wgstool
