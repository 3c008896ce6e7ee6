// One component end against the bodies of a model: which body it reaches, and where each of its
// chordwise lines leaves that body, or why it is not joined.
// Pure functions, on the calling thread; a refusal is a verdict (verdict.h), and nothing here
// throws but std::bad_alloc.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "wgs/point.h"
#include "wgstool/join/bodyshape.h"
#include "wgstool/join/verdict.h"
#include "wgstool/join/wingparts.h"

namespace wgstool {

struct junction {
  std::size_t body = 0;  // index into the bodies given
  // The junction curve: each surface's chordwise lines' crossings, surface after surface.
  std::vector<wgs::point3> curve;
  /// For each curve point, where it lies on its line: the fraction of the line from the end the
  /// junction is at (the root or the tip) toward the other.
  std::vector<double> lineat;
  double length = 0;   // of the curve, surface after surface, each open
  double cut = 0;      // the longest stretch of a chordwise line cut away inside the body
  double carried = 0;  // the longest stretch a line is carried on past its end to the body
};

struct endjudgement {
  /// Nothing when the end reaches no body; else whether it is joined to the one it reaches, or
  /// why not.
  std::optional<verdict> reach;
  /// Where the end meets the body it reaches, when it is joined.
  junction joined;
  /// Whether the end is joined to a body.
  bool isjoined() const { return reach && reach->done(); }
};

// Judges end `end` (0 the root, 1 the tip) of `c` against `bodies`. The end reaches a body only
// where it meets it: some of its points inside the body or on it, or, failing that, its points
// outside within the reach (join.h) with their chordwise lines, carried on past the end, running
// into the body. An end whose lines run away from a body past it (a fin's tip above the body it
// stands on) does not reach it, however near. Pure.
endjudgement judgeend(const wingcomponent& c, int end, const std::vector<bodyshape>& bodies);

// The body an end stands nearest, and how far: the least distance of an end point from that
// body's surface, across the axis at the point's x (0 for a point inside). Nothing when no end
// point lies within the x range of a body. Pure.
struct standoff {
  std::size_t body = 0;   // index into the bodies given
  double distance = 0;
};
std::optional<standoff> nearestbody(const wingcomponent& c, int end,
                                    const std::vector<bodyshape>& bodies);

// The first body that `c` runs right through, its root and its tip both outside it (a wing
// given across a full body from one side to the other): a line from a root point to the tip
// point of its column leaves the body between them. Nothing when there is none. Pure.
std::optional<std::size_t> runsthrough(const wingcomponent& c, const std::vector<bodyshape>& bodies);

}  // namespace wgstool
