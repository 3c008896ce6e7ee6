// A component's working storage: its size from the counts, and the refusal over the budget.
#include "geometry/workingstorage.h"

#include <cstdio>

namespace gridloftutilities {

namespace {

// Floats of working storage per point of a network line.
constexpr std::uint64_t wingfloatsperpoint = 4 + 3;  // xroot, xtip, troot, ttip; x, y, z
constexpr std::uint64_t bodyfloatsperpoint = 3 + 3;  // theta, sine, cosine; x, y, z

std::uint64_t storagefor(std::int64_t intervals, std::uint64_t floatsperpoint) {
  // Counts are 32-bit, so this cannot overflow; a negative count makes no arrays.
  if (intervals < 0) return 0;
  return (static_cast<std::uint64_t>(intervals) + 1) * floatsperpoint * sizeof(float);
}

}  // namespace

std::uint64_t wingstorage(std::int64_t rows) { return storagefor(rows, wingfloatsperpoint); }

std::uint64_t bodystorage(std::int64_t ntheta) { return storagefor(ntheta, bodyfloatsperpoint); }

void takestorage(std::string_view component, std::string_view name, std::string_view count,
                 std::uint64_t bytes) {
  if (bytes <= budget.bytes) return;
  throw gridtoolarge("out of memory: " + std::string(component) + " " + std::string(name) +
                     " needs " + sizetext(bytes) + " of working storage for " +
                     std::string(count) + ", more than the " + sizetext(budget.bytes) + " of " +
                     budget.source);
}

std::string sizetext(std::uint64_t bytes) {
  constexpr double mib = 1024.0 * 1024.0;
  constexpr double gib = 1024.0 * mib;
  if (bytes < 1024 * 1024) return std::to_string(bytes) + " bytes";
  char text[40];
  const double value = static_cast<double>(bytes);
  if (value < gib) {
    std::snprintf(text, sizeof text, "%.1f MiB", value / mib);
  } else {
    std::snprintf(text, sizeof text, "%.1f GiB", value / gib);
  }
  return text;
}

}  // namespace gridloftutilities
