// Edges that stand a little off the plane of symmetry that their header asks an image in (a
// tailplane root meant to lie on y = 0 that dips to y = -0.005): weld moves them onto the plane,
// where the panel code's image closes them, instead of leaving a slit along the plane.
//
// An edge is moved when its network's header asks for the global image, the model is not full
// span across that plane (it reaches across it on both sides by more than 5 percent of its
// extent), the network does not lie wholly in it, check finds the edge open
// (free, gap or partial), it touches or crosses the plane somewhere (a point within the
// tolerance of it or on the far side from the network), every point stands within the weld
// distance of it (without --distance, within a tenth of the panel size at the point, as check
// measures a gap), and it runs along the plane while its network stands away from it: the edge
// stands off it by at most a tenth of the network's reach from it (the tip of a thin fin that
// stands on the plane is no such edge). Of a partial edge that abuts another component's edges
// (by gridloft's names and join's: a re-made body's pieces are one component), the open
// stretches alone are moved when each is such a stretch (a tailplane's root ahead of and behind
// the fin whose tip join set into it). Nothing here throws but
// std::bad_alloc.
#pragma once

#include <cstddef>
#include <vector>

#include "wgs/edgestatus.h"
#include "wgstool/weld/weldmodel.h"
#include "wgstool/weld/weldwrite.h"

namespace wgstool {

struct planemove {
  std::size_t edge = 0;  // index into weldmodel::edges
  int axis = 1;          // of the plane: 0 x, 1 y, 2 z
  float largest = 0;     // how far its farthest point stood off the plane
  std::vector<wgs::stretch> stretches;  // the points moved, from 1; none: the whole edge
};

std::vector<planemove> edgesoffplane(const weldmodel& m, const wgs::modeljudgement& judged,
                                     float tolerance, float distance);

// Adds the moves of those edges' points onto their plane to `moves`: a point that a weld also
// moves goes to the weld's place, on the plane. Returns how many points of each edge move.
std::vector<std::size_t> addplanemoves(const weldmodel& m, const std::vector<planemove>& planes,
                                       weldmoves& moves);

}  // namespace wgstool
