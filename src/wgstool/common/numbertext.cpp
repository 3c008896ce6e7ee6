// Float to text with std::to_chars, and counts with their noun.
#include "wgstool/common/numbertext.h"

#include <charconv>

namespace wgstool {

namespace {

// The fewest and the most significant digits a person is shown.
constexpr int fewestdigits = 6;
constexpr int mostdigits = 9;

std::string realwith(float value, int digits) {
  char text[32];
  const auto result = std::to_chars(text, text + sizeof text, value, std::chars_format::general, digits);
  return std::string(text, result.ptr);
}

}  // namespace

std::string shortreal(float value) { return realwith(value, fewestdigits); }

std::string realbeside(float value, float other) {
  for (int digits = fewestdigits; digits < mostdigits; ++digits) {
    if (realwith(value, digits) != realwith(other, digits)) return realwith(value, digits);
  }
  return value == other ? shortreal(value) : realwith(value, mostdigits);
}

std::string counted(std::size_t count, std::string_view one, std::string_view many) {
  return std::to_string(count) + " " + std::string(count == 1 ? one : many);
}

std::string countedphrase(std::size_t count, std::string_view one, std::string_view many) {
  return count == 1 ? std::string(one) : counted(count, one, many);
}

char* exactreal(char* out, float value) {
  // The shortest text that reads back as the same float is at most 15 characters
  // (-1.1754944e-38); NaN and infinities come out as "nan", "inf" and "-inf".
  return std::to_chars(out, out + 16, value).ptr;
}

}  // namespace wgstool
