// JSON text: separators and escapes.
#include "wgstool/common/jsonwriter.h"

#include <charconv>
#include <cmath>

#include "wgstool/common/utf8.h"

namespace wgstool {

namespace {

// Builds JSON text by appending to one string, with the comma or its absence settled in separate()
// before each key, value or opening bracket. The stack empty_ gains an entry at each begin and
// loses it at each end, so its top describes the innermost open container. Keys and string values
// both pass through jsonquoted().
void hexescape(std::string& out, unsigned value) {
  constexpr char digits[] = "0123456789abcdef";
  out += "\\u00";
  out += digits[(value >> 4) & 0xF];
  out += digits[value & 0xF];
}

}  // namespace

std::string jsonquoted(std::string_view value) {
  std::string out = "\"";
  for (std::size_t i = 0; i < value.size();) {
    const unsigned char c = static_cast<unsigned char>(value[i]);
    if (c >= 0x80) {
      const std::size_t n = utf8length(value, i);
      if (n == 0) {
        hexescape(out, c);
        ++i;
      } else {
        out.append(value.substr(i, n));
        i += n;
      }
      continue;
    }
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      case '\b':
        out += "\\b";
        break;
      case '\f':
        out += "\\f";
        break;
      default:
        if (c < 0x20 || c == 0x7F) hexescape(out, c);
        else out += static_cast<char>(c);
    }
    ++i;
  }
  out += '"';
  return out;
}

void jsonwriter::separate() {
  // The key has already placed any comma and marked its object as not empty.
  if (afterkey_) {
    afterkey_ = false;
    return;
  }
  if (!empty_.empty()) {
    if (!empty_.back()) out_ += ", ";
    empty_.back() = false;
  }
}

jsonwriter& jsonwriter::beginobject() {
  separate();
  out_ += '{';
  // Pushed after separate(), which must judge the comma by the enclosing container.
  empty_.push_back(true);
  return *this;
}

jsonwriter& jsonwriter::endobject() {
  out_ += '}';
  // Needs a matching begin, as pop_back on an empty vector is undefined.
  empty_.pop_back();
  return *this;
}

jsonwriter& jsonwriter::beginarray() {
  separate();
  out_ += '[';
  empty_.push_back(true);
  return *this;
}

jsonwriter& jsonwriter::endarray() {
  out_ += ']';
  empty_.pop_back();
  return *this;
}

jsonwriter& jsonwriter::key(std::string_view name) {
  separate();
  out_ += jsonquoted(name);
  out_ += ": ";
  afterkey_ = true;
  return *this;
}

jsonwriter& jsonwriter::string(std::string_view value) {
  separate();
  out_ += jsonquoted(value);
  return *this;
}

jsonwriter& jsonwriter::number(float value) {
  // Tested before separate(), because null() calls it too and a second call would put a comma
  // after a key.
  if (!std::isfinite(value)) return null();
  separate();
  char text[32];
  const auto result = std::to_chars(text, text + sizeof text, value);
  out_.append(text, result.ptr);
  return *this;
}

jsonwriter& jsonwriter::number(std::size_t value) {
  separate();
  out_ += std::to_string(value);
  return *this;
}

jsonwriter& jsonwriter::boolean(bool value) {
  separate();
  out_ += value ? "true" : "false";
  return *this;
}

jsonwriter& jsonwriter::null() {
  separate();
  out_ += "null";
  return *this;
}

}  // namespace wgstool
