// Escapes for bytes that would not print as themselves.
#include "wgstool/common/visibletext.h"

#include "wgstool/common/utf8.h"

namespace wgstool {

namespace {

// Tab is left out so that it prints as itself.
bool iscontrol(unsigned char c) { return (c < 0x20 && c != '\t') || c == 0x7F; }

}  // namespace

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
      // Control bytes get length 0 and so fall through to the escape, as does a high byte that
      // begins no valid sequence. A lone 0xE9 becomes \xE9, and the reading resumes at the very
      // next byte.
      const std::size_t length = c >= 0x80 ? utf8length(text, i) : 0;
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
