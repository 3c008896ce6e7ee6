// Free-format lines: every console message, the title line and every line of the debug listing.
// A line begins with one blank; text items stand as they are, integers take 11 columns and reals
// 16, and one blank separates two items unless both are text. The layout lives here alone.
#pragma once

#include <cstdint>
#include <string_view>

#include "io/outputsink.h"

namespace gridloftutilities {

class freeline {
 public:
  explicit freeline(outputsink& out) : out_(out) { out_.put(' '); }

  freeline& text(std::string_view item);
  freeline& integer(std::int64_t item);
  freeline& real(float item);

  // Ends the line; nothing may be added after it.
  void end() { out_.endline(); }

 private:
  enum class itemkind { none, text, number };
  void separate(itemkind next);

  outputsink& out_;
  itemkind last_ = itemkind::none;
};

// The 16-column field of a real item. Zero and magnitudes from 0.1 below 1e9 are written with 9
// significant digits in fixed notation in the first 12 columns, followed by 4 blanks
// ("      3.14159274    " less its first 4 blanks); all others as d.ddddddddE+xx, right-aligned.
// Writes exactly 16 characters and returns the end.
char* formatrealitem(float value, char* out);

// A one-line message on the console: a blank and the text.
void consoleline(outputsink& console, std::string_view message);

// Text without its trailing blanks, as every fixed-length text is written out.
constexpr std::string_view trimmed(std::string_view text) {
  const std::size_t end = text.find_last_not_of(' ');
  return end == std::string_view::npos ? std::string_view() : text.substr(0, end + 1);
}

}  // namespace gridloftutilities
