// The other half of a central fin, for a body that needs it. gridloft writes one half of a thick
// central fin (ROOTY = TIPY = 0): one surface, NAME-LOWER, whose end lines begin and end in
// y = 0, on the +y side when the fin stands up, on the -y side when it hangs below; the image in
// y = 0 that its header asks for is the other half. A body of half rings lies on the +y side, so
// a fin below it meets only its image; a body of whole rings (ASYM) has none, so the fin's other
// half must be made. An image here is the mirror in y = 0 with each line's points in reverse, so
// that it faces out as the original does (and, made of NAME-LOWER, runs as gridloft's
// NAME-UPPER runs: from the trailing edge forward).
//
// Pure functions; nothing here throws except std::bad_alloc.
#pragma once

#include "wgs/network.h"
#include "wgstool/join/wingparts.h"

namespace wgstool {

// Whether `c` is gridloft's half of a central fin hanging below the plane: one surface, its
// image asked in y = 0, its end lines at y 0 or below (within `tol`), some below.
bool belowplane(const wingcomponent& c, double tol);

// Whether `c` is gridloft's half of a thick central fin, above or below: one surface, each end
// line beginning and ending in y = 0 and lying on one side of it, not all in it.
bool halffin(const wingcomponent& c, double tol);

// `c` as its image: the surfaces' end lines and the caps' points.
wingcomponent imageofcomponent(const wingcomponent& c);

// `c` (a halffin) with the image of its one surface added as its first, marked as made
// (wingsurface::image): the whole fin.
wingcomponent withimage(const wingcomponent& c);

// A network as read, made its image in place.
void mirrornetwork(wgs::network& net);

}  // namespace wgstool
