// The quick readers of gridloft's field over every finite float: the "%13.5E" text of each, as
// the C library writes it, must read back through quickfield (or be refused by it) and through
// the whole-line quickfields exactly as std::from_chars reads it. Split over all cores; a mismatch names the lowest bit pattern.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "wgs/quickreal.h"

namespace {

struct outcome {
  std::uint64_t mismatch = UINT64_MAX;  // the lowest bit pattern read otherwise than from_chars
  std::uint64_t quick = 0;              // patterns quickfield read
};

outcome checkpatterns(std::uint64_t first, std::uint64_t last) {
  outcome result;
  char text[32];
  for (std::uint64_t bits = first; bits < last; ++bits) {
    const float value = std::bit_cast<float>(static_cast<std::uint32_t>(bits));
    if (!std::isfinite(value)) continue;
    const int n = std::snprintf(text, sizeof text, "%13.5E", static_cast<double>(value));
    const char* start = text;
    while (*start == ' ') ++start;
    const char* end = text + n;
    float quick = 0;
    const char* stop = wgs::quickfield(start, end, quick);
    if (stop == nullptr) continue;
    float reference = 0;
    const auto [refend, error] = std::from_chars(start, end, reference);
    if (stop != end || refend != end || error != std::errc() ||
        std::bit_cast<std::uint32_t>(quick) != std::bit_cast<std::uint32_t>(reference)) {
      result.mismatch = bits;
      return result;
    }
    // The whole-line reader takes the same field with a vector load when more follows it and
    // word by word when it ends the line: a line of two fields goes both ways. It reads the
    // exponents from E-05 to E+15 and must refuse the rest.
    if (n == 13) {
      char line[26];
      std::memcpy(line, text, 13);
      std::memcpy(line + 13, text, 13);
      float both[2] = {0, 0};
      const int exponent = (text[11] - '0') * 10 + (text[12] - '0');
      const int scale = (text[10] == '-' ? -exponent : exponent) - 5;
      const bool reach = scale >= -10 && scale <= 10;
      const bool read = wgs::quickfields(line, line + 26, both);
      if (read != reach || (read && (std::bit_cast<std::uint32_t>(both[0]) != std::bit_cast<std::uint32_t>(reference) ||
                                     std::bit_cast<std::uint32_t>(both[1]) != std::bit_cast<std::uint32_t>(reference)))) {
        result.mismatch = bits;
        return result;
      }
    }
    ++result.quick;
  }
  return result;
}

TEST(quickfieldexhaustive, ReadsEveryFloatsFieldAsFromCharsDoes) {
  const unsigned threads = std::max(1u, std::thread::hardware_concurrency());
  constexpr std::uint64_t block = std::uint64_t{1} << 16;
  constexpr std::uint64_t blocks = (std::uint64_t{1} << 32) / block;
  std::atomic<std::uint64_t> nextblock{0};
  std::atomic<std::uint64_t> lowest{UINT64_MAX};
  std::atomic<std::uint64_t> quick{0};
  std::vector<std::thread> workers;
  for (unsigned t = 0; t < threads; ++t) {
    workers.emplace_back([&] {
      for (std::uint64_t b = nextblock++; b < blocks; b = nextblock++) {
        const outcome o = checkpatterns(b * block, (b + 1) * block);
        quick += o.quick;
        std::uint64_t seen = lowest.load();
        while (o.mismatch < seen && !lowest.compare_exchange_weak(seen, o.mismatch)) {
        }
      }
    });
  }
  for (std::thread& w : workers) w.join();
  if (lowest != UINT64_MAX) {
    const float value = std::bit_cast<float>(static_cast<std::uint32_t>(lowest.load()));
    char text[32];
    std::snprintf(text, sizeof text, "%13.5E", static_cast<double>(value));
    ADD_FAILURE() << "bit pattern " << lowest.load() << ": '" << text << "' read otherwise";
  }
  std::printf("quickfield read %llu of the finite floats' fields\n",
              static_cast<unsigned long long>(quick.load()));
  // Exponents from E-06 to about E+20 are within quickfield's reach: a third of all floats.
  EXPECT_GT(quick.load(), std::uint64_t{1} << 30);
}

}  // namespace
