// The crossing of a straight line with a body of revolution, interval by interval of its rings.
#include "wgstool/join/bodycrossing.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace wgstool {

namespace {

struct line3 {
  double x0, y0, z0, dx, dy, dz;
  double x(double s) const { return x0 + s * dx; }
};

// The roots of a s^2 + b s + c in [lo, hi] where the quadratic rises through zero.
void risingroots(double a, double b, double c, double lo, double hi, std::vector<double>& out) {
  const auto keep = [&](double s) {
    if (s >= lo && s <= hi && 2 * a * s + b > 0) out.push_back(s);
  };
  if (a == 0) {
    if (b != 0) keep(-c / b);
    return;
  }
  const double disc = b * b - 4 * a * c;
  if (disc < 0) return;
  const double q = -0.5 * (b + std::copysign(std::sqrt(disc), b));
  if (q != 0) keep(c / q);
  keep(q / a);
}

// The quadratic's coefficients on the stretch of the line between rings a and b.
void crossingsbetween(const line3& l, const ring& a, const ring& b, double lo, double hi,
                      std::vector<double>& out) {
  const double span = b.x - a.x;
  // t, the place between the rings, is t0 + t1 s.
  const double t0 = span > 0 ? (l.x0 - a.x) / span : 0;
  const double t1 = span > 0 ? l.dx / span : 0;
  const double p = l.y0 - (a.yc + t0 * (b.yc - a.yc)), q = l.dy - t1 * (b.yc - a.yc);
  const double u = l.z0 - (a.zc + t0 * (b.zc - a.zc)), v = l.dz - t1 * (b.zc - a.zc);
  const double m = a.r + t0 * (b.r - a.r), n = t1 * (b.r - a.r);
  risingroots(q * q + v * v - n * n, 2 * (p * q + u * v - m * n), p * p + u * u - m * m, lo, hi, out);
}

}  // namespace

std::optional<double> leavesbody(const bodyshape& body, const wgs::point3& from,
                                 const wgs::point3& to, double lowest) {
  const line3 l{from.x, from.y, from.z, double{to.x} - from.x, double{to.y} - from.y,
                double{to.z} - from.z};
  std::vector<double> found;
  const std::vector<ring>& rs = body.rings;
  for (std::size_t i = 0; i + 1 < rs.size(); ++i) {
    // The stretch of s on which the line's x lies between the two rings.
    double lo = lowest, hi = 1;
    if (l.dx != 0) {
      double sa = (rs[i].x - l.x0) / l.dx, sb = (rs[i + 1].x - l.x0) / l.dx;
      if (sa > sb) std::swap(sa, sb);
      lo = std::max(lo, sa);
      hi = std::min(hi, sb);
    } else if (l.x0 < rs[i].x || l.x0 > rs[i + 1].x) {
      continue;
    }
    if (lo > hi) continue;
    crossingsbetween(l, rs[i], rs[i + 1], lo, hi, found);
  }
  std::optional<double> best;
  for (const double s : found) {
    if (!body.full) {
      const double x = l.x(s);
      const std::optional<ring> r = ringat(body, x);
      if (!r || l.y0 + s * l.dy < r->yc - ringtolerance * std::max(r->r, 1.0)) continue;
    }
    if (!best || s > *best) best = s;
  }
  return best;
}

bool insidebody(const bodyshape& body, const wgs::point3& p) {
  const std::optional<ring> r = ringat(body, p.x);
  if (!r) return false;
  if (!body.full && p.y < r->yc - ringtolerance * std::max(r->r, 1.0)) return false;
  return std::hypot(p.y - r->yc, p.z - r->zc) <= r->r * (1 + ringtolerance);
}

}  // namespace wgstool
