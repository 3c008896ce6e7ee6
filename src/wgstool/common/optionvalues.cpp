// Reading a number that an option gives.
#include "wgstool/common/optionvalues.h"

#include <charconv>
#include <cmath>
#include <system_error>

#include "wgstool/common/commandline.h"

namespace wgstool {

double parsereal(const std::string& text, const char* option) {
  double value = 0;
  const char* first = text.data();
  const char* last = first + text.size();
  const auto [end, error] = std::from_chars(first, last, value);
  // Text left over ("0.8x") shows as `end` short of `last`, and empty text as an error; from_chars
  // accepts "inf" and "nan", so those need the isfinite test.
  if (error != std::errc() || end != last || !std::isfinite(value)) {
    throw usageerror(std::string(option) + " needs a number, not '" + text + "'");
  }
  return value;
}

}  // namespace wgstool
