// Suffixes of gridloft's network names and of the images that convert --mirror writes.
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

constexpr std::array<std::pair<std::string_view, part>, 6> suffixes{{
    {"-UPPER", part::surface},
    {"-LOWER", part::surface},
    {"-TIP(L)", part::closing},
    {"-TIP(R)", part::closing},
    {"-BASE", part::closing},
    {"-NOSE", part::closing},
}};

// The words that wgs::imagename appends, one for each reflection of a copy.
constexpr std::array<std::string_view, 6> imagesuffixes{
    " (image x)", " (image y)", " (image z)",
    " (local image x)", " (local image y)", " (local image z)",
};

// Takes the image suffixes off the end of `name`; says whether one was in y.
bool stripimages(std::string_view& name, bool& found) {
  bool iny = false;
  for (bool more = true; more;) {
    more = false;
    for (const std::string_view suffix : imagesuffixes) {
      if (name.size() > suffix.size() && name.ends_with(suffix)) {
        iny = iny || suffix[suffix.size() - 2] == 'y';
        name.remove_suffix(suffix.size());
        found = more = true;
      }
    }
  }
  return iny;
}

}  // namespace

partname componentof(std::string_view name) {
  std::string_view whole = trim(name);
  partname result;
  bool image = false;
  result.imagey = stripimages(whole, image);
  whole = trim(whole);
  if (image) result.imageof = std::string(whole);
  for (const auto& [suffix, role] : suffixes) {
    if (whole.size() > suffix.size() && whole.ends_with(suffix)) {
      result.component = std::string(trim(whole.substr(0, whole.size() - suffix.size())));
      result.role = role;
      return result;
    }
  }
  // A suffix alone stays the name; -UPPER and -LOWER still mark a wing's surface.
  result.component = std::string(whole);
  if (whole.ends_with("-UPPER") || whole.ends_with("-LOWER")) result.role = part::surface;
  return result;
}

std::string piecestem(std::string_view component) {
  const std::string_view name = trim(component);
  const std::size_t hyphen = name.rfind('-');
  if (hyphen == std::string_view::npos || hyphen == 0 || hyphen > 6) return std::string();
  const std::string_view piece = name.substr(hyphen + 1);
  const auto digit = [](char c) { return c >= '0' && c <= '9'; };
  const auto letter = [](char c) { return c >= 'A' && c <= 'Z'; };
  std::size_t k = 0;
  if (piece.size() >= 2 && (piece[0] == 'B' || piece[0] == 'N')) {
    // A further part of the base or the nose: the letter and its number, from 2.
    k = 1;
    while (k < piece.size() && digit(piece[k])) ++k;
    if (k > 1 && k == piece.size() && piece[1] != '0') return std::string(name.substr(0, hyphen));
    return std::string();
  }
  while (k < piece.size() && digit(piece[k])) ++k;
  if (k == 0 || k == piece.size() || piece[0] == '0') return std::string();
  while (k < piece.size() && letter(piece[k])) ++k;
  return k == piece.size() ? std::string(name.substr(0, hyphen)) : std::string();
}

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
