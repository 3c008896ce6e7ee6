// The body side of the junctions: a body of revolution re-made as networks whose edges follow
// every junction curve on it, so that each junction point is a point of both sides.
//
// The body is laid out in angle around it (from the top, through +y) and in x. Each component draws
// two split lines on it, one on either side of it: from the nose at the angle of its leading edge
// to the leading edge, along its upper and its lower junction curve to the trailing edge, then at
// the trailing edge's angle to the base, so that a wake can be attached there (behind a blunt
// trailing edge the two lines run apart, a strip between them); a component behind another at about
// its angle follows it on its lines, which run from the one's trailing edge to the other's leading
// edge. Between neighbouring lines runs a band, the length of the body; a body of half rings has
// the plane of symmetry at its top and bottom besides (a fin standing on the top, one surface in
// the plane, has its curve there). Every band is cut into slabs at every component's leading and
// trailing edge, so a network is one band in one slab and meets the networks beside it edge to
// edge. Where a curve runs forward from the leading edge for a stretch (a root carried inward meets
// the body on its lower surface ahead of its leading edge's x), the band beside it ends ahead on
// the stretch's most forward point, its last line running on along the stretch to the leading
// edge, so that no band reaches under the component or folds back across it. Where a panel
// beside a curve's last segment would fold (the segment sweeps sharply round the body just ahead
// of a sharp trailing edge), the band beside it ends on the point before the segment and the
// first line behind the trailing edge runs back along the segment to that point, one interval
// more across that band from there to the base (the body is split again so, segment by segment,
// while that folds fewer panels):
//
//   slab:      1 (nose to LE)   2 (LE to TE)    3 (TE to base)
//   band A:    1A ------------- 2A ------------ 3A          above the component
//              ...... split ... [ component ] ... split ....
//   band B:    1B ------------- 2B ------------ 3B          below it
//
// Within a slab a network's lines are the body's own stations where no curve bounds the bands
// about it, and otherwise one line through each junction point of the curves that do (points of
// two curves at nearly one x share a line); every line runs from split line to split line across
// the body, its points evenly in angle, no farther apart than the rings' own where the band is
// widest (so no section holds less than the rings' polygon). What a component covers is left out. The rings keep their
// circles (points at new angles lie on them); between stations the body is the surface whose
// centre and radius run linearly from ring to ring. Junction points are taken exactly, so both
// sides of a curve share them to the bit.
// Pure of its arguments, which it reads and does not keep: the networks' points are made on
// every core (wgs/parallel.h) while the calling thread waits. A refusal is the result's outcome
// (verdict.h); it throws std::bad_alloc, and threadfailure when the pool's threads cannot start.
#pragma once

#include <string>
#include <vector>

#include "wgs/gridloftnames.h"
#include "wgs/point.h"
#include "wgstool/join/bodyshape.h"
#include "wgstool/join/verdict.h"

namespace wgstool {

struct madenetwork {
  std::string name;
  int lines = 0;
  int perline = 0;
  std::vector<float> xyz;
};

// One component's junction curves on the body, each from the leading edge aft, its points in
// order of x: the curve of its upper surface and that of its lower (the same curve for a single
// surface). Both begin at one point.
struct curvepair {
  std::string name;  // the component's, for what is said of it
  std::vector<wgs::point3> upper, lower;
};

struct bodysplit {
  // Slab after slab from the nose, band after band from the top within each.
  std::vector<madenetwork> networks;
  // Each band's last line (at the base), band after band: what closes the base, in parts.
  std::vector<std::vector<wgs::point3>> lastlines;
  // Each band's first line (at the nose), band after band: what closes an open nose, in parts.
  std::vector<std::vector<wgs::point3>> firstlines;
  // How far the networks' points stand off the original body's panels, along the radius: the
  // points at new angles lie on the rings' circles (a panel of the original grid cuts inside
  // the circle by up to r (1 - cos(step / 2))), the lines' ends between junction points on the
  // component's panel sides.
  double offbody = 0;
  verdict outcome;  // done, or why the body cannot be split
};

// The body re-made around the curves of its components. Refused (its outcome says why, naming the
// component) when a curve does not run aft, reaches the body's first or last station (a sharp
// trailing edge may end on the last: a fin flush with the base, whose split lines end there),
// meets a body of half rings on its plane of symmetry (but for one surface standing in the plane
// at the top or bottom), or when two components' split lines cross on the body; or when the
// networks would be more than their names can tell apart.
bodysplit splitbodyaround(const bodyshape& body, const std::vector<curvepair>& curves);

// The networks made are named by wgs/gridloftnames.h (bandname): the body's first 6 characters,
// the slab's number and the band's letter, so a body is cut into at most as many slabs and bands
// as those names tell apart.
using wgs::mostbands;
using wgs::mostslabs;

}  // namespace wgstool
