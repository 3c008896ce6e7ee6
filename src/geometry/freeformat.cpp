// Free-format lines: item spacing, the 11-column integer and the 16-column real.
#include "geometry/freeformat.h"

#include <charconv>
#include <cmath>
#include <cstring>

namespace gridloftutilities {

void freeline::separate(itemkind next) {
  if (last_ != itemkind::none && !(last_ == itemkind::text && next == itemkind::text)) {
    out_.put(' ');
  }
  last_ = next;
}

freeline& freeline::text(std::string_view item) {
  separate(itemkind::text);
  out_.write(item);
  return *this;
}

freeline& freeline::integer(std::int64_t item) {
  separate(itemkind::number);
  char digits[24];
  const auto result = std::to_chars(digits, digits + sizeof digits, item);
  const std::size_t length = static_cast<std::size_t>(result.ptr - digits);
  for (std::size_t pad = length; pad < 11; ++pad) out_.put(' ');
  out_.write(std::string_view(digits, length));
  return *this;
}

freeline& freeline::real(float item) {
  separate(itemkind::number);
  char* field = out_.reserve(16);
  out_.commit(formatrealitem(item, field));
  return *this;
}

namespace {

// Right-aligns text in a field of the given width.
char* rightaligned(std::string_view text, std::size_t width, char* out) {
  const std::size_t pad = text.size() < width ? width - text.size() : 0;
  std::memset(out, ' ', pad);
  std::memcpy(out + pad, text.data(), text.size());
  return out + pad + text.size();
}

}  // namespace

char* formatrealitem(float value, char* out) {
  if (std::isnan(value)) return rightaligned("NaN", 16, out);
  if (std::isinf(value)) return rightaligned(value < 0 ? "-Infinity" : "Infinity", 16, out);

  // The float converted to double is exact, and to_chars rounds the exact value correctly.
  const double exact = value;
  const double magnitude = std::fabs(exact);
  char text[32];
  if (magnitude == 0.0 || (magnitude >= 0.1 && magnitude < 1e9)) {
    // Nine significant digits: as many decimals as the integer part leaves over.
    int decimals = 8;
    if (magnitude < 1.0) {
      decimals = 9;
    } else {
      for (double bound = 10.0; bound <= magnitude; bound *= 10.0) --decimals;
    }
    // A zero keeps eight decimals: 0.00000000.
    if (magnitude == 0.0) decimals = 8;
    const auto result =
        std::to_chars(text, text + sizeof text, exact, std::chars_format::fixed, decimals);
    std::size_t length = static_cast<std::size_t>(result.ptr - text);
    // No decimals left (nine integer digits): the point still ends the number.
    if (decimals == 0) text[length++] = '.';
    char* end = rightaligned(std::string_view(text, length), 12, out);
    std::memset(end, ' ', 4);
    return end + 4;
  }
  const auto result =
      std::to_chars(text, text + sizeof text, exact, std::chars_format::scientific, 8);
  // to_chars writes e-05; the field wants E-05.
  for (char* c = text; c != result.ptr; ++c) {
    if (*c == 'e') *c = 'E';
  }
  return rightaligned(std::string_view(text, static_cast<std::size_t>(result.ptr - text)), 16, out);
}

void consoleline(outputsink& console, std::string_view message) {
  freeline(console).text(message).end();
}

}  // namespace gridloftutilities
