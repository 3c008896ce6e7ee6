// The last ring of a body as gridloft makes it. Its station is XNOSE + LBODY in float, and the
// profile is asked at that station's distance from the nose, (XNOSE + LBODY) - XNOSE, which in
// float can be one unit in the last place beyond LBODY: the ring then takes the values beyond
// the base (RBASE and the base's axis offsets), not those at LBODY. With LTAIL 0 those differ
// (RADIUS at LBODY), and the flat base of a cut-off body shrinks to RBASE, a point when it is 0.
//
// Contract: reads the geometry parameters through the body profile (geometry/bodyprofile.h), so
// it is asked while they describe the body; pure otherwise; never throws. Single thread.
#pragma once

#include <optional>

#include "geometry/parameters.h"

namespace wgstool {

/// The last ring of a body of at least two stations.
struct lastring {
  float station;   ///< x of the last station
  float distance;  ///< its distance from the nose, as the profile is asked it
  float length;    ///< LBODY
  float radius;    ///< the ring's radius
  float meant;     ///< the radius at LBODY itself
  /// The distance lies beyond LBODY and the ring's radius differs from the one at LBODY.
  bool pastlength() const { return distance > length && radius != meant; }
};

/// Nothing for a body of fewer than two stations, whose last ring is its nose.
std::optional<lastring> lastringof(const gridloftutilities::geometryparameters& p);

}  // namespace wgstool
