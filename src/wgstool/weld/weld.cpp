// The weld as its steps: edges and panel sizes from a first reading, the edges to put onto a
// plane of symmetry, the pairs and the plan of moves, the report, then the networks read again
// and written with the moved points in place.
#include "wgstool/weld/weld.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "wgs/edgestatus.h"
#include "wgs/weldplan.h"
#include "wgstool/common/nonfinite.h"
#include "wgstool/common/numbertext.h"
#include "wgstool/common/reportline.h"
#include "wgstool/export/formats.h"
#include "wgstool/check/checkreport.h"
#include "wgstool/weld/planemoves.h"
#include "wgstool/weld/weldmodel.h"
#include "wgstool/weld/weldpairs.h"
#include "wgstool/weld/weldwrite.h"

namespace wgstool {

namespace {

using gridloftutilities::outputsink;

// The pairs that the plan refused, as lines left alone.
void addrefused(const weldmodel& m, const weldchoice& choice, const wgs::weldresult& plan,
                std::vector<std::string>& leftalone) {
  // Each refused index points into choice.pairs, and that pair's a and b point into m.edges, so
  // the plan must come from this same choice with its pairs unaltered.
  for (const std::size_t i : plan.refused) {
    leftalone.push_back(edgelabel(m, m.edges[choice.pairs[i].a]) + " and " +
                        edgelabel(m, m.edges[choice.pairs[i].b]) +
                        ": welding them would join points of one edge that lie apart");
  }
}

// How many of a pair's points move and the largest move among them.
struct pairmoves {
  // Counted per edge: a grid point that both edges of the pair hold, such as a corner they share,
  // counts twice.
  std::size_t count = 0;
  float largest = 0;
};

// Looks the points up in the finished moves, not in the plan, so a point that another pair or a
// plane move shifted counts here too.
pairmoves movesofpair(const weldmodel& m, const wgs::weldpair& p, const weldmoves& moves) {
  pairmoves result;
  for (const std::size_t e : {p.a, p.b}) {
    const wgs::edge& edge = m.edges[e];
    for (std::size_t k = 0; k < edge.points.size(); ++k) {
      // The moves are keyed by network, line and point, so the position along the edge is first
      // turned into its place in the grid. Networks count from 1, the vectors from 0, hence the -
      // 1.
      const wgs::gridplace g = wgs::placeofedgepoint(edge, k, m.headers[edge.network - 1]);
      const auto it = moves.length.find(gridkey{edge.network, g.line, g.point});
      // A point without an entry stays where it is and adds nothing.
      if (it == moves.length.end()) continue;
      ++result.count;
      result.largest = std::fmax(result.largest, it->second);
    }
  }
  return result;
}

// One line for each pair welded; returns how many.
std::size_t reportwelded(outputsink& out, const weldmodel& m, const weldchoice& choice,
                         const wgs::weldresult& plan, const weldmoves& moves) {
  std::size_t welded = 0;
  for (std::size_t i = 0; i < choice.pairs.size(); ++i) {
    // Refused pairs already have their line among those left alone. A pair that passes here counts
    // as welded even when none of its points needed to move.
    if (std::find(plan.refused.begin(), plan.refused.end(), i) != plan.refused.end()) continue;
    ++welded;
    const wgs::weldpair& p = choice.pairs[i];
    const pairmoves moved = movesofpair(m, p, moves);
    reportline(out, "  welded " + edgelabel(m, m.edges[p.a]) + " and " + edgelabel(m, m.edges[p.b]) +
                        ": gap " + shortreal(p.pairing.largest) + " (mean " +
                        shortreal(p.pairing.mean) + "), " +
                        counted(moved.count, "point", "points") + " moved, largest move " + shortreal(moved.largest));
  }
  return welded;
}

// Indices into weldmodel::edges, in the order of the plane moves, for choosepairs to take into
// account.
std::vector<std::size_t> edgesof(const std::vector<planemove>& planes) {
  std::vector<std::size_t> edges;
  for (const planemove& p : planes) edges.push_back(p.edge);
  return edges;
}

// Expects counts to run parallel to planes, as addplanemoves returns it: one entry for each plane
// move, in order, zeros included.
void reportplanes(outputsink& out, const weldmodel& m, const std::vector<planemove>& planes,
                  const std::vector<std::size_t>& counts) {
  for (std::size_t i = 0; i < planes.size(); ++i) {
    std::string which;
    for (const wgs::stretch& s : planes[i].stretches) {
      // Stretches 1..4 and 9..12 read " points 1..4 and 9..12"; with no stretches the text stays
      // empty, which means the whole edge moved.
      which += (which.empty() ? " points " : " and ") + std::to_string(s.first) + ".." + std::to_string(s.second);
    }
    reportline(out, "  moved " + edgelabel(m, m.edges[planes[i].edge]) + which +
                        " onto the plane of symmetry " + planename(planes[i].axis) +
                        ": it stood up to " + shortreal(planes[i].largest) + " off it, " +
                        counted(counts[i], "point", "points") + " moved");
  }
}

// The numbers in placed count networks from 1, as the report prints them, so the name is found at
// n - 1.
void reportplaced(outputsink& out, const weldmodel& m, const std::vector<std::size_t>& placed) {
  for (const std::size_t n : placed) {
    reportline(out, "  network " + std::to_string(n) + " '" + m.names[n - 1] +
                        "' is written placed by its header's rotation, translation and scale, the "
                        "header then the identity");
  }
}

// The points are counted from the map's keys, so one that appears in the lines of several pairs or
// planes counts once here, and the total can be smaller than the sum of those lines.
void reportsummary(outputsink& out, std::size_t welded, const weldmoves& moves,
                   std::size_t leftalone, const std::string& output) {
  // Stays 0 when nothing moved.
  float largest = 0;
  for (const auto& [key, length] : moves.length) largest = std::fmax(largest, length);
  reportline(out, counted(welded, "pair of edges", "pairs of edges") + " welded, " +
                      counted(moves.to.size(), "point", "points") + " moved (largest move " +
                      shortreal(largest) + "), " + std::to_string(leftalone) +
                      " left alone; wrote " + output);
}

}  // namespace

// Needs both names in files, as files[1] is taken unchecked. The input counts as reread because
// runweld reads it once for the model and again while writing.
fileplan weldfiles(const std::vector<std::string>& files) {
  return {.output = files[1], .own = ownwgs, .rereadsinput = true};
}

// The order of the steps matters: plane edges are found before pairs are chosen, the moves are
// complete before they are reported, and the summary waits until the writing has returned, so an
// exception there leaves it out.
int runweld(const std::string& input, atomicoutput& file, const weldoptions& options,
            outputsink& out) {
  const weldmodel m = readweldmodel(input);
  const float tolerance = wgs::choosetolerance(m.surveys, wgs::tolerancerule{}).value;
  reportline(out, input + ": " + counted(m.names.size(), "network", "networks") + ", tolerance " +
                      shortreal(tolerance) + " (a thousandth of the smallest panel diameter)");
  const wgs::modeljudgement judged = wgs::judgeedges(m.surveys, tolerance);
  const std::vector<planemove> planes = edgesoffplane(m, judged, tolerance, options.distance);
  // Not const, since the refused pairs are added to its leftalone below; its pairs must keep their
  // order, because the plan refers to them by index.
  weldchoice choice = choosepairs(m, judged, tolerance, options.distance, edgesof(planes));
  const wgs::weldresult plan = wgs::planwelds(m.edges, m.headers, choice.pairs, tolerance);
  addrefused(m, choice, plan, choice.leftalone);
  weldmoves moves = storedmoves(plan);
  // Comes after the weld's moves because it builds on them: a point on an edge bound for y = 0
  // that the weld sends to (1, 0.003, 2) ends at (1, 0, 2), and its length is measured anew from
  // where it first stood. The pair lines below therefore show the final lengths.
  const std::vector<std::size_t> planecounts = addplanemoves(m, planes, moves);
  const std::size_t welded = reportwelded(out, m, choice, plan, moves);
  reportplanes(out, m, planes, planecounts);
  for (const std::string& text : choice.leftalone) reportline(out, "  left alone: " + text);
  const weldwritten written = writewelded(input, file, moves);
  reportplaced(out, m, written.placed);
  reportsummary(out, welded, moves, choice.leftalone.size(), file.path());
  // The status comes from the values written; pairs left alone, or a run that welds nothing, do
  // not alter it here.
  return written.values.status();
}

}  // namespace wgstool
