// Float to text with std::to_chars.
#include "wgstool/common/numbertext.h"

#include <charconv>

namespace wgstool {

std::string shortreal(float value) {
  char text[32];
  const auto result = std::to_chars(text, text + sizeof text, value, std::chars_format::general, 6);
  return std::string(text, result.ptr);
}

char* exactreal(char* out, float value) {
  // The shortest text that reads back as the same float is at most 15 characters
  // (-1.1754944e-38); NaN and infinities come out as "nan", "inf" and "-inf".
  return std::to_chars(out, out + 16, value).ptr;
}

}  // namespace wgstool
