// A component end that meets another component's surface, and its junction curve there.
#include "wgstool/join/wingjunction.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "wgs/dvec.h"
#include "wgstool/join/join.h"
#include "wgstool/join/ruledcrossing.h"
#include "wgstool/join/wingcut.h"

namespace wgstool {

namespace {

using vec3 = wgs::dvec;
double dot3(const vec3& a, const vec3& b) { return wgs::dotted(a, b); }
vec3 cross3(const vec3& a, const vec3& b) { return wgs::crossed(a, b); }
vec3 of(const wgs::point3& p) { return wgs::todouble(p); }

// The quadratic through (0, a), (m, b), (1, c) at x, and its slope there.
double quadratic(double a, double b, double c, double m, double x) {
  return a * (x - m) * (x - 1) / m + b * x * (x - 1) / (m * (m - 1)) + c * x * (x - m) / (1 - m);
}
double slope(double a, double b, double c, double m, double x) {
  return a * (2 * x - m - 1) / m + b * (2 * x - 1) / (m * (m - 1)) + c * (2 * x - m) / (1 - m);
}

// Column k of `s` at eta, in double, and its slope in eta.
vec3 column(const wingsurface& s, std::size_t k, double eta, bool derivative = false) {
  const auto f = derivative ? slope : quadratic;
  return {f(s.root[k].x, s.mid[k].x, s.tip[k].x, s.midat, eta), f(s.root[k].y, s.mid[k].y, s.tip[k].y, s.midat, eta),
          f(s.root[k].z, s.mid[k].z, s.tip[k].z, s.midat, eta)};
}

// How far along a chordwise line, as a fraction of it, a crossing may lie behind the end and
// still be taken as at it: an end point on the surface met, in rounding.
constexpr double onsurface = 1e-6;

// How flat a section is thin, as a fraction of its chord: a thin panel's points all lie on its
// chord line; the thinnest section gridloft makes thick stands off it by far more.
constexpr double thinsection = 1e-4;

// A section line's chord (from its first point to the point farthest from it) and how far its
// points stand off that chord line at most: half a thick wing's thickness there, a central fin's
// whole half.
struct chordoff {
  double chord = 0;
  double off = 0;
};
chordoff chordof(const std::vector<wgs::point3>& line) {
  std::size_t far = 0;
  for (std::size_t k = 0; k < line.size(); ++k) {
    if (wgs::distance(line[k], line[0]) > wgs::distance(line[far], line[0])) far = k;
  }
  chordoff c{.chord = wgs::distance(line[far], line[0]), .off = 0};
  if (!(c.chord > 0)) return c;
  for (const wgs::point3& p : line) {
    c.off = std::max(c.off, double{wgs::length(wgs::cross(p - line[0], line[far] - line[0]))} / c.chord);
  }
  return c;
}

bool flatline(const std::vector<wgs::point3>& line) {
  const chordoff c = chordof(line);
  return c.off <= thinsection * c.chord;
}

// Whether `d` can take another wing's end: every surface ruled, and thick.
bool canhost(const wingcomponent& d) {
  if (d.surfaces.empty()) return false;
  for (const wingsurface& s : d.surfaces) {
    if (s.stations.empty() || s.image) return false;
  }
  return !thinsheet(d);
}

// The line of a surface, continuous, at which the fraction `eta` of its columns lies; below 0
// inboard of its root line.
double lineat(const std::vector<double>& stations, double eta) {
  const std::size_t last = stations.size() - 1;
  std::size_t j = 0;
  while (j + 1 < last && eta > stations[j + 1]) ++j;
  const double step = stations[j + 1] - stations[j];
  const double f = step > 0 ? (eta - stations[j]) / step : 0.0;
  return static_cast<double>(j) + (j == 0 ? std::min(f, 1.0) : std::clamp(f, 0.0, 1.0));
}

// The most a surface is taken on inboard of its root line, as a fraction of its span, whatever
// its section: a tenth, far more than any tilt of a section gridloft makes.
constexpr double mostinboard = 0.1;

// How far inboard of its root line a surface is taken on, as a fraction of its span: as far as
// its root section stands off its chord line (gridloft tilts a section with its dihedral, so a
// root given in the plane of symmetry stands off it by up to that much).
double inboardreach(const wingsurface& s) {
  const double span = wgs::distance(s.root[0], s.tip[0]);
  if (!(span > 0)) return 0;
  return std::min(chordof(s.root).off / span, mostinboard);
}

// Whether the line from `from` toward `to`, crossing surface `s` at `x`, passes there from
// inside the wing to outside: it runs away from the section's chord line (from the first point
// of the section to its last, its leading and trailing edges) rather than toward it. A central
// fin's one surface is judged so too, its chord line in the plane of symmetry: a ray through
// that plane meets no image of the fin, so crossings are not counted.
bool outward(const wingsurface& s, const ruledcrossing& x, const wgs::point3& from, const wgs::point3& to) {
  const wgs::point3 p = along(from, to, x.t);
  const wgs::point3 a = along(s.root.front(), s.tip.front(), x.eta);
  const wgs::point3 b = along(s.root.back(), s.tip.back(), x.eta);
  const double cx = double{b.x} - a.x, cy = double{b.y} - a.y, cz = double{b.z} - a.z;
  const double cc = cx * cx + cy * cy + cz * cz;
  const double f = cc > 0 ? ((p.x - double{a.x}) * cx + (p.y - double{a.y}) * cy + (p.z - double{a.z}) * cz) / cc : 0;
  const double nx = p.x - (a.x + f * cx), ny = p.y - (a.y + f * cy), nz = p.z - (a.z + f * cz);
  const double dx = double{to.x} - from.x, dy = double{to.y} - from.y, dz = double{to.z} - from.z;
  return nx * dx + ny * dy + nz * dz > 0;
}

// A crossing found on the ruled surface between the root and tip lines taken onto the surface
// whose columns are quadratics through the middle line (the same where they are straight): a
// few Newton steps on (w, eta, t) from where it was found.
ruledcrossing refined(const wingsurface& s, ruledcrossing x, const wgs::point3& from, const wgs::point3& to) {
  const ruledcrossing found = x;
  const std::size_t last = s.root.size() - 1;
  const vec3 a = of(from), d = of(to) - of(from);
  for (int step = 0; step < 12; ++step) {
    const std::size_t k = std::min(static_cast<std::size_t>(std::max(x.u, 0.0)), last - 1);
    const double w = x.u - static_cast<double>(k);
    const vec3 c0 = column(s, k, x.eta), c1 = column(s, k + 1, x.eta);
    const vec3 f = ((1 - w) * c0 + w * c1) - (a + x.t * d);
    const vec3 sw = c1 - c0;
    const vec3 se = (1 - w) * column(s, k, x.eta, true) + w * column(s, k + 1, x.eta, true);
    // [sw se -d] (dw, de, dt) = -f, by Cramer's rule.
    const vec3 nd = -1.0 * d;
    const double det = dot3(sw, cross3(se, nd));
    if (!(std::fabs(det) > 0)) break;
    const double dw = -dot3(f, cross3(se, nd)) / det;
    const double de = -dot3(sw, cross3(f, nd)) / det;
    const double dt = -dot3(sw, cross3(se, f)) / det;
    if (!std::isfinite(dw + de + dt)) break;
    x.u = std::clamp(static_cast<double>(k) + w + dw, 0.0, static_cast<double>(last));
    x.eta += de;
    x.t += dt;
    if (std::fabs(dw) + std::fabs(de) + std::fabs(dt) < 1e-14) break;
  }
  // The bow is a small correction: steps that wander off (a line grazing the surface) leave the
  // crossing as the ruled surface gives it.
  const bool near = std::fabs(x.t - found.t) <= 0.1 && std::fabs(x.eta - found.eta) <= 0.1 && std::isfinite(x.u);
  return near ? x : found;
}

// The first crossing of one chordwise line, from its end point `from` toward `to`, with host
// `d`: where it leaves the host, with the surface it leaves through. Nothing when the line's
// first crossing at or past its end point, before `to`, does not take it out of the host: the
// end point then lies outside the host.
struct leaving {
  std::size_t surface = 0;
  ruledcrossing at;
};
// What of a host every line met with it needs: its thickness at its root (the whole section:
// both surfaces, or a central fin and its image) and how far inboard each surface is taken on.
struct hostreach {
  double thickness = 0;
  std::vector<double> inboard;
};
hostreach reachof(const wingcomponent& d) {
  hostreach r;
  for (const wingsurface& s : d.surfaces) {
    r.thickness = std::max(r.thickness, 2 * chordof(s.root).off);
    r.inboard.push_back(inboardreach(s));
  }
  return r;
}

std::optional<leaving> leaveswing(const wingcomponent& d, const hostreach& host, const wgs::point3& from,
                                  const wgs::point3& to) {
  std::optional<leaving> first, behind;
  // A line stopping short of the host is carried on to it by as much as joinreach times the
  // host's thickness at its root, as a fraction of the line.
  const double length = wgs::distance(from, to);
  const double reach = length > 0 ? joinreach * host.thickness / length : 0;
  for (std::size_t s = 0; s < d.surfaces.size(); ++s) {
    const wingsurface& surface = d.surfaces[s];
    for (const ruledcrossing& x : crossruled(surface.root, surface.tip, from, to, host.inboard[s])) {
      if (x.t >= 1) continue;
      if (x.t >= -onsurface) {
        if (!first || x.t < first->at.t) first = leaving{s, x};
      } else if (x.t >= -reach) {
        if (!behind || x.t > behind->at.t) behind = leaving{s, x};
      }
    }
  }
  // Outward at the crossing ahead: the end lies inside; failing that, the line carried on past
  // the end enters the host at the crossing behind it (the same test, the way reversed).
  std::optional<leaving> met;
  if (first && outward(d.surfaces[first->surface], first->at, from, to)) {
    met = first;
  } else if (!first && behind && outward(d.surfaces[behind->surface], behind->at, from, to)) {
    met = behind;
  }
  if (!met) return std::nullopt;
  met->at = refined(d.surfaces[met->surface], met->at, from, to);
  return met;
}

}  // namespace

double tiltlines(const wingsurface& s) {
  if (s.stations.size() < 2 || !(s.stations[1] > s.stations[0])) return 0;
  // How far the root points stand off the plane y = 0 of their first point, against how far the
  // surface's first line step goes in y: a section set across the span, which its dihedral
  // leans out of that plane.
  const double reach = std::fabs(double{s.tip.front().y} - s.root.front().y) * (s.stations[1] - s.stations[0]);
  if (!(reach > 0)) return 0;
  double lean = 0;
  for (const wgs::point3& p : s.root) lean = std::max(lean, std::fabs(double{p.y} - s.root.front().y));
  return lean / reach;
}

bool thinsheet(const wingcomponent& c) { return c.surfaces.size() == 1 && flatline(c.surfaces.front().root); }

wgs::point3 columnat(const wingsurface& s, std::size_t k, double eta) {
  const vec3 p = column(s, k, eta);
  return {static_cast<float>(p.x), static_cast<float>(p.y), static_cast<float>(p.z)};
}

std::optional<surfacestations> stationsof(const std::vector<wgs::point3>& points, std::size_t lines,
                                          std::size_t perline, double tolerance) {
  if (lines < 2 || perline < 2) return std::nullopt;
  const auto at = [&](std::size_t j, std::size_t k) { return points[j * perline + k]; };
  // The straightest column, whose points stand least off the line from its root to its tip.
  std::size_t best = 0;
  double leastoff = HUGE_VAL;
  for (std::size_t k = 0; k < perline; ++k) {
    const wgs::point3 r = at(0, k), axis = at(lines - 1, k) - r;
    const double len = wgs::length(axis);
    if (!(len > 0)) continue;
    double off = 0;
    for (std::size_t j = 1; j + 1 < lines; ++j) off = std::max(off, double{wgs::length(wgs::cross(at(j, k) - r, axis))} / len);
    if (off < leastoff) {
      leastoff = off;
      best = k;
    }
  }
  if (leastoff == HUGE_VAL) return std::nullopt;
  const wgs::point3 r = at(0, best), t = at(lines - 1, best);
  const double dx = double{t.x} - r.x, dy = double{t.y} - r.y, dz = double{t.z} - r.z;
  const double span = dx * dx + dy * dy + dz * dz;
  surfacestations found{std::vector<double>(lines), 0};
  for (std::size_t j = 0; j < lines; ++j) {
    const wgs::point3 p = at(j, best);
    found.stations[j] = ((p.x - double{r.x}) * dx + (p.y - double{r.y}) * dy + (p.z - double{r.z}) * dz) / span;
    if (j > 0 && !(found.stations[j] > found.stations[j - 1])) return std::nullopt;
    if (j > 0 && j + 1 < lines &&
        (found.mid == 0 || std::fabs(found.stations[j] - 0.5) < std::fabs(found.stations[found.mid] - 0.5))) {
      found.mid = j;
    }
  }
  if (!(found.stations.back() > 0)) return std::nullopt;
  wingsurface model;
  model.root.assign(points.begin(), points.begin() + static_cast<std::ptrdiff_t>(perline));
  model.tip.assign(points.end() - static_cast<std::ptrdiff_t>(perline), points.end());
  if (found.mid > 0) {
    model.mid.assign(points.begin() + static_cast<std::ptrdiff_t>(found.mid * perline),
                     points.begin() + static_cast<std::ptrdiff_t>((found.mid + 1) * perline));
    model.midat = found.stations[found.mid];
  } else {
    for (std::size_t k = 0; k < perline; ++k) model.mid.push_back(along(model.root[k], model.tip[k], 0.5));
  }
  for (std::size_t j = 0; j < lines; ++j) {
    for (std::size_t k = 0; k < perline; ++k) {
      if (wgs::distance(at(j, k), columnat(model, k, found.stations[j])) > tolerance) return std::nullopt;
    }
  }
  return found;
}

wingendjudgement judgewingend(const wingcomponent& mine, const std::vector<wingcomponent>& components,
                              std::size_t c, int end) {
  wingendjudgement result;
  for (std::size_t h = 0; h < components.size(); ++h) {
    const wingcomponent& d = components[h];
    if (h == c || !canhost(d)) continue;
    const hostreach reach = reachof(d);
    wingmeeting met;
    met.host = h;
    std::optional<std::size_t> surface;
    bool all = true, mixed = false;
    for (const wingsurface& s : mine.surfaces) {
      const std::vector<wgs::point3>& from = endline(s, end);
      const std::vector<wgs::point3>& to = endline(s, 1 - end);
      for (std::size_t k = 0; k < from.size() && all; ++k) {
        const std::optional<leaving> out = leaveswing(d, reach, from[k], to[k]);
        if (!out) {
          all = false;
          break;
        }
        if (surface && *surface != out->surface) mixed = true;
        surface = out->surface;
        const wgs::point3 meets = along(from[k], to[k], out->at.t);
        const double len = wgs::distance(from[k], to[k]);
        junction& j = met.joined;
        if (k > 0) j.length += wgs::distance(j.curve.back(), meets);
        j.curve.push_back(meets);
        j.lineat.push_back(out->at.t);
        j.cut = std::max(j.cut, std::max(out->at.t, 0.0) * len);
        j.carried = std::max(j.carried, std::max(-out->at.t, 0.0) * len);
        met.u.push_back(out->at.u);
        met.v.push_back(lineat(d.surfaces[out->surface].stations, out->at.eta));
      }
    }
    if (!all || !surface) continue;
    result.reach = mixed ? verdict::refused("its chordwise lines leave " + d.name + " through both its surfaces")
                         : verdict{};
    met.surface = *surface;
    result.met = std::move(met);
    return result;
  }
  return result;
}

}  // namespace wgstool
