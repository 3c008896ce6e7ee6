// The cross-sections of a body: gridloft writes a body as one line of points around the body
// for each station along x, so a line's area is its polygon's, projected on the plane x = const.
// A half body's line ends on its plane of symmetry, and the line closing it there adds nothing
// to the area, so its image doubles it. Pure functions of the points given; nothing throws.
#pragma once

#include <cstddef>
#include <vector>

#include "wgs/network.h"

namespace wgstool {

struct bodysections {
  // Whether every line lies at one x: a network of stations at all.
  bool stations = true;
  double largest = 0;  // the largest line's area, one side only
  double x = 0;        // its station
};

// What a body re-made of several networks (wgstool join's pieces, each a band of its stations)
// needs of each line to know the body's sections: the line runs part way round, and the body's
// section at a station is that of the lines of all pieces there, joined end to start. Between two
// lines at constant x a panel's cut by the plane x is the line of points taken linearly between
// them, so the twice-area that such a line adds, sum over p of (y_p z_p+1 - y_p+1 z_p), is
// quadratic in the fraction t of the way: (1 - t)^2 own + t (1 - t) cross + t^2 next's own.
struct linearc {
  double x = 0;      // the station (its first point's x)
  double own = 0;    // the line's twice-area, without a side back to its first point
  double cross = 0;  // with the next line: sum of (y_p z'_p+1 - y_p+1 z'_p) + (y'_p z_p+1 - y'_p+1 z_p)
  double firsty = 0, firstz = 0, lasty = 0, lastz = 0;  // its ends
};

// The arc of line l, with the cross term toward line l + 1 when there is one.
linearc arcof(const wgs::network& net, std::size_t line);

// The section at x of a body of several networks of stations, given by their lines' arcs: the
// cut at x of every piece whose stations reach x (from its least x on, short of its greatest, so
// that a station two slabs share is cut once; none of a piece without extent in x, a part of the
// base), the cuts joined into one polygon, each cut's end to a cut's start, the nearest pairs
// first (the bands' shared ends, then across a wing's root, then, for a half body, from its
// bottom to its top on y = 0, which adds nothing); a cut that closes on itself is joined to its
// own start.
double remadesection(const std::vector<const std::vector<linearc>*>& pieces, double x);

// The area enclosed by line l of the network, closed from its last point back to its first,
// projected on the y-z plane.
double sectionarea(const wgs::network& net, std::size_t line);

// How far the points of line l stray in x from its first point.
float xspread(const wgs::network& net, std::size_t line);

}  // namespace wgstool
