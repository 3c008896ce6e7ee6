// Reading free-field numbers: the plain decimals that fill most files the quick way, the rest with
// std::from_chars, and the Fortran spellings rewritten into the C form before a second try.
#include "wgs/freefield.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

#include "wgs/quickreal.h"

namespace wgs {

namespace {

constexpr bool isdigit(char c) { return c >= '0' && c <= '9'; }

// D and Q exponents, an exponent given by its sign alone, a plus sign in front, and values out
// of the range of float. Longer text than any number needs is not a number.
bool parseunusual(std::string_view token, float& value) {
  std::array<char, 72> text{};
  std::size_t n = 0;
  std::size_t i = 0;
  if (token.size() >= text.size() - 1) return false;
  if (!token.empty() && token[0] == '+') {
    if (token.size() > 1 && token[1] == '-') return false;
    i = 1;
  }
  bool exponent = false;
  for (; i < token.size(); ++i) {
    char c = token[i];
    if (c == 'd' || c == 'D' || c == 'q' || c == 'Q') c = 'e';
    if (c == 'e' || c == 'E') exponent = true;
    // "1.5-03": a sign after a digit or a point, with no exponent letter, starts the exponent.
    if ((c == '+' || c == '-') && !exponent && n > 0 && (isdigit(text[n - 1]) || text[n - 1] == '.')) {
      text[n++] = 'e';
      exponent = true;
    }
    text[n++] = c;
  }
  const char* first = text.data();
  const char* last = text.data() + n;
  const char* mantissa = (first != last && *first == '-') ? first + 1 : first;
  if (mantissa != last && (*mantissa == '+' || *mantissa == '-')) return false;
  // Straight to float: through double first, a decimal just beyond a halfway point between two
  // floats could be rounded twice and land on the wrong one.
  float narrow = 0;
  const auto [end, error] = std::from_chars(first, last, narrow);
  if (end != last) return false;
  if (error == std::errc()) {
    value = narrow;
    return true;
  }
  if (error != std::errc::result_out_of_range) return false;
  // Beyond the range of float: zero or infinity, as the value's size in double says, or beyond
  // even double, as the sign of its exponent says.
  bool tiny = false;
  double wide = 0;
  const auto [wideend, wideerror] = std::from_chars(first, last, wide);
  if (wideerror == std::errc() && wideend == last) {
    tiny = std::fabs(wide) < 1.0;
  } else {
    const char* e = first;
    while (e != last && *e != 'e' && *e != 'E') ++e;
    tiny = e != last && e + 1 != last && e[1] == '-';
  }
  const float magnitude = tiny ? 0.0f : std::numeric_limits<float>::infinity();
  value = *first == '-' ? -magnitude : magnitude;
  return true;
}

}  // namespace

bool parsereal(std::string_view token, float& value) {
  const char* first = token.data();
  const char* last = first + token.size();
  if (quickreal(first, last, value)) return true;
  if (first != last) {
    const auto [end, error] = std::from_chars(first, last, value);
    if (error == std::errc() && end == last) return true;
  }
  return parseunusual(token, value);
}

std::string_view appendreals(std::string_view line, std::vector<float>& values) {
  const char* p = line.data();
  const char* const last = p + line.size();
  // A line of gridloft's fields is read into a small buffer first: growing the values by a
  // resize would clear them only to be overwritten.
  constexpr std::size_t most = 32;
  if (line.size() <= most * fieldwidth) {
    std::array<float, most> read;
    if (quickfields(p, last, read.data())) {
      values.insert(values.end(), read.begin(), read.begin() + static_cast<std::ptrdiff_t>(line.size() / fieldwidth));
      return {};
    }
  }
  for (;;) {
    while (p != last && isseparator(*p)) ++p;
    if (p == last) return {};
    float v = 0;
    const char* end = quickfield(p, last, v);
    if (end == nullptr || (end != last && !isseparator(*end))) {
      end = p;
      while (end != last && !isseparator(*end)) ++end;
      const std::string_view token(p, static_cast<std::size_t>(end - p));
      if (!parsereal(token, v)) return token;
    }
    values.push_back(v);
    p = end;
  }
}

bool parseinteger(std::string_view token, long long& value) {
  const char* first = token.data();
  const char* last = first + token.size();
  if (first != last && *first == '+') {
    ++first;
    if (first != last && *first == '-') return false;
  }
  const auto [end, error] = std::from_chars(first, last, value);
  return error == std::errc() && end == last;
}

}  // namespace wgs
