// Choosing the text of a number for a deck field.
#include "wgstool/panair/deckfield.h"

#include <cmath>
#include <cstdio>
#include <string_view>

namespace wgstool::panair {

namespace {

constexpr int mostdecimals = 7;

// The significant digits of a number's text: its digits from the first that is not zero, up to
// the exponent.
int significantdigits(std::string_view text) {
  int count = 0;
  bool started = false;
  for (const char c : text) {
    if (c == 'E') break;
    if (c < '0' || c > '9') continue;
    if (c != '0') started = true;
    if (started) ++count;
  }
  return count;
}

// Drops zeros after the decimal point, before the exponent if there is one: "1.500E+03" is
// "1.5E+03", "2.000" is "2.".
std::string withouttrailingzeros(const std::string& text) {
  const std::size_t exponent = text.find('E');
  std::string mantissa = text.substr(0, exponent);
  const std::string tail = exponent == std::string::npos ? "" : text.substr(exponent);
  if (mantissa.find('.') != std::string::npos) {
    while (mantissa.back() == '0') mantissa.pop_back();
  }
  return mantissa + tail;
}

// printf with the '#' flag, which keeps the decimal point when no digit follows it. The text of
// a large double in fixed notation runs to over 300 characters, so its length is asked first.
std::string printed(const char* format, int digits, double value) {
  const int length = std::snprintf(nullptr, 0, format, digits, value);
  std::string text(static_cast<std::size_t>(length) + 1, '\0');
  std::snprintf(text.data(), text.size(), format, digits, value);
  text.pop_back();
  return text;
}

// The fixed text with the most decimals that fits, if any does.
std::optional<std::string> fixedtext(double value) {
  for (int decimals = mostdecimals; decimals >= 0; --decimals) {
    std::string text = printed("%#.*f", decimals, value);
    if (static_cast<int>(text.size()) <= fieldtext) return text;
  }
  return std::nullopt;
}

// The E text with the most mantissa digits that fits; with none after the point it always
// fits a finite double ("-1.E+308" is 8 characters).
std::string exponenttext(double value) {
  for (int digits = fieldtext;; --digits) {
    std::string text = printed("%#.*E", digits, value);
    if (static_cast<int>(text.size()) <= fieldtext || digits == 0) return text;
  }
}

}  // namespace

std::optional<std::string> fieldtextof(double value) {
  if (!std::isfinite(value)) return std::nullopt;
  if (value == 0) return "0.";
  const std::optional<std::string> fixed = fixedtext(value);
  const std::string exponent = exponenttext(value);
  const bool fixedwins =
      fixed && significantdigits(*fixed) >= significantdigits(exponent);
  return withouttrailingzeros(fixedwins ? *fixed : exponent);
}

}  // namespace wgstool::panair
