// The script lookup of gridloft's prompt: as typed, with .dat, with .glf.
#include "driver/findscript.h"

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "geometry/freeformat.h"
#include "geometry/parameters.h"

namespace gridloft {

// Cuts the answer to a fixed-width name, then tries it with up to three endings and hands over the
// first stream that opens, which closes itself with the result. Failed tries leave a reason
// behind, and the earliest one kept is reported if none opens.
std::string typedscriptname(std::string_view answer) {
  std::string fixed;
  gridloftutilities::setfixedtext(fixed, gridloftutilities::filenamelength, answer);
  return std::string(gridloftutilities::trimmed(fixed));
}

std::optional<foundscript> findscript(std::string_view answer, std::string* whynot) {
  std::string reason;
  const auto failed = [&](std::string why) {
    if (reason.empty()) reason = std::move(why);
  };
  const std::string typed = typedscriptname(answer);
  if (!typed.empty() && typed.find('\0') == std::string::npos) {
    for (const char* ending : {"", ".dat", ".glf"}) {
      std::string name = typed + ending;
      std::error_code error;
      // This test comes before the open because fopen in read mode can succeed on a directory
      // under Linux.
      if (std::filesystem::is_directory(name, error)) {
        failed("is a directory");
        continue;
      }
      // Cleared so that the check after a failed open can't pick up an older error.
      errno = 0;
      if (std::FILE* stream = std::fopen(name.c_str(), "r")) {
        return foundscript{std::unique_ptr<std::FILE, scriptclose>(stream), std::move(name)};
      }
      if (errno != ENOENT && errno != 0) failed(std::strerror(errno));
    }
  }
  if (whynot != nullptr) *whynot = reason.empty() ? "no such file" : reason;
  return std::nullopt;
}

}  // namespace gridloft
