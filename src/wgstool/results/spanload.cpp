#include "wgstool/results/spanload.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

#include "wgs/gridloftnames.h"
#include "wgstool/measure/measurenames.h"

namespace wgstool::results {

namespace {

struct vec {
  double x = 0, y = 0, z = 0;
};
vec of(const wgs::point3& p) { return {p.x, p.y, p.z}; }
vec minus(vec a, vec b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
vec cross(vec a, vec b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }

bool surface(const runnetwork& n) {
  return n.from == origin::model && componentof(n.name).role == part::surface;
}

bool upper(const runnetwork& n) {
  const std::optional<wgs::suffixedname> read = wgs::suffixof(n.name);
  return read && read->part == wgs::namepart::upper;
}

// A WGS line is a deck column: its mean y, its chord along x, its span direction.
double liney(const givennetwork& g, std::size_t line) {
  double y = 0;
  for (std::size_t r = 0; r < g.rows; ++r) y += g.at(r, line).y;
  return y / static_cast<double>(g.rows);
}
double linechord(const givennetwork& g, std::size_t line) {
  double low = INFINITY, high = -INFINITY;
  for (std::size_t r = 0; r < g.rows; ++r) {
    low = std::min<double>(low, g.at(r, line).x);
    high = std::max<double>(high, g.at(r, line).x);
  }
  return high - low;
}
// Upright when its lines part more in z than in y, root to tip.
bool upright(const givennetwork& g) {
  const wgs::point3 a = g.at(0, 0), b = g.at(0, g.columns - 1);
  return std::fabs(b.z - a.z) > std::fabs(b.y - a.y);
}

// The networks of each wing, in the deck's order.
std::vector<std::pair<std::string, std::vector<std::size_t>>> wingsof(const std::vector<runnetwork>& networks) {
  std::vector<std::pair<std::string, std::vector<std::size_t>>> wings;
  for (std::size_t k = 0; k < networks.size(); ++k) {
    const runnetwork& n = networks[k];
    if (!surface(n) || n.points.columns < 2 || upright(n.points)) continue;
    const std::string stem = wgs::wingstem(n.name);
    auto w = std::find_if(wings.begin(), wings.end(), [&](const auto& e) { return e.first == stem; });
    if (w == wings.end()) {
      wings.push_back({stem, {}});
      w = wings.end() - 1;
    }
    w->second.push_back(k);
  }
  return wings;
}

// The lift of the panels between lines c and c + 1 of a network, -Cp (its corners' mean) times
// the outward area along the lift's direction, not yet on the area.
double linelift(const givennetwork& g, const std::vector<float>& values, std::size_t c, const vec& liftdirection) {
  double lift = 0;
  for (std::size_t r = 0; r + 1 < g.rows; ++r) {
    const std::size_t i = c * g.rows + r;
    // Corners: a (line c, point r), b (next line), c (both next), d (next point).
    const vec pa = of(g.at(r, c)), pb = of(g.at(r, c + 1)), pc = of(g.at(r + 1, c + 1)), pd = of(g.at(r + 1, c));
    const vec area = cross(minus(pc, pa), minus(pd, pb));  // twice the outward area vector
    const double mean = (values[i] + values[i + g.rows] + values[i + g.rows + 1] + values[i + 1]) / 4.0;
    lift += -mean * 0.5 * (area.x * liftdirection.x + area.y * liftdirection.y + area.z * liftdirection.z);
  }
  return lift;
}

vec liftof(const solution& s) {
  const double a = s.alpha * std::numbers::pi / 180;
  return {-std::sin(a), 0, std::cos(a)};
}

}  // namespace

std::vector<std::pair<std::string, std::vector<double>>> componentlifts(const std::vector<runnetwork>& networks,
                                                                       const surfacepressures& cp, const listing& run) {
  std::vector<std::pair<std::string, std::vector<double>>> lifts;
  for (const int number : run.selected) {
    const std::size_t k = static_cast<std::size_t>(number - 1);
    if (k >= cp.pressures.size()) continue;
    const runnetwork& n = networks[k];
    const std::string name = n.component.empty() ? n.name : n.component;
    auto c = std::find_if(lifts.begin(), lifts.end(), [&](const auto& e) { return e.first == name; });
    if (c == lifts.end()) {
      lifts.push_back({name, std::vector<double>(run.solutions.size(), 0.0)});
      c = lifts.end() - 1;
    }
    for (std::size_t s = 0; s < run.solutions.size(); ++s) {
      for (std::size_t line = 0; line + 1 < n.points.columns; ++line) {
        c->second[s] += linelift(n.points, cp.pressures[k][s], line, liftof(run.solutions[s])) / run.reference.sref;
      }
    }
  }
  return lifts;
}

std::vector<wingload> spanloads(const std::vector<runnetwork>& networks, const surfacepressures& cp,
                                const listing& run) {
  std::vector<wingload> loads;
  const double cref = run.reference.cref, sref = run.reference.sref;
  for (const auto& [stem, members] : wingsof(networks)) {
    wingload w;
    w.wing = stem;
    for (std::size_t k : members) w.networks.push_back(networks[k].name);
    for (std::size_t s = 0; s < run.solutions.size(); ++s) {
      const vec liftdirection = liftof(run.solutions[s]);
      // A panel's -UPPER and -LOWER have a line for each of its stations: line by line they
      // make its strips, which stand at the mean y of their lines.
      std::vector<strip> strips;
      double total = 0;
      std::vector<std::string> panels;
      for (std::size_t k : members) {
        const std::string panel = componentof(networks[k].name).component;
        if (std::find(panels.begin(), panels.end(), panel) == panels.end()) panels.push_back(panel);
      }
      for (const std::string& panel : panels) {
        std::vector<std::size_t> sides;
        for (std::size_t k : members) {
          if (componentof(networks[k].name).component == panel &&
              (sides.empty() || networks[k].points.columns == networks[sides[0]].points.columns)) {
            sides.push_back(k);
          }
        }
        const std::size_t columns = networks[sides[0]].points.columns;
        for (std::size_t c = 0; c + 1 < columns; ++c) {
          double lift = 0, low = 0, high = 0, chord = 0;
          for (std::size_t k : sides) {
            const givennetwork& g = networks[k].points;
            lift += linelift(g, cp.pressures[k][s], c, liftdirection);
            const double y0 = liney(g, c), y1 = liney(g, c + 1);
            low += std::min(y0, y1) / static_cast<double>(sides.size());
            high += std::max(y0, y1) / static_cast<double>(sides.size());
            chord = std::max(chord, (linechord(g, c) + linechord(g, c + 1)) / 2);
          }
          strips.push_back({low, high, chord, high > low ? lift / ((high - low) * cref) : 0});
          total += lift;
        }
      }
      std::sort(strips.begin(), strips.end(), [](const strip& p, const strip& q) { return p.ylow < q.ylow; });
      w.solutions.push_back(strips);
      w.lift.push_back(total / sref);
    }
    loads.push_back(std::move(w));
  }
  return loads;
}

bool sectionat(const std::vector<runnetwork>& networks, const surfacepressures& cp, std::size_t solutions,
               const std::string& wing, double y, section& out) {
  out = {};
  out.wing = wing;
  out.y = y;
  for (const auto& [stem, members] : wingsof(networks)) {
    if (stem != wing) continue;
    for (std::size_t k : members) {
      const givennetwork& g = networks[k].points;
      for (std::size_t c = 0; c + 1 < g.columns; ++c) {
        const double y0 = liney(g, c), y1 = liney(g, c + 1);
        // A station on a line, as written to the digits of the deck, is on it.
        const double slack = 1e-6 * (1 + std::fabs(y));
        if (!(std::min(y0, y1) - slack <= y && y <= std::max(y0, y1) + slack) || y0 == y1) continue;
        const double t = std::clamp((y - y0) / (y1 - y0), 0.0, 1.0);
        std::vector<sectionpoint>& side = upper(networks[k]) ? out.upper : out.lower;
        if (!side.empty()) continue;  // the first panel that holds it
        for (std::size_t r = 0; r < g.rows; ++r) {
          const wgs::point3 p = g.at(r, c), q = g.at(r, c + 1);
          sectionpoint s;
          s.x = p.x + t * (q.x - p.x);
          s.z = p.z + t * (q.z - p.z);
          for (std::size_t sol = 0; sol < solutions; ++sol) {
            const std::vector<float>& v = cp.pressures[k][sol];
            s.cp.push_back(v[c * g.rows + r] + t * (v[(c + 1) * g.rows + r] - v[c * g.rows + r]));
          }
          side.push_back(s);
        }
      }
    }
  }
  if (out.upper.empty() && out.lower.empty()) return false;
  double low = INFINITY, high = -INFINITY;
  for (const auto* side : {&out.upper, &out.lower}) {
    for (const sectionpoint& s : *side) {
      low = std::min(low, s.x);
      high = std::max(high, s.x);
    }
  }
  out.leadingedge = low;
  out.chord = high - low;
  for (auto* side : {&out.upper, &out.lower}) {
    for (sectionpoint& s : *side) s.xc = out.chord > 0 ? (s.x - low) / out.chord : 0;
  }
  return true;
}

}  // namespace wgstool::results
