// Each wing's load from the pressures: the sectional lift coefficient times the local chord over
// the reference chord against y, integrated chordwise strip by strip, and Cp against x/c at a
// chosen station. A wing is the surface networks (-UPPER, -LOWER) of one stem, its panels
// (WING-INBOARD, WING-OUTBOARD) side by side; its WGS lines are its stations, line 1 at the
// root; a surface given in pieces (WING-LOWER, WING-LOWER2, ...) is that surface, its pieces' lines
// its stations. A strip is the panels between two neighbouring lines, upper and lower surface
// (where the two surfaces' stations differ, the strips are cut at the stations of both, each
// surface's strip giving its lift to the cuts it covers in proportion to their width); a panel's
// force is -Cp (the mean of its corners') times its outward area vector, lift the part of it
// square to the free stream in the x-z plane. Upright panels (fins) have no spanload.
//
// Pure.
#pragma once

#include <string>
#include <vector>

#include "wgstool/results/agps.h"
#include "wgstool/results/modelnames.h"
#include "wgstool/results/runlisting.h"

namespace wgstool::results {

/// One strip of a wing in one solution.
struct strip {
  double ylow = 0, yhigh = 0;  // its lines' mean y
  double chord = 0;            // mean of its two lines' chords
  double liftperspan = 0;      // cl c / cref
};

struct wingload {
  std::string wing;                       // the stem
  std::vector<std::string> networks;      // the WGS names of its surfaces
  std::vector<std::vector<strip>> solutions;  // per solution, strips from root to tip
  std::vector<double> lift;               // per solution: the strips' lift on the area (one half as given)
};

/// The wings of the run; `cp` as read for the deck (agps.h).
std::vector<wingload> spanloads(const std::vector<runnetwork>& networks, const surfacepressures& cp,
                                const listing& run);

/// Each component's lift from the pressures, panel by panel as the strips take it, over the
/// networks PANAIR counts (`selected`, deck numbers): per component in the order of its first
/// network, per solution, on the area (one half as given).
std::vector<std::pair<std::string, std::vector<double>>> componentlifts(const std::vector<runnetwork>& networks,
                                                                       const surfacepressures& cp, const listing& run);

/// One surface's points at a station: x, x/c, z and Cp of each solution.
struct sectionpoint {
  double x = 0, xc = 0, z = 0;
  std::vector<double> cp;
};

struct section {
  std::string wing;
  double y = 0;
  double leadingedge = 0, chord = 0;
  std::vector<sectionpoint> upper, lower;  // each from the trailing edge or leading edge as its lines run
};

/// The section of `wing` at `y`; false when no line pair of its surfaces brackets y.
bool sectionat(const std::vector<runnetwork>& networks, const surfacepressures& cp, std::size_t solutions,
               const std::string& wing, double y, section& out);

}  // namespace wgstool::results
