// A wing root that stands off every body. wgstool join joins a panel's root to a body only where
// it lies within the join's reach of the body's surface (wgstool/join/join.h: joinreach body
// radii); a root beyond it on every body is left open, and the model has a hole where the panel
// was meant to meet its body. Lint knows the bodies and panels of the script and says so first.
//
// Not a root that continues another panel (a crank: the same section as another panel's tip),
// nor one set on another panel (a T-tail's tailplane on its fin), nor one in the plane of
// symmetry of a panel that leaves it (its mirror image closes it), nor any in a script without a
// body.
//
// Contract: outlineof() reads the geometry parameters through the body profile, so it is asked
// while they describe the body; everything else is pure. Never throws but std::bad_alloc.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "geometry/parameters.h"

namespace wgstool {

/// A body as sampled along its length: at each x the radius and the centre of its ring.
struct bodyoutline {
  std::string name;
  struct ring {
    double x, radius, y, z;
  };
  std::vector<ring> rings;  ///< from the nose to the base, x increasing
};

/// The outline of the body the parameters describe; empty rings for one of no length.
bodyoutline outlineof(const gridloftutilities::geometryparameters& p);

/// How far a root stands off the bodies, when it reaches none.
struct rootgap {
  const bodyoutline* nearest = nullptr;  ///< the body it comes nearest, none when its chord
                                         ///< lies beyond the length of every body
  double gap = 0;                        ///< from the root chord to that body's surface
  double radius = 0;                     ///< the body's radius there
};

/// Nothing when the root of panel `p` reaches a body within the join's reach, or is none that
/// should (see above); `panels` are every panel of the script, `p` (the same object) among them.
std::optional<rootgap> rootstandoff(const gridloftutilities::geometryparameters& p,
                                    const std::vector<gridloftutilities::geometryparameters>& panels,
                                    const std::vector<bodyoutline>& bodies);

}  // namespace wgstool
