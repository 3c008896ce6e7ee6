// Every one of the 2^32 float bit patterns through the point formatter, against the C library's
// correctly rounded "%13.5E" of the same value as a double. Split over all cores; a mismatch
// names the first bit pattern (lowest) that differs, with both texts.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "geometry/pointformat.h"

namespace {

using gridloftutilities::formatpoint;
using gridloftutilities::pointfieldwidth;

// The text the program must write for value, from the C library.
void referencefield(float value, char (&field)[32]) {
  if (std::isnan(value)) {
    std::snprintf(field, sizeof field, "%13s", "NaN");
  } else if (std::isinf(value)) {
    std::snprintf(field, sizeof field, "%13s", value < 0 ? "-Infinity" : "Infinity");
  } else {
    std::snprintf(field, sizeof field, "%13.5E", static_cast<double>(value));
  }
}

struct mismatch {
  std::uint64_t bits = UINT64_MAX;
  std::string expected;
  std::string actual;
};

// The first mismatch among the bit patterns from first up to (not including) last.
mismatch checkpatterns(std::uint64_t first, std::uint64_t last) {
  char expected[32];
  char actual[pointfieldwidth + 1] = {};
  for (std::uint64_t bits = first; bits < last; ++bits) {
    const float value = std::bit_cast<float>(static_cast<std::uint32_t>(bits));
    referencefield(value, expected);
    const char* end = formatpoint(value, actual);
    if (end != actual + pointfieldwidth ||
        std::memcmp(expected, actual, pointfieldwidth + 1) != 0) {
      return {bits, expected, std::string(actual, pointfieldwidth)};
    }
  }
  return {};
}

TEST(formatpointexhaustive, MatchesTheCLibraryForEveryBitPattern) {
  const unsigned threads = std::max(1u, std::thread::hardware_concurrency());
  // Threads take blocks in rising order from a shared counter, so each core stays busy to the
  // end, and no block above a mismatch already found needs checking.
  constexpr std::uint64_t block = std::uint64_t{1} << 16;
  constexpr std::uint64_t blocks = (std::uint64_t{1} << 32) / block;
  std::atomic<std::uint64_t> nextblock{0};
  std::atomic<std::uint64_t> lowestfound{UINT64_MAX};
  std::vector<mismatch> found(threads);
  std::vector<std::thread> workers;
  for (unsigned t = 0; t < threads; ++t) {
    workers.emplace_back([&, t] {
      for (std::uint64_t b = nextblock++; b < blocks; b = nextblock++) {
        if (b * block > lowestfound.load()) break;
        mismatch m = checkpatterns(b * block, (b + 1) * block);
        if (m.bits < found[t].bits) {
          std::uint64_t lowest = lowestfound.load();
          while (m.bits < lowest && !lowestfound.compare_exchange_weak(lowest, m.bits)) {
          }
          found[t] = std::move(m);
        }
      }
    });
  }
  for (std::thread& worker : workers) worker.join();

  const auto first = std::min_element(found.begin(), found.end(), [](const auto& a, const auto& b) {
    return a.bits < b.bits;
  });
  if (first->bits != UINT64_MAX) {
    char pattern[24];
    std::snprintf(pattern, sizeof pattern, "0x%08llx", static_cast<unsigned long long>(first->bits));
    ADD_FAILURE() << "first mismatch at bit pattern " << pattern << ": expected \""
                  << first->expected << "\", formatpoint wrote \"" << first->actual << "\"";
  }
}

}  // namespace
