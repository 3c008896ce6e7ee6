// Fuzzing the value reader alone: arbitrary bytes as a value text, read as an integer and as a
// real. Besides running clean under the sanitizers, every read must keep the rules that hold for
// any text: a failed read leaves the parameter as it was; the number ends at a blank, so blanks
// and anything after them change nothing; a real that reads is finite; and an integer that reads
// is read by the real reader too, as the float nearest to it.
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "driver/valuereader.h"

namespace {

using gridloft::readstatus;

constexpr std::int32_t integersentinel = 0x5a5a5a5a;
constexpr std::uint32_t realsentinel = 0x7fa5a5a5;  // a NaN no text reads as

struct outcome {
  readstatus integerstatus;
  std::int32_t integer;
  readstatus realstatus;
  std::uint32_t realbits;
  bool operator==(const outcome&) const = default;
};

outcome readboth(std::string_view text) {
  outcome o{};
  o.integer = integersentinel;
  o.integerstatus = gridloft::readinteger(text, o.integer);
  float real = std::bit_cast<float>(realsentinel);
  o.realstatus = gridloft::readreal(text, real);
  o.realbits = std::bit_cast<std::uint32_t>(real);
  return o;
}

[[noreturn]] void fail(const char* what, std::string_view text) {
  std::fprintf(stderr, "fuzz_value: %s for the text [%.*s]\n", what, static_cast<int>(text.size()),
               text.data());
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const outcome o = readboth(text);
  if (o.integerstatus != gridloft::readok && o.integer != integersentinel) {
    fail("a failed integer read changed the value", text);
  }
  if (o.realstatus != gridloft::readok && o.realbits != realsentinel) {
    fail("a failed real read changed the value", text);
  }
  if (o.realbits != realsentinel && !std::isfinite(std::bit_cast<float>(o.realbits))) {
    fail("a real read as a value that is not finite", text);
  }
  if (o.integer != integersentinel &&
      (o.realbits == realsentinel ||
       std::bit_cast<float>(o.realbits) != static_cast<float>(o.integer))) {
    fail("an integer read differently as a real", text);
  }
  // The interpreter hands over the value text padded with blanks to 255 characters.
  std::string padded(text);
  padded.resize(padded.size() + 255, ' ');
  if (readboth(padded) != o) fail("trailing blanks changed the outcome", text);
  if (text.find_first_not_of(' ') != std::string_view::npos) {
    if (readboth(std::string(text) + " 7") != o) fail("text after a blank changed the outcome", text);
  }
  return 0;
}
