// From the networks of a model to the deck that a panel code solves: which boundary-condition
// class each network gets, which networks are left out, where the wakes leave, how long they are,
// and the names the deck uses. Networks are recognised by gridloft's names:
//   NAME-UPPER and NAME-LOWER of one panel: a thick wing, class 1, with a wake from the UPPER's
//     first row (its trailing edge: gridloft writes the upper surface from the trailing edge
//     forward);
//   NAME-LOWER without an UPPER: a thin panel, one lifting sheet of class 2, with a wake from its
//     last row (the lower surface runs forward to aft);
//   a surface given in pieces (NAME-LOWER, NAME-LOWER2, ..., each spanning the whole chord, as
//     wgstool join re-makes one around another wing's end): the class of the surface, and a wake
//     from every piece's trailing edge where the surface has one, the wakes side by side;
//   NAME-TIP(L), NAME-TIP(R): caps, class 1;
//   NAME-BASE: a base, class 5, with a wake behind the rim it shares with its body NAME (the
//     body's last WGS line; of two bodies of one name, the one whose last line is the rim), or
//     behind its own first line (the rim) when there is no such body;
//   STEM-B2, STEM-B3, ..., when flat: the other parts of a base that wgstool join closes in one
//     part per band of the body around, each a base as NAME-BASE is;
//   any other name: a thick surface, class 1, unless its shape tells more: two surfaces that
//     meet point for point at an acute angle at an edge that is the aft end of both make a
//     trailing edge, with a wake from the first of them; a flat sheet with an aft edge (every
//     point inside it lies ahead of it) is a thin panel, class 2, with a wake from that edge,
//     unless it encloses volume (every edge of it closes: a body of revolution whose ends are
//     points looks flat by its four corners, all on its axis).
// Where the body has a line that runs aft from a wing's trailing edge (a body split there), a
// carry-over wake (class 20) fills the strip between it and the wake's inner side. The line is
// one edge of a body network, or, on a body cut into pieces along x, the edges of several end to
// end, each beginning where the one before it ends; where it runs into the root of another
// component behind the wing (a tailplane), it goes on along that root's line on the side facing
// the wake and along the body behind it.
// A wake that would pass through another network is an error, naming both. Wakes are laid out
// so that the panel code accepts every contact along their sides (wakerows.h), and a wing
// wake's side at a body root with no edge along it all the way is an open edge (`open`).
// A network that lies wholly in a plane of symmetry of the model (y = 0 of a half model, z = 0
// of one imaged in z = 0) is left out: it closes nothing, and a wake from it would be fully
// detached; nor does a wake leave an edge in such a plane.
//
// Nothing here reads a file or throws, but std::bad_alloc.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "wgs/network.h"
#include "wgstool/panair/deck.h"

namespace wgstool::panair {

/// What a deck's first title line says before the grid file's name: how wgstool knows a deck it
/// wrote. The second title line is the grid file's own.
inline constexpr std::string_view decktitle = "wgstool panair deck from ";

// Wakes end this many reference chords behind the model's last point. Ten was ample for a wing
// of aspect ratio 6: a hundred changed its lift in the fifth digit only.
constexpr double defaultwakelength = 10;

struct deckoptions {
  double mach = 0;
  std::vector<double> alpha;  // one per case
  std::vector<double> beta;   // none, or one per case
  double wakelength = defaultwakelength;  // in reference chords
  bool datacheck = false;
};

struct modelnetwork {
  wgs::network net;      // placed: its header's rotation, translation and scale applied
  // Lies wholly in a plane of symmetry the model is imaged in: y = 0 of a half model (axis 1)
  // or z = 0 (axis 2).
  bool inplane = false;
  int planeaxis = 1;
  // Every edge of it closes (abuts, lies in the plane of symmetry or is collapsed): a part of a
  // surface that encloses volume, which is thick however flat it looks.
  bool closed = false;
};

struct deckmodel {
  std::string title;  // the grid file's title line
  std::string file;   // its name, for the deck's title
  std::vector<modelnetwork> networks;
  bool halfmodel = false;
  bool zimage = false;
  references reference;
  float tolerance = 0;  // within which two edge points are one point
};

struct deckplan {
  deck d;
  std::vector<std::string> leftout;                            // networks, with the reason
  std::vector<std::pair<std::string, std::string>> renamed;    // grid name, deck name
  std::vector<std::string> notes;                              // about wakes and classes
  std::vector<std::string> errors;  // what the panel code would stop on: no deck
  // Edges the panel code would leave open where the model needs them closed (a wing wake's side
  // at its root): no deck, unless open edges are allowed.
  std::vector<std::string> open;
  // For each network of the model, its place in the deck's networks; -1 when left out.
  std::vector<long> place;
};

deckplan plandeck(const deckmodel& model, const deckoptions& options);

// The compressibility axis's angle: the middle of the cases' angles (the mean of the two middle
// ones for an even count), so that it is a typical angle of the run; 0 without angles.
double axisangle(std::vector<double> angles);

}  // namespace wgstool::panair
