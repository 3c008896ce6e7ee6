// One component end against the surfaces of the other components: a T-tail's fin tip inside its
// tailplane, a pylon's root inside the wing above it, a tailplane's root on the side of a fin.
// The end meets a wing where every one of its chordwise lines, followed from the end toward the
// other, leaves that wing through one surface: the end's point inside the wing (the line's first
// crossing with the wing's surfaces, before its other end, takes it away from the section's chord
// line there) or on its surface. The
// junction curve is then where each line crosses that surface, as for a body (junction.h), with
// where each point lies on the surface met: its column and line, continuous, in the surface's
// own grid (wingparts.h: its stations).
// Pure functions, on the calling thread; a refusal is a verdict (verdict.h), and nothing here
// throws but std::bad_alloc.
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "wgstool/join/junction.h"
#include "wgstool/join/verdict.h"
#include "wgstool/join/wingparts.h"

namespace wgstool {

/// Where an end meets another component's surface.
struct wingmeeting {
  std::size_t host = 0;     ///< index into the components given
  std::size_t surface = 0;  ///< index into the host's surfaces
  junction joined;          ///< the curve, surface after surface of the end's component
  std::vector<double> u;    ///< each curve point's column on the surface met, from 0, continuous
  std::vector<double> v;    ///< each curve point's line on the surface met, from 0, continuous
};

struct wingendjudgement {
  /// Nothing when the end meets no wing's surface; else whether it is joined, or why not.
  std::optional<verdict> reach;
  wingmeeting met;
  bool isjoined() const { return reach && reach->done(); }
};

// Judges end `end` (0 the root, 1 the tip) of `mine`, the component components[c] as the model
// gives it (its curve is on its own chordwise lines, as wingcut.h cuts them), against the
// surfaces of the others in `components` as they stand once their ends that meet bodies are cut
// to them (the caller's copy). An end
// that meets a wing partly (some lines through it, some past it: a tailplane's root above the
// tip of the fin it stands on) does not meet it; one whose lines leave through different
// surfaces of it is refused. A host must be thick (two surfaces, or one that is not flat: a
// central fin's) and ruled (every surface's stations along its columns). Pure.
wingendjudgement judgewingend(const wingcomponent& mine, const std::vector<wingcomponent>& components,
                              std::size_t c, int end);

// Whether `c` is one flat sheet: a single surface whose root section lies on its chord line (a
// thin panel; a central fin's one surface is not). Pure.
bool thinsheet(const wingcomponent& c);

// The stations of a surface network (`points` line after line, `lines` of `perline`) as gridloft
// makes its panels: each line's fraction of the way from the root line to the tip line along
// its straightest column (a leading or trailing edge, which no thickness bows), and the line
// nearest half way, through which each column runs as a quadratic from its root point to its
// tip point. Nothing when some point is off its column's quadratic by more than `tolerance`, or
// the lines do not advance. Pure.
struct surfacestations {
  std::vector<double> stations;
  std::size_t mid = 0;  ///< the line the columns' quadratics pass through
};
std::optional<surfacestations> stationsof(const std::vector<wgs::point3>& points, std::size_t lines,
                                          std::size_t perline, double tolerance);

// How many of its lines (at its root) the root section of surface `s` leans out of the plane
// y = 0 through its first point: how far gridloft's tilt of a section given in the plane of
// symmetry may leave the root line off it, in the lines of the surface. Pure.
double tiltlines(const wingsurface& s);

// Column `k` of surface `s` at the fraction `eta` from its root line to its tip line: the
// quadratic through its root, middle and tip points. Pure.
wgs::point3 columnat(const wingsurface& s, std::size_t k, double eta);

}  // namespace wgstool
