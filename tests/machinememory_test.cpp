// What memory the machine can give: the texts of /proc/meminfo and of the control group files
// read as the kernel writes them, and the least of the sources chosen with its name.
#include "driver/machinememory.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using gridloft::cgrouplimitfiles;
using gridloft::cgrouplimitvalue;
using gridloft::choosebudget;
using gridloft::meminfobytes;
using gridloft::memorysources;

// Values are given in kB and returned in bytes; a field that is absent or unreadable gives
// nullopt, not 0.
TEST(machinememory, MeminfoFields) {
  const std::string meminfo =
      "MemTotal:       24605852 kB\nSwapCached:            0 kB\nSwapTotal:        2097148 kB\n"
      "SwapFree:   12 kB";
  EXPECT_EQ(meminfobytes(meminfo, "SwapTotal"), 2097148ull * 1024);
  // The product is 25196392448, more than 32 bits hold, hence the ull.
  EXPECT_EQ(meminfobytes(meminfo, "MemTotal"), 24605852ull * 1024);
  EXPECT_EQ(meminfobytes(meminfo, "SwapFree"), 12u * 1024);  // the last line, without an end
  EXPECT_EQ(meminfobytes(meminfo, "Swap"), std::nullopt);     // a prefix is no field
  EXPECT_EQ(meminfobytes(meminfo, "Zswap"), std::nullopt);
  // The field is there, but its value has no digits.
  EXPECT_EQ(meminfobytes("SwapTotal: lots kB\n", "SwapTotal"), std::nullopt);
  EXPECT_EQ(meminfobytes("", "SwapTotal"), std::nullopt);
}

TEST(machinememory, ControlGroupLimitValues) {
  // The newline that ends the file's text is accepted.
  EXPECT_EQ(cgrouplimitvalue("536870912\n"), 536870912u);
  EXPECT_EQ(cgrouplimitvalue("max\n"), std::nullopt);
  // This is 2^63 - 4096, which fits in 64 bits, so parsing alone would not turn it away.
  EXPECT_EQ(cgrouplimitvalue("9223372036854771712\n"), std::nullopt);  // version 1's none
  EXPECT_EQ(cgrouplimitvalue(""), std::nullopt);
  // Digits followed by anything else are refused whole, not read as 12.
  EXPECT_EQ(cgrouplimitvalue("12x\n"), std::nullopt);
}

TEST(machinememory, ControlGroupFilesOfEitherVersion) {
  // Each line is number:controllers:path. Version 2 leaves the controllers empty, and its path
  // goes between the mount point and the file name.
  const auto two = cgrouplimitfiles("0::/user.slice/run-1.scope\n");
  ASSERT_TRUE(two);
  EXPECT_EQ(two->memory, "/sys/fs/cgroup/user.slice/run-1.scope/memory.max");
  EXPECT_EQ(two->swap, "/sys/fs/cgroup/user.slice/run-1.scope/memory.swap.max");
  EXPECT_EQ(two->rootmemory, "/sys/fs/cgroup/memory.max");

  // The root's path is a lone slash, which must not be doubled in the result.
  const auto root = cgrouplimitfiles("0::/\n");
  ASSERT_TRUE(root);
  EXPECT_EQ(root->memory, "/sys/fs/cgroup/memory.max");

  // With both versions present the memory controller's line wins over the 0:: line, wherever it
  // stands.
  const auto one = cgrouplimitfiles("9:name=systemd:/\n4:memory:/jobs/a\n3:cpu,cpuacct:/\n0::/\n");
  ASSERT_TRUE(one);
  EXPECT_EQ(one->memory, "/sys/fs/cgroup/memory/jobs/a/memory.memsw.limit_in_bytes");
  // The memsw limit already counts memory and swap together, so there is no separate swap file.
  EXPECT_EQ(one->swap, "");
  EXPECT_EQ(one->rootmemory, "/sys/fs/cgroup/memory/memory.memsw.limit_in_bytes");

  // Controllers are a comma-separated list, and memory must match a whole item: memoryless below
  // does not.
  const auto combined = cgrouplimitfiles("4:cpu,memory:/b\n");
  ASSERT_TRUE(combined);
  EXPECT_EQ(combined->memory, "/sys/fs/cgroup/memory/b/memory.memsw.limit_in_bytes");

  EXPECT_FALSE(cgrouplimitfiles("4:memoryless:/c\n3:cpu:/\n"));
  EXPECT_FALSE(cgrouplimitfiles(""));
}

TEST(machinememory, TheLeastSourceSetsTheBudget) {
  struct budgetcase {
    memorysources sources;
    std::uint64_t bytes;
    std::string source;
  };
  const std::uint64_t gib = 1ull << 30;
  // Physical memory and swap are added first, 16 + 2 = 18 GiB, and the sum competes with the data
  // limit and the control group's. A limit above it, 32 against 16, changes nothing; with no
  // source known the budget is the largest 64-bit value.
  const budgetcase cases[] = {
      {{16 * gib, 2 * gib, std::nullopt, std::nullopt}, 18 * gib, "physical memory and swap"},
      {{16 * gib, 0, 4 * gib, std::nullopt}, 4 * gib, "the process's data limit (ulimit -d)"},
      {{16 * gib, 0, 8 * gib, 1 * gib}, 1 * gib, "the memory limit of its control group"},
      {{16 * gib, 0, std::nullopt, 32 * gib}, 16 * gib, "physical memory and swap"},
      {{std::nullopt, 0, std::nullopt, std::nullopt}, ~0ull, "no limit"},
  };
  for (const budgetcase& c : cases) {
    const gridloftutilities::memorybudget chosen = choosebudget(c.sources);
    EXPECT_EQ(chosen.bytes, c.bytes) << c.source;
    EXPECT_EQ(chosen.source, c.source);
  }
}

}  // namespace
