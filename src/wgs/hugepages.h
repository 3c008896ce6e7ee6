// Asking the system for large pages (a page table's reach, 2 MiB) under storage of many
// megabytes that is walked again and again: a network's values, the reading buffers. Fewer
// faults on first touch, fewer misses of the address cache, and fewer pages to free at the end.
// Only a request: where the system has no such pages, or does not take the request, the
// storage stays as it is, in small pages, and everything works the same.
#pragma once

#include <cstddef>
#include <cstdint>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace wgs {

inline constexpr std::size_t largepage = std::size_t{2} << 20;

// Asks for large pages under the whole large pages that [data, data + bytes) holds.
inline void asklargepages([[maybe_unused]] void* data, [[maybe_unused]] std::size_t bytes) {
#if defined(__linux__) && defined(MADV_HUGEPAGE)
  const auto start = reinterpret_cast<std::uintptr_t>(data);
  const std::uintptr_t first = (start + largepage - 1) / largepage * largepage;
  const std::uintptr_t last = (start + bytes) / largepage * largepage;
  if (last > first) madvise(reinterpret_cast<void*>(first), last - first, MADV_HUGEPAGE);
#endif
}

}  // namespace wgs
