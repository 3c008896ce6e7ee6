// Telling well-formed UTF-8 from the bytes of other code pages, for the writers of text formats
// (JSON, XML) that must be valid UTF-8 whatever bytes a network's name holds.
#pragma once

#include <cstddef>
#include <string_view>

namespace wgstool {

// The length of the well-formed UTF-8 sequence that begins at s[i] (1 to 4), or 0 when the
// byte there begins none: a stray continuation byte, an overlong form, a surrogate, a value past
// U+10FFFF or a sequence cut short. `i` must be below s.size().
constexpr std::size_t utf8length(std::string_view s, std::size_t i) {
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
  const unsigned char c = byte(i);
  if (c < 0x80) return 1;
  const std::size_t n = c >= 0xF0 && c <= 0xF4 ? 4 : c >= 0xE0 ? 3 : c >= 0xC2 && c <= 0xDF ? 2 : 0;
  if (c >= 0xF5 || n == 0 || i + n > s.size()) return 0;
  for (std::size_t k = 1; k < n; ++k) {
    if ((byte(i + k) & 0xC0) != 0x80) return 0;
  }
  const unsigned char second = byte(i + 1);
  if ((c == 0xE0 && second < 0xA0) || (c == 0xED && second > 0x9F) ||
      (c == 0xF0 && second < 0x90) || (c == 0xF4 && second > 0x8F))
    return 0;
  return n;
}

}  // namespace wgstool
