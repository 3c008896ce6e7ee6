// Standard output written straight to its descriptor, counting the bytes, so that a failed
// write to a regular file can be taken back.
#include "wgstool/common/console.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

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

void console::deliver(std::string_view bytes) {
  if (failed_) throw gridloftutilities::makeiofailure("cannot write", name(), EIO);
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
