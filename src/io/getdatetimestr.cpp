// The date-time stamp.
#include "io/getdatetimestr.h"

#include <array>
#include <cstdio>
#include <string_view>

namespace gridloftutilities {

namespace {

// Turns a broken-down time into fixed-column text, with the current local time passed through the
// same formatter.
constexpr std::array<std::string_view, 12> months = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                     "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

}  // namespace

std::string formatdatetime(const std::tm& when) {
  // A month outside 0 to 11 becomes 0, "Jan", so the table index stays in bounds.
  const int month = when.tm_mon >= 0 && when.tm_mon < 12 ? when.tm_mon : 0;
  // Widths are minimums, yet five 11-character ints, a colon and three letters need only 59 bytes,
  // so length never passes the buffer's end.
  char text[64];
  const int length =
      std::snprintf(text, sizeof text, "%02d:%02d%3d%.3s%04d", when.tm_hour, when.tm_min,
                    when.tm_mday, months[static_cast<std::size_t>(month)].data(),
                    when.tm_year + 1900);
  return std::string(text, length > 0 ? static_cast<std::size_t>(length) : 0);
}

std::string getdatetimestr() {
  const std::time_t now = std::time(nullptr);
  const std::tm* local = std::localtime(&now);
  if (local == nullptr) return std::string(15, ' ');
  return formatdatetime(*local);
}

}  // namespace gridloftutilities
