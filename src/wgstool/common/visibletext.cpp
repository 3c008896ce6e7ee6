// Escapes for bytes that would not print as themselves.
#include "wgstool/common/visibletext.h"

namespace wgstool {

namespace {

bool iscontrol(unsigned char c) { return (c < 0x20 && c != '\t') || c == 0x7F; }

}  // namespace

std::size_t utf8length(std::string_view text) {
  if (text.empty()) return 0;
  const auto lead = static_cast<unsigned char>(text[0]);
  const std::size_t length = lead >= 0xC2 && lead <= 0xDF   ? 2
                             : lead >= 0xE0 && lead <= 0xEF ? 3
                             : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                            : 0;
  if (length == 0 || text.size() < length) return 0;
  for (std::size_t i = 1; i < length; ++i) {
    if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) return 0;
  }
  return length;
}

std::string visible(std::string_view text) {
  static constexpr char hex[] = "0123456789ABCDEF";
  std::string shown;
  shown.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c == 0) {
      shown += "\\0";
      ++i;
    } else if (iscontrol(c) || c >= 0x80) {
      const std::size_t length = c >= 0x80 ? utf8length(text.substr(i)) : 0;
      if (length > 0) {
        shown.append(text.substr(i, length));
        i += length;
        continue;
      }
      shown += "\\x";
      shown += hex[c >> 4];
      shown += hex[c & 0xF];
      ++i;
    } else {
      shown += static_cast<char>(c);
      ++i;
    }
  }
  return shown;
}

}  // namespace wgstool
