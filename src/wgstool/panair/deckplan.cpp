// Classes, wakes and names for the deck.
#include "wgstool/panair/deckplan.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <set>
#include <string_view>
#include <utility>

#include "wgs/gridloftnames.h"
#include "wgstool/common/numbertext.h"
#include "wgstool/panair/deckedges.h"
#include "wgstool/panair/decknames.h"
#include "wgstool/panair/wakerows.h"

namespace wgstool::panair {

namespace {

// What a network is, by gridloft's name for it.
enum class role { upper, lower, cap, base, basepart, bodypiece, other };

struct namedrole {
  role what = role::other;
  std::string stem;  // the component's name: the network's name less its suffix
  std::size_t piece = 0;  // of a surface given in pieces, which one, from 0
};

// A body that wgstool join re-made is cut into bands around it, and its base is closed in one
// part for each band: the first keeps the name NAME-BASE, the others are STEM-B2, STEM-B3, ...,
// STEM the body's name cut short (wgs/gridloftnames.h). The parts are bases only when flat, as a
// base is: a body's own network may end the same way. A piece of a body, one panel across, is
// flat, but it is a body's, never a thin sheet with a wake of its own; so are the parts of a nose.
namedrole roleof(const std::string& name) {
  if (const std::optional<wgs::suffixedname> read = wgs::suffixof(name)) {
    switch (read->part) {
      case wgs::namepart::upper: return {role::upper, read->stem, read->piece};
      case wgs::namepart::lower: return {role::lower, read->stem, read->piece};
      case wgs::namepart::rootcap:
      case wgs::namepart::tipcap: return {role::cap, read->stem};
      case wgs::namepart::base: return {role::base, read->stem};
      case wgs::namepart::nose: return {role::bodypiece, read->stem};
    }
  }
  if (std::optional<wgs::piecename> piece = wgs::readpiece(name)) {
    return {piece->kind == wgs::piecekind::basepart ? role::basepart : role::bodypiece,
            std::move(piece->stem)};
  }
  return {role::other, name};
}

// The deck's view of a grid network: its points as the columns of the deck.
decknetwork asdecknetwork(const wgs::network& net, boundary kt) {
  decknetwork d;
  d.name = net.name;
  d.kt = kt;
  d.rows = net.perline();
  d.columns = net.lines();
  d.points.reserve(d.rows * d.columns);
  for (std::size_t l = 0; l < net.lines(); ++l) {
    for (std::size_t p = 0; p < net.perline(); ++p) d.points.push_back(net.at(l, p));
  }
  return d;
}

// The model's reach in x, y and z, lowest and highest.
struct extent {
  double low[3] = {HUGE_VAL, HUGE_VAL, HUGE_VAL};
  double high[3] = {-HUGE_VAL, -HUGE_VAL, -HUGE_VAL};
  double size() const {
    double sum = 0;
    for (int a = 0; a < 3; ++a) sum += (high[a] - low[a]) * (high[a] - low[a]);
    return std::sqrt(sum);
  }
};

extent extentof(const deckmodel& model) {
  extent e;
  for (const modelnetwork& m : model.networks) {
    for (std::size_t i = 0; i < m.net.xyz.size(); ++i) {
      e.low[i % 3] = std::fmin(e.low[i % 3], m.net.xyz[i]);
      e.high[i % 3] = std::fmax(e.high[i % 3], m.net.xyz[i]);
    }
  }
  return e;
}

// Whether all points lie in the plane of the network's four corners, within `flatness` of its
// size: a thin panel is one flat sheet; a thick fin on the plane of symmetry, whose one surface
// gridloft writes as its LOWER, is not.
bool flat(const wgs::network& net) {
  constexpr double flatness = 1e-5;
  const std::size_t last = net.lines() - 1, end = net.perline() - 1;
  const wgs::point3 a = net.at(0, 0), b = net.at(last, end), c = net.at(0, end),
                    e = net.at(last, 0);
  const wgs::point3 normal = wgs::cross(b - a, e - c);
  const double size = std::fmax(wgs::length(b - a), wgs::length(e - c));
  const double area = wgs::length(normal);
  if (!(area > 0)) return true;  // corners on one line: no thickness to speak of
  for (std::size_t l = 0; l <= last; ++l) {
    for (std::size_t p = 0; p <= end; ++p) {
      const double off = std::fabs(double{wgs::dot(net.at(l, p) - a, normal)}) / area;
      if (off > flatness * size) return false;
    }
  }
  return true;
}

// On the plane y = 0 (axis 1) or z = 0 (axis 2) within a millionth of the model's size: a wake
// from such an edge of a model imaged in that plane would lie in the plane of symmetry.
bool onplane(const std::vector<wgs::point3>& points, double size, int axis) {
  for (const wgs::point3& p : points) {
    if (std::fabs(p[axis]) > 1e-6 * size) return false;
  }
  return true;
}

const char* planename(int axis) { return axis == 2 ? "z = 0" : "y = 0"; }

// The stems of the components that have an upper surface: their LOWER is not a thin panel.
std::set<std::string> stemswithupper(const deckmodel& model) {
  std::set<std::string> stems;
  for (const modelnetwork& m : model.networks) {
    const namedrole r = roleof(m.net.name);
    if (r.what == role::upper && !m.inplane) stems.insert(r.stem);
  }
  return stems;
}

// The stems whose lower surface is a thin sheet: no upper surface, and every piece of the lower
// flat and open somewhere (a surface that closes encloses volume however flat it looks), so
// that the pieces of one sheet get one class.
std::set<std::string> thinstems(const deckmodel& model) {
  const std::set<std::string> thick = stemswithupper(model);
  std::set<std::string> thin, notthin;
  for (const modelnetwork& m : model.networks) {
    const namedrole r = roleof(m.net.name);
    if (m.inplane || r.what != role::lower || thick.contains(r.stem)) continue;
    (!m.closed && flat(m.net) ? thin : notthin).insert(r.stem);
  }
  for (const std::string& stem : notthin) thin.erase(stem);
  return thin;
}

struct pendingwake {
  std::string stem;    // the component it trails
  std::size_t parent;  // index into the deck's networks
  deckedge edge;
  int matching;
  // The networks that share the edge or are the wake's own component's surface: the other
  // surface of its wing, the other pieces of a surface given in pieces, a base's body.
  std::vector<std::size_t> attached = {};
  std::size_t piece = 0;  // the wake of which piece of a surface given in pieces, from 0
  bool attachedto(std::size_t n) const {
    return std::find(attached.begin(), attached.end(), n) != attached.end();
  }
};

// The name a wake or a carry-over strip beside it is made from: its component's, and the
// number of the piece it trails (STEM-WAKE, STEM-WAKE2, ...), so that the deck's short names
// stay apart as the pieces' do.
std::string wakename(const pendingwake& w, std::string_view suffix) {
  std::string text = w.stem;
  text += suffix;
  if (w.piece > 0) text += std::to_string(w.piece + 1);
  return text;
}

// The wakes that gridloft's names give, and the classes they imply.
void classify(const deckmodel& model, deckplan& plan, std::vector<pendingwake>& wakes,
              std::vector<std::string>& gridnames, std::vector<bool>& unnamed) {
  // `unnamed`: the networks gridloft's names say nothing of (a body among them).
  const std::set<std::string> thick = stemswithupper(model);
  const std::set<std::string> thin = thinstems(model);
  // Name of a kept network -> its deck indices (NAME holds in a script until changed, so two
  // bodies may share one).
  std::multimap<std::string, std::size_t> others;
  // stem -> the deck indices of its upper and lower surfaces, every piece of them
  std::multimap<std::string, std::size_t> surfaces;
  std::vector<std::pair<std::string, std::size_t>> bases;
  for (const modelnetwork& m : model.networks) {
    if (m.inplane) {
      plan.place.push_back(-1);
      plan.leftout.push_back("network " + std::to_string(m.net.number) + " '" + m.net.name +
                             "' lies in the plane of symmetry " + planename(m.planeaxis) +
                             ": it closes nothing there");
      continue;
    }
    namedrole r = roleof(m.net.name);
    if (r.what == role::basepart) r = flat(m.net) ? namedrole{role::base, r.stem} : namedrole{};
    if (r.what == role::other) r.stem = m.net.name;
    boundary kt = boundary::thick;
    if (r.what == role::lower && thin.contains(r.stem)) kt = boundary::thin;
    if (r.what == role::base) kt = boundary::base;
    const std::size_t index = plan.d.networks.size();
    plan.place.push_back(static_cast<long>(index));
    plan.d.networks.push_back(asdecknetwork(m.net, kt));
    gridnames.push_back(m.net.name);
    unnamed.push_back(r.what == role::other);
    // A surface given in pieces has a wake from every piece: each spans the whole chord.
    if (r.what == role::upper) {
      wakes.push_back({r.stem, index, deckedge::firstrow, 0, {}, r.piece});
    }
    if (r.what == role::lower && !thick.contains(r.stem)) {
      wakes.push_back({r.stem, index, deckedge::lastrow, 0, {}, r.piece});
    }
    if (r.what == role::upper || r.what == role::lower) surfaces.emplace(r.stem, index);
    if (r.what == role::base) bases.emplace_back(r.stem, index);
    if (r.what == role::other) others.emplace(m.net.name, index);
  }
  for (pendingwake& w : wakes) {
    const auto [first, last] = surfaces.equal_range(w.stem);
    for (auto s = first; s != last; ++s) {
      if (s->second != w.parent) w.attached.push_back(s->second);
    }
  }
  std::string bodiless;  // the bases without a body of their name, quoted, for one note
  std::size_t count = 0;
  for (const auto& [stem, index] : bases) {
    // The body of the base's name whose last line is the base's rim, point for point.
    const std::vector<wgs::point3> rim = edgepoints(plan.d.networks[index], deckedge::firstcolumn);
    const auto [first, last] = others.equal_range(stem);
    const auto body = std::find_if(first, last, [&](const auto& named) {
      const std::vector<wgs::point3> end =
          edgepoints(plan.d.networks[named.second], deckedge::lastcolumn);
      return end.size() == rim.size() &&
             std::equal(end.begin(), end.end(), rim.begin(), [&](const auto& a, const auto& b) {
               return wgs::distance(a, b) <= model.tolerance;
             });
    });
    if (body != last) {
      wakes.push_back({stem, body->second, deckedge::lastcolumn, 1, {index}});
      unnamed[body->second] = false;  // a body, not a wing without gridloft's names
    } else {
      wakes.push_back({stem, index, deckedge::firstcolumn, 1});
      bodiless.append(bodiless.empty() ? "" : ", ").append("'" + gridnames[index] + "'");
      ++count;
    }
  }
  if (count > 0) {
    // A body that join re-made is in pieces, none of the base's name: one note for its parts.
    plan.notes.push_back(std::string(count == 1 ? "base " : "bases ") + bodiless +
                         (count == 1 ? " has no body of its name" : " have no body of their name") +
                         " (a body re-made by join has several): each wake leaves its base's own "
                         "rim, which it shares with the body");
  }
}

// Wakes of networks that gridloft's names do not tell: trailing edges by shape, and flat single
// sheets (their aft edge), which become thin sheets.
// Returns which networks are wing surfaces by their shape.
std::vector<bool> classifybyshape(const deckmodel& model, deckplan& plan,
                                  std::vector<pendingwake>& wakes, std::vector<bool>& unnamed) {
  std::vector<bool> wings(plan.d.networks.size(), false);
  std::vector<decknetwork>& networks = plan.d.networks;
  for (const trailingedge& t : trailingedgesbyshape(networks, unnamed, model.tolerance)) {
    wakes.push_back({networks[t.network].name, t.network, t.edge, 0, {t.other}});
    unnamed[t.network] = unnamed[t.other] = false;
    wings[t.network] = wings[t.other] = true;
  }
  for (std::size_t i = 0; i < networks.size(); ++i) {
    if (!unnamed[i]) continue;
    const std::optional<deckedge> aft = aftedge(networks[i]);
    const std::size_t gridindex = static_cast<std::size_t>(
        std::find(plan.place.begin(), plan.place.end(), static_cast<long>(i)) - plan.place.begin());
    if (!aft || model.networks[gridindex].closed || !flat(model.networks[gridindex].net)) continue;
    networks[i].kt = boundary::thin;
    wings[i] = true;
    wakes.push_back({networks[i].name, i, *aft, 0});
  }
  return wings;
}

// The bodies: thick networks that no name or shape makes part of a wing.
std::vector<bool> bodiesof(const deckplan& plan, const std::vector<std::string>& gridnames,
                           const std::vector<bool>& wings) {
  std::vector<bool> bodies(plan.d.networks.size(), false);
  for (std::size_t i = 0; i < bodies.size(); ++i) {
    const role what = roleof(gridnames[i]).what;
    bodies[i] = (what == role::other || what == role::bodypiece) && !wings[i] &&
                plan.d.networks[i].kt == boundary::thick;
  }
  return bodies;
}

// An edge of a body network not yet `used` that starts at `from`, within the tolerance, and runs
// aft, every point behind the one before it by more than the tolerance: its network and its
// points from `from` on (the edge reversed if need be). Networks and edges are tried in order,
// so that the same grid gives the same line.
struct aftrun {
  std::size_t network = 0;
  std::vector<wgs::point3> points;
};

// The points of edge `e` from `from` on, when the edge starts or ends at `from` (within the
// tolerance) and runs aft from it, every point behind the one before by more than the
// tolerance; none otherwise.
std::vector<wgs::point3> runningaft(const decknetwork& network, deckedge e, const wgs::point3& from,
                                    float tolerance) {
  std::vector<wgs::point3> line = edgepoints(network, e);
  if (line.size() < 2) return {};
  if (wgs::distance(line.back(), from) <= tolerance) std::reverse(line.begin(), line.end());
  if (wgs::distance(line.front(), from) > tolerance) return {};
  for (std::size_t k = 1; k < line.size(); ++k) {
    if (!(line[k].x > line[k - 1].x + tolerance)) return {};
  }
  return line;
}

std::optional<aftrun> edgeaftfrom(const std::vector<decknetwork>& networks,
                                  const std::vector<bool>& bodies, const std::vector<bool>& used,
                                  const wgs::point3& from, float tolerance) {
  // Of the edges that qualify, the one that runs most nearly along x at its start: the line
  // along the body rather than a line across it that happens to lean aft (join cuts a body
  // across from one component's edge to a junction point of another just behind it).
  std::optional<aftrun> best;
  double bestslope = HUGE_VAL;
  for (std::size_t n = 0; n < networks.size(); ++n) {
    if (!bodies[n] || used[n]) continue;
    for (const deckedge e : {deckedge::firstrow, deckedge::lastcolumn, deckedge::lastrow,
                             deckedge::firstcolumn}) {
      std::vector<wgs::point3> line = runningaft(networks[n], e, from, tolerance);
      if (line.empty()) continue;
      const double slope = std::hypot(double{line[1].y} - line[0].y, double{line[1].z} - line[0].z) /
                           (double{line[1].x} - line[0].x);
      if (slope < bestslope) {
        bestslope = slope;
        best = aftrun{n, std::move(line)};
      }
    }
  }
  return best;
}

// The surface of another component (no body, no base, not the wake's own) whose edge has the
// point p, or -1.
long onothernetwork(const std::vector<decknetwork>& networks, const pendingwake& w,
                    const std::vector<bool>& bodies, const wgs::point3& p, float tolerance) {
  for (std::size_t n = 0; n < networks.size(); ++n) {
    if (bodies[n] || n == w.parent || w.attachedto(n)) continue;
    if (networks[n].kt != boundary::thick && networks[n].kt != boundary::thin) continue;
    for (const deckedge e : {deckedge::firstrow, deckedge::lastcolumn, deckedge::lastrow,
                             deckedge::firstcolumn}) {
      for (const wgs::point3& q : edgepoints(networks[n], e)) {
        if (wgs::distance(p, q) <= tolerance) return static_cast<long>(n);
      }
    }
  }
  return -1;
}

// The root line of another component that the body's line runs into at `from`: of the edges of
// that component's surfaces (no body's) that start at `from` and run aft, the one nearest at its
// middle to the wake's side (the line along x through `side`): the root's surface that faces the
// wake, rather than the other surface or a swept leading edge.
std::optional<aftrun> rootaftfrom(const std::vector<decknetwork>& networks,
                                  const std::vector<bool>& bodies, const pendingwake& w,
                                  const wgs::point3& from, const wgs::point3& side,
                                  float tolerance) {
  std::optional<aftrun> best;
  double bestdistance = HUGE_VAL;
  for (std::size_t n = 0; n < networks.size(); ++n) {
    if ((n < bodies.size() && bodies[n]) || n == w.parent || w.attachedto(n) ||
        networks[n].kt != boundary::thick) {
      continue;
    }
    for (const deckedge e : {deckedge::firstrow, deckedge::lastcolumn, deckedge::lastrow,
                             deckedge::firstcolumn}) {
      std::vector<wgs::point3> line = runningaft(networks[n], e, from, tolerance);
      if (line.empty()) continue;
      const wgs::point3& middle = line[line.size() / 2];
      const double off = std::hypot(double{middle.y} - side.y, double{middle.z} - side.z);
      if (off < bestdistance) {
        bestdistance = off;
        best = aftrun{n, std::move(line)};
      }
    }
  }
  return best;
}

// The body's line behind the end of a trailing edge: an edge of a body network running aft from
// it, then the edge of another body network that starts where that one ends and runs aft, and so
// on while one does. A body cut into pieces along x has that line in several edges end to end,
// the last ending on the base's rim; a body split once, in one. Each network gives one edge at
// most, so the line ends. Empty, and `meets` untouched, when no edge runs aft from the end;
// else `meets` is left the network of another component the line ends on with no root line
// running aft from it, or -1.
std::vector<wgs::point3> bodyline(const std::vector<decknetwork>& networks, const pendingwake& w,
                                  const std::vector<bool>& bodies, const wgs::point3& end,
                                  float tolerance, long& meets) {
  std::vector<bool> used(networks.size(), false);
  used[w.parent] = true;
  for (const std::size_t n : w.attached) used[n] = true;
  std::vector<wgs::point3> line;
  wgs::point3 from = end;
  while (std::optional<aftrun> next = edgeaftfrom(networks, bodies, used, from, tolerance)) {
    used[next->network] = true;
    // Where one edge ends and the next begins is one point, written once.
    line.insert(line.end(), next->points.begin() + (line.empty() ? 0 : 1), next->points.end());
    from = line.back();
    // A line that runs on into another component's root (one behind the wing, whose split
    // lines join follows from the wing's) goes on along that root, on the side facing the wake,
    // and on along the body behind it; it ends there when no root line runs aft.
    meets = onothernetwork(networks, w, bodies, from, tolerance);
    if (meets < 0) continue;
    const std::optional<aftrun> root = rootaftfrom(networks, bodies, w, from, end, tolerance);
    if (!root) break;
    line.insert(line.end(), root->points.begin() + 1, root->points.end());
    from = line.back();
    meets = -1;
  }
  return line;
}

// A carry-over wake: where a body is split along a line from a wing's trailing edge aft (as
// wgstool join leaves it), the strip between that line and the inner side of the wing's wake,
// so that neither is left unabutted. Its first column runs along the body's line and on past
// its end to the wakes' end; its second along the wake's side, x for x; it begins where the two
// part.
std::optional<decknetwork> carryover(const std::vector<decknetwork>& networks,
                                     const pendingwake& w, const std::vector<bool>& bodies,
                                     double xend, float tolerance, std::string& why) {
  const std::vector<wgs::point3> trailing = edgepoints(networks[w.parent], w.edge);
  if (w.matching != 0 || trailing.empty()) return std::nullopt;
  for (const wgs::point3& end : {trailing.front(), trailing.back()}) {
    long meets = -1;
    std::vector<wgs::point3> line = bodyline(networks, w, bodies, end, tolerance, meets);
    if (line.empty()) continue;
    if (meets >= 0) {
      // No strip can run there: it would pass through the other component.
      why = "the body's line behind it runs into '" + networks[static_cast<std::size_t>(meets)].name + "'";
      return std::nullopt;
    }
    if (line.back().x < xend - tolerance) {
      line.push_back({static_cast<float>(xend), line.back().y, line.back().z});
    }
    // Where the body's line runs along the wake's side (a cylinder), the two abut and there is
    // no strip: it begins at the last point they share, as it begins at the trailing edge where
    // they part at once. A line that never parts needs no strip.
    const auto apart = std::find_if(line.begin(), line.end(), [&](const wgs::point3& p) {
      return wgs::distance(p, wgs::point3{p.x, end.y, end.z}) > tolerance;
    });
    if (apart == line.end()) return std::nullopt;
    line.erase(line.begin(), apart - 1);
    decknetwork strip;
    strip.kt = boundary::carryover;
    strip.rows = line.size();
    strip.columns = 2;
    strip.points = line;
    for (const wgs::point3& p : line) strip.points.push_back({p.x, end.y, end.z});
    // Where the two columns begin they are one point: the same one, so that the first row is
    // collapsed whole and the first panel a true triangle, not a sliver that folds.
    strip.points[line.size()] = line.front();
    return strip;
  }
  return std::nullopt;
}

// Names for the networks and the wakes, unique in 10 characters together.
void name(deckplan& plan, const std::vector<pendingwake>& pending,
          const std::vector<std::string>& gridnames) {
  std::vector<std::string> all = gridnames;
  for (const pendingwake& w : pending) all.push_back(wakename(w, "-WAKE"));
  const std::vector<std::string> names = decknames(all);
  for (std::size_t i = 0; i < plan.d.networks.size(); ++i) {
    plan.d.networks[i].name = names[i];
    if (names[i] != gridnames[i]) plan.renamed.emplace_back(gridnames[i], names[i]);
  }
  for (std::size_t k = 0; k < pending.size(); ++k) {
    plan.d.wakes[k].name = names[plan.d.networks.size() + k];
    plan.d.wakes[k].parent = plan.d.networks[pending[k].parent].name;
  }
}

}  // namespace

double axisangle(std::vector<double> angles) {
  if (angles.empty()) return 0;
  std::sort(angles.begin(), angles.end());
  const std::size_t middle = angles.size() / 2;
  if (angles.size() % 2 == 1) return angles[middle];
  return (angles[middle - 1] + angles[middle]) / 2;
}

namespace {

// The deck's controls, from the model and the options.
void setcontrols(const deckmodel& model, const deckoptions& options, deck& d) {
  d.title[0] = std::string(decktitle) + model.file;
  d.title[1] = model.title;
  d.datacheck = options.datacheck;
  d.halfmodel = model.halfmodel;
  d.zimage = model.zimage;
  d.mach = options.mach;
  d.alpha = options.alpha;
  d.beta = options.beta;
  d.alphaaxis = axisangle(options.alpha);
  d.betaaxis = axisangle(options.beta);
  d.reference = model.reference;
}

// The wakes but those from an edge lying in a plane of symmetry of the model (y = 0 of a half
// model, z = 0 of a model imaged in z = 0): the same rule for both planes.
std::vector<pendingwake> keptwakes(const deckmodel& model, deckplan& plan,
                                   const std::vector<pendingwake>& wakes,
                                   const std::vector<std::string>& gridnames, double size) {
  std::vector<pendingwake> kept;
  for (const pendingwake& w : wakes) {
    const std::vector<wgs::point3> edge = edgepoints(plan.d.networks[w.parent], w.edge);
    int plane = 0;
    if (model.halfmodel && onplane(edge, size, 1)) plane = 1;
    if (model.zimage && onplane(edge, size, 2)) plane = 2;
    if (plane != 0) {
      plan.notes.push_back("no wake from '" + gridnames[w.parent] +
                           "': its trailing edge lies in the plane of symmetry " +
                           planename(plane));
      continue;
    }
    kept.push_back(w);
  }
  return kept;
}

// Every wake held against every network but its own, those attached to it and the carry-over
// strips beside the wakes.
void findwakecrossings(const deckmodel& model, deckplan& plan,
                       const std::vector<pendingwake>& pending,
                       const std::vector<std::string>& gridnames, double xend) {
  const std::vector<decknetwork>& networks = plan.d.networks;
  for (const pendingwake& w : pending) {
    std::vector<std::size_t> attached = w.attached;
    for (std::size_t n = 0; n < networks.size(); ++n) {
      if (networks[n].kt == boundary::carryover) attached.push_back(n);
    }
    const std::optional<std::size_t> through =
        wakecrossing(networks, w.parent, w.edge, xend, attached, model.tolerance);
    if (!through) continue;
    plan.errors.push_back("the wake from '" + gridnames[w.parent] + "' edge " +
                          std::to_string(static_cast<int>(w.edge)) + " passes through '" +
                          gridnames[*through] +
                          "': the panel code stops on it (bad object edge segment)");
  }
}

// The root side of a wing's wake, the side that leaves a body's edge, must have an edge along
// it all the way (the body's line, a carry-over strip, a base's wake, a neighbouring wake) or lie
// in the plane of symmetry: left open, the panel code loses the lift at the root without a word
// but a warning. Its tip side is open by design.
void findopenroots(const deckmodel& model, deckplan& plan, const std::vector<bool>& bodies) {
  const deck& d = plan.d;
  const auto onbody = [&](const wgs::point3& p) -> long {
    for (std::size_t n = 0; n < bodies.size() && n < d.networks.size(); ++n) {
      if (!bodies[n]) continue;
      for (const deckedge e : {deckedge::firstrow, deckedge::lastcolumn, deckedge::lastrow,
                               deckedge::firstcolumn}) {
        for (const wgs::point3& q : edgepoints(d.networks[n], e)) {
          if (wgs::distance(p, q) <= model.tolerance) return static_cast<long>(n);
        }
      }
    }
    return -1;
  };
  const auto fromtrailingedge = [&](const std::string& wake) {
    for (const deckwake& w : d.wakes) {
      if (w.name == wake) return w.matching == 0;
    }
    for (const decknetwork& n : d.networks) {
      if (n.name == wake) return n.kt == boundary::wake && n.matching == 0;
    }
    return false;
  };
  for (const wakeside& s : wakesides(d)) {
    if (!s.open() || !fromtrailingedge(s.wake)) continue;
    const long body = onbody(s.start);
    if (body < 0) continue;
    plan.open.push_back("the wake '" + s.wake + "' leaves '" +
                        d.networks[static_cast<std::size_t>(body)].name + "' at its root, and its side (edge " +
                        std::to_string(static_cast<int>(s.side)) + ") has no edge along it from x = " +
                        shortreal(static_cast<float>(s.openfrom)) + " to " +
                        shortreal(static_cast<float>(s.opento)) +
                        ": the panel code leaves it unabutted and loses the lift at the root (join the "
                        "wing to its body, so that a carry-over strip can run beside the wake)");
  }
}

}  // namespace

deckplan plandeck(const deckmodel& model, const deckoptions& options) {
  deckplan plan;
  deck& d = plan.d;
  setcontrols(model, options, d);
  std::vector<pendingwake> wakes;
  std::vector<std::string> gridnames;
  std::vector<bool> unnamed;
  classify(model, plan, wakes, gridnames, unnamed);
  std::vector<bool> bodies =
      bodiesof(plan, gridnames, classifybyshape(model, plan, wakes, unnamed));
  const extent reach = extentof(model);
  const std::vector<pendingwake> pending =
      keptwakes(model, plan, wakes, gridnames, reach.size());
  const double xend = reach.high[0] + options.wakelength * model.reference.chord;
  for (const pendingwake& w : pending) {
    std::string why;
    const std::optional<decknetwork> strip =
        carryover(d.networks, w, bodies, xend, model.tolerance, why);
    if (!why.empty()) {
      plan.notes.push_back("no carry-over strip beside the wake from '" + d.networks[w.parent].name +
                           "': " + why + "; its inner side is left unabutted");
    }
    if (!strip) continue;
    d.networks.push_back(*strip);
    bodies.push_back(false);  // one entry for every network, the strips too
    gridnames.push_back(wakename(w, "-CARRY"));
  }
  for (const pendingwake& w : pending) d.wakes.push_back({"", "", w.edge, xend, w.matching});
  name(plan, pending, gridnames);
  findwakecrossings(model, plan, pending, gridnames, xend);
  for (std::string& note : layoutwakes(d)) plan.notes.push_back(std::move(note));
  findopenroots(model, plan, bodies);
  return plan;
}

}  // namespace wgstool::panair
