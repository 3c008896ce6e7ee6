// What is kept of a network for judging its edges, the tolerance taken from it, and the
// findings about whole networks.
#include <algorithm>
#include <cmath>

#include "wgs/edgestatus.h"
#include "wgs/panels.h"
#include "wgs/placement.h"

namespace wgs {

networksurvey surveyedges(const network& local) {
  networksurvey n;
  n.number = local.number;
  n.name = local.name;
  n.head = local.head;
  n.edges = edgesof(local);
  // The range across the local symmetry plane is in the file's own coordinates, which ownplane
  // later compares with 0. Without a local symmetry it stays unmeasured, and ownplane does not
  // look at it.
  if (local.head.localsymmetry != nosymmetry) {
    const int axis = mirroraxis(local.head.localsymmetry);
    const std::size_t count = local.lines() * local.perline();
    for (std::size_t i = 0; i < count; ++i) {
      const float v = local.xyz[3 * i + static_cast<std::size_t>(axis)];
      if (!std::isfinite(v)) continue;
      n.locallow = std::min(n.locallow, v);
      n.localhigh = std::max(n.localhigh, v);
    }
  }
  return n;
}

// Needs n.edges, n.smallestdiameter and n.box filled in beforehand, so survey calls it last.
void measureoffline(networksurvey& n, const network& placed) {
  const std::size_t count = placed.lines() * placed.perline();
  const float* v = placed.xyz.data();
  std::size_t i = 0;
  while (i < count && !isfinite(point3{v[3 * i], v[3 * i + 1], v[3 * i + 2]})) ++i;
  if (i == count) {
    // With no finite point, 0 passes degenerate's test for a line at any tolerance from 0 up.
    n.offline = 0;
    return;
  }
  const point3 origin{v[3 * i], v[3 * i + 1], v[3 * i + 2]};
  point3 far = origin;
  double farthest = 0;
  for (const edge& e : n.edges) {
    for (const point3& p : e.points) {
      const double d = distance(origin, p);
      if (std::isfinite(d) && d > farthest) {
        farthest = d;
        far = p;
      }
    }
  }
  // Past this limit the exact distance is not kept: with a smallest diameter of 0.2 the scan ends
  // at the first point more than 0.02 off the line.
  const double limit =
      0.1 * (std::isfinite(n.smallestdiameter) ? n.smallestdiameter : n.box.size());
  double worst = 0;
  const bool oneplace = farthest == 0;
  for (; i < count; ++i) {
    const point3 p{v[3 * i], v[3 * i + 1], v[3 * i + 2]};
    if (!isfinite(p)) continue;
    // From the line through origin and far; with no such line (every edge point at the origin),
    // from the origin itself.
    const double d = oneplace ? distance(origin, p) : [&] {
      const double ux = double{far.x} - origin.x, uy = double{far.y} - origin.y,
                   uz = double{far.z} - origin.z;
      const double px = double{p.x} - origin.x, py = double{p.y} - origin.y,
                   pz = double{p.z} - origin.z;
      // The cross product's length over the line's length is the distance from the line: for a
      // line along (2, 0, 0) and a point at (1, 0.5, 0), 1 / 2 = 0.5.
      const double cx = py * uz - pz * uy, cy = pz * ux - px * uz, cz = px * uy - py * ux;
      return std::sqrt(cx * cx + cy * cy + cz * cz) / farthest;
    }();
    worst = std::max(worst, d);
    if (worst > limit) {
      n.offline = HUGE_VALF;
      return;
    }
  }
  n.offline = static_cast<float>(worst);
}

// Changes net: surveyedges must see it before applyplacement, or the local range would no longer
// be in the file's coordinates; the box is measured after.
networksurvey survey(network& net) {
  networksurvey n = surveyedges(net);
  applyplacement(net);
  n.box.addall(net.xyz.data(), net.lines() * net.perline());
  const panelsurvey panels = surveypanels(net, 0, 0);
  n.smallestdiameter = panels.smallestdiameter;
  n.volume = panels.volume;
  measureoffline(n, net);
  return n;
}

edgetolerance choosetolerance(const std::vector<networksurvey>& networks, tolerancerule rule) {
  edgetolerance t;
  t.smallestdiameter = HUGE_VALF;
  bounds model;
  for (const networksurvey& n : networks) {
    t.smallestdiameter = std::min(t.smallestdiameter, n.smallestdiameter);
    model.add(n.box);
  }
  // When no network has a finite smallest diameter, the size of the whole model is the base
  // instead.
  t.ofmodelsize = !std::isfinite(t.smallestdiameter);
  t.modelsize = model.size();
  const double base = t.ofmodelsize ? model.size() : t.smallestdiameter;
  t.asked = rule.relative ? rule.value * base : rule.value;
  // The cap holds for an absolute tolerance as well as a relative one.
  const double cap = largestrelativetolerance * base;
  t.capped = t.asked > cap;
  t.value = static_cast<float>(t.capped ? cap : t.asked);
  return t;
}

// The order matters: points all in one place would also pass the test for a line, so that case is
// told first.
degeneracy degenerate(const networksurvey& n, float tolerance) {
  if (n.head.lines < 2 || n.head.points < 2) return degeneracy::toofew;
  if (!n.box.empty() && n.box.size() <= tolerance) return degeneracy::onepoint;
  if (n.offline <= tolerance) return degeneracy::oneline;
  return degeneracy::none;
}

int ownplane(const networksurvey& n, float tolerance, bool& local) {
  local = false;
  if (n.head.globalsymmetry != nosymmetry && !n.box.empty()) {
    const int axis = mirroraxis(n.head.globalsymmetry);
    // Both ends must be near 0, not merely near each other: a flat network at y = 5 is not in the
    // plane y = 0.
    if (std::fabs(n.box.low[axis]) <= tolerance && std::fabs(n.box.high[axis]) <= tolerance) return axis;
  }
  if (n.head.localsymmetry != nosymmetry && n.locallow <= n.localhigh &&
      std::fabs(n.locallow) <= tolerance && std::fabs(n.localhigh) <= tolerance) {
    local = true;
    return mirroraxis(n.head.localsymmetry);
  }
  return -1;
}

}  // namespace wgs
