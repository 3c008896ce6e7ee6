// An independent check of the network records of a geometry file: name line, header line, and
// exactly as many 13-column numbers as the header's counts call for, six to a text line. The
// fault tests and the script fuzzer use it to tell a well-formed file from a damaged one, whatever
// values the points hold.
#pragma once

#include <charconv>
#include <cstdint>
#include <string>
#include <string_view>

namespace wgslayout {

inline constexpr std::string_view headertail = " 0    0 0 0   0 0 0   1 1 1    1";
inline constexpr std::size_t fieldwidth = 13;

// One 13-column number: blanks, then NaN, Infinity or -Infinity, or -d.dddddE+dd whose first
// digit is 1 to 9 unless the value is zero.
inline bool wellformedfield(std::string_view field) {
  const std::size_t start = field.find_first_not_of(' ');
  if (start == std::string_view::npos) return false;
  std::string_view number = field.substr(start);
  if (number == "NaN" || number == "Infinity" || number == "-Infinity") return true;
  if (number.front() == '-') number.remove_prefix(1);
  if (number.size() != 11) return false;
  const auto digit = [](char c) { return c >= '0' && c <= '9'; };
  for (const std::size_t i : {0, 2, 3, 4, 5, 6, 9, 10}) {
    if (!digit(number[i])) return false;
  }
  if (number[1] != '.' || number[7] != 'E' || (number[8] != '+' && number[8] != '-')) {
    return false;
  }
  return number[0] != '0' || number.substr(0, 11) == "0.00000E+00";
}

// The header's fields, right-aligned in 6 columns, or after one blank when wider.
inline std::string headerfields(std::int64_t number, std::int64_t lines, std::int64_t points) {
  std::string fields;
  for (const std::int64_t value : {number, lines, points}) {
    const std::string digits = std::to_string(value);
    fields.append(digits.size() < 6 ? 6 - digits.size() : 1, ' ');
    fields += digits;
  }
  return fields;
}

class reader {
 public:
  explicit reader(std::string_view text) : text_(text) {}
  bool done() const { return position_ == text_.size(); }
  // The next line without its line feed; false when there is none or it has no line feed.
  bool next(std::string_view& line) {
    const std::size_t end = text_.find('\n', position_);
    if (end == std::string_view::npos) return false;
    line = text_.substr(position_, end - position_);
    position_ = end + 1;
    ++number_;
    return true;
  }
  std::size_t linenumber() const { return number_; }

 private:
  std::string_view text_;
  std::size_t position_ = 0;
  std::size_t number_ = 0;
};

inline bool readcount(std::string_view& text, std::int64_t& value) {
  const std::size_t start = text.find_first_not_of(' ');
  if (start == std::string_view::npos) return false;
  text.remove_prefix(start);
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || value < 0) return false;
  text.remove_prefix(static_cast<std::size_t>(end - text.data()));
  return true;
}

// Checks records, the part of a geometry file after its title line, whose first network has the
// number firstnetwork. Empty when they are well formed, else what is wrong and at which line
// (counted within records).
inline std::string fault(std::string_view records, std::int64_t firstnetwork = 1) {
  reader in(records);
  std::string_view line;
  const auto at = [&](const std::string& what) {
    return what + " at line " + std::to_string(in.linenumber());
  };
  for (std::int64_t expected = firstnetwork; !in.done(); ++expected) {
    if (!in.next(line)) return at("text without a line ending");
    if (line.size() < 2 || line.front() != '\'' || line.back() != '\'') {
      return at("name line not between apostrophes");
    }
    if (!in.next(line)) return at("missing header line");
    if (line.size() < headertail.size() || !line.ends_with(headertail)) {
      return at("header line without its fixed tail");
    }
    std::string_view counts = line.substr(0, line.size() - headertail.size());
    const std::string_view fields = counts;
    std::int64_t number = 0, lines = 0, points = 0;
    if (!readcount(counts, number) || !readcount(counts, lines) || !readcount(counts, points) ||
        !counts.empty()) {
      return at("header line without three counts");
    }
    if (fields != headerfields(number, lines, points)) return at("header fields misaligned");
    if (number != expected) return at("network number out of sequence");
    if (points < 1) return at("network without points on its lines");
    for (std::int64_t l = 0; l < lines; ++l) {
      for (std::int64_t numbers = 3 * points; numbers > 0; numbers -= 6) {
        const std::int64_t count = numbers < 6 ? numbers : 6;
        if (!in.next(line)) return at("network shorter than its header says");
        if (line.size() != static_cast<std::size_t>(count) * fieldwidth) {
          return at("point line of the wrong length");
        }
        for (std::size_t k = 0; k < line.size(); k += fieldwidth) {
          if (!wellformedfield(line.substr(k, fieldwidth))) {
            return at("malformed number '" + std::string(line.substr(k, fieldwidth)) + "'");
          }
        }
      }
    }
  }
  return {};
}

}  // namespace wgslayout
