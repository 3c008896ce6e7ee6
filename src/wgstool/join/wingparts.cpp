// A wing's parts read from the one table of names.
#include "wgstool/join/wingparts.h"

#include <utility>

#include "wgs/gridloftnames.h"

namespace wgstool {

// Trailing blanks are dropped from the view alone, so the caller's text stays as it was; the empty
// test must come first, since back() on an empty view is undefined.
std::optional<wingname> wingpartof(std::string_view name) {
  while (!name.empty() && name.back() == ' ') name.remove_suffix(1);
  std::optional<wgs::suffixedname> read = wgs::suffixof(name);
  if (!read) return std::nullopt;
  switch (read->part) {
    case wgs::namepart::upper: return wingname{std::move(read->stem), wingpart::upper};
    case wgs::namepart::lower: return wingname{std::move(read->stem), wingpart::lower};
    case wgs::namepart::rootcap: return wingname{std::move(read->stem), wingpart::rootcap};
    case wgs::namepart::tipcap: return wingname{std::move(read->stem), wingpart::tipcap};
    case wgs::namepart::base:
    // These suffixes are recognised but belong to no wing part, so they end as nothing, like an
    // unknown name.
    case wgs::namepart::nose: break;
  }
  return std::nullopt;
}

}  // namespace wgstool
