// Reading a value. TEMPORARY: a plain integer and from_chars real, until the full reader lands.
#include "driver/valuereader.h"

#include <charconv>

namespace gridloft {

namespace {

std::string_view numbertext(std::string_view text) {
  const std::size_t start = text.find_first_not_of(' ');
  if (start == std::string_view::npos) return {};
  text = text.substr(start);
  return text.substr(0, text.find_first_of(" \t,/;"));
}

}  // namespace

readstatus readinteger(std::string_view text, std::int32_t& value) {
  const std::string_view number = numbertext(text);
  if (number.empty()) return readfailed;
  std::int32_t result = 0;
  const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), result);
  if (error != std::errc() || end != number.data() + number.size()) return readfailed;
  value = result;
  return readok;
}

readstatus readreal(std::string_view text, float& value) {
  const std::string_view number = numbertext(text);
  if (number.empty()) return readfailed;
  float result = 0;
  const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), result);
  if (error != std::errc() || end != number.data() + number.size()) return readfailed;
  value = result;
  return readok;
}

}  // namespace gridloft
