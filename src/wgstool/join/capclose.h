// Whether a wing component's closing network closes the end it was made for, and what to write
// there when it does not. gridloft makes a cap by moving the end's section in z alone, so the
// cap of a vertical fin lies flat in the fin's own plane, the cap of a panel with dihedral stands
// off its surfaces, and the cap of a panel spanning toward -y faces into it. Such a cap is made
// again: three lines, the end lines of the two surfaces (taken point for point, leading edge
// first) and the line halfway between them, which lie in the plane across the panel's end as
// far as those lines do, its lines in the order that makes it face outward (away from the other
// end). A component of one surface whose end line begins and ends on its plane of symmetry (a
// central fin with thickness, of which gridloft writes the positive-y half) gets the half cap
// between that line and the plane. Otherwise the cap is left out with the reason: a component of
// one surface with nothing to close, an end lying in the plane of symmetry, which its image closes,
// surfaces whose end lines differ in points.
//
// Pure functions of what join read; nothing here throws except std::bad_alloc.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "wgs/network.h"
#include "wgstool/join/wingparts.h"

namespace wgstool {

enum class capverdict {
  closed,   // the end's closing network closes it and faces out: written as it was
  rebuilt,  // written made again in place of the end's first closing network
  leftout,  // the end's closing networks are not written
  open,     // no closing network was asked for, and the end is open
  onplane,  // no closing network, none needed: the end lies in the plane of symmetry
  continues,  // no closing network at a crank, where the end continues another component
};

struct capjudgement {
  capverdict verdict = capverdict::open;
  std::string why;  // rebuilt, left out: why
  // rebuilt: the network written in place of the first closing network, its name; its header
  // (the first's symmetry codes, its placement the identity, as the points are placed) and its
  // points x, y, z, line after line.
  std::size_t network = 0;
  std::string name;
  wgs::header head;
  std::vector<float> xyz;
  // The closing networks not written: all of them when left out, the second and later ones
  // otherwise (an end has one cap).
  std::vector<std::size_t> leftout;
  // The component lies in its plane of symmetry from end to end (a thin central fin): its open
  // end is an edge in that plane, which a panel code takes as it is.
  bool inplane = false;
};

// How near a cap's point must lie to an end line's point to be that point, as a fraction of
// the shortest step between neighbouring points of the end lines; check's tolerance is the same
// fraction of the smallest panel diameter.
constexpr double capfraction = 1e-3;

// Judges end `end` (0 the root, 1 the tip) of `c`, which meets no body or other component.
capjudgement judgecap(const wingcomponent& c, int end);

// The end's closing networks at a crank, where `c`'s end continues the component named
// `other`: a cap there would be a wall inside the wing, so any is left out (continues when
// there is none).
capjudgement judgecrankcap(const wingcomponent& c, int end, const std::string& other);

// The words of the report for an end judged so: "tip closed by its cap", "tip cap rebuilt: it
// faces into the panel", "root cap left out: ...", "tip open", "root on the plane of
// symmetry y = 0", "tip continues OUTER"; `end` names it, `other` is the component continued at
// a crank (empty elsewhere).
std::string capwords(const capjudgement& judged, int end, const std::string& other = {});

}  // namespace wgstool
