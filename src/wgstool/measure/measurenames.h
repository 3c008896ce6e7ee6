// Which component a network belongs to and what part of it the network is. gridloft names its
// networks after the component with a suffix: -UPPER and -LOWER for a wing's surfaces, -TIP(L)
// and -TIP(R) for the networks that close a wing's ends, -BASE for a body's base. A file from
// another program groups by whole name.
#pragma once

#include <string>
#include <string_view>

namespace wgstool {

enum class part { whole, surface, closing };

struct partname {
  std::string component;
  part role = part::whole;
};

// The name's component and role; `fromgridloft` says whether gridloft's suffixes apply. Blanks
// around the name do not count.
partname componentof(std::string_view name, bool fromgridloft);

// Whether a file's title line is the one gridloft writes.
bool madebygridloft(std::string_view title);

// Whether a component belongs to a wing given on the command line: the list holds either names
// parted by commas, each matched whole, or one stem that begins the name.
bool inwing(std::string_view component, std::string_view wing);

}  // namespace wgstool
