// Whether the closing network that LEFTTIP or RIGHTTIP asks for closes its end of a panel.
// gridloft makes such a network by moving the root or tip section's points in z only, which
// fits the surfaces' edge of a panel that spans along y; the steeper the span, the further the
// network stands off that edge (on a vertical fin it stands in the fin's own plane).
#pragma once

#include "geometry/parameters.h"

namespace wgstool {

// Spans more than this many degrees from the horizontal are steep: there the closing network's
// points stand off the surfaces' edge by more than a quarter of the section's thickness
// (2 sin 15 degrees of the half-thickness).
inline constexpr double steepspan = 30.0;

// The angle of the panel's span from the horizontal, 0 to 90 degrees. The panel must have span.
double spanangle(const gridloftutilities::geometryparameters& panel);

// The largest distance between a point of the closing network's first or last line and the
// point of the surfaces' edge it is meant to meet, at the root (tip false) or the tip, taking
// the two lines the way round they fit best. The panel must have span and ROWS of at least 1.
double capmiss(const gridloftutilities::geometryparameters& panel, bool tip);

}  // namespace wgstool
