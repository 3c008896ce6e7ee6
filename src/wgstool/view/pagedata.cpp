// Encoding the page's data.
#include "wgstool/view/pagedata.h"

#include <algorithm>
#include <bit>
#include <cctype>
#include <cstdint>
#include <cstring>


namespace wgstool {

void writejson(gridloftutilities::outputsink& out, std::string_view json) {
  std::size_t from = 0;
  for (std::size_t at = json.find_first_of("<>&"); at != std::string_view::npos;
       at = json.find_first_of("<>&", at + 1)) {
    out.write(json.substr(from, at - from));
    out.write(json[at] == '<' ? "\\u003c" : json[at] == '>' ? "\\u003e" : "\\u0026");
    from = at + 1;
  }
  out.write(json.substr(from));
}

namespace {

constexpr char digits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Three bytes to four characters; `count` of the three are real, the rest padding.
char* encode(char* out, const unsigned char* in, std::size_t count) {
  const std::uint32_t bits = (std::uint32_t{in[0]} << 16) |
                             (count > 1 ? std::uint32_t{in[1]} << 8 : 0) |
                             (count > 2 ? std::uint32_t{in[2]} : 0);
  *out++ = digits[bits >> 18 & 63];
  *out++ = digits[bits >> 12 & 63];
  *out++ = count > 1 ? digits[bits >> 6 & 63] : '=';
  *out++ = count > 2 ? digits[bits & 63] : '=';
  return out;
}

}  // namespace

void writebase64(gridloftutilities::outputsink& out, const float* values, std::size_t count) {
  // Bytes at a time: a whole number of groups of three and of floats, its text within the
  // smallest buffer a sink has.
  constexpr std::size_t chunk = 3 * 256;
  unsigned char bytes[chunk];
  const std::size_t total = 4 * count;
  for (std::size_t first = 0; first < total; first += chunk) {
    const std::size_t size = std::min(chunk, total - first);
    for (std::size_t i = 0; i < size; i += 4) {
      std::uint32_t bits;
      std::memcpy(&bits, values + (first + i) / 4, 4);
      for (int k = 0; k < 4; ++k) bytes[i + k] = static_cast<unsigned char>(bits >> (8 * k));
    }
    char* c = out.reserve(size / 3 * 4 + 4);
    std::size_t i = 0;
    for (; i + 3 <= size; i += 3) c = encode(c, bytes + i, 3);
    if (i < size) c = encode(c, bytes + i, size - i);
    out.commit(c);
  }
}

namespace {

// "/script" in any case, as the HTML parser reads the end of the element.
bool closesscript(std::string_view rest) {
  constexpr std::string_view name = "/script";
  if (rest.size() < name.size()) return false;
  for (std::size_t k = 0; k < name.size(); ++k) {
    if (std::tolower(static_cast<unsigned char>(rest[k])) != name[k]) return false;
  }
  return true;
}

}  // namespace

void writescript(gridloftutilities::outputsink& out, std::string_view script) {
  std::size_t from = 0;
  for (std::size_t at = script.find('<'); at != std::string_view::npos;
       at = script.find('<', at + 1)) {
    const std::string_view rest = script.substr(at + 1);
    if (!closesscript(rest) && !rest.starts_with("!--")) continue;
    out.write(script.substr(from, at + 1 - from));
    out.write("\\");
    from = at + 1;
  }
  out.write(script.substr(from));
}

}  // namespace wgstool
