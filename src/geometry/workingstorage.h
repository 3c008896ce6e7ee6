// A component's working storage, worked out before it is taken. The arrays of a wing or body
// grow with its points per network line, and a count such as ROWS 2000000000 asks for more than
// the machine has: the kernel would hand it out on credit and the machine's out-of-memory killer
// end the program, or another one, when the arrays are filled. Instead the generators ask here
// first, and a component that needs more than the budget is refused with a report.
#pragma once

#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>

namespace gridloftutilities {

// What the run may take, and what sets it ("physical memory and swap"). The driver sets it
// from the machine (driver/machinememory.h) before the script runs; without that, no limit.
struct memorybudget {
  std::uint64_t bytes = std::numeric_limits<std::uint64_t>::max();
  std::string source = "no limit";
};

inline memorybudget budget;

// A component refused for its size. what() is the report for standard error: "out of memory:
// wing HUGE needs 56.0 GiB of working storage for ROWS 2147483647, more than the 22.9 GiB of
// physical memory and swap".
class gridtoolarge : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The bytes of working storage of a wing of `rows` chordwise intervals (x and thickness at root
// and tip, and one line of points) and of a body of `ntheta` angular intervals (the angles,
// their sines and cosines, and one ring of points). Neither depends on the number of stations,
// which are made one at a time.
std::uint64_t wingstorage(std::int64_t rows);
std::uint64_t bodystorage(std::int64_t ntheta);

// Throws gridtoolarge when `bytes` exceed the budget; `component` is "wing" or "body", `count`
// the keyword and value that set the size ("ROWS 2147483647").
void takestorage(std::string_view component, std::string_view name, std::string_view count,
                 std::uint64_t bytes);

// "512 bytes", "1.5 MiB", "56.0 GiB".
std::string sizetext(std::uint64_t bytes);

}  // namespace gridloftutilities
