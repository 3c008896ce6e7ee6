// Standard output written straight to its descriptor, counting the bytes, so that a failed
// write to a regular file can be taken back.
#include "wgstool/common/console.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cerrno>
#include <optional>

#include "io/iofailure.h"

namespace wgstool {

console::console(int fd) : outputsink("standard output", capacity, false), fd_(fd) {
  struct stat file {};
  if (fstat(fd_, &file) != 0 || !S_ISREG(file.st_mode)) return;
  const int flags = fcntl(fd_, F_GETFL);
  // An appending descriptor writes at the end, whatever its offset says now.
  const off_t start = flags >= 0 && (flags & O_APPEND) != 0 ? file.st_size : lseek(fd_, 0, SEEK_CUR);
  if (start < 0) return;
  regular_ = true;
  start_ = start;
}

namespace {

// SIGXFSZ ignored while it lives, its earlier disposition back after: a write beyond the
// file-size limit then fails with EFBIG, which can be taken back, where the signal would end
// the program with half a report in the file.
class filesizesignalignored {
 public:
  filesizesignalignored() {
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    changed_ = sigaction(SIGXFSZ, &ignore, &before_) == 0;
  }
  ~filesizesignalignored() {
    if (changed_) sigaction(SIGXFSZ, &before_, nullptr);
  }
  filesizesignalignored(const filesizesignalignored&) = delete;
  filesizesignalignored& operator=(const filesizesignalignored&) = delete;

 private:
  struct sigaction before_ {};
  bool changed_ = false;
};

}  // namespace

void console::deliver(std::string_view bytes) {
  if (failed_) throw gridloftutilities::makeiofailure("cannot write", name(), EIO);
  std::optional<filesizesignalignored> ignored;
  if (regular_) ignored.emplace();
  while (!bytes.empty()) {
    const ssize_t wrote = ::write(fd_, bytes.data(), bytes.size());
    if (wrote < 0 && errno == EINTR) continue;
    if (wrote <= 0) {
      const int error = wrote < 0 ? errno : EIO;
      failed_ = true;
      rollback();
      throw gridloftutilities::makeiofailure("cannot write", name(), error);
    }
    delivered_ += wrote;
    bytes.remove_prefix(static_cast<std::size_t>(wrote));
  }
}

void console::rollback() noexcept {
  struct stat file {};
  if (!regular_ || fstat(fd_, &file) != 0 || file.st_size != start_ + delivered_) return;
  if (ftruncate(fd_, start_) == 0) lseek(fd_, start_, SEEK_SET);
}

}  // namespace wgstool
