// What memory the machine can give this run, for the budget of working storage
// (geometry/workingstorage.h): the least of physical memory and swap, the process's data limit
// (ulimit -d) and the memory limit of its control group, with the name of the one that sets it.
// An address-space limit (ulimit -v) is not memory and is left out: under one, an allocation
// beyond it already fails cleanly, with the same exit status.
//
// Contract: never throws for want of a source. A file that cannot be read or a value that
// cannot be parsed counts as no limit from that source; with no physical memory figure at all
// the budget is unlimited, as before this check.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "geometry/workingstorage.h"

namespace gridloft {

struct memorysources {
  std::optional<std::uint64_t> physical;  // bytes of physical memory
  std::uint64_t swap = 0;                 // bytes of swap
  std::optional<std::uint64_t> datalimit;
  std::optional<std::uint64_t> cgrouplimit;  // memory and swap of the control group
};

// Reads the sources of this machine and process.
memorysources readmemorysources();

// The least of the sources, and its name.
gridloftutilities::memorybudget choosebudget(const memorysources& sources);

// The bytes of a "Name:   123 kB" line of /proc/meminfo; nothing when it has no such line.
std::optional<std::uint64_t> meminfobytes(std::string_view meminfo, std::string_view field);

// A control group's limit file: a number of bytes, or "max" (or a number of 2^62 or more, as
// version 1 writes for none) for no limit.
std::optional<std::uint64_t> cgrouplimitvalue(std::string_view text);

// The memory limit files of this process's control group, from /proc/self/cgroup's text:
// version 2 ("0::/PATH": PATH/memory.max and memory.swap.max) or version 1 (a line with the
// memory controller: PATH/memory.memsw.limit_in_bytes, or memory.limit_in_bytes), each
// beside the same files at the root of the mount, for a process whose namespace shows it there.
struct cgroupfiles {
  std::string memory;
  std::string swap;   // empty when the limit of memory already holds swap
  std::string rootmemory;
  std::string rootswap;
};
std::optional<cgroupfiles> cgrouplimitfiles(std::string_view proccgroup);

}  // namespace gridloft
