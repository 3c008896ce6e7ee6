// Lines as written.
#include "wgstool/lint/rawlines.h"

#include <algorithm>

#include "driver/linereader.h"

namespace wgstool {

std::map<std::size_t, rawline> unusuallines(std::string_view script, std::size_t maxlength) {
  std::map<std::size_t, rawline> found;
  gridloft::linereader reader("script", script);
  std::string line;
  // No line is longer than the script, so none is cut here.
  for (std::size_t number = 1; reader.readline(line, script.size()); ++number) {
    const auto returns = static_cast<std::size_t>(std::count(line.begin(), line.end(), '\r'));
    if (line.size() > maxlength || returns > 0) found[number] = {line, returns};
  }
  return found;
}

}  // namespace wgstool
