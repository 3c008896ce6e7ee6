// A wing surface re-made around the junction curve another component's end draws on it (a fin's
// tip on its tailplane, a pylon's root on its wing), so that every junction point is a point of
// both, and the surface's own edges keep every point they had.
//
// The work is done in the surface's grid, a point (u, v) being column u and line v, continuous:
// the surface between its lines and columns is the bilinear patch of each cell's four points.
// The curve is a closed loop (the two surfaces of the end, from its leading edge to its trailing
// edge), a slit (a flat sheet's one surface), or, for a central fin whose leading and trailing
// edges stand on the surface's root line in the plane of symmetry, a notch in that line. The lines below and above the curve are kept
// as they were: the surface is cut at two of its own lines, j0 below the curve and j1 above it,
// into the strip from the root to j0, the part about the curve and the strip from j1 to the tip.
// The part about a loop is two pieces, one on either side of it, parted by split lines from its
// leading edge's point to line js on the surface's edge ahead and from its trailing edge's point
// to line js on the edge behind:
//
//   line j1  +------------------------------------------+
//            |        piece B (js to j1)                |
//   line js  +------------ ( curve ) -------------------+
//            |        piece A (j0 to js)                |
//   line j0  +------------------------------------------+
//
// Each piece runs from edge to edge of the surface, its points in the surface's own chordwise
// order; its lines run from its lower side to its upper side at one column each: every column of
// the surface and every junction point's, its points evenly in v, so that on the surface's edges
// they are the surface's own lines. The part about a notch is one piece from the root line, with
// the notch, to j1. Points of a piece's side along the curve between junction points lie on the
// straight panel side of the component between them.
// Pure functions, on the calling thread; a refusal is the plan's outcome (verdict.h); nothing
// here throws but std::bad_alloc.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <vector>

#include "wgs/gridloftnames.h"
#include "wgs/point.h"
#include "wgstool/join/bodysplit.h"
#include "wgstool/join/verdict.h"

namespace wgstool {

/// A point of a junction curve on a surface: where it is, and its place in the surface's grid.
struct surfacepoint {
  wgs::point3 at;
  double u = 0;  ///< the column, continuous, from 0
  double v = 0;  ///< the line, continuous, from 0
};

/// How the surface is cut, worked out before it is written.
struct surfaceplan {
  verdict outcome;  ///< done, or why the surface cannot be re-made
  bool notch = false;
  std::size_t j0 = 0, js = 0, j1 = 0;
  /// The curve's side nearer the root and the side nearer the tip, each in order of u; the same
  /// one curve for a notch.
  std::vector<surfacepoint> low, high;
};

// Plans the surface of `lines` lines of `perline` points re-made around one component's curves:
// one (a single surface's) or two (an upper and a lower surface's), each from the end's leading
// edge to its trailing edge as that component gives them, with `name` the surface's for what is
// said. One curve of a `thin` component (one flat sheet, a thin pylon) is a slit: the two pieces
// about it meet along it, as the sheet's root edge meets both. Refused when a curve turns back along the surface's chord, the two do not begin and
// end at one point, one crosses the other, or the curve comes within a line of the surface's root
// or tip, or reaches its leading or trailing edge (but a notch in the root line, whose ends may
// stand off it by `rootslack` lines or a tenth of one, whichever is more).
surfaceplan plansurface(const std::vector<std::vector<surfacepoint>>& curves, std::size_t lines,
                        std::size_t perline, const std::string& name, bool thin = false, double rootslack = 0);

// Several components' plans on one surface (two pylons under a wing) put in order from the root:
// refused, naming the two by `names` (in the plans' order as given), when the lines of one part
// re-made reach into the next's; they may share a line.
verdict orderplans(std::vector<surfaceplan>& plans, std::vector<std::string>& names);

// How many pieces `plans` (in order) cut a surface of `lines` lines into.
std::size_t piececount(const std::vector<surfaceplan>& plans, std::size_t lines);

// The pieces of the surface as `plans` (in order) cut it, from the surface's points `xyz` (x, y,
// z, line after line), named from the surface's (wgs::surfacepiecename of `stem` and `part`),
// root to tip: the lines between two parts re-made as they are.
std::vector<madenetwork> splitsurface(const std::vector<surfaceplan>& plans, std::span<const float> xyz,
                                      std::size_t lines, std::size_t perline, const std::string& stem,
                                      wgs::namepart part);

}  // namespace wgstool
