// Counting a deck against the panel code's limits.
#include "wgstool/panair/decklimits.h"

namespace wgstool::panair {

namespace {

// The pointer refers into `d.networks`, so it is valid only while the deck is neither changed nor
// destroyed. Null means that no network has the parent's name.
const decknetwork* parentof(const deck& d, const deckwake& w) {
  for (const decknetwork& n : d.networks) {
    if (n.name == w.parent) return &n;
  }
  return nullptr;
}

// Edges 1 and 3 run across the columns and have one point per column; edges 2 and 4 run down the
// rows and have one per row.
std::size_t edgelength(const decknetwork& n, deckedge e) {
  return e == deckedge::firstrow || e == deckedge::lastrow ? n.columns : n.rows;
}

std::string named(const decknetwork& n) { return "network '" + n.name + "'"; }

void networklimits(const decknetwork& n, std::vector<std::string>& found) {
  // The three tests are independent, so one network can give several findings: 1 row by 500
  // columns fails both this test and the next.
  if (n.rows < fewestrowsorcolumns || n.columns < fewestrowsorcolumns) {
    found.push_back(named(n) + " has " + std::to_string(n.rows) + " rows and " +
                    std::to_string(n.columns) +
                    " columns: the panel code needs 2 of each (give the component more points)");
  }
  if (n.rows > mostedgepoints || n.columns > mostedgepoints) {
    found.push_back(named(n) + " has " + std::to_string(n.rows) + " points on a line and " +
                    std::to_string(n.columns) + " lines, more than the " +
                    std::to_string(mostedgepoints) +
                    " points the panel code takes on one edge (use fewer ROWS, COLS, NFS or "
                    "NTHETA)");
  }
  // The sizes are unsigned, so 0 - 1 would wrap to a huge count; the guards give 0 panels instead.
  // 101 by 81 points make 100 * 80 = 8000 panels, which still passes.
  const std::size_t panels = (n.rows > 0 ? n.rows - 1 : 0) * (n.columns > 0 ? n.columns - 1 : 0);
  if (panels > mostnetworkpanels) {
    found.push_back(named(n) + " has " + std::to_string(panels) + " panels, more than the " +
                    std::to_string(mostnetworkpanels) +
                    " the panel code takes in one network (use fewer ROWS and COLS)");
  }
}

}  // namespace

std::size_t wakepoints(const deck& d, const deckwake& w) {
  const decknetwork* parent = parentof(d, w);
  // A wake whose parent is not found counts 0 points, so it adds nothing to the totals in
  // `limitfindings`.
  return parent ? 2 * edgelength(*parent, w.edge) : 0;
}

std::vector<std::string> limitfindings(const deck& d) {
  std::vector<std::string> found;
  std::size_t points = 0, panels = 0;
  for (const decknetwork& n : d.networks) {
    networklimits(n, found);
    points += n.rows * n.columns;
    panels += (n.rows > 0 ? n.rows - 1 : 0) * (n.columns > 0 ? n.columns - 1 : 0);
  }
  for (const deckwake& w : d.wakes) {
    const std::size_t p = wakepoints(d, w);
    points += p;
    // Half the wake's points are its edge's, and its two rows make a single row of panels: an edge
    // of 12 points gives p = 24 and 11 panels. The test keeps p = 0 from wrapping.
    panels += p / 2 > 0 ? p / 2 - 1 : 0;
  }
  // Every wake counts as a network here, even one that added no points above.
  const std::size_t networks = d.networks.size() + d.wakes.size();
  if (networks == 0) {
    found.push_back("no network is left for the deck (each lies in a plane of symmetry, which "
                    "closes nothing): the panel code needs at least one");
  }
  if (networks > mostnetworks) {
    found.push_back(std::to_string(networks) + " networks with the wakes, more than the " +
                    std::to_string(mostnetworks) + " the panel code takes");
  }
  if (points > mostpoints) {
    found.push_back(std::to_string(points) + " points with the wakes, more than the " +
                    std::to_string(mostpoints) +
                    " the panel code takes (use fewer ROWS, COLS, NFS or NTHETA)");
  }
  if (panels > mostpanels) {
    found.push_back(std::to_string(panels) + " panels with the wakes, more than the " +
                    std::to_string(mostpanels) + " the panel code takes");
  }
  return found;
}

}  // namespace wgstool::panair
