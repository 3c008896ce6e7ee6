// Escaping for the XML files.
#include "wgstool/common/pointtext.h"

#include "wgstool/common/utf8.h"

namespace wgstool {

namespace {

// Appends the UTF-8 bytes of a code point below U+10000.
void appendutf8(std::string& out, unsigned code) {
  if (code < 0x80) {
    out += static_cast<char>(code);
  } else if (code < 0x800) {
    out += static_cast<char>(0xC0 | code >> 6);
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | code >> 12);
    out += static_cast<char>(0x80 | (code >> 6 & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  }
}

// Control pictures: U+2400 and on stand for the control characters 0 to 31, one for one.
constexpr unsigned controlpictures = 0x2400;

}  // namespace

std::string xmlescaped(std::string_view text) {
  std::string result;
  for (std::size_t i = 0; i < text.size();) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    const std::size_t n = utf8length(text, i);
    if (n > 1) {
      result.append(text.substr(i, n));
      i += n;
      continue;
    }
    ++i;
    if (n == 0) {
      appendutf8(result, c);  // a byte of another code page, taken as Latin-1
      continue;
    }
    switch (c) {
      case '&': result += "&amp;"; break;
      case '<': result += "&lt;"; break;
      case '>': result += "&gt;"; break;
      case '"': result += "&quot;"; break;
      case '\'': result += "&apos;"; break;
      default:
        // Control characters cannot stand in XML 1.0 at all, not even as references: their
        // pictures keep them in sight.
        if (c < 0x20 && c != '\t') appendutf8(result, controlpictures + c);
        else result += static_cast<char>(c);
    }
  }
  return result;
}

}  // namespace wgstool
