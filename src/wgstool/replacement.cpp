// Temporary file, permissions, sync and rename.
#include "wgstool/replacement.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include "geometry/iofailure.h"
#include "wgstool/commandline.h"

namespace wgstool {

using gridloftutilities::makeiofailure;

// Compares device and inode as stat gives them, so an input reached through a link or another
// spelling of its path is refused too. An input that stat cannot find is passed over here.
void refusesamefile(const std::string& output, std::span<const std::string> inputs) {
  struct stat out {};
  if (::stat(output.c_str(), &out) != 0) return;  // no such file yet: nothing to clobber
  for (const std::string& input : inputs) {
    struct stat in {};
    if (::stat(input.c_str(), &in) == 0 && in.st_dev == out.st_dev && in.st_ino == out.st_ino) {
      throw usageerror(output + " is the same file as the input " + input +
                       "; write the output to another file");
    }
  }
}

replacement::replacement(std::string path) : path_(std::move(path)) {
  const std::filesystem::path target(path_);
  const std::filesystem::path folder = target.parent_path();
  std::string hidden(1, '.');
  hidden += target.filename().string();
  hidden += ".XXXXXX";
  temporary_ = (folder / hidden).string();
  errno = 0;
  // mkstemp puts the real name in place of the six X's in temporary_ itself, which commit() and
  // discard() rely on later.
  const int descriptor = ::mkstemp(temporary_.data());
  if (descriptor < 0) throw makeiofailure("cannot create a temporary file beside", path_, errno);
  // mkstemp makes the file readable by its owner alone; the output gets the permissions that
  // creating it directly would have given, or those of the file it replaces.
  struct stat existing {};
  mode_t mode = 0;
  if (::stat(path_.c_str(), &existing) == 0) {
    mode = existing.st_mode & 07777;
  } else {
    // The mask can only be read by setting it, so it is put back at once. A mask of 022 gives 0666
    // & ~022 = 0644.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    mode = 0666 & ~mask;
  }
  ::fchmod(descriptor, mode);
  stream_ = ::fdopen(descriptor, "wb");
  if (stream_ == nullptr) {
    // Saved first, since close and unlink may change errno. The destructor does not run when a
    // constructor throws, so the clean-up is done here.
    const int error = errno;
    ::close(descriptor);
    ::unlink(temporary_.c_str());
    throw makeiofailure("cannot create", path_, error);
  }
  sink_ = std::make_unique<gridloftutilities::filesink>(path_, stream_, false);
}

replacement::~replacement() {
  if (stream_ != nullptr) discard();
}

void replacement::commit() {
  try {
    sink_->close();
    errno = 0;
    if (::fsync(::fileno(stream_)) != 0) throw makeiofailure("cannot write", path_, errno);
    std::FILE* stream = stream_;
    // Cleared before fclose, which ends the stream even when it fails; otherwise discard() would
    // close it a second time.
    stream_ = nullptr;
    errno = 0;
    if (std::fclose(stream) != 0) throw makeiofailure("cannot write", path_, errno);
    errno = 0;
    if (std::rename(temporary_.c_str(), path_.c_str()) != 0) {
      throw makeiofailure("cannot replace", path_, errno);
    }
  } catch (...) {
    discard();
    throw;
  }
}

void replacement::discard() noexcept {
  sink_.reset();
  if (stream_ != nullptr) std::fclose(stream_);
  stream_ = nullptr;
  ::unlink(temporary_.c_str());
}

}  // namespace wgstool
