// The root chord against each body's outline, sampled.
#include "wgstool/lint/rootstandoff.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "geometry/bodyprofile.h"
#include "geometry/freeformat.h"
#include "wgstool/join/join.h"

namespace wgstool {

namespace {

// Rings of an outline, and points along a root chord: enough to find a root that reaches a
// body, which join decides over a whole radius and a half of slack.
constexpr int outlinerings = 400;
constexpr int chordpoints = 41;

bool samesection(const gridloftutilities::geometryparameters& root,
                 const gridloftutilities::geometryparameters& tip) {
  return root.rootle == tip.tiple && root.rootte == tip.tipte && root.rooty == tip.tipy &&
         root.rootz == tip.tipz;
}

// Whether the middle of p's root chord lies on another panel: between its root and tip, within
// half its thickness of its chord plane and between its leading and trailing edges there. A
// root set on another wing (a T-tail's tailplane on its fin) meets that wing, not a body.
bool onpanel(const gridloftutilities::geometryparameters& p,
             const gridloftutilities::geometryparameters& other) {
  const double dy = static_cast<double>(other.tipy) - other.rooty;
  const double dz = static_cast<double>(other.tipz) - other.rootz;
  const double span = std::hypot(dy, dz);
  if (!(span > 0)) return false;
  const double py = static_cast<double>(p.rooty) - other.rooty;
  const double pz = static_cast<double>(p.rootz) - other.rootz;
  const double t = (py * dy + pz * dz) / (span * span);
  const double off = std::abs(py * dz - pz * dy) / span;
  const double half = std::max(other.tcroot * std::abs(other.rootte - other.rootle),
                               other.tctip * std::abs(other.tipte - other.tiple)) / 2.0;
  const double x = (static_cast<double>(p.rootle) + p.rootte) / 2;
  const double le = other.rootle + (other.tiple - other.rootle) * t;
  const double te = other.rootte + (other.tipte - other.rootte) * t;
  return t >= 0 && t <= 1 && off <= half && x >= std::min(le, te) && x <= std::max(le, te);
}

// The outline's ring at x, between the two sampled rings around it.
std::optional<bodyoutline::ring> ringat(const bodyoutline& body, double x) {
  const auto& r = body.rings;
  if (r.size() < 2 || x < r.front().x || x > r.back().x) return std::nullopt;
  std::size_t i = 1;
  while (i + 1 < r.size() && r[i].x < x) ++i;
  const double span = r[i].x - r[i - 1].x;
  const double t = span > 0 ? (x - r[i - 1].x) / span : 0;
  const auto mix = [t](double a, double b) { return a + (b - a) * t; };
  return bodyoutline::ring{x, mix(r[i - 1].radius, r[i].radius), mix(r[i - 1].y, r[i].y),
                           mix(r[i - 1].z, r[i].z)};
}

}  // namespace

bodyoutline outlineof(const gridloftutilities::geometryparameters& p) {
  bodyoutline body{std::string(gridloftutilities::trimmed(p.name)), {}};
  if (!(p.lbody > 0) || !std::isfinite(p.lbody)) return body;
  for (int k = 0; k <= outlinerings; ++k) {
    const float d = p.lbody * static_cast<float>(k) / outlinerings;
    body.rings.push_back({static_cast<double>(p.xnose) + d, gridloftutilities::getbodyradius(d),
                          gridloftutilities::getbodyy(d), gridloftutilities::getbodyz(d)});
  }
  return body;
}

std::optional<rootgap> rootstandoff(const gridloftutilities::geometryparameters& p,
                                    const std::vector<gridloftutilities::geometryparameters>& panels,
                                    const std::vector<bodyoutline>& bodies) {
  if (bodies.empty()) return std::nullopt;
  if (p.rooty == 0.0f && p.tipy != 0.0f) return std::nullopt;
  for (const auto& other : panels) {
    if (samesection(p, other)) return std::nullopt;
    if (&other != &p && onpanel(p, other)) return std::nullopt;
  }
  rootgap found;
  found.gap = std::numeric_limits<double>::infinity();
  for (const bodyoutline& body : bodies) {
    for (int k = 0; k < chordpoints; ++k) {
      const double x = p.rootle + (p.rootte - p.rootle) * k / (chordpoints - 1.0);
      const std::optional<bodyoutline::ring> ring = ringat(body, x);
      if (!ring) continue;
      const double off = std::hypot(p.rooty - ring->y, p.rootz - ring->z);
      if (off <= ring->radius * (1 + joinreach)) return std::nullopt;
      if (off - ring->radius < found.gap) found = {&body, off - ring->radius, ring->radius};
    }
  }
  if (found.nearest == nullptr) found.gap = 0;
  return found;
}

}  // namespace wgstool
