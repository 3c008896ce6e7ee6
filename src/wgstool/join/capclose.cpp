// A component end's closing network judged against its surfaces' end lines: kept, made again
// across the end, or left out, with the reason.
#include "wgstool/join/capclose.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <numbers>

#include "wgs/dvec.h"
#include "wgs/placement.h"
#include "wgstool/common/findingwords.h"
#include "wgstool/common/numbertext.h"

namespace wgstool {

namespace {

using line = std::vector<wgs::point3>;

// Below this angle between a cap and the plane across its end the report does not give it: a
// cap made across the end of gridloft's own panel lies in that plane within its digits.
constexpr double tiltshown = 1.0;  // degrees
// A cap turned from the plane across its end by more than this past a right angle faces into
// the panel; within it either side of a right angle it lies along the end and faces neither way.
constexpr double facingangle = 30.0;  // degrees

// The plane of symmetry the component's header asks an image in (0 x, 1 y, 2 z), or -1.
int planeaxis(const wingcomponent& c) {
  const int code = c.surfaces.front().globalsymmetry;
  return code >= wgs::mirrory && code <= wgs::mirrorx ? wgs::mirroraxis(code) : -1;
}

// The shortest step between neighbouring points of the end lines that is not nothing (0 when
// every step is), the measure of what counts as one point there.
double shorteststep(const std::vector<const line*>& ends) {
  double shortest = HUGE_VAL;
  for (const line* l : ends) {
    for (std::size_t k = 1; k < l->size(); ++k) {
      const double step = wgs::distance((*l)[k - 1], (*l)[k]);
      if (step > 0) shortest = std::min(shortest, step);
    }
  }
  return std::isfinite(shortest) ? shortest : 0;
}

// How far line `l` of the cap stands off `end` point for point, in the better of the two ways
// round; infinite when their points differ in number.
double linegap(const wingcap& cap, std::size_t l, const line& end) {
  if (cap.perline != end.size()) return HUGE_VAL;
  const wgs::point3* p = cap.points.data() + l * cap.perline;
  double forward = 0, backward = 0;
  for (std::size_t k = 0; k < end.size(); ++k) {
    forward = std::max(forward, wgs::distance(p[k], end[k]));
    backward = std::max(backward, wgs::distance(p[k], end[end.size() - 1 - k]));
  }
  return std::min(forward, backward);
}

// The sum of the panels' normals, each the cross product of its diagonals, so that it looks to
// the network's outside (facing.h) and is as long as twice the area of a flat network.
wgs::dvec areavector(const std::vector<wgs::point3>& points, std::size_t lines, std::size_t perline) {
  wgs::dvec sum{0, 0, 0};
  for (std::size_t l = 0; l + 1 < lines; ++l) {
    for (std::size_t p = 0; p + 1 < perline; ++p) {
      const wgs::dvec a = wgs::todouble(points[l * perline + p]);
      const wgs::dvec b = wgs::todouble(points[l * perline + p + 1]);
      const wgs::dvec c = wgs::todouble(points[(l + 1) * perline + p + 1]);
      const wgs::dvec d = wgs::todouble(points[(l + 1) * perline + p]);
      const wgs::dvec n = wgs::crossed(wgs::minus(d, b), wgs::minus(c, a));
      sum = {sum.x + n.x, sum.y + n.y, sum.z + n.z};
    }
  }
  return sum;
}

wgs::dvec mean(const std::vector<const line*>& lines) {
  wgs::dvec sum{0, 0, 0};
  double count = 0;
  for (const line* l : lines) {
    for (const wgs::point3& p : *l) {
      sum = {sum.x + p.x, sum.y + p.y, sum.z + p.z};
      ++count;
    }
  }
  return count > 0 ? wgs::dvec{sum.x / count, sum.y / count, sum.z / count} : sum;
}

// Outward at this end: from the middle of the other end's lines to the middle of this end's.
wgs::dvec outward(const wingcomponent& c, int end) {
  std::vector<const line*> here, there;
  for (const wingsurface& s : c.surfaces) {
    here.push_back(&endline(s, end));
    there.push_back(&endline(s, 1 - end));
  }
  return wgs::minus(mean(here), mean(there));
}

double norm(const wgs::dvec& v) { return std::sqrt(wgs::dotted(v, v)); }

// Why `cap` does not close the end whose end lines have `points` points, which it stands `off`
// from; `across` is the area vector of the cap made across the end, facing out. Empty when it
// closes the end.
std::string notclosing(const wingcap& cap, std::size_t points, double off, double tolerance,
                       const wgs::dvec& across) {
  if (cap.perline != points) {
    return "it has " + counted(cap.perline, "point", "points") + " a line, its end lines " +
           std::to_string(points);
  }
  const wgs::dvec area = areavector(cap.points, cap.lines, cap.perline);
  const double size = norm(area) * norm(across);
  if (size == 0) return "it has no area";
  const double tilt =
      std::acos(std::clamp(wgs::dotted(area, across) / size, -1.0, 1.0)) * 180 / std::numbers::pi;
  // Turned by more than a right angle it faces in; one lying along the end faces neither way.
  const bool facesin = tilt > 90 + facingangle;
  const double slant = std::min(tilt, 180 - tilt);
  std::string why;
  if (off > tolerance) {
    // Points far apart may stand farther off than a float holds.
    const float shown = static_cast<float>(std::min(off, double{FLT_MAX}));
    why = "it stands up to " + shortreal(shown) + " off the end lines";
    if (slant >= tiltshown) {
      why.append(", at ").append(shortreal(static_cast<float>(slant))).append(" degrees to the plane across the end");
    }
  }
  if (facesin) why.append(why.empty() ? "it faces into the panel" : ", and faces into the panel");
  if (why.empty() && tilt > 90 - facingangle) why = "it faces along the end, neither in nor out";
  return why;
}

// The end between the lines `a` and `b` (each of the end's points, `b` the partner of `a`
// point for point in either order) closed by `cap` or by a cap made again across it.
capjudgement settle(capjudgement judged, const wingcap& cap, line a, line b, double tolerance,
                    const wgs::dvec& out) {
  double forward = 0, backward = 0;
  for (std::size_t k = 0; k < a.size(); ++k) {
    forward += wgs::distance(a[k], b[k]);
    backward += wgs::distance(a[k], b[b.size() - 1 - k]);
  }
  if (backward < forward) std::reverse(b.begin(), b.end());
  // gridloft's order: leading edge first.
  if (a.front().x > a.back().x) {
    std::reverse(a.begin(), a.end());
    std::reverse(b.begin(), b.end());
  }
  line middle(a.size());
  for (std::size_t k = 0; k < a.size(); ++k) {
    middle[k] = {(a[k].x + b[k].x) / 2, (a[k].y + b[k].y) / 2, (a[k].z + b[k].z) / 2};
  }
  std::vector<wgs::point3> points;
  for (const line* l : {&a, &middle, &b}) points.insert(points.end(), l->begin(), l->end());
  wgs::dvec across = areavector(points, 3, a.size());
  if (wgs::dotted(across, out) < 0) {
    points.clear();
    for (const line* l : {&b, &middle, &a}) points.insert(points.end(), l->begin(), l->end());
    across = {-across.x, -across.y, -across.z};
  }
  const std::size_t last = cap.lines - 1;
  const double off = std::min(std::max(linegap(cap, 0, a), linegap(cap, last, b)),
                              std::max(linegap(cap, 0, b), linegap(cap, last, a)));
  judged.why = notclosing(cap, a.size(), off, tolerance, across);
  if (judged.why.empty()) {
    judged.verdict = capverdict::closed;
    return judged;
  }
  judged.verdict = capverdict::rebuilt;
  judged.network = cap.network;
  judged.name = cap.name;
  judged.head = cap.head;
  wgs::clearplacement(judged.head);
  judged.head.lines = 3;
  judged.head.points = static_cast<int>(a.size());
  for (const wgs::point3& p : points) judged.xyz.insert(judged.xyz.end(), {p.x, p.y, p.z});
  return judged;
}

// A point within `tolerance` of the component's plane of symmetry (`axis` its coordinate; none
// when the axis is -1).
struct planetest {
  int axis = -1;
  double tolerance = 0;
  bool operator()(const wgs::point3& p) const { return axis >= 0 && std::fabs(p[axis]) <= tolerance; }
};

// The verdict so far with the end's first cap left out too, for `why`.
capjudgement leaveout(capjudgement judged, const wingcap& cap, std::string why) {
  judged.verdict = capverdict::leftout;
  judged.why = std::move(why);
  judged.leftout.insert(judged.leftout.begin(), cap.network);
  return judged;
}

// A central fin with thickness: its surface's end line runs from the plane and back to it, the
// image closing the other half; the half cap reaches from the line to the plane.
capjudgement judgeonesurface(capjudgement judged, const wingcomponent& c, const wingcap& cap, const line& a,
                             const planetest& onplane, const wgs::dvec& out) {
  const bool half = onplane(a.front()) && onplane(a.back()) && !std::all_of(a.begin(), a.end(), onplane);
  if (!half) {
    return leaveout(std::move(judged), cap,
                    c.name + " has one surface, and a cap would lie in its own sheet: there is nothing to close");
  }
  line b = a;
  for (wgs::point3& p : b) p[onplane.axis] = 0;
  return settle(std::move(judged), cap, a, b, onplane.tolerance, out);
}

// More than two surfaces: the cap kept when its first and last lines are the end lines of two of
// them, facing out; else left out.
capjudgement judgemanysurfaces(capjudgement judged, const wingcomponent& c, const wingcap& cap,
                               const std::vector<const line*>& ends, double tolerance, const wgs::dvec& out) {
  const std::size_t last = cap.lines - 1;
  for (const line* a : ends) {
    for (const line* b : ends) {
      if (a != b && linegap(cap, 0, *a) <= tolerance && linegap(cap, last, *b) <= tolerance &&
          wgs::dotted(areavector(cap.points, cap.lines, cap.perline), out) > 0) {
        judged.verdict = capverdict::closed;
        return judged;
      }
    }
  }
  return leaveout(std::move(judged), cap,
                  c.name + " has " + std::to_string(c.surfaces.size()) +
                      " surfaces; a cap is made again between an upper and a lower one only");
}

// An upper and a lower surface ending on lines a and b: the cap settled between them, or left
// out when they differ in points or end on one line.
capjudgement judgetwosurfaces(capjudgement judged, const wingcap& cap, const line& a, const line& b,
                              double tolerance, const wgs::dvec& out) {
  if (a.size() != b.size()) {
    return leaveout(std::move(judged), cap,
                    "its surfaces' end lines have " + std::to_string(a.size()) + " and " +
                        std::to_string(b.size()) + " points, so no cap shares both point for point");
  }
  bool apart = false;
  for (std::size_t k = 0; k < a.size(); ++k) {
    apart = apart || (wgs::distance(a[k], b[k]) > tolerance &&
                      wgs::distance(a[k], b[b.size() - 1 - k]) > tolerance);
  }
  if (!apart) return leaveout(std::move(judged), cap, "its surfaces end on one line: there is nothing to close");
  return settle(std::move(judged), cap, a, b, tolerance, out);
}

// Whether the end lies in the plane of symmetry, which closes it with its image (first), and
// whether the component lies in it from end to end, a thin central fin: a sheet there, whose
// ends are open (second; the first is then false).
std::pair<bool, bool> inplaneends(const wingcomponent& c, int end, const planetest& onplane) {
  bool endonplane = onplane.axis >= 0, otheronplane = onplane.axis >= 0;
  for (const wingsurface& s : c.surfaces) {
    endonplane = endonplane && std::all_of(endline(s, end).begin(), endline(s, end).end(), onplane);
    otheronplane = otheronplane && std::all_of(endline(s, 1 - end).begin(), endline(s, 1 - end).end(), onplane);
  }
  return {endonplane && !otheronplane, endonplane && otheronplane};
}

}  // namespace

capjudgement judgecap(const wingcomponent& c, int end) {
  capjudgement judged;
  const std::vector<wingcap>& caps = c.closing[end];
  if (c.surfaces.empty()) {
    // join reports such a component before any end is judged; nothing here to close.
    judged.verdict = caps.empty() ? capverdict::open : capverdict::leftout;
    judged.why = "it has no surface";
    for (const wingcap& cap : caps) judged.leftout.push_back(cap.network);
    return judged;
  }
  std::vector<const line*> ends;
  for (const wingsurface& s : c.surfaces) ends.push_back(&endline(s, end));
  const planetest onplane{.axis = planeaxis(c), .tolerance = capfraction * shorteststep(ends)};
  const auto [endonplane, inplane] = inplaneends(c, end, onplane);
  judged.inplane = inplane;
  if (caps.empty()) {
    judged.verdict = endonplane ? capverdict::onplane : capverdict::open;
    if (endonplane) judged.why = "in the plane of symmetry " + planename(onplane.axis);
    return judged;
  }
  for (std::size_t k = 1; k < caps.size(); ++k) judged.leftout.push_back(caps[k].network);
  const wingcap& cap = caps.front();
  if (endonplane) {
    return leaveout(std::move(judged), cap,
                    "the " + std::string(endword(end)) + " lies in the plane of symmetry " +
                        planename(onplane.axis) + ", whose image closes it");
  }
  const wgs::dvec out = outward(c, end);
  if (c.surfaces.size() == 1) return judgeonesurface(std::move(judged), c, cap, *ends.front(), onplane, out);
  if (c.surfaces.size() > 2) return judgemanysurfaces(std::move(judged), c, cap, ends, onplane.tolerance, out);
  return judgetwosurfaces(std::move(judged), cap, *ends[0], *ends[1], onplane.tolerance, out);
}

capjudgement judgecrankcap(const wingcomponent& c, int end, const std::string& other) {
  capjudgement judged;
  judged.verdict = c.closing[end].empty() ? capverdict::continues : capverdict::leftout;
  if (judged.verdict == capverdict::leftout) {
    judged.why = "it continues " + other + ", where a cap would be a wall inside the wing";
  }
  for (const wingcap& cap : c.closing[end]) judged.leftout.push_back(cap.network);
  return judged;
}

std::string capwords(const capjudgement& judged, int end, const std::string& other) {
  std::string words = endword(end);
  switch (judged.verdict) {
    case capverdict::closed: words.append(" closed by its cap"); break;
    case capverdict::rebuilt: words.append(" cap rebuilt: ").append(judged.why); break;
    case capverdict::leftout: words.append(" cap left out: ").append(judged.why); break;
    case capverdict::open: words.append(" open"); break;
    case capverdict::onplane: words.append(" ").append(judged.why); break;
    case capverdict::continues: words.append(" continues ").append(other); break;
  }
  if (judged.verdict != capverdict::leftout && !judged.leftout.empty()) {
    words.append("; ")
        .append(judged.leftout.size() == 1 ? "network " : "networks ")
        .append(numberlist(judged.leftout))
        .append(" left out: an end has one cap");
  }
  return words;
}

}  // namespace wgstool
