// Which component a network belongs to and what part of it the network is, from its name alone,
// whoever wrote the file. gridloft names its networks after the component with a suffix: -UPPER
// and -LOWER for a wing's surfaces, -TIP(L) and -TIP(R) for the networks that close a wing's
// ends, -BASE for a body's base; wgstool join adds -NOSE for the network closing an open nose
// ring; a surface wgstool join re-makes in pieces is numbered after its suffix (NAME-LOWER2),
// each piece a part of that surface. wgstool convert --mirror writes a symmetry image as a network
// of its own, its name followed by " (image y)" or " (local image z)": such a network belongs
// to the component of the network it images. Any other name is a component of its own.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "wgs/gridloftnames.h"

namespace wgstool {

enum class part { whole, surface, closing };

struct partname {
  std::string component;
  part role = part::whole;
  // The name of the network this one is an image of, blanks around it left out; empty for a
  // network that is no image.
  std::string imageof;
  bool imagey = false;  // one of the image's reflections is in the plane y = 0
  /// The suffix the name ends in (wgs/gridloftnames.h), when it ends in one.
  std::optional<wgs::namepart> suffix;
  /// Of a surface given in pieces (NAME-LOWER, NAME-LOWER2, ...), which piece, from 0.
  std::size_t piece = 0;
};

// The name's component, role and image. Blanks around the name do not count. A suffix alone
// (`-LOWER`) is a name, not a suffix.
partname componentof(std::string_view name);

// The stem of a piece of a body that wgstool join re-made: its name (a component's, blanks around
// it left out) reads as one of join's (wgs::readpiece): the body's first 6 characters or fewer,
// a hyphen and a slab's number with its band's letter (`FUSELA-2B`), or a further part of its
// base or nose (`FUSELA-B2`, `FUSELA-N3`); empty for any other name.
std::string piecestem(std::string_view component);

// Whether a component belongs to a wing given on the command line: the list holds either names
// parted by commas, each matched whole, or one stem that begins the name.
bool inwing(std::string_view component, std::string_view wing);

}  // namespace wgstool
