// Suffixes of gridloft's network names.
#include "wgstool/measure/measurenames.h"

#include <array>
#include <utility>

namespace wgstool {

namespace {

std::string_view trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

constexpr std::array<std::pair<std::string_view, part>, 5> suffixes{{
    {"-UPPER", part::surface},
    {"-LOWER", part::surface},
    {"-TIP(L)", part::closing},
    {"-TIP(R)", part::closing},
    {"-BASE", part::closing},
}};

}  // namespace

partname componentof(std::string_view name, bool fromgridloft) {
  const std::string_view whole = trim(name);
  if (fromgridloft) {
    for (const auto& [suffix, role] : suffixes) {
      if (whole.size() > suffix.size() && whole.ends_with(suffix)) {
        return {std::string(trim(whole.substr(0, whole.size() - suffix.size()))), role};
      }
    }
  }
  // A file from elsewhere still marks a wing's surfaces by these two suffixes; its name stays
  // whole.
  const bool surface = whole.ends_with("-UPPER") || whole.ends_with("-LOWER");
  return {std::string(whole), surface ? part::surface : part::whole};
}

bool madebygridloft(std::string_view title) { return trim(title).starts_with("Created by gridloft "); }

bool inwing(std::string_view component, std::string_view wing) {
  if (wing.find(',') == std::string_view::npos) return component.starts_with(wing);
  while (!wing.empty()) {
    const std::size_t comma = wing.find(',');
    if (trim(wing.substr(0, comma)) == component) return true;
    if (comma == std::string_view::npos) break;
    wing.remove_prefix(comma + 1);
  }
  return false;
}

}  // namespace wgstool
