// How far apart two wing panels' surfaces stand where they meet at a crank (the inner panel's tip
// section is the outer panel's root section), as gridloft's wing generator places their points:
// each panel offsets its thickness along its own normal, so a change of dihedral opens a gap, and
// so do different thickness ratios, section shapes or chordwise spacings.
#pragma once

#include "geometry/parameters.h"

namespace wgstool {

// The largest distance between a point of the inner panel's tip station and the same point of
// the outer panel's root station, on the upper and on the lower surface. Both panels must have
// the same ROWS, at least 1; 0 when the points coincide.
double crankgap(const gridloftutilities::geometryparameters& inner,
                const gridloftutilities::geometryparameters& outer);

// The angle of a panel's span in the y-z plane from +y towards +z, in degrees.
double dihedraldegrees(const gridloftutilities::geometryparameters& panel);

}  // namespace wgstool
