// The deck's networks for the abutment analysis, and its findings in words.
#include "wgstool/panair/deckabutment.h"

#include <cmath>
#include <initializer_list>
#include <string_view>

#include "wgs/panelconvexity.h"
#include "wgs/polyline.h"
#include "wgstool/common/numbertext.h"

namespace wgstool::panair {

namespace {

// The points of edge `e` of a network in the order they are stored: a row's points by column
// for edges 1 and 3, a column's by row for 2 and 4. A generated wake's columns follow them.
std::vector<wgs::point3> storededge(const decknetwork& n, deckedge e) {
  std::vector<wgs::point3> p;
  // Points are stored column after column with the row running fastest: with 5 rows, row 2 of
  // column 3 (both from 0) is points[3 * 5 + 2], the 18th point.
  const auto at = [&](std::size_t r, std::size_t c) { return n.points[c * n.rows + r]; };
  if (e == deckedge::firstrow || e == deckedge::lastrow) {
    const std::size_t r = e == deckedge::firstrow ? 0 : n.rows - 1;
    for (std::size_t c = 0; c < n.columns; ++c) p.push_back(at(r, c));
  } else {
    const std::size_t c = e == deckedge::firstcolumn ? 0 : n.columns - 1;
    for (std::size_t r = 0; r < n.rows; ++r) p.push_back(at(r, c));
  }
  return p;
}

// The pieces of a sentence one after another (appended, not added: g++ 12 warns falsely of
// overlapping copies in long sums of strings).
std::string words(std::initializer_list<std::string_view> pieces) {
  // Each piece is copied into `out` here, so the views need to stay valid only during the call.
  // The strings made by `shortreal` and `number` in an argument list live until the end of that
  // full expression, which is long enough.
  std::string out;
  for (const std::string_view p : pieces) out.append(p);
  return out;
}

std::string place(const wgs::point3& p) {
  return words({"(", shortreal(p.x), ", ", shortreal(p.y), ", ", shortreal(p.z), ")"});
}

std::string networkwords(std::size_t number, const std::vector<std::string>& names) {
  // Network numbers count from 1. A number of 0, or one past the end of `names`, is shown as '?'
  // instead of reading outside the vector.
  const std::string name = number >= 1 && number <= names.size() ? names[number - 1] : "?";
  return words({"network ", std::to_string(number), " '", name, "'"});
}

std::string number(std::size_t n) { return std::to_string(n); }
std::string number(int n) { return std::to_string(n); }

// The side of an edge (from 0) nearest p: where a contact ends inside it.
std::size_t sidenear(const std::vector<wgs::point3>& edge, const wgs::point3& p) {
  std::size_t best = 0;
  // Starting at infinity lets the first side win at once. The comparison is strict, so a point
  // equally near two sides, such as their shared point, gives the lower one.
  double nearest = HUGE_VAL;
  for (std::size_t k = 0; k + 1 < edge.size(); ++k) {
    const double d = wgs::segmentdistance(p, edge[k], edge[k + 1]);
    if (d < nearest) {
      nearest = d;
      best = k;
    }
  }
  return best;
}

}  // namespace

// Position i of the result is network number i + 1. `analysedeck` indexes by that number, so each
// network and each wake has to add exactly one entry, in deck order.
std::vector<wgs::abutmentnetwork> abutmentnetworks(const deck& d) {
  std::vector<wgs::abutmentnetwork> out;
  for (const decknetwork& n : d.networks) {
    const bool wake = n.kt == boundary::wake || n.kt == boundary::carryover;
    out.push_back(wgs::abutmentnetworkof(n.rows, n.columns, n.points, wake));
  }
  for (const deckwake& w : d.wakes) {
    const decknetwork* parent = nullptr;
    for (const decknetwork& n : d.networks) {
      if (n.name == w.parent) parent = &n;
    }
    if (!parent || parent->points.empty()) {
      // A wake without a usable parent still takes its place with an empty entry; skipping it
      // would shift the number of every later wake. With 3 networks and 2 wakes, the second wake
      // stays number 5 even when the first has no parent.
      out.emplace_back();
      out.back().wake = true;
      continue;
    }
    std::vector<wgs::point3> points;
    // Each edge point is followed at once by its downstream copy, which makes one column of two
    // rows. An edge of 3 points gives 6 points, passed on below as 2 rows by 3 columns.
    for (const wgs::point3& p : storededge(*parent, w.edge)) {
      points.push_back(p);
      points.push_back({static_cast<float>(w.xend), p.y, p.z});
    }
    out.push_back(wgs::abutmentnetworkof(2, points.size() / 2, points, true));
  }
  return out;
}

deckabutment analysedeck(const deck& d, const std::vector<std::string>& names) {
  deckabutment result;
  const std::vector<wgs::abutmentnetwork> networks = abutmentnetworks(d);
  result.analysis = wgs::analyseabutments(networks);
  // Counts the bad segments of the other pass. They are put into words only if no run end is at
  // fault.
  std::size_t second = 0;
  for (const wgs::badsegment& b : result.analysis.bad) {
    if (b.pass != wgs::abutmentpass::runends) {
      ++second;
      continue;
    }
    // The analysis counts networks and edges from 1, the containers from 0. `object` refers into
    // `networks`, which therefore has to outlive this loop.
    const std::vector<wgs::point3>& object =
        networks[b.object - 1].edges[static_cast<std::size_t>(b.objectedge - 1)];
    // `k` counts sides from 0 while the sentence counts points from 1: side 3 lies between points
    // 4 and 5, hence k + 1 and k + 2.
    const std::size_t k = sidenear(object, b.off);
    result.findings.push_back(words(
        {"edge ", number(b.subjectedge), " of ", networkwords(b.subject, names), " (points ",
         number(b.subjectfirst), " to ", number(b.subjectlast), ", x ", shortreal(b.start.x),
         " to ", shortreal(b.end.x), ") lies along edge ", number(b.objectedge), " of ",
         networkwords(b.object, names), ", but the contact begins or ends at ", place(b.off),
         ", inside that edge's panel side between its points ", number(k + 1), " and ",
         number(k + 2), " (x ", shortreal(object[k].x), " and ", shortreal(object[k + 1].x),
         "): the panel code stops there (bad object edge segment); give both edges a point "
         "where the contact begins and ends (a wake a row at that x)"}));
  }
  // This test has to stay ahead of the convexity loop, whose findings would otherwise hide these.
  // Empty findings here mean that `bad` holds no run-end segment, so the loop below needs no test
  // of the pass.
  if (second > 0 && result.findings.empty()) {
    // Cuts of the second pass that fall on no point, with every run end on one.
    for (const wgs::badsegment& b : result.analysis.bad) {
      result.findings.push_back(words(
          {"edge ", number(b.subjectedge), " of ", networkwords(b.subject, names), " (points ",
           number(b.subjectfirst), " to ", number(b.subjectlast), ") lies along edge ",
           number(b.objectedge), " of ", networkwords(b.object, names),
           ", which another contact cuts at ", place(b.off),
           " where it has no point: the panel code stops there (bad object edge segment); give "
           "it a point there"}));
    }
  }
  // Only networks given with points are checked for convexity, not the generated wakes. They come
  // first in the deck, so i + 1 is also their deck number.
  for (std::size_t i = 0; i < d.networks.size(); ++i) {
    const decknetwork& n = d.networks[i];
    for (const wgs::panelplace& p : wgs::nonconvexpanels(n.rows, n.columns, n.points)) {
      ++result.nonconvex;
      result.findings.push_back(words(
          {networkwords(i + 1, names), " panel row ", number(p.row), " column ", number(p.column),
           " (points ", number(p.row), " and ", number(p.row + 1), " of lines ", number(p.column),
           " and ", number(p.column + 1),
           ") is not convex, its sides crossing or folding over: the panel code stops on it "
           "(nonconvex panel error); move the point that stands across the panel"}));
    }
  }
  return result;
}

}  // namespace wgstool::panair
