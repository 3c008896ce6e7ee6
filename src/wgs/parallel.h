// Splitting work over the machine's cores: a pass over hundreds of megabytes of text or
// millions of panels is cut into parts that threads take one each.
#pragma once

#include <algorithm>
#include <cstddef>
#include <thread>
#include <vector>

namespace wgs {

// Threads to use when the caller does not say: one a core, at least one.
inline unsigned defaultthreads() { return std::max(1u, std::thread::hardware_concurrency()); }

// Runs work(0) .. work(parts - 1), each on a thread of its own, part 0 on the caller's, and
// returns when all are done. A part must not throw: it would end the program.
template <typename function>
void inparallel(std::size_t parts, const function& work) {
  std::vector<std::jthread> helpers;
  helpers.reserve(parts > 0 ? parts - 1 : 0);
  for (std::size_t i = 1; i < parts; ++i) helpers.emplace_back([&work, i] { work(i); });
  if (parts > 0) work(0);
}

}  // namespace wgs
