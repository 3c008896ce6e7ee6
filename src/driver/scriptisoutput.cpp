// Comparing the open script with the run's outputs by device and inode.
#include "driver/scriptisoutput.h"

#include <sys/stat.h>

#include <string>

namespace gridloft {

std::optional<std::string_view> outputthatisscript(std::FILE* script,
                                                   std::initializer_list<std::string_view> outputs) {
  struct stat opened {};
  if (fstat(fileno(script), &opened) != 0) return std::nullopt;
  for (const std::string_view output : outputs) {
    struct stat file {};
    if (stat(std::string(output).c_str(), &file) != 0) continue;
    if (file.st_dev == opened.st_dev && file.st_ino == opened.st_ino) return output;
  }
  return std::nullopt;
}

}  // namespace gridloft
