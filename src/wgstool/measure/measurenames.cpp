// gridloft's network names read by the one names table, and the images that convert --mirror
// writes.
#include "wgstool/measure/measurenames.h"

#include <array>
#include <optional>
#include <utility>

#include "wgs/gridloftnames.h"

namespace wgstool {

namespace {

std::string_view trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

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
  if (const std::optional<wgs::suffixedname> read = wgs::suffixof(whole)) {
    result.component = std::string(trim(read->stem));
    result.suffix = read->part;
    result.piece = read->piece;
    const bool surface = read->part == wgs::namepart::upper || read->part == wgs::namepart::lower;
    result.role = surface ? part::surface : part::closing;
    return result;
  }
  // A suffix alone stays the name; -UPPER and -LOWER still mark a wing's surface.
  result.component = std::string(whole);
  for (const wgs::namepart surface : {wgs::namepart::upper, wgs::namepart::lower}) {
    if (whole == wgs::suffixtext(surface)) {
      result.role = part::surface;
      result.suffix = surface;
    }
  }
  return result;
}

std::string piecestem(std::string_view component) {
  std::optional<wgs::piecename> piece = wgs::readpiece(trim(component));
  return piece ? std::move(piece->stem) : std::string();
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
