// The table of gridloft's wing suffixes.
#include "wgstool/join/wingparts.h"

#include <array>
#include <utility>

namespace wgstool {

namespace {

// Tells a wing part from the ending of a network's name, trying each suffix in turn and returning
// what precedes it as the panel's name.
constexpr std::array<std::pair<std::string_view, wingpart>, 4> suffixes{{
    {"-UPPER", wingpart::upper},
    {"-LOWER", wingpart::lower},
    {"-TIP(L)", wingpart::rootcap},
    {"-TIP(R)", wingpart::tipcap},
}};

}  // namespace

std::optional<wingname> wingpartof(std::string_view name) {
  while (!name.empty() && name.back() == ' ') name.remove_suffix(1);
  for (const auto& [suffix, part] : suffixes) {
    // Strictly longer, so a bare "-UPPER" with no panel name is no wing part.
    if (name.size() > suffix.size() && name.ends_with(suffix)) {
      return wingname{std::string(name.substr(0, name.size() - suffix.size())), part};
    }
  }
  return std::nullopt;
}

}  // namespace wgstool
