// What results needs of the PANAIR deck a run was given: its title (which names the WGS file the
// deck was written from), its networks as given with their points (names as PANAIR reads them,
// columns 71 to 80), and the wakes PANAIR generates from their edges, which it numbers after
// them. Cards are read as PANAIR reads them: columns 1 to 80, six fields of 10 columns, comment
// cards (`=` or `!` in column 1) left out, a control number without a point taking 5 implied
// decimals.
//
// Pure: readdeck() reads the text given; it throws runfault (runfault.h) naming `path`
// and the card for a deck it cannot read.
#pragma once

#include <cstddef>
#include <istream>
#include <string>
#include <vector>

#include "wgs/point.h"

namespace wgstool::results {

/// A network given with its points: rows x columns, each WGS line a column.
struct givennetwork {
  std::string name;
  int kt = 1;
  std::size_t rows = 0, columns = 0;
  std::vector<wgs::point3> points;  // column after column, the row running fastest
  wgs::point3 at(std::size_t row, std::size_t column) const { return points[column * rows + row]; }
};

/// A wake generated from a given network's edge.
struct generatedwake {
  std::string name, parent;
  int edge = 0;
  double xend = 0;  // x of its downstream end
};

struct deckfile {
  std::string title[2];
  std::vector<givennetwork> networks;
  std::vector<generatedwake> wakes;  // numbered after the networks, in this order
  int cases = 1;
};

/// Point k (from 1) of edge 1..4 of a network as PANAIR numbers them: counter-clockwise round
/// the network, edge 1 along row 1 from column 1, edge 2 down the last column, edge 3 back along
/// the last row, edge 4 back up column 1.
wgs::point3 edgepoint(const givennetwork& net, int edge, int k);

/// A generated wake as a network: row 1 on its parent's edge, row 2 the same points at its end.
givennetwork wakenetwork(const generatedwake& wake, const givennetwork& parent);

/// Reads a whole deck; `path` names it in messages.
deckfile readdeck(std::istream& text, const std::string& path);

/// The WGS file a deck written by wgstool panair names in its title ("... from welded.wgs"),
/// or empty.
std::string modelnamed(const deckfile& deck);

}  // namespace wgstool::results
