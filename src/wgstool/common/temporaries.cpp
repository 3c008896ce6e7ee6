// Temporary names made and recognised, and the temporaries of killed runs removed.
#include "wgstool/common/temporaries.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <limits>
#include <system_error>
#include <vector>

namespace wgstool {

namespace {

namespace fs = std::filesystem;

constexpr std::string_view marker = ".wgstool-";
constexpr std::string_view ending = ".tmp";

// The leading dot hides the file in plain listings. For wing.wgs the prefix is
// ".wing.wgs.wgstool-"; temporaryname() and temporaryowner() both build on it, so names made by
// one are recognised by the other.
std::string prefixof(const fs::path& target) {
  std::string prefix = ".";
  prefix.append(target.filename().string().substr(0, temporarystem)).append(marker);
  return prefix;
}

// A number of decimal digits only, nothing before or after it.
std::optional<unsigned long> digits(std::string_view text) {
  unsigned long value = 0;
  if (text.empty()) return std::nullopt;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// Signal 0 delivers nothing and only asks whether the process exists. A process of another user
// fails with EPERM, which is not ESRCH, so it counts as alive.
bool processgone(pid_t pid) { return kill(pid, 0) != 0 && errno == ESRCH; }

// A folder's plain files, then the folder; a folder that holds anything else stays.
void removefolderofpieces(int parent, const std::string& name) {
  const int fd = openat(parent, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return;
  // A refused lock means that a run still writes here. Once taken, the lock lasts until fd is
  // closed, which covers the whole removal.
  if (!locktemporary(fd)) {
    close(fd);
    return;
  }
  // closedir() closes the descriptor it was given, so it gets a duplicate; fd itself is still
  // needed for the lock and for the calls relative to the folder. The names are gathered before
  // the first unlink so that the folder does not change while it is read.
  if (DIR* dir = fdopendir(dup(fd))) {
    std::vector<std::string> pieces;
    while (const dirent* entry = readdir(dir)) {
      const std::string_view piece = entry->d_name;
      if (piece != "." && piece != "..") pieces.emplace_back(piece);
    }
    closedir(dir);
    for (const std::string& piece : pieces) {
      struct stat s {};
      if (fstatat(fd, piece.c_str(), &s, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(s.st_mode)) {
        unlinkat(fd, piece.c_str(), 0);
      }
    }
  }
  // Removing a folder fails while it still has entries, and this is what keeps one that holds a
  // subfolder or a link.
  unlinkat(parent, name.c_str(), AT_REMOVEDIR);
  close(fd);
}

void removefile(int parent, const std::string& name) {
  // O_NONBLOCK keeps the open from waiting for a writer if the name belongs to a FIFO, and
  // O_NOFOLLOW makes it fail on a symbolic link.
  const int fd = openat(parent, name.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return;
  struct stat s {};
  if (fstat(fd, &s) == 0 && S_ISREG(s.st_mode) && locktemporary(fd)) unlinkat(parent, name.c_str(), 0);
  close(fd);
}

}  // namespace

std::string temporaryname(const fs::path& target, unsigned attempt) {
  std::string name = prefixof(target);
  name.append(std::to_string(getpid())).append("-").append(std::to_string(attempt));
  name.append(ending);
  return (target.parent_path() / name).string();
}

// For the target wing.wgs, ".wing.wgs.wgstool-812-0.tmp" leaves "812-0" and gives 812. Prefix and
// ending cannot overlap, since the prefix ends in '-' and the ending has none, so both cuts stay
// within the name.
std::optional<pid_t> temporaryowner(std::string_view name, const fs::path& target) {
  const std::string prefix = prefixof(target);
  if (!name.starts_with(prefix) || !name.ends_with(ending)) return std::nullopt;
  name.remove_prefix(prefix.size());
  name.remove_suffix(ending.size());
  const std::size_t dash = name.find('-');
  if (dash == std::string_view::npos) return std::nullopt;
  const std::optional<unsigned long> pid = digits(name.substr(0, dash));
  // Zero and values beyond pid_t are refused because kill() takes 0 and negative numbers for
  // process groups, not for one process.
  if (!pid || !digits(name.substr(dash + 1)) || *pid == 0 ||
      *pid > static_cast<unsigned long>(std::numeric_limits<pid_t>::max())) {
    return std::nullopt;
  }
  return static_cast<pid_t>(*pid);
}

bool locktemporary(int fd) { return flock(fd, LOCK_EX | LOCK_NB) == 0; }

void removestaletemporaries(const fs::path& target, bool folders) noexcept {
  try {
    // A bare file name has an empty parent path, which open() would not accept as the current
    // folder.
    const fs::path folder = target.parent_path().empty() ? fs::path(".") : target.parent_path();
    const int parent = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (parent < 0) return;
    std::vector<std::string> stale;
    if (DIR* dir = fdopendir(dup(parent))) {
      while (const dirent* entry = readdir(dir)) {
        const std::optional<pid_t> owner = temporaryowner(entry->d_name, target);
        // This process's own temporaries are left alone. The PID test only picks candidates; the
        // lock taken in the removal functions has the last word.
        if (owner && *owner != getpid() && processgone(*owner)) stale.emplace_back(entry->d_name);
      }
      closedir(dir);
    }
    for (const std::string& name : stale) {
      if (folders) {
        removefolderofpieces(parent, name);
      } else {
        removefile(parent, name);
      }
    }
    close(parent);
  } catch (...) {
    // Out of memory for a name: the stale temporaries stay, as they would have.
  }
}

}  // namespace wgstool
