// Escaping for the XML files.
#include "wgstool/common/pointtext.h"

namespace wgstool {

std::string xmlescaped(std::string_view text) {
  std::string result;
  for (char c : text) {
    switch (c) {
      case '&': result += "&amp;"; break;
      case '<': result += "&lt;"; break;
      case '>': result += "&gt;"; break;
      case '"': result += "&quot;"; break;
      case '\'': result += "&apos;"; break;
      default:
        // Control characters cannot stand in XML 1.0 at all.
        result += (static_cast<unsigned char>(c) < 0x20 && c != '\t') ? '?' : c;
    }
  }
  return result;
}

}  // namespace wgstool
