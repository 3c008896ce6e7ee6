// What memory the machine can give: /proc/meminfo, sysconf, getrlimit and the control group.
#include "driver/machinememory.h"

#include <sys/resource.h>
#include <unistd.h>

#include <charconv>
#include <fstream>
#include <iterator>

namespace gridloft {

namespace {

// A number of bytes this large is the way control groups and limits say "none".
constexpr std::uint64_t nolimit = std::uint64_t{1} << 62;

// A file that can't be opened gives an empty string, which callers take as a source that is
// absent.
std::string readtext(const std::string& path) {
  std::ifstream file(path);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

std::string_view firstword(std::string_view text) {
  const std::size_t start = text.find_first_not_of(" \t\n");
  if (start == std::string_view::npos) return {};
  text.remove_prefix(start);
  return text.substr(0, text.find_first_of(" \t\n"));
}

// The whole word must be decimal digits that fit 64 bits: "max", "12x" and an overflowing number
// all give nothing.
std::optional<std::uint64_t> number(std::string_view word) {
  std::uint64_t value = 0;
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  if (error != std::errc() || end != word.data() + word.size() || word.empty()) return std::nullopt;
  return value;
}

// The limit of one pair of files: memory, plus swap where the group counts it apart.
std::optional<std::uint64_t> grouplimit(const std::string& memory, const std::string& swap,
                                        std::uint64_t machineswap) {
  const std::string text = readtext(memory);
  if (text.empty()) return std::nullopt;
  const std::optional<std::uint64_t> bytes = cgrouplimitvalue(text);
  // A memory limit of "max" ends here with nothing, the same answer as an unreadable file, so the
  // caller goes on to its next candidate in both cases.
  if (!bytes || swap.empty()) return bytes;
  const std::string swaptext = readtext(swap);
  const std::optional<std::uint64_t> swapbytes =
      swaptext.empty() ? std::optional<std::uint64_t>(0) : cgrouplimitvalue(swaptext);
  // Swap without a limit of its own counts as the machine's whole swap: 1 GiB of memory with swap
  // "max" on a machine with 2 GiB of swap gives 3 GiB. An absent swap file adds 0. The terms are
  // each below 2^62, so the sum can't wrap.
  return *bytes + (swapbytes ? *swapbytes : machineswap);
}

// Version 1 names a line's controllers, separated by commas.
bool hascontroller(std::string_view controllers, std::string_view wanted) {
  while (!controllers.empty()) {
    const std::size_t comma = std::min(controllers.find(','), controllers.size());
    if (controllers.substr(0, comma) == wanted) return true;
    // After the last name there is no comma to skip, so the step is clamped to what remains;
    // remove_prefix beyond the end would be undefined.
    controllers.remove_prefix(std::min(comma + 1, controllers.size()));
  }
  return false;
}

}  // namespace

std::optional<std::uint64_t> meminfobytes(std::string_view meminfo, std::string_view field) {
  for (std::size_t at = 0; at < meminfo.size();) {
    const std::size_t end = std::min(meminfo.find('\n', at), meminfo.size());
    const std::string_view line = meminfo.substr(at, end - at);
    at = end + 1;
    // The colon must follow directly, so that a field doesn't match a longer name that begins with
    // it.
    if (!line.starts_with(field) || line.substr(field.size(), 1) != ":") continue;
    const std::optional<std::uint64_t> kib = number(firstword(line.substr(field.size() + 1)));
    // The bound is 2^52 KiB, which keeps the product below 2^62. A value of 2048 kB passes and
    // becomes 2097152 bytes.
    if (!kib || *kib >= nolimit / 1024) return std::nullopt;
    return *kib * 1024;
  }
  return std::nullopt;
}

std::optional<std::uint64_t> cgrouplimitvalue(std::string_view text) {
  const std::optional<std::uint64_t> bytes = number(firstword(text));
  if (!bytes || *bytes >= nolimit) return std::nullopt;
  return bytes;
}

std::optional<cgroupfiles> cgrouplimitfiles(std::string_view proccgroup) {
  for (std::size_t at = 0; at < proccgroup.size();) {
    const std::size_t end = std::min(proccgroup.find('\n', at), proccgroup.size());
    const std::string_view line = proccgroup.substr(at, end - at);
    at = end + 1;
    const std::size_t first = line.find(':');
    // Splitting at the first two colons leaves later ones in the path. "5:cpu,memory:/jobs/a"
    // gives the controllers "cpu,memory" and the path "/jobs/a".
    const std::size_t second = first == std::string_view::npos ? first : line.find(':', first + 1);
    if (second == std::string_view::npos) continue;
    const std::string_view controllers = line.substr(first + 1, second - first - 1);
    std::string path(line.substr(second + 1));
    // The files are joined on with their own slash, so a root path must be empty to avoid a double
    // one.
    if (path == "/") path.clear();
    if (line.substr(0, first) == "0" && controllers.empty()) {
      const std::string root = "/sys/fs/cgroup";
      return cgroupfiles{root + path + "/memory.max", root + path + "/memory.swap.max",
                         root + "/memory.max", root + "/memory.swap.max"};
    }
    if (hascontroller(controllers, "memory")) {
      const std::string root = "/sys/fs/cgroup/memory";
      return cgroupfiles{root + path + "/memory.memsw.limit_in_bytes", "",
                         root + "/memory.memsw.limit_in_bytes", ""};
    }
  }
  return std::nullopt;
}

memorysources readmemorysources() {
  memorysources sources;
  const long pages = sysconf(_SC_PHYS_PAGES);
  const long pagesize = sysconf(_SC_PAGESIZE);
  // sysconf returns -1 for a figure it can't give; converted to unsigned, that would look like an
  // enormous amount of memory.
  if (pages > 0 && pagesize > 0) {
    sources.physical = static_cast<std::uint64_t>(pages) * static_cast<std::uint64_t>(pagesize);
  }
  // Read before the control group, because grouplimit() needs the machine's swap when the group
  // sets no limit on it.
  sources.swap = meminfobytes(readtext("/proc/meminfo"), "SwapTotal").value_or(0);
  rlimit data{};
  if (getrlimit(RLIMIT_DATA, &data) == 0 && data.rlim_cur != RLIM_INFINITY) {
    sources.datalimit = static_cast<std::uint64_t>(data.rlim_cur);
  }
  if (const std::optional<cgroupfiles> files = cgrouplimitfiles(readtext("/proc/self/cgroup"))) {
    sources.cgrouplimit = grouplimit(files->memory, files->swap, sources.swap);
    if (!sources.cgrouplimit) {
      // The mount's root is tried when the group's own path gives no limit, whether its file is
      // absent or says there is none.
      sources.cgrouplimit = grouplimit(files->rootmemory, files->rootswap, sources.swap);
    }
    // Version 1 without swap accounting has only the limit of memory.
    if (!sources.cgrouplimit && files->swap.empty()) {
      const auto without = [](std::string path) {
        // Cutting these 6 characters turns "memory.memsw.limit_in_bytes" into
        // "memory.limit_in_bytes". The path must contain ".memsw", as version 1 paths do, since
        // replace throws when find returns npos.
        return path.replace(path.find(".memsw"), 6, "");
      };
      sources.cgrouplimit = grouplimit(without(files->memory), "", 0);
      if (!sources.cgrouplimit) sources.cgrouplimit = grouplimit(without(files->rootmemory), "", 0);
    }
  }
  return sources;
}

gridloftutilities::memorybudget choosebudget(const memorysources& sources) {
  gridloftutilities::memorybudget chosen;
  const auto consider = [&chosen](std::optional<std::uint64_t> bytes, const char* source) {
    // The comparison is strict, so on a tie the source considered first keeps its name in the
    // result.
    if (bytes && *bytes < chosen.bytes) chosen = {*bytes, source};
  };
  // Swap counts only on top of a known physical size; alone it would set a budget far too low.
  // With 8 GiB of memory, 2 GiB of swap and a group limit of 4 GiB, 10 GiB is taken first and then
  // replaced by 4 GiB and the group's name.
  if (sources.physical) consider(*sources.physical + sources.swap, "physical memory and swap");
  consider(sources.datalimit, "the process's data limit (ulimit -d)");
  consider(sources.cgrouplimit, "the memory limit of its control group");
  return chosen;
}

}  // namespace gridloft
