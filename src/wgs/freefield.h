// Free-field values as Fortran list-directed output and other programs write them: separated by
// blanks, tabs or commas, reals with or without a decimal point or an exponent, the exponent
// marked by E or D or by its sign alone (1.5-03), NaN and Infinity as words.
#pragma once

#include <array>
#include <string_view>
#include <vector>

namespace wgs {

// A table, so that the scan over hundreds of millions of characters costs a load, not six tests.
inline constexpr auto separators = [] {
  std::array<bool, 256> table{};
  for (unsigned char c : {' ', '\t', ',', '\r', '\f', '\v'}) table[c] = true;
  return table;
}();

constexpr bool isseparator(char c) { return separators[static_cast<unsigned char>(c)]; }

// The values of one text line, one after another.
class fields {
 public:
  explicit fields(std::string_view line) : pos_(line.data()), end_(line.data() + line.size()) {}

  // The next value's text; false when the line holds no more.
  bool next(std::string_view& token) {
    while (pos_ != end_ && isseparator(*pos_)) ++pos_;
    if (pos_ == end_) return false;
    const char* start = pos_;
    while (pos_ != end_ && !isseparator(*pos_)) ++pos_;
    token = std::string_view(start, static_cast<std::size_t>(pos_ - start));
    return true;
  }

 private:
  const char* pos_;
  const char* end_;
};

// A real in single precision. A value beyond the range of float reads as an infinity or a zero
// of its sign, as a Fortran read would give it; false for text that is not a number.
bool parsereal(std::string_view token, float& value);

// Appends every value of a line to `values` as parsereal reads them. Returns the text of the
// first value that is not a number, the values before it appended, or an empty view when all are
// numbers.
std::string_view appendreals(std::string_view line, std::vector<float>& values);

// A whole number with an optional sign; false for anything else, a real included.
bool parseinteger(std::string_view token, long long& value);

}  // namespace wgs
