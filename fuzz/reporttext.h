// What the fuzz targets ask of report text that a person or a JSON reader takes: valid UTF-8
// with no control byte but line feeds and tabs, and for JSON one line whose strings are closed
// and escaped and whose brackets match. Each check gives the fault in words, or "" for none. The
// UTF-8 rule is worked out here from the code point, apart from the program's own.
#pragma once

#include <cctype>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace reporttext {

// The length of the UTF-8 sequence at text[i], or 0 for a byte that begins none: decoded to its
// code point, which must take as many bytes as it was given (no overlong form), be no surrogate
// and not pass U+10FFFF.
inline std::size_t utf8sequence(std::string_view text, std::size_t i) {
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
  const unsigned char lead = byte(i);
  if (lead < 0x80) return 1;
  std::size_t n = 0;
  std::uint32_t code = 0;
  if ((lead & 0xE0) == 0xC0) n = 2, code = lead & 0x1F;
  else if ((lead & 0xF0) == 0xE0) n = 3, code = lead & 0x0F;
  else if ((lead & 0xF8) == 0xF0) n = 4, code = lead & 0x07;
  else return 0;
  if (i + n > text.size()) return 0;
  for (std::size_t k = 1; k < n; ++k) {
    if ((byte(i + k) & 0xC0) != 0x80) return 0;
    code = code << 6 | (byte(i + k) & 0x3F);
  }
  const std::uint32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
  if (code < least[n] || (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF) return 0;
  return n;
}

inline std::string printablefault(std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    const auto c = static_cast<unsigned char>(text[i]);
    const std::size_t n = utf8sequence(text, i);
    if (n == 0 || (c < 0x20 && c != '\n' && c != '\t') || c == 0x7F) {
      return "byte " + std::to_string(c) + " at " + std::to_string(i);
    }
    i += n;
  }
  return {};
}

inline std::string jsonfault(std::string_view text) {
  if (std::string fault = printablefault(text); !fault.empty()) return fault;
  if (text.empty() || text.back() != '\n' || text.find('\n') + 1 != text.size()) {
    return "not one line: " + std::string(text.substr(0, 200));
  }
  std::string open;  // the brackets not closed yet
  bool instring = false;
  for (std::size_t i = 0; i + 1 < text.size(); ++i) {
    const char c = text[i];
    if (instring) {
      if (c == '"') instring = false;
      if (c == '\t') return "a raw tab in a string at " + std::to_string(i);
      if (c != '\\') continue;
      const char e = text[++i];
      if (std::string_view("\"\\/bfnrt").find(e) != std::string_view::npos) continue;
      if (e != 'u' || i + 4 >= text.size()) return "a bad escape at " + std::to_string(i);
      for (int k = 0; k < 4; ++k) {
        if (!std::isxdigit(static_cast<unsigned char>(text[++i]))) return "a bad escape at " + std::to_string(i);
      }
    } else if (c == '"') {
      instring = true;
    } else if (c == '{' || c == '[') {
      open += c;
    } else if (c == '}' || c == ']') {
      if (open.empty() || open.back() != (c == '}' ? '{' : '[')) return "a bracket that does not match at " + std::to_string(i);
      open.pop_back();
    }
  }
  if (instring || !open.empty()) return "not closed: " + std::string(text.substr(0, 200));
  return {};
}

}  // namespace reporttext
