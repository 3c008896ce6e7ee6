// The weld: edges and panel sizes from a first reading, the plan of moves, the report, then the
// networks read again and written with the moved points in place.
#include "wgstool/weld/weld.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <tuple>
#include <vector>

#include "wgs/edges.h"
#include "wgs/edgestatus.h"
#include "wgs/placement.h"
#include "wgs/reader.h"
#include "wgs/weldplan.h"
#include "wgstool/common/commandline.h"
#include "wgstool/common/numbertext.h"
#include "wgstool/common/atomicoutput.h"
#include "wgstool/export/formats.h"
#include "wgstool/common/nonfinite.h"
#include "wgstool/common/reportline.h"
#include "wgstool/export/wgswriter.h"

namespace wgstool {

namespace {

using gridloftutilities::outputsink;

// What the first reading keeps: every network's survey (name, header, placed edges) and the
// edges in one list, network n's four at 4 (n - 1) in the order of wgs::allsides.
struct model {
  std::vector<wgs::networksurvey> surveys;
  std::vector<std::string> names;
  std::vector<wgs::header> headers;
  std::vector<wgs::edge> edges;
};

model readedges(const std::string& input) {
  wgs::linesource source(input);
  wgs::reader reader(source);
  model m;
  wgs::network net;
  while (reader.next(net)) {
    m.surveys.push_back(wgs::survey(net));
    const wgs::networksurvey& s = m.surveys.back();
    for (const wgs::edge& e : s.edges) m.edges.push_back(e);
    m.names.push_back(s.name);
    m.headers.push_back(s.head);
  }
  return m;
}

std::size_t edgeindex(const wgs::edgeref& r) {
  return 4 * (r.network - 1) + static_cast<std::size_t>(r.where);
}

std::string edgelabel(const model& m, const wgs::edge& e) {
  return "network " + std::to_string(e.network) + " '" + m.names[e.network - 1] + "' " +
         wgs::edgename(e.where, m.headers[e.network - 1]);
}

using gridkey = std::tuple<std::size_t, std::size_t, std::size_t>;

}  // namespace

fileplan weldfiles(const std::vector<std::string>& files) {
  return {.output = files[1], .own = ownwgs, .rereadsinput = true};
}

int runweld(const std::string& input, atomicoutput& file, const weldoptions& options,
            outputsink& out) {
  const model m = readedges(input);
  const float tolerance = wgs::choosetolerance(m.surveys, wgs::tolerancerule{}).value;
  reportline(out, input + ": " + std::to_string(m.names.size()) + " networks, tolerance " +
                shortreal(tolerance) + " (a thousandth of the smallest panel diameter)");

  // Every edge that check finds open beside another (gap) or joined to it over a part only
  // (partial), with each edge it names: welded point for point within the distance, or left and
  // listed.
  const wgs::modeljudgement judged = wgs::judgeedges(m.surveys, tolerance);
  std::vector<std::pair<std::size_t, std::size_t>> open;
  for (std::size_t n = 0; n < judged.edges.size(); ++n) {
    for (std::size_t s = 0; s < 4; ++s) {
      const wgs::edgejudgement& j = judged.edges[n][s];
      if (j.status != wgs::edgestate::gap && j.status != wgs::edgestate::partial) continue;
      for (const wgs::edgeref& partner : j.with) {
        const std::size_t a = 4 * n + s;
        const std::size_t b = edgeindex(partner);
        if (a == b) continue;
        const std::pair<std::size_t, std::size_t> key{std::min(a, b), std::max(a, b)};
        if (std::find(open.begin(), open.end(), key) == open.end()) open.push_back(key);
      }
    }
  }
  std::vector<wgs::weldpair> pairs;
  std::vector<std::string> leftalone;
  for (const auto& [ia, ib] : open) {
    const wgs::edge& a = m.edges[ia];
    const wgs::edge& b = m.edges[ib];
    const std::string both = edgelabel(m, a) + " and " + edgelabel(m, b);
    const std::optional<wgs::pointpairing> pairing = wgs::pairpoints(a, b);
    if (a.points.size() != b.points.size()) {
      leftalone.push_back(both + ": " + std::to_string(a.points.size()) + " points against " +
                          std::to_string(b.points.size()) + ", not point for point");
    } else if (!pairing) {
      leftalone.push_back(both + ": their points do not pair one for one");
    } else if (options.distance >= 0 && pairing->largest > options.distance) {
      leftalone.push_back(both + ": gap " + shortreal(pairing->largest) +
                          " is larger than --distance " + shortreal(options.distance));
    } else {
      pairs.push_back({ia, ib, *pairing});
    }
  }

  const wgs::weldresult plan = wgs::planwelds(m.edges, m.headers, pairs, tolerance);
  for (const std::size_t i : plan.refused) {
    leftalone.push_back(edgelabel(m, m.edges[pairs[i].a]) + " and " +
                        edgelabel(m, m.edges[pairs[i].b]) +
                        ": welding them would join points of one edge that lie apart");
  }

  // Each target as the file will hold it, so that what is reported is what is written.
  std::map<gridkey, wgs::point3> moved;
  std::map<gridkey, float> movelength;
  for (const wgs::pointmove& move : plan.moves) {
    const wgs::point3 to{asstored(move.to.x), asstored(move.to.y), asstored(move.to.z)};
    if (to == move.from) continue;
    const gridkey key{move.network, move.line, move.point};
    moved[key] = to;
    movelength[key] = wgs::length(to - move.from);
  }

  std::size_t welded = 0;
  for (std::size_t i = 0; i < pairs.size(); ++i) {
    if (std::find(plan.refused.begin(), plan.refused.end(), i) != plan.refused.end()) continue;
    ++welded;
    const wgs::weldpair& p = pairs[i];
    std::size_t count = 0;
    float largest = 0;
    for (const std::size_t e : {p.a, p.b}) {
      const wgs::edge& edge = m.edges[e];
      for (std::size_t k = 0; k < edge.points.size(); ++k) {
        const wgs::gridplace g = wgs::placeofedgepoint(edge, k, m.headers[edge.network - 1]);
        const auto it = movelength.find(gridkey{edge.network, g.line, g.point});
        if (it == movelength.end()) continue;
        ++count;
        largest = std::fmax(largest, it->second);
      }
    }
    reportline(out, "  welded " + edgelabel(m, m.edges[p.a]) + " and " + edgelabel(m, m.edges[p.b]) +
                  ": gap " + shortreal(p.pairing.largest) + " (mean " +
                  shortreal(p.pairing.mean) + "), " + std::to_string(count) +
                  " points moved, largest move " + shortreal(largest));
  }
  for (const std::string& text : leftalone) reportline(out, "  left alone: " + text);

  // Second reading: every network written, the moved points put in place.
  wgs::linesource source(input);
  wgs::reader reader(source);
  wgswriter writer(file.sink(), wgstooltitle(input));
  wgs::network net;
  std::size_t nonfinite = 0;
  std::vector<std::size_t> placed;
  auto next = moved.begin();
  while (reader.next(net)) {
    nonfinite += countnonfinite(net);
    if (next != moved.end() && std::get<0>(next->first) == net.number) {
      // Moves are in the model's coordinates: a network that its header places is written
      // placed, its header then the identity.
      if (!wgs::placement(net.head).identity()) {
        wgs::applyplacement(net);
        wgs::clearplacement(net.head);
        placed.push_back(net.number);
      }
      for (; next != moved.end() && std::get<0>(next->first) == net.number; ++next) {
        net.set(std::get<1>(next->first), std::get<2>(next->first), next->second);
      }
    }
    writer.write(net.name, net.head, net.xyz);
  }
  file.commit();

  for (const std::size_t n : placed) {
    reportline(out, "  network " + std::to_string(n) + " '" + m.names[n - 1] +
                  "' is written placed by its header's rotation, translation and scale, the "
                  "header then the identity");
  }
  float largest = 0;
  for (const auto& [key, length] : movelength) largest = std::fmax(largest, length);
  reportline(out, std::to_string(welded) + " pairs of edges welded, " + std::to_string(moved.size()) +
                " points moved (largest move " + shortreal(largest) + "), " +
                std::to_string(leftalone.size()) + " left alone; wrote " + file.path());
  return nonfinitestatus(input, nonfinite, writtenasread);
}

}  // namespace wgstool
