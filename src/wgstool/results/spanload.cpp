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

// A strip of one surface, or of a panel's two surfaces together: its lines' mean y, the mean of
// their chords and its lift, not yet on the area.
struct surfacestrip {
  double low = 0, high = 0, chord = 0, lift = 0;
};

// A panel's surfaces, each the deck's places of its networks: a surface given in pieces
// (WING-LOWER, WING-LOWER2, ...) in the order of its pieces, root to tip. The surfaces in the
// order of their first network.
std::vector<std::vector<std::size_t>> surfacesof(const std::vector<runnetwork>& networks,
                                                 const std::vector<std::size_t>& members,
                                                 const std::string& panel) {
  std::vector<std::optional<wgs::namepart>> parts;
  std::vector<std::vector<std::size_t>> surfaces;
  for (std::size_t k : members) {
    const partname p = componentof(networks[k].name);
    if (p.component != panel) continue;
    const auto at = std::find(parts.begin(), parts.end(), p.suffix);
    if (at == parts.end()) {
      parts.push_back(p.suffix);
      surfaces.push_back({k});
    } else {
      surfaces[static_cast<std::size_t>(at - parts.begin())].push_back(k);
    }
  }
  for (std::vector<std::size_t>& pieces : surfaces) {
    std::stable_sort(pieces.begin(), pieces.end(), [&](std::size_t a, std::size_t b) {
      return componentof(networks[a].name).piece < componentof(networks[b].name).piece;
    });
  }
  return surfaces;
}

// The strips of one surface: the panels between each two neighbouring lines of each piece.
std::vector<surfacestrip> stripsof(const std::vector<std::size_t>& pieces, const std::vector<runnetwork>& networks,
                                   const surfacepressures& cp, std::size_t s, const vec& liftdirection) {
  std::vector<surfacestrip> strips;
  for (std::size_t k : pieces) {
    const givennetwork& g = networks[k].points;
    for (std::size_t c = 0; c + 1 < g.columns; ++c) {
      const double y0 = liney(g, c), y1 = liney(g, c + 1);
      strips.push_back({std::min(y0, y1), std::max(y0, y1), (linechord(g, c) + linechord(g, c + 1)) / 2,
                        linelift(g, cp.pressures[k][s], c, liftdirection)});
    }
  }
  return strips;
}

double overlap(const surfacestrip& a, const surfacestrip& b) {
  return std::max(0.0, std::min(a.high, b.high) - std::max(a.low, b.low));
}

// Whether the surfaces' strips pair one for one: as many on each, and each of a pair covering
// more than half of the other (an upper and a lower surface of the same stations, whose root
// lines may stand at different mean y where the root meets a body).
bool paired(const std::vector<std::vector<surfacestrip>>& sides) {
  for (const std::vector<surfacestrip>& side : sides) {
    if (side.size() != sides[0].size()) return false;
    for (std::size_t i = 0; i < side.size(); ++i) {
      const double both = overlap(side[i], sides[0][i]);
      if (!(both > (side[i].high - side[i].low) / 2 && both > (sides[0][i].high - sides[0][i].low) / 2)) {
        return false;
      }
    }
  }
  return true;
}

// A panel's strips from its surfaces: strip by strip where they pair (their y the mean of the
// surfaces', their chord the longer), else cut at every line of either surface, each surface's
// strip giving its lift to the cuts it covers in proportion to their width.
std::vector<surfacestrip> panelstrips(const std::vector<std::vector<std::size_t>>& surfaces,
                                      const std::vector<runnetwork>& networks, const surfacepressures& cp,
                                      std::size_t s, const vec& liftdirection) {
  std::vector<std::vector<surfacestrip>> sides;
  for (const std::vector<std::size_t>& pieces : surfaces) {
    sides.push_back(stripsof(pieces, networks, cp, s, liftdirection));
  }
  std::vector<surfacestrip> strips;
  if (sides.empty()) return strips;
  const double count = static_cast<double>(sides.size());
  if (paired(sides)) {
    for (std::size_t i = 0; i < sides[0].size(); ++i) {
      surfacestrip t;
      for (const std::vector<surfacestrip>& side : sides) {
        t.lift += side[i].lift;
        t.low += side[i].low / count;
        t.high += side[i].high / count;
        t.chord = std::max(t.chord, side[i].chord);
      }
      strips.push_back(t);
    }
    return strips;
  }
  std::vector<double> cuts;
  for (const std::vector<surfacestrip>& side : sides) {
    for (const surfacestrip& t : side) {
      if (std::isfinite(t.low) && std::isfinite(t.high)) cuts.insert(cuts.end(), {t.low, t.high});
    }
  }
  std::sort(cuts.begin(), cuts.end());
  cuts.erase(std::unique(cuts.begin(), cuts.end()), cuts.end());
  for (std::size_t i = 0; i + 1 < cuts.size(); ++i) {
    surfacestrip cut{cuts[i], cuts[i + 1], 0, 0};
    bool covered = false;
    for (const std::vector<surfacestrip>& side : sides) {
      for (const surfacestrip& t : side) {
        const double both = overlap(t, cut);
        if (!(both > 0)) continue;
        covered = true;
        cut.lift += t.lift * both / (t.high - t.low);
        cut.chord = std::max(cut.chord, t.chord);
      }
    }
    if (covered) strips.push_back(cut);
  }
  return strips;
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
    std::vector<std::string> panels;
    for (std::size_t k : members) {
      const std::string panel = componentof(networks[k].name).component;
      if (std::find(panels.begin(), panels.end(), panel) == panels.end()) panels.push_back(panel);
    }
    for (std::size_t s = 0; s < run.solutions.size(); ++s) {
      const vec liftdirection = liftof(run.solutions[s]);
      std::vector<strip> strips;
      double total = 0;
      for (const std::string& panel : panels) {
        for (const surfacestrip& t : panelstrips(surfacesof(networks, members, panel), networks, cp, s,
                                                 liftdirection)) {
          strips.push_back({t.low, t.high, t.chord, t.high > t.low ? t.lift / ((t.high - t.low) * cref) : 0});
          total += t.lift;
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
