// Reading one number from a script line's value text in free format, as a 32-bit integer or as
// the float nearest to the decimal written. The text is checked against the free-format grammar
// here; the decimal-to-binary conversion itself is left to std::from_chars, which rounds
// correctly, once the number is rewritten into a form it accepts.
//
// Choices for texts the grammar leaves open, as a free-format reader's user would expect:
// - Blanks before a comma or a slash are skipped like any leading blanks, so "  ,5" holds no
//   value. (The interpreter hands over a token, which never begins with a blank.)
// - A sign alone, a point alone, "3*" and an exponent letter or sign without digits ("1e",
//   "1e+", "1.5+") are failures; ".5", "5." and "1.e5" are reals, as "at least one digit with at
//   most one point" allows.
// - The repeat count is any run of digits, however long, zero included; a sign, a second star
//   or nothing before the star is a failure.
// - A value a parameter cannot hold as a finite float is a value that cannot be read: a decimal
//   whose nearest float is an infinity (1e39, -1e39, 1e308), and the words inf, infinity and
//   nan, are failures, as letters are; the geometry would otherwise carry NaN and Infinity into
//   the file's points. A decimal too small for a float reads as the zero or subnormal nearest to
//   it, which is finite. Hexadecimal forms and anything else that from_chars alone would take
//   are failures too.
// - "-0" is a negative zero.
#include "driver/valuereader.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <initializer_list>
#include <limits>
#include <system_error>

namespace gridloft {

namespace {

constexpr std::string_view numberend = " \t,/;";

bool isdigit(char c) { return c >= '0' && c <= '9'; }
bool issign(char c) { return c == '+' || c == '-'; }
char lowered(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool alldigits(std::string_view text) {
  for (const char c : text)
    if (!isdigit(c)) return false;
  return true;
}

// Where the number of a value text stands, once the blanks before it and a repeat count are
// stripped.
struct field {
  enum { novalue, number, bad } kind;
  std::string_view text;
};

field findnumber(std::string_view text) {
  const std::size_t start = text.find_first_not_of(' ');
  if (start == std::string_view::npos) return {field::bad, {}};
  if (text[start] == ',' || text[start] == '/') return {field::novalue, {}};
  std::string_view number = text.substr(start);
  number = number.substr(0, number.find_first_of(numberend));
  if (const std::size_t star = number.find('*'); star != std::string_view::npos) {
    if (star == 0 || !alldigits(number.substr(0, star))) return {field::bad, {}};
    number.remove_prefix(star + 1);
  }
  if (number.empty()) return {field::bad, {}};
  return {field::number, number};
}

// A checked real: value = sign 0.D x 10^(size of intpart + exponent), D = intpart fracpart.
struct decimal {
  bool negative = false;
  std::string_view intpart;
  std::string_view fracpart;
  std::int64_t exponent = 0;
};

// Counts and exponents are held within this bound, far beyond any decimal exponent that could
// still give a finite nonzero float, so that no sum of them can overflow.
constexpr std::int64_t countlimit = 1'000'000'000'000'000;

std::int64_t boundedcount(std::size_t count) {
  return count > static_cast<std::size_t>(countlimit) ? countlimit
                                                      : static_cast<std::int64_t>(count);
}

// Reads "digits[.digits][exponent]" from the whole of text; false if it is anything else.
bool scandecimal(std::string_view text, decimal& number) {
  std::size_t at = 0;
  const auto skipdigits = [&] {
    const std::size_t from = at;
    while (at < text.size() && isdigit(text[at])) ++at;
    return text.substr(from, at - from);
  };
  number.intpart = skipdigits();
  if (at < text.size() && text[at] == '.') {
    ++at;
    number.fracpart = skipdigits();
  }
  if (number.intpart.empty() && number.fracpart.empty()) return false;
  if (at == text.size()) return true;

  const char marker = lowered(text[at]);
  if (marker == 'e' || marker == 'd' || marker == 'q') {
    ++at;
  } else if (!issign(marker)) {
    return false;
  }
  bool negativeexponent = false;
  if (at < text.size() && issign(text[at])) negativeexponent = text[at++] == '-';
  const std::string_view digits = skipdigits();
  if (digits.empty() || at != text.size()) return false;
  std::int64_t exponent = 0;
  for (const char c : digits) {
    exponent = exponent * 10 + (c - '0');
    if (exponent >= countlimit) {
      exponent = countlimit;
      break;
    }
  }
  number.exponent = negativeexponent ? -exponent : exponent;
  return true;
}

// The float nearest to number. Beyond these many significant digits the rest only decides the
// rounding through being zero or not; every point halfway between two floats has fewer.
constexpr std::size_t significantdigits = 200;

// Decimal exponents beyond this size give zero or infinity whatever the digits.
constexpr std::int64_t decisiveexponent = 100'000;

bool nearestfloat(const decimal& number, float& result) {
  // sign, digits, one sticky digit, 'e', the exponent's sign and digits
  std::array<char, significantdigits + 16> buffer{};
  std::size_t length = 0;
  if (number.negative) buffer[length++] = '-';
  const std::size_t firstdigit = length;

  std::int64_t scale = boundedcount(number.intpart.size()) + number.exponent;
  bool leading = true;
  bool dropped = false;
  for (const std::string_view part : {number.intpart, number.fracpart}) {
    for (const char c : part) {
      if (leading) {
        if (c == '0') {
          if (scale > -2 * countlimit) --scale;
          continue;
        }
        leading = false;
      }
      if (length - firstdigit < significantdigits) {
        buffer[length++] = c;
      } else if (c != '0') {
        dropped = true;
        break;
      }
    }
    if (dropped) break;
  }
  if (leading) {
    result = number.negative ? -0.0f : 0.0f;
    return true;
  }
  if (dropped) buffer[length++] = '1';

  std::int64_t exponent = scale - static_cast<std::int64_t>(length - firstdigit);
  if (exponent > decisiveexponent) exponent = decisiveexponent;
  if (exponent < -decisiveexponent) exponent = -decisiveexponent;
  buffer[length++] = 'e';
  const auto written = std::to_chars(buffer.data() + length, buffer.data() + buffer.size(), exponent);
  if (written.ec != std::errc()) return false;
  const char* const end = written.ptr;

  float converted = 0;
  const auto [stop, error] = std::from_chars(buffer.data(), end, converted);
  if (error == std::errc::result_out_of_range) {
    // from_chars reports the nearest float only when it is finite and nonzero; here it is
    // zero or infinity, and which one follows from the size of the decimal (0.D x 10^scale).
    const float magnitude = scale > 0 ? std::numeric_limits<float>::infinity() : 0.0f;
    result = number.negative ? -magnitude : magnitude;
    return true;
  }
  if (error != std::errc() || stop != end) return false;
  result = converted;
  return true;
}

}  // namespace

readstatus readinteger(std::string_view text, std::int32_t& value) {
  const field number = findnumber(text);
  if (number.kind == field::novalue) return readok;
  if (number.kind == field::bad) return readfailed;

  std::string_view digits = number.text;
  const bool negative = digits.front() == '-';
  if (issign(digits.front())) digits.remove_prefix(1);
  if (digits.empty()) return readfailed;
  // The magnitude of the most negative value; a larger one fails before it can grow further.
  constexpr std::int64_t limit = std::int64_t{1} << 31;
  std::int64_t magnitude = 0;
  for (const char c : digits) {
    if (!isdigit(c)) return readfailed;
    magnitude = magnitude * 10 + (c - '0');
    if (magnitude > limit) return readfailed;
  }
  if (!negative && magnitude == limit) return readfailed;
  value = static_cast<std::int32_t>(negative ? -magnitude : magnitude);
  return readok;
}

readstatus readreal(std::string_view text, float& value) {
  const field number = findnumber(text);
  if (number.kind == field::novalue) return readok;
  if (number.kind == field::bad) return readfailed;

  decimal parsed;
  std::string_view body = number.text;
  parsed.negative = body.front() == '-';
  if (issign(body.front())) body.remove_prefix(1);

  float result = 0;
  if (!scandecimal(body, parsed) || !nearestfloat(parsed, result)) return readfailed;
  if (!std::isfinite(result)) return readfailed;
  value = result;
  return readok;
}

}  // namespace gridloft
