// The planform quantities of a wing made of straight tapered panels, from the root and tip
// stations of each panel: where the leading and trailing edges stand there. A panel's chord is
// streamwise (along x); its span runs along the leading edge. Lengths are in the file's unit,
// angles in degrees.
//
// Two planes: a panel's own (through its chords, at its dihedral; for a fin the upright plane
// it stands in) and the planform, its projection on z = 0. The panel numbers (panelarea,
// panelspan, panelaspectratio) and the sweeps without a suffix are taken in the panel's own
// plane; planformarea, span, aspectratio and the sweeps ending in "planform" in the planform.
#pragma once

#include <vector>

namespace wgstool {

struct wingstation {
  double xle = 0, xte = 0, y = 0, z = 0;  // leading and trailing edge x, and where the chord is
  double chord() const { return xte - xle; }
};

struct wingpanel {
  wingstation root, tip;
  bool mirrored = false;  // the model holds its image in y = 0 as well
};

struct wingmeasures {
  double planformarea = 0;  // projected on z = 0, both sides of y = 0 for a mirrored wing
  double span = 0;          // the extent in y, tip to tip for a mirrored wing
  // What the planform area covers: the panels' own extents in y, their images' added (a panel
  // from y 2 to 10 and its image: 16, where the span is 20), and its square over the area; NaN
  // for a wing without planform area. A single panel's span and aspect ratio.
  double coveredspan = 0;
  double coveredaspectratio = 0;
  // The panels alone, one side, in their own planes: the sum of their areas (each its length
  // along its span times the mean of its chords), of their lengths along their spans, and the
  // square of the one over the other. For one panel, its own numbers; for a fin, its area and
  // span in the plane it stands in.
  double panelarea = 0;
  double panelspan = 0;
  double panelaspectratio = 0;
  double taper = 0;  // tip chord over root chord; NaN for a root without chord
  double rootchord = 0;     // at the station nearest y = 0
  double tipchord = 0;      // at the station farthest from it
  double mac = 0;           // mean aerodynamic chord: the integral of c^2 over that of c
  double macy = 0, macz = 0, macxle = 0;  // where it stands: the centroid of one side's planform
  double aspectratio = 0;   // span^2 / planform area; NaN for a wing without planform area
  double lesweep = 0;       // of the leading edge, from the root's to the tip's, in its plane
  double c4sweep = 0;       // of the quarter-chord line, in its plane
  // The same seen from above, in the planform; NaN for a wing without extent in y (a fin).
  double lesweepplanform = 0;
  double c4sweepplanform = 0;
  double dihedral = 0;      // of the leading edge above the plane z = 0, seen from ahead
  // The moment reference point: the quarter-chord point of the mean aerodynamic chord. For a
  // mirrored wing, that of the wing and its image together, which lies on y = 0.
  double xref = 0, yref = 0, zref = 0;
};

// The whole wing of one or more panels. The integrals run along y when the panels have any
// extent in y; a wing standing upright (a fin on y = 0) is measured along its own span
// instead, and has no planform area. Sweep and dihedral are taken in the plane of the leading
// edge's line from root to tip, against that line's length (not its y extent), so an upright
// fin's sweep is its sweep. An empty list gives all zeros.
wingmeasures measurewing(const std::vector<wingpanel>& panels);

// The panels with the one nearest y = 0 carried to it: the station nearest y = 0 moved to y = 0
// along the lines through the panel's two leading edges, its two trailing edges and its two
// heights, so that the wing's planform becomes the gross one, its inner trapezoid reaching the
// plane of symmetry (through the body). Unchanged when that station is on y = 0 already; empty
// for a wing without extent in y (an upright fin), which has no plane to carry it to.
std::vector<wingpanel> carriedtosymmetry(std::vector<wingpanel> panels);

}  // namespace wgstool
