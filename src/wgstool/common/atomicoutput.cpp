// Temporary files and folders beside the final name, renamed into place when complete, and
// removed again when the run ends any other way, an interrupt included.
#include "wgstool/common/atomicoutput.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <filesystem>
#include <mutex>
#include <system_error>

#include "io/iofailure.h"
#include "wgstool/common/temporaries.h"

namespace wgstool {

namespace {

namespace fs = std::filesystem;
using gridloftutilities::makeiofailure;

// The temporary outputs that exist right now, for the signal handler to remove. A handful is
// ever open at once (a .vtm and its folder); should they all be taken, an output is still safe
// from every failure but an interrupt.
struct pending {
  std::atomic<const char*> path{nullptr};
  std::atomic<bool> folder{false};
};
constexpr int pendingslots = 16;
pending pendingoutputs[pendingslots];
static_assert(std::atomic<const char*>::is_always_lock_free, "the signal handler reads the list");
// Marks a slot taken while its entry is filled in.
constexpr char filling[] = "";

// Everything in a folder of pieces (plain files only), then the folder; only calls that are safe
// in a signal handler.
void removefolder(const char* path) {
  const int fd = open(path, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd >= 0) {
    alignas(dirent64) char entries[4096];
    for (;;) {
      const ssize_t got = getdents64(fd, entries, sizeof entries);
      if (got <= 0) break;
      for (ssize_t at = 0; at < got;) {
        const auto* entry = reinterpret_cast<const dirent64*>(entries + at);
        at += entry->d_reclen;
        const char* name = entry->d_name;
        if (name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0'))) continue;
        unlinkat(fd, name, 0);
      }
    }
    close(fd);
  }
  rmdir(path);
}

// Every signal whose default ends the program and that a user, a shell or a pipe sends: a
// terminal's interrupt and quit, a kill, a closed terminal or reader, an alarm or a user signal
// from a script. (SIGXFSZ is ignored by the program's entry; left at its default elsewhere, it is
// cleaned as well.)
const int cleanedsignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGPIPE, SIGALRM, SIGUSR1, SIGUSR2, SIGXFSZ};

extern "C" void removependingandstop(int signal) {
  for (pending& p : pendingoutputs) {
    const char* path = p.path.exchange(nullptr);
    if (path == nullptr || path == filling) continue;
    if (p.folder.load()) {
      removefolder(path);
    } else {
      unlink(path);
    }
  }
  // Ends the program as the signal would have.
  std::signal(signal, SIG_DFL);
  std::raise(signal);
}

// The handler is installed for signals left at their default; one that the caller ignores (a
// run under nohup) stays ignored, and one that has a handler of its own keeps it.
void installhandler() {
  static std::once_flag once;
  std::call_once(once, [] {
    for (const int s : cleanedsignals) {
      struct sigaction old {};
      if (sigaction(s, nullptr, &old) != 0 || old.sa_handler != SIG_DFL) continue;
      struct sigaction mine {};
      mine.sa_handler = removependingandstop;
      sigemptyset(&mine.sa_mask);
      for (const int other : cleanedsignals) sigaddset(&mine.sa_mask, other);
      sigaction(s, &mine, nullptr);
    }
  });
}

// Holds back the cleaned signals while a temporary is made and entered in the list, or put in
// place and taken out of it: an interrupt in between would otherwise leave it behind.
class signalsheld {
 public:
  signalsheld() {
    installhandler();
    sigset_t held;
    sigemptyset(&held);
    for (const int s : cleanedsignals) sigaddset(&held, s);
    pthread_sigmask(SIG_BLOCK, &held, &before_);
  }
  ~signalsheld() { pthread_sigmask(SIG_SETMASK, &before_, nullptr); }
  signalsheld(const signalsheld&) = delete;
  signalsheld& operator=(const signalsheld&) = delete;

 private:
  sigset_t before_;
};

int addpending(const std::string& path, bool folder) {
  for (int i = 0; i < pendingslots; ++i) {
    const char* none = nullptr;
    if (pendingoutputs[i].path.compare_exchange_strong(none, filling)) {
      pendingoutputs[i].folder.store(folder);
      pendingoutputs[i].path.store(path.c_str());
      return i;
    }
  }
  return -1;
}

void droppending(int& slot) {
  if (slot >= 0) pendingoutputs[slot].path.store(nullptr);
  slot = -1;
}

// What a path names once a symbolic link at its end is followed, link after link: the file it
// leads to, which is made there when it does not exist yet (a link that leads nowhere names the
// file to make); the path itself for anything else. A chain that loops is left to the open,
// which fails on it.
std::string followlink(const std::string& path) {
  std::error_code error;
  fs::path at = path;
  // As many links as the system follows in one path.
  for (int link = 0; link < 40 && fs::is_symlink(fs::symlink_status(at, error)); ++link) {
    const fs::path target = fs::read_symlink(at, error);
    if (error) return path;
    at = target.is_absolute() ? target : at.parent_path() / target;
  }
  return at.string();
}

}  // namespace

atomicoutput::atomicoutput(std::string path) : path_(std::move(path)), target_(followlink(path_)) {
  removestaletemporaries(target_, false);
  const signalsheld held;
  int fd = -1;
  for (unsigned attempt = 0; fd < 0; ++attempt) {
    temporary_ = temporaryname(target_, attempt);
    fd = open(temporary_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0 && (errno != EEXIST || attempt > 1000)) throw makeiofailure("cannot create", path_, errno);
  }
  slot_ = addpending(temporary_, false);
  // Held while the file is written, so that no other run takes it for a killed run's.
  locktemporary(fd);
  // A file that is replaced keeps its permissions.
  struct stat earlier {};
  if (stat(target_.c_str(), &earlier) == 0 && S_ISREG(earlier.st_mode)) {
    fchmod(fd, earlier.st_mode & 07777);
  }
  errno = 0;
  stream_ = fdopen(fd, "wb");
  if (stream_ == nullptr) {
    const int error = errno;
    close(fd);
    abandon();
    throw makeiofailure("cannot create", path_, error);
  }
  sink_ = std::make_unique<gridloftutilities::filesink>(path_, stream_, false);
}

atomicoutput::~atomicoutput() { abandon(); }

void atomicoutput::patch(long offset, const void* bytes, std::size_t size) {
  sink_->flush();
  errno = 0;
  if (std::fseek(stream_, offset, SEEK_SET) != 0 || std::fwrite(bytes, 1, size, stream_) != size ||
      std::fseek(stream_, 0, SEEK_END) != 0) {
    throw makeiofailure("cannot write", path_, errno);
  }
}

void atomicoutput::complete() {
  if (completed_) return;
  sink_->close();
  std::FILE* stream = stream_;
  stream_ = nullptr;
  errno = 0;
  // On the disk before it takes the final name, so that a crash after the rename cannot leave
  // an empty file where the earlier one was.
  const bool synced = std::fflush(stream) == 0 && fsync(fileno(stream)) == 0;
  const int error = errno;
  if (std::fclose(stream) != 0 || !synced) {
    abandon();
    throw makeiofailure("cannot write", path_, synced ? errno : error);
  }
  completed_ = true;
}

void atomicoutput::commit() {
  complete();
  const signalsheld held;
  if (std::rename(temporary_.c_str(), target_.c_str()) != 0) {
    const int error = errno;
    abandon();
    throw makeiofailure("cannot replace", path_, error);
  }
  temporary_.clear();
  droppending(slot_);
}

void atomicoutput::abandon() noexcept {
  if (!temporary_.empty()) unlink(temporary_.c_str());
  droppending(slot_);
  temporary_.clear();
  // Nothing written now can reach the final name; the sink's last bytes go to the removed file.
  sink_.reset();
  if (stream_ != nullptr) std::fclose(stream_);
  stream_ = nullptr;
}

atomicfolder::atomicfolder(std::string path) : path_(std::move(path)) {
  // A killed run's folder is taken for stale only once the output stands in place: before, it
  // may be the earlier output moved aside by a commit that was cut short.
  std::error_code error;
  if (fs::is_directory(fs::symlink_status(path_, error))) removestaletemporaries(path_, true);
  const signalsheld held;
  for (unsigned attempt = 0;; ++attempt) {
    temporary_ = temporaryname(fs::path(path_), attempt);
    if (mkdir(temporary_.c_str(), 0777) == 0) break;
    if (errno != EEXIST || attempt > 1000) throw makeiofailure("cannot create", path_, errno);
  }
  slot_ = addpending(temporary_, true);
  lock_ = open(temporary_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (lock_ >= 0) locktemporary(lock_);
}

atomicfolder::~atomicfolder() { abandon(); }

std::unique_ptr<gridloftutilities::filesink> atomicfolder::piece(const std::string& name) {
  const std::string file = (fs::path(temporary_) / name).string();
  errno = 0;
  std::FILE* stream = std::fopen(file.c_str(), "wb");
  const std::string shown = (fs::path(path_) / name).string();
  if (stream == nullptr) throw makeiofailure("cannot create", shown, errno);
  return std::make_unique<gridloftutilities::filesink>(shown, stream, true);
}

void atomicfolder::commit() {
  // Held until the earlier folder, moved aside, is gone too.
  const signalsheld held;
  std::error_code error;
  std::string aside;
  if (fs::exists(fs::symlink_status(path_, error))) {
    for (unsigned attempt = 0; aside.empty() || fs::exists(fs::symlink_status(aside, error)); ++attempt) {
      aside = temporaryname(fs::path(path_), attempt + 1000);
    }
    if (std::rename(path_.c_str(), aside.c_str()) != 0) {
      const int e = errno;
      abandon();
      throw makeiofailure("cannot replace", path_, e);
    }
  }
  if (std::rename(temporary_.c_str(), path_.c_str()) != 0) {
    const int e = errno;
    if (!aside.empty()) std::rename(aside.c_str(), path_.c_str());
    abandon();
    throw makeiofailure("cannot replace", path_, e);
  }
  temporary_.clear();
  droppending(slot_);
  if (lock_ >= 0) close(lock_);
  lock_ = -1;
  if (!aside.empty()) fs::remove_all(aside, error);
}

void atomicfolder::abandon() noexcept {
  if (lock_ >= 0) close(lock_);
  lock_ = -1;
  if (!temporary_.empty()) {
    std::error_code ignored;
    fs::remove_all(temporary_, ignored);
  }
  droppending(slot_);
  temporary_.clear();
}

}  // namespace wgstool
