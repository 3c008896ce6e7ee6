// wgstool join: finds the bodies of revolution of a model and the wing-like components whose root
// or tip end reaches one or another component's surface, and works out each junction curve:
// where every chordwise line of the panel (root point to tip point, straight on gridloft's ruled
// panels) leaves the body or the wing. Every root
// that reaches a body is joined, each body re-made around all the components on it (wingcut.h,
// bodysplit.h); what it cannot join is reported and refused rather than written half joined; a
// model with none is written as it was. Either way the caps of the ends that meet no body are
// judged and mended (capclose.h, mending.h), and with --close-noses open nose rings closed.
#pragma once

#include <string>
#include <vector>

#include "io/outputsink.h"
#include "wgstool/common/atomicoutput.h"
#include "wgstool/common/subcommand.h"

namespace wgstool {

struct joinoptions {
  // Close the open nose ring (a radius at the first station) of every body not re-made with a
  // network of its own (noseclose.h).
  bool closenoses = false;
};

// How far a component's end may stop short of a body and still be joined to it, in the body's
// local radius: its chordwise lines are then carried inward to the surface. A fin set above a
// narrowing tail cone (the example transport's, 1.27 radii above it at its trailing edge) is
// joined; a wing beside a body at more than this is not taken as meant for it.
constexpr double joinreach = 1.5;

// What the frame checks before files[0] is joined into files[1]: a WGS file of wgstool's own,
// and an input read twice (once to find the junctions, once to write).
fileplan joinfiles(const std::vector<std::string>& files);

// Reads `input`, prints the bodies, the components and for each component end what it meets to
// `out`. Returns 1 when an end is not joined, a component runs through a body with neither end
// in it, the model holds the images convert --mirror writes, or the junctions are more than it
// joins as yet (nothing is written: `file` is left uncommitted, so the earlier file stays as it
// was), and otherwise writes `file` whole, joined or as it was, its caps mended, commits it and
// returns 0; the ends written open are counted in the last line. An end at a crank continues
// its panel and is never joined to a body; an end inside another wing is joined to the surface
// its lines leave through, that surface written in pieces around the curve (wingjunction.h,
// surfacesplit.h); one that meets another wing otherwise is reported and written as it is. Runs on the calling thread, but for the body split, which makes each body's
// points on every core (bodysplit.h). Throws what the reader and the output throw, readfailure
// when the second reading finds another file than the first or the file changed, and
// threadfailure when the pool's threads cannot start.
int runjoin(const std::string& input, atomicoutput& file, const joinoptions& options,
            gridloftutilities::outputsink& out);

}  // namespace wgstool
