// Wakes laid out so that the panel code accepts every contact along their sides. The code stops
// on a deck where a contact between two edges begins or ends inside a panel side of either ("bad
// object edge segment"). A wake generated from an edge has one panel side along each of its
// sides, from the trailing edge to its end; where another edge lies along a side over part of
// its length (a body's line that leaves the wake where a tail cone begins, a body that ends in a
// base just behind the trailing edge, a carry-over strip that begins downstream, a wake beside
// it), the wake needs a point there. Such a wake is written with its points (class 18, the same
// matching as the generated one), with a row wherever a contact starts or stops: on the side
// touched, exactly at the contact's end; across the other columns at the same fraction of each
// column's length, which keeps every row behind a swept trailing edge. A contact that begins
// and ends at the wake's own points needs nothing, so a wake that no edge touches part-way stays
// a generated one.
//
// Pure: nothing is read; nothing is thrown but std::bad_alloc.
#pragma once

#include <string>
#include <vector>

#include "wgstool/panair/deck.h"

namespace wgstool::panair {

// The panel code's edge abutment tolerance for these networks: a thousandth of the smallest
// longer diagonal of a panel, over the networks that are no wake (class 18 and 20 left out).
double abutmenttolerance(const std::vector<decknetwork>& networks);

// The network the code generates for a wake: two rows, the parent edge's points in the order of
// the parent's rows or columns, then the same points at x = the wake's end.
decknetwork generatedwake(const decknetwork& parent, const deckwake& w);

// Moves each wake of `d.wakes` that an edge of the deck touches part-way into `d.networks`, laid
// out as above, after the networks already there. Returns one note for each wake moved, naming
// it and the x of its added rows.
std::vector<std::string> layoutwakes(deck& d);

// A side of a wake of the deck (its first or last column) and how far other edges run along it.
struct wakeside {
  std::string wake;                      // the wake's name
  deckedge side = deckedge::firstcolumn;  // firstcolumn (edge 4) or lastcolumn (edge 2)
  wgs::point3 start;                     // its point on the trailing edge
  bool onplane = false;  // in the plane of symmetry y = 0 of a half model, which closes it
  // The first stretch along it, in x, that no edge runs along; empty (from == to) when none.
  double openfrom = 0, opento = 0;
  bool open() const { return !onplane && openfrom < opento; }
};

// Both sides of every wake of the deck, those given with their points and those generated, in
// deck order.
std::vector<wakeside> wakesides(const deck& d);

}  // namespace wgstool::panair
