// A panel-code input deck as wgstool writes it, group by group: what the deck says, before any
// of it is put into cards (deckwriter.h does that). Networks are numbered in deck order from 1:
// first the networks given with their points (wakes among them, where a wake needs more rows
// than the two the code generates), then the wakes the panel code generates from their edges,
// in the order of `wakes`.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "wgs/point.h"

namespace wgstool::panair {

// Boundary-condition classes (the `kt` of a network).
enum class boundary : int {
  thick = 1,  // a surface of a closed component, or one closed by the plane of symmetry
  thin = 2,   // a single lifting sheet: doublets only
  base = 5,   // a blunt base, with a wake behind it
  wake = 18,  // a wake generated from an edge
  carryover = 20,  // a wake between a body and the inner side of a wing's wake, given by points
};

// Edges of a network of `rows` x `columns` points: 1 the first row (the first point of every
// WGS line), 2 the last column (the last WGS line), 3 the last row (the last point of every
// line), 4 the first column (the first WGS line).
enum class deckedge : int { firstrow = 1, lastcolumn = 2, lastrow = 3, firstcolumn = 4 };

struct decknetwork {
  std::string name;  // at most 10 characters, no blanks, unique in the deck
  boundary kt = boundary::thick;
  int matching = 0;  // of a wake given with its points (class 18): as a generated wake's
  std::size_t rows = 0;     // points per WGS line
  std::size_t columns = 0;  // WGS lines
  std::vector<wgs::point3> points;  // column after column, the row running fastest
};

// A wake generated from an edge of a network given with its points.
struct deckwake {
  std::string name;    // as a network's
  std::string parent;  // the name of the network whose edge it leaves
  deckedge edge = deckedge::firstrow;
  double xend = 0;  // x of its downstream end, behind every point of the edge
  // 0 for a wake leaving a wing's trailing edge, 1 for a wake behind a base or another wake.
  int matching = 0;
};

struct references {
  double x = 0, y = 0, z = 0;  // moment centre
  double area = 1;             // of the whole model, both halves of a half model
  double span = 1;             // rolling and yawing moments' length
  double chord = 1;            // pitching moment's length
};

struct deck {
  std::string title[2];  // two cards of free text
  bool datacheck = false;  // stop after the geometry and abutment analysis
  bool halfmodel = false;  // the model is the y >= 0 half, imaged about y = 0
  bool zimage = false;     // also imaged about z = 0
  double mach = 0;
  std::vector<double> alpha;  // degrees, one per case (1 to `mostcases`)
  std::vector<double> beta;   // empty, or one per case
  double alphaaxis = 0;       // the compressibility axis's angles
  double betaaxis = 0;
  references reference;
  std::vector<decknetwork> networks;
  std::vector<deckwake> wakes;
  bool trefftz = true;  // the Trefftz-plane estimate of lift and induced drag
};

// The panel code takes at most this many cases; five make it crash.
constexpr std::size_t mostcases = 4;

}  // namespace wgstool::panair
