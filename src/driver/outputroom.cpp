// Free space by statvfs, the file system by the device of stat.
#include "driver/outputroom.h"

#include <sys/stat.h>
#include <sys/statvfs.h>

#include <optional>

namespace gridloft {

namespace {

struct place {
  std::optional<std::uint64_t> free;
  dev_t device = 0;
};

place roomof(const char* name) {
  struct stat file {};
  struct statvfs system {};
  if (stat(name, &file) != 0 || !S_ISREG(file.st_mode) || statvfs(name, &system) != 0) return {};
  // What an unprivileged writer may still take.
  return {static_cast<std::uint64_t>(system.f_bavail) * static_cast<std::uint64_t>(system.f_frsize),
          file.st_dev};
}

}  // namespace

gridloftutilities::outputroom currentoutputroom() {
  const place wgs = roomof("gridloft.wgs");
  const place dbg = roomof("gridloft.dbg");
  return {wgs.free, dbg.free, wgs.free && dbg.free && wgs.device == dbg.device};
}

}  // namespace gridloft
