// Wetted area and enclosed volume of a network's panels. A panel is taken as the two flat
// triangles on either side of its shorter diagonal (the rule of panelsplit.h, which the STL, OBJ
// and VTK writers follow too), so the surface is a polyhedron whose edges
// are the grid's straight panel sides, and neighbouring networks that share an edge leave no
// gap between them. Corners are floats as the file gives them; every sum is in double.
#pragma once

#include <cstddef>
#include <limits>

#include "wgs/network.h"
#include "wgs/parallel.h"
#include "wgs/point.h"

namespace wgs {

struct panelsums {
  double area = 0;
  // The divergence theorem's share of the panels: the sum over their triangles of a . (b x c) / 6,
  // the signed volume of the tetrahedron from the origin. Over a closed surface it is the volume
  // enclosed, positive when the faces look outwards.
  double volume = 0;
  // The smallest of the panels' longer diagonals, panels without extent left out; infinite for a
  // network without such a panel.
  double smallestdiameter = std::numeric_limits<double>::infinity();
  std::size_t panels = 0;  // with finite corners; the others are left out of every sum

  void add(const panelsums& other);
};

// The panel with corners a, b, c, d in turn: point p and p + 1 of a line, then point p + 1 and p
// of the next. Split as panelsplit.h says.
panelsums measurepanel(const point3& a, const point3& b, const point3& c, const point3& d);

// Every panel of the network, whose points are taken as they are (apply the placement first).
// `inverted` takes the corners in the other order, as an odd number of reflections needs. A
// large network is shared out over up to `threads` threads and joined in order, so the sums do
// not depend on the number of threads.
panelsums measurepanels(const network& net, bool inverted, unsigned threads = defaultthreads());

// The panels between lines [first, last) and the line after each, on the caller's thread: a part
// of the above, for a caller that makes other passes over the same lines at the same time.
panelsums measurepanelrows(const network& net, std::size_t first, std::size_t last, bool inverted);

}  // namespace wgs
