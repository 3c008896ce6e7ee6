// A wing surface re-made around another component's junction curve, in the surface's own grid.
#include "wgstool/join/surfacesplit.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <tuple>

#include "wgstool/join/wingcut.h"

namespace wgstool {

namespace {

// How near one of the surface's lines the curve may come and that line still bound the part
// re-made (j0 below it, j1 above): a tenth of the step between lines, so that no panel of a
// piece is a sliver along the line.
constexpr double lineslack = 0.1;

// How far off the root line (in lines) a notch's ends may lie at the least: a central fin's
// leading and trailing edges stand in the plane of symmetry, which the root line meets at its
// leading and trailing edges and between them stands off, inboard with dihedral and outboard
// with anhedral, by as much as gridloft tilts its section (the caller's `rootslack`, more on a
// surface of lines close together).
constexpr double onrootline = 0.1;

// How far apart in u a curve's points must lie, and how far inside the surface's edges, in
// columns: a curve that turns back along the chord would make a piece's lines cross.
constexpr double leastadvance = 1e-9;
constexpr double inside = 1e-6;

// A vertex of a piece's side: a junction point (taken as it is) or a point of the grid.
struct vertex {
  double u = 0, v = 0;
  bool oncurve = false;
  wgs::point3 at;
};
using side = std::vector<vertex>;

vertex at(double u, double v) {
  vertex p;
  p.u = u;
  p.v = v;
  return p;
}

// The side's point at u: its v, and on the curve its point, between two junction points on the
// straight panel side between them.
vertex sideat(const side& s, double u) {
  std::size_t i = 0;
  while (i + 2 < s.size() && s[i + 1].u <= u) ++i;
  if (u == s[i].u) return s[i];
  if (u == s[i + 1].u) return s[i + 1];
  const double f = (u - s[i].u) / (s[i + 1].u - s[i].u);
  vertex p = at(u, s[i].v + f * (s[i + 1].v - s[i].v));
  p.oncurve = s[i].oncurve && s[i + 1].oncurve;
  if (p.oncurve) p.at = along(s[i].at, s[i + 1].at, f);
  return p;
}

// The surface's own grid, read at a place of it: each cell the bilinear patch of its four points,
// so that at a grid point it gives that point exactly.
struct grid {
  std::span<const float> xyz;
  std::size_t lines = 0, perline = 0;
  wgs::point3 at(double u, double v) const {
    const std::size_t k = std::min(static_cast<std::size_t>(std::max(u, 0.0)), perline - 2);
    const std::size_t j = std::min(static_cast<std::size_t>(std::max(v, 0.0)), lines - 2);
    const double a = u - static_cast<double>(k), b = v - static_cast<double>(j);
    wgs::point3 p;
    for (int c = 0; c < 3; ++c) {
      const auto g = [&](std::size_t jj, std::size_t kk) { return double{xyz[3 * (jj * perline + kk) + c]}; };
      const double low = (1 - a) * g(j, k) + a * g(j, k + 1), high = (1 - a) * g(j + 1, k) + a * g(j + 1, k + 1);
      p[c] = static_cast<float>((1 - b) * low + b * high);
    }
    return p;
  }
  side line(std::size_t j) const {
    return {wgstool::at(0, static_cast<double>(j)), wgstool::at(static_cast<double>(perline - 1), static_cast<double>(j))};
  }
};

// The side from the surface's leading edge at line js to the curve's first point, along it, and
// from its last point to line js at the edge behind.
side bycurve(const std::vector<surfacepoint>& curve, double js, std::size_t perline) {
  side s{at(0, js)};
  for (const surfacepoint& p : curve) s.push_back({.u = p.u, .v = p.v, .oncurve = true, .at = p.at});
  s.push_back(at(static_cast<double>(perline - 1), js));
  return s;
}

// The piece between sides `low` and `high`, in `count` lines: one line across at every column of
// the surface and every vertex of the sides, its points evenly in v.
madenetwork piece(const side& low, const side& high, std::size_t count, const grid& g, std::string name) {
  std::vector<double> us;
  for (std::size_t k = 0; k < g.perline; ++k) us.push_back(static_cast<double>(k));
  for (const side* s : {&low, &high}) {
    for (const vertex& p : *s) us.push_back(p.u);
  }
  std::sort(us.begin(), us.end());
  us.erase(std::unique(us.begin(), us.end()), us.end());
  madenetwork made{.name = std::move(name), .lines = static_cast<int>(count), .perline = static_cast<int>(us.size()), .xyz = {}};
  made.xyz.reserve(3 * count * us.size());
  const double last = static_cast<double>(count - 1);
  std::vector<vertex> lows, highs;  // the sides at each u, for every line across
  for (const double u : us) {
    lows.push_back(sideat(low, u));
    highs.push_back(sideat(high, u));
  }
  for (std::size_t i = 0; i < count; ++i) {
    for (std::size_t n = 0; n < us.size(); ++n) {
      const double u = us[n];
      const vertex& a = lows[n];
      const vertex& b = highs[n];
      wgs::point3 p;
      if (i == 0 && a.oncurve) {
        p = a.at;
      } else if (i + 1 == count && b.oncurve) {
        p = b.at;
      } else {
        // At a column on the surface's edge the sides stand at whole lines, and so does every
        // point between: the surface's own points there.
        const double v = i == 0 ? a.v : i + 1 == count ? b.v : a.v + (static_cast<double>(i) * (b.v - a.v)) / last;
        p = g.at(u, v);
      }
      made.xyz.insert(made.xyz.end(), {p.x, p.y, p.z});
    }
  }
  return made;
}

// Lines `from` to `to` of the surface as they are.
madenetwork strip(const grid& g, std::size_t from, std::size_t to, std::string name) {
  madenetwork made{.name = std::move(name), .lines = static_cast<int>(to - from + 1),
                   .perline = static_cast<int>(g.perline), .xyz = {}};
  made.xyz.assign(g.xyz.begin() + static_cast<std::ptrdiff_t>(3 * from * g.perline),
                  g.xyz.begin() + static_cast<std::ptrdiff_t>(3 * (to + 1) * g.perline));
  return made;
}

// v of `curve` at u, between its points; nothing outside its u.
std::optional<double> vat(const std::vector<surfacepoint>& curve, double u) {
  if (u < curve.front().u || u > curve.back().u) return std::nullopt;
  std::size_t i = 0;
  while (i + 2 < curve.size() && curve[i + 1].u < u) ++i;
  const double f = (u - curve[i].u) / (curve[i + 1].u - curve[i].u);
  return curve[i].v + f * (curve[i + 1].v - curve[i].v);
}

// Which of two curves lies nearer the root: +1 `a`, -1 `b`, 0 when they meet or cross between
// their ends.
int lower(const std::vector<surfacepoint>& a, const std::vector<surfacepoint>& b) {
  int sign = 0;
  for (const auto& [from, other, s] : {std::tuple{&a, &b, 1}, std::tuple{&b, &a, -1}}) {
    for (std::size_t i = 1; i + 1 < from->size(); ++i) {
      const std::optional<double> v = vat(*other, (*from)[i].u);
      if (!v) return 0;
      const double gap = *v - (*from)[i].v;
      const int here = gap > 0 ? s : gap < 0 ? -s : 0;
      if (here == 0 || (sign != 0 && here != sign)) return 0;
      sign = here;
    }
  }
  return sign;
}

}  // namespace

surfaceplan plansurface(const std::vector<std::vector<surfacepoint>>& curves, std::size_t lines,
                        std::size_t perline, const std::string& name, bool thin, double rootslack) {
  const double slack = std::max(onrootline, rootslack);
  surfaceplan plan;
  const auto refuse = [&](const std::string& why) {
    plan.outcome = verdict::refused(why);
    return plan;
  };
  if (curves.empty() || curves.size() > 2 || lines < 2 || perline < 2) return refuse("its curve on " + name + " is not one it re-makes a surface around");
  std::vector<std::vector<surfacepoint>> ordered = curves;
  for (std::vector<surfacepoint>& c : ordered) {
    if (c.size() < 2) return refuse("its curve on " + name + " has too few points");
    if (c.front().u > c.back().u) std::reverse(c.begin(), c.end());
    for (std::size_t i = 0; i + 1 < c.size(); ++i) {
      if (!(c[i + 1].u > c[i].u + leastadvance)) return refuse("its curve on " + name + " turns back along the chord");
    }
    if (!(c.front().u > inside) || !(c.back().u < static_cast<double>(perline - 1) - inside)) {
      return refuse("its curve on " + name + " reaches the surface's leading or trailing edge");
    }
  }
  double vmax = -HUGE_VAL, vmin = HUGE_VAL;
  for (const auto& c : ordered) {
    for (const surfacepoint& p : c) {
      vmax = std::max(vmax, p.v);
      vmin = std::min(vmin, p.v);
    }
  }
  const auto above = [&](double v) { return static_cast<std::size_t>(std::ceil(v + lineslack)); };
  const auto split = [&](const std::vector<surfacepoint>& low, const std::vector<surfacepoint>& high) {
    // The nearest lines below and above the curve by the slack, widened to leave a line between.
    if (!(vmin - lineslack >= 0)) return refuse("its curve on " + name + " comes within a line of the surface's root");
    std::size_t j0 = static_cast<std::size_t>(std::floor(vmin - lineslack));
    std::size_t j1 = above(vmax);
    if (j1 - j0 < 2 && j0 > 0) --j0;
    if (j1 - j0 < 2) ++j1;
    if (j1 > lines - 1) return refuse("its curve on " + name + " comes within a line of the surface's tip");
    plan.low = low;
    plan.high = high;
    plan.j0 = j0;
    plan.j1 = j1;
    const double mid = std::round(0.5 * (plan.low.front().v + plan.low.back().v));
    plan.js = std::clamp(static_cast<std::size_t>(std::max(mid, 0.0)), j0 + 1, j1 - 1);
    return plan;
  };
  if (ordered.size() == 1 && thin) {
    // A flat sheet's end: a slit, the pieces on either side of it meeting along it.
    return split(ordered.front(), ordered.front());
  }
  if (ordered.size() == 1) {
    // A central fin's one surface: its leading and trailing edges on the root line.
    const std::vector<surfacepoint>& c = ordered.front();
    // Between its ends the curve runs outboard of the root line, but for the fin's thin edges,
    // which may meet the surface taken on inboard of it by as much as the tilt.
    const bool ends = std::fabs(c.front().v) <= slack && std::fabs(c.back().v) <= slack;
    const double endv = std::max(c.front().v, c.back().v);
    const bool between = std::all_of(c.begin() + 1, c.end() - 1, [&](const surfacepoint& p) { return p.v >= -slack; }) &&
                         std::any_of(c.begin() + 1, c.end() - 1, [&](const surfacepoint& p) { return p.v > endv; });
    if (!ends || !between || c.size() < 3) return refuse("the end of a single surface on " + name + " is joined only as a central fin standing on its root line, or as a flat sheet");
    plan.notch = true;
    plan.j1 = above(vmax);
    if (plan.j1 > lines - 1) return refuse("its curve on " + name + " comes within a line of the surface's tip");
    plan.low = c;
    plan.low.front().v = plan.low.back().v = 0;
    plan.high = plan.low;
    return plan;
  }
  if (!(ordered[0].front().at == ordered[1].front().at) || !(ordered[0].back().at == ordered[1].back().at)) {
    return refuse("its two curves on " + name + " do not begin and end at one point");
  }
  const int side = lower(ordered[0], ordered[1]);
  if (side == 0) return refuse("its two curves on " + name + " meet or cross between its edges");
  return split(ordered[side > 0 ? 0 : 1], ordered[side > 0 ? 1 : 0]);
}

verdict orderplans(std::vector<surfaceplan>& plans, std::vector<std::string>& names) {
  std::vector<std::size_t> order(plans.size());
  for (std::size_t k = 0; k < order.size(); ++k) order[k] = k;
  std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return plans[a].j0 < plans[b].j0; });
  std::vector<surfaceplan> sorted;
  std::vector<std::string> sortednames;
  for (const std::size_t k : order) {
    if (!sorted.empty() && (plans[k].j0 < sorted.back().j1 || plans[k].notch)) {
      return verdict::refused("the parts about " + sortednames.back() + " and " + names[k] +
                              " share its lines " + std::to_string(plans[k].j0) + " to " +
                              std::to_string(sorted.back().j1) + " (from 0): give it more lines between them");
    }
    sorted.push_back(plans[k]);
    sortednames.push_back(names[k]);
  }
  plans = std::move(sorted);
  names = std::move(sortednames);
  return {};
}

std::size_t piececount(const std::vector<surfaceplan>& plans, std::size_t lines) {
  std::size_t count = 0, done = 0;  // pieces so far, and the line the last ended on
  for (const surfaceplan& plan : plans) {
    count += (plan.j0 > done) + (plan.notch ? 1 : 2);
    done = plan.j1;
  }
  return count + (done < lines - 1);
}

std::vector<madenetwork> splitsurface(const std::vector<surfaceplan>& plans, std::span<const float> xyz,
                                      std::size_t lines, std::size_t perline, const std::string& stem,
                                      wgs::namepart part) {
  const grid g{xyz, lines, perline};
  std::vector<madenetwork> pieces;
  const auto name = [&] { return wgs::surfacepiecename(stem, part, pieces.size()); };
  std::size_t done = 0;
  for (const surfaceplan& plan : plans) {
    if (plan.j0 > done) pieces.push_back(strip(g, done, plan.j0, name()));
    if (plan.notch) {
      pieces.push_back(piece(bycurve(plan.low, 0, perline), g.line(plan.j1), plan.j1 + 1, g, name()));
    } else {
      const double js = static_cast<double>(plan.js);
      pieces.push_back(piece(g.line(plan.j0), bycurve(plan.low, js, perline), plan.js - plan.j0 + 1, g, name()));
      pieces.push_back(piece(bycurve(plan.high, js, perline), g.line(plan.j1), plan.j1 - plan.js + 1, g, name()));
    }
    done = plan.j1;
  }
  if (done < lines - 1) pieces.push_back(strip(g, done, lines - 1, name()));
  return pieces;
}

}  // namespace wgstool
