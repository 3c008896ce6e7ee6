// Every one of the 2^32 float bit patterns through the point formatter, against the C library's
// correctly rounded "%13.5E" of the same value as a double, by both paths: the scalar formatter
// one number at a time, and the point lines of the vector field (where the processor has AVX2)
// in groups of 24 consecutive patterns and once more each beside a value that sends its batch
// the long way. Split over all cores; a mismatch names the first bit
// pattern (lowest) that differs, the path, and both texts.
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

using gridloftutilities::fieldpath;
using gridloftutilities::formatpoint;
using gridloftutilities::pointfieldwidth;
using gridloftutilities::pointlinewidth;
using gridloftutilities::pointsperline;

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

constexpr std::uint64_t block = std::uint64_t{1} << 16;
// A block's patterns and the first 8 again: 2731 whole groups of 24 for the vector field.
constexpr std::size_t vectorvalues = block + 8;
static_assert(vectorvalues % 24 == 0);

// The vector field takes eight lanes of a batch through the short path only when all of them
// have six digits within 10^-6 and up. So that every pattern also goes the other way, a second
// layout puts each one beside a value of 10^-9 (never the short path).
constexpr float widepartner = 1e-9f;

// The first mismatch among the bit patterns of the block that starts at first.
mismatch checkblock(std::uint64_t first, bool vector, std::vector<float>& values,
                    std::vector<char>& lines, std::vector<float>& paired,
                    std::vector<char>& pairedlines) {
  for (std::size_t i = 0; i < vectorvalues; ++i) {
    values[i] = std::bit_cast<float>(static_cast<std::uint32_t>(first + i % block));
    paired[2 * i] = values[i];
    paired[2 * i + 1] = widepartner;
  }
  if (vector) {
    gridloftutilities::formatpointlines(paired, pairedlines.data(), fieldpath::vector);
    const char* end = gridloftutilities::formatpointlines(values, lines.data(), fieldpath::vector);
    const std::size_t linecount = vectorvalues / pointsperline;
    if (end != lines.data() + linecount * pointlinewidth) {
      return {first, "the lines' length", "another length"};
    }
    for (std::size_t line = 0; line < linecount; ++line) {
      if (lines[line * pointlinewidth + pointlinewidth - 1] != '\n') {
        return {first + line * pointsperline % block, "a line end", "none"};
      }
    }
  }
  char expected[32];
  char actual[pointfieldwidth + 1] = {};
  for (std::uint64_t i = 0; i < block; ++i) {
    const float value = values[i];
    referencefield(value, expected);
    const char* end = formatpoint(value, actual);
    if (end != actual + pointfieldwidth ||
        std::memcmp(expected, actual, pointfieldwidth + 1) != 0) {
      return {first + i, expected, "scalar: " + std::string(actual, pointfieldwidth)};
    }
    if (vector) {
      // The wrapped first 8 are checked at both of their places.
      for (std::size_t at = i; at < vectorvalues; at += block) {
        const char* field = lines.data() + at / pointsperline * pointlinewidth +
                            at % pointsperline * pointfieldwidth;
        if (std::memcmp(expected, field, pointfieldwidth) != 0) {
          return {first + i, expected, "vector: " + std::string(field, pointfieldwidth)};
        }
      }
      const std::size_t at = 2 * i;
      const char* field = pairedlines.data() + at / pointsperline * pointlinewidth +
                          at % pointsperline * pointfieldwidth;
      if (std::memcmp(expected, field, pointfieldwidth) != 0) {
        return {first + i, expected, "vector beside 1e-9: " + std::string(field, pointfieldwidth)};
      }
    }
  }
  return {};
}

TEST(formatpointexhaustive, MatchesTheCLibraryForEveryBitPattern) {
  const unsigned threads = std::max(1u, std::thread::hardware_concurrency());
  const bool vector = gridloftutilities::fastestfieldpath() == fieldpath::vector;
  if (!vector) std::printf("no AVX2 on this processor: the scalar path alone is checked\n");
  // Threads take blocks in rising order from a shared counter, so each core stays busy to the
  // end, and no block above a mismatch already found needs checking.
  constexpr std::uint64_t blocks = (std::uint64_t{1} << 32) / block;
  std::atomic<std::uint64_t> nextblock{0};
  std::atomic<std::uint64_t> lowestfound{UINT64_MAX};
  std::vector<mismatch> found(threads);
  std::vector<std::thread> workers;
  for (unsigned t = 0; t < threads; ++t) {
    workers.emplace_back([&, t] {
      std::vector<float> values(vectorvalues);
      std::vector<char> lines(gridloftutilities::pointlinesroom(vectorvalues));
      std::vector<float> paired(2 * vectorvalues);
      std::vector<char> pairedlines(gridloftutilities::pointlinesroom(2 * vectorvalues));
      for (std::uint64_t b = nextblock++; b < blocks; b = nextblock++) {
        if (b * block > lowestfound.load()) break;
        mismatch m = checkblock(b * block, vector, values, lines, paired, pairedlines);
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
                  << first->expected << "\", " << first->actual;
  }
}

}  // namespace
