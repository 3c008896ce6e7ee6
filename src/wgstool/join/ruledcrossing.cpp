// Crossings of a line with a ruled wing surface, patch by patch.
#include "wgstool/join/ruledcrossing.h"

#include <algorithm>
#include <cmath>

#include "wgs/dvec.h"

namespace wgstool {

namespace {

using wgs::dvec;
using wgs::todouble;
double dot(const dvec& a, const dvec& b) { return wgs::dotted(a, b); }
dvec cross(const dvec& a, const dvec& b) { return wgs::crossed(a, b); }

// How far outside [0, 1] a patch's parameters may fall and still count: a crossing on a side
// two patches share, found by both, and one on the surface's own edge, in rounding.
constexpr double edgeslack = 1e-9;

// The real roots of c0 + c1 w + c2 w^2 in [-slack, 1 + slack], scaled so that the size of the
// coefficients does not decide what counts as a vanishing term.
std::vector<double> roots(double c0, double c1, double c2) {
  const double scale = std::max({std::fabs(c0), std::fabs(c1), std::fabs(c2)});
  std::vector<double> found;
  if (!(scale > 0)) return found;
  c0 /= scale;
  c1 /= scale;
  c2 /= scale;
  if (std::fabs(c2) < 1e-12) {
    if (std::fabs(c1) > 1e-12) found.push_back(-c0 / c1);
  } else {
    const double disc = c1 * c1 - 4 * c2 * c0;
    if (disc >= 0) {
      // The root of the larger size first, the other from the product, so neither loses digits.
      const double q = -0.5 * (c1 + std::copysign(std::sqrt(disc), c1));
      found.push_back(q / c2);
      if (q != 0) found.push_back(c0 / q);
    }
  }
  std::erase_if(found, [](double w) { return !(w >= -edgeslack && w <= 1 + edgeslack); });
  return found;
}

}  // namespace

std::vector<ruledcrossing> crossruled(const std::vector<wgs::point3>& root,
                                      const std::vector<wgs::point3>& tip, const wgs::point3& a,
                                      const wgs::point3& b, double inboard) {
  std::vector<ruledcrossing> found;
  const dvec pa = todouble(a), d = todouble(b) - todouble(a);
  for (std::size_t k = 0; k + 1 < root.size() && k + 1 < tip.size(); ++k) {
    // The patch: ruling R(w) to T(w); Q(w) = R(w) - a and E(w) = T(w) - R(w), both linear in w.
    const dvec r0 = todouble(root[k]), r1 = todouble(root[k + 1]), t0 = todouble(tip[k]), t1 = todouble(tip[k + 1]);
    const dvec q0 = r0 - pa, q1 = r1 - r0;
    const dvec e0 = t0 - r0, e1 = (t1 - r1) - e0;
    // (Q x E) . d = 0, term by term in w.
    const double c0 = dot(cross(q0, e0), d);
    const double c1 = dot(cross(q0, e1) + cross(q1, e0), d);
    const double c2 = dot(cross(q1, e1), d);
    for (const double w : roots(c0, c1, c2)) {
      const dvec q = q0 + w * q1, e = e0 + w * e1;
      // Q + eta E = t d, solved in least squares: the two unknowns of three consistent rows.
      const double ee = dot(e, e), ed = dot(e, d), dd = dot(d, d), eq = dot(e, q), dq = dot(d, q);
      const double det = ee * dd - ed * ed;
      if (!(std::fabs(det) > 1e-14 * ee * dd)) continue;  // the line runs along the ruling
      const double eta = (-eq * dd + ed * dq) / det;
      const double t = (ee * dq - ed * eq) / det;
      if (!(eta >= -edgeslack - std::max(inboard, 0.0) && eta <= 1 + edgeslack)) continue;
      found.push_back({t, static_cast<double>(k) + std::clamp(w, 0.0, 1.0), std::min(eta, 1.0)});
    }
  }
  std::sort(found.begin(), found.end(), [](const ruledcrossing& p, const ruledcrossing& q) { return p.t < q.t; });
  // One crossing on a shared side, found from both patches.
  const auto same = [](const ruledcrossing& p, const ruledcrossing& q) {
    return std::fabs(p.t - q.t) <= 1e-9 * std::max(1.0, std::fabs(p.t)) && std::fabs(p.u - q.u) <= 1e-6;
  };
  found.erase(std::unique(found.begin(), found.end(), same), found.end());
  return found;
}

}  // namespace wgstool
