// The body side of a junction: a body of half rings re-made as networks whose edges follow one
// component's junction curve. Ahead of the curve the body's stations are kept up to a ring added
// at the leading edge, split along the line of the leading edge's angle from the nose, so that
// each edge meets one other edge point for point; above and below the component a network runs from the plane of symmetry
// to the curve and from the curve to the plane, one line through each junction point; behind
// it the body's stations are kept from a ring added at the trailing edge, split along the line
// of the trailing edge's angle to the base, so that a wake can be attached there; behind a blunt
// trailing edge a strip between the angles of its two points runs to the base, its first line
// (across the edge's base) left open as the wing's base is. A central fin standing on the top of
// the body (one surface, its leading and trailing edges in the plane of symmetry) covers what
// lies above its curve: only the networks below it are made. The part the
// component covers is left out. Rings keep their circles (points at new angles lie on them); a
// line between stations lies on the surface whose centre and radius run linearly from ring to
// ring. Junction points are taken exactly, so both sides of the curve share them to the bit.
#pragma once

#include <string>
#include <vector>

#include "wgs/point.h"
#include "wgstool/join/bodyshape.h"

namespace wgstool {

struct madenetwork {
  std::string name;
  int lines = 0;
  int perline = 0;
  std::vector<float> xyz;
};

struct bodysplit {
  // ahead above and below, above, below, then behind: above, the strip behind a blunt
  // trailing edge's base (when it is blunt), below
  std::vector<madenetwork> networks;
  std::size_t aft = 0;                // where the networks behind begin
  std::vector<wgs::point3> lastring;  // the last ring as the networks behind end it
  std::string why;                    // why the body cannot be split; empty when it is
};

// The body re-made around the curve `upper` (the component's upper surface, leading edge
// first) and `lower` (the same for its lower surface; the same curve for a thin panel). Both
// curves must begin at one point, run aft, and meet the body off its plane of symmetry (or stand
// on its top, as above), with the upper curve above the lower; otherwise `why` says which fails.
bodysplit splitbody(const bodyshape& body, const std::vector<wgs::point3>& upper,
                    const std::vector<wgs::point3>& lower);

// Several components along one body, each curve pair (upper, lower) as for splitbody, in order
// of their leading edges' x and apart along the body: ahead of the first as above, each
// component's networks numbered (-U1, -L1, ...), the body between one component's trailing edge
// and the next one's leading edge split along the line from edge to edge (-V1 above, -W1 below),
// then behind the last as above. One curve pair is splitbody's. Several with a fin on the top or a
// blunt trailing edge among them, or that overlap along the body, are refused (`why`).
struct curvepair {
  std::vector<wgs::point3> upper, lower;
};
bodysplit splitbodyaround(const bodyshape& body, const std::vector<curvepair>& curves);

// The names of the networks made, from the body's name: its first 6 characters and a suffix of
// at most 3, so that they stay apart in the first 10 characters that panel codes keep.
std::string madename(const std::string& body, const char* suffix);

}  // namespace wgstool
