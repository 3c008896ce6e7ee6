// The cross-sections of a body: gridloft writes a body as one line of points around the body
// for each station along x, so a line's area is its polygon's, projected on the plane x = const.
// A half body's line ends on its plane of symmetry, and the line closing it there adds nothing
// to the area, so its image doubles it.
#pragma once

#include <cstddef>

#include "wgs/network.h"

namespace wgstool {

struct bodysections {
  // Whether every line lies at one x: a network of stations at all.
  bool stations = true;
  double largest = 0;  // the largest line's area, one side only
  double x = 0;        // its station
};

// The area enclosed by line l of the network, closed from its last point back to its first,
// projected on the y-z plane.
double sectionarea(const wgs::network& net, std::size_t line);

// How far the points of line l stray in x from its first point.
float xspread(const wgs::network& net, std::size_t line);

}  // namespace wgstool
