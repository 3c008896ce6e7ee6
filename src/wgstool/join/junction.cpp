// A component end's body and its junction curve, or the reason it is not joined.
#include "wgstool/join/junction.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "wgstool/common/numbertext.h"
#include "wgstool/join/bodycrossing.h"
#include "wgstool/join/join.h"
#include "wgstool/join/wingcut.h"

namespace wgstool {

namespace {

// Whether `p` lies inside the body or outside within the reach of joining.
bool reachesbody(const bodyshape& body, const wgs::point3& p) {
  const std::optional<ring> r = ringat(body, p.x);
  if (!r) return false;
  if (!body.full && p.y < r->yc - ringtolerance * std::max(r->r, 1.0)) return false;
  return std::hypot(p.y - r->yc, p.z - r->zc) <= r->r * (1 + joinreach);
}

// How many of the end's points lie inside `body` or on it.
std::size_t pointsinside(const wingcomponent& c, int end, const bodyshape& body) {
  std::size_t count = 0;
  for (const wingsurface& s : c.surfaces) {
    for (const wgs::point3& p : endline(s, end)) count += insidebody(body, p);
  }
  return count;
}

// How many of the end's chordwise lines stop short of `body` within the reach: the end point
// outside but near, and the line, carried on past it, running into the body. A line that runs
// away from the body past its end (the tip of a fin standing on it) does not count.
std::size_t linesshort(const wingcomponent& c, int end, const bodyshape& body) {
  std::size_t count = 0;
  for (const wingsurface& s : c.surfaces) {
    const std::vector<wgs::point3>& from = endline(s, end);
    const std::vector<wgs::point3>& to = endline(s, 1 - end);
    for (std::size_t k = 0; k < from.size(); ++k) {
      if (!reachesbody(body, from[k])) continue;
      const std::optional<double> leaves = leavesbody(body, from[k], to[k], -1);
      count += leaves && *leaves < 0;
    }
  }
  return count;
}

// The body the end lies in, with the most points; failing any, the one it stops short of;
// nothing when it reaches none.
std::optional<std::size_t> bodyreached(const wingcomponent& c, int end, const std::vector<bodyshape>& bodies) {
  std::size_t best = 0, bestcount = 0;
  for (const auto count : {pointsinside, linesshort}) {
    for (std::size_t b = 0; b < bodies.size(); ++b) {
      const std::size_t n = count(c, end, bodies[b]);
      if (n > bestcount) {
        best = b;
        bestcount = n;
      }
    }
    if (bestcount > 0) return best;
  }
  return std::nullopt;
}

// One chordwise line, from its point at the end `from` to its other `to`, met with the body: its
// junction point added to `j` (the curve's length grown by the step from the last point when
// `onward`, the line not a surface's first); why it cannot be (naming it by `which`), or empty.
std::string meetline(const bodyshape& body, const wgs::point3& from, const wgs::point3& to, int end,
                     const std::string& which, bool onward, junction& j) {
  if (from.x < body.rings.front().x) return "its " + std::string(endword(end)) + " overhangs the nose of " + body.name;
  if (from.x > body.rings.back().x) return "its " + std::string(endword(end)) + " overhangs the base of " + body.name;
  // Reaching back as far as the line is long: a farther body was not reached above.
  const std::optional<double> leaves = leavesbody(body, from, to, -1);
  if (!leaves) return which + " misses " + body.name;
  if (*leaves >= 1) return which + " lies inside " + body.name + " all along";
  const double len = wgs::distance(from, to);
  const wgs::point3 meets = along(from, to, *leaves);
  if (*leaves < 0) {
    // Its end point lies outside the body: within the reach, measured from the axis, the
    // line is carried on to the surface however shallow it runs.
    if (!reachesbody(body, from)) {
      return which + " stops short of " + body.name + " by more than " +
             shortreal(static_cast<float>(joinreach)) + " times its radius";
    }
    j.carried = std::max(j.carried, -*leaves * len);
  } else {
    j.cut = std::max(j.cut, *leaves * len);
  }
  if (onward) j.length += wgs::distance(j.curve.back(), meets);
  j.curve.push_back(meets);
  j.lineat.push_back(*leaves);
  return {};
}

}  // namespace

endjudgement judgeend(const wingcomponent& c, int end, const std::vector<bodyshape>& bodies) {
  endjudgement result;
  const std::optional<std::size_t> best = bodyreached(c, end, bodies);
  if (!best) return result;
  result.reach = verdict{};
  const bodyshape& body = bodies[*best];
  junction& j = result.joined;
  j.body = *best;
  for (const wingsurface& s : c.surfaces) {
    const std::vector<wgs::point3>& from = endline(s, end);
    const std::vector<wgs::point3>& to = endline(s, 1 - end);
    for (std::size_t k = 0; k < from.size(); ++k) {
      const std::string which = "chordwise line " + std::to_string(k + 1) + " of network " +
                                std::to_string(s.network);
      result.reach = verdict::refused(meetline(body, from[k], to[k], end, which, k > 0, j));
      if (!result.reach->done()) return result;
    }
  }
  return result;
}

std::optional<standoff> nearestbody(const wingcomponent& c, int end,
                                    const std::vector<bodyshape>& bodies) {
  std::optional<standoff> nearest;
  for (std::size_t b = 0; b < bodies.size(); ++b) {
    for (const wingsurface& s : c.surfaces) {
      for (const wgs::point3& p : endline(s, end)) {
        const std::optional<ring> r = ringat(bodies[b], p.x);
        if (!r) continue;
        const double off = std::max(0.0, std::hypot(p.y - r->yc, p.z - r->zc) - r->r);
        if (!nearest || off < nearest->distance) nearest = standoff{b, off};
      }
    }
  }
  return nearest;
}

std::optional<std::size_t> runsthrough(const wingcomponent& c, const std::vector<bodyshape>& bodies) {
  for (std::size_t b = 0; b < bodies.size(); ++b) {
    if (pointsinside(c, 0, bodies[b]) > 0 || pointsinside(c, 1, bodies[b]) > 0) continue;
    for (const wingsurface& s : c.surfaces) {
      for (std::size_t k = 0; k < s.root.size() && k < s.tip.size(); ++k) {
        const std::optional<double> leaves = leavesbody(bodies[b], s.root[k], s.tip[k], 0);
        if (leaves && *leaves > 0 && *leaves < 1) return b;
      }
    }
  }
  return std::nullopt;
}

}  // namespace wgstool
