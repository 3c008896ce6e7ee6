// Recognising a body of revolution from its rings: each line's plane, centre and radius.
#include "wgstool/join/bodyshape.h"

#include <algorithm>
#include <cmath>

namespace wgstool {

namespace {

// The distance between two points of the y-z plane.
double planedistance(double ay, double az, double by, double bz) {
  return std::hypot(ay - by, az - bz);
}

// The centre of the circle through three points of the y-z plane; nothing when they are in line.
std::optional<ring> circlethrough(const wgs::point3& a, const wgs::point3& b, const wgs::point3& c) {
  const double ax = a.y, ay = a.z, bx = b.y, by = b.z, cx = c.y, cy = c.z;
  const double d = 2 * (ax * (by - cy) + bx * (cy - ay) + cx * (ay - by));
  if (d == 0) return std::nullopt;
  const double a2 = ax * ax + ay * ay, b2 = bx * bx + by * by, c2 = cx * cx + cy * cy;
  ring result;
  result.yc = (a2 * (by - cy) + b2 * (cy - ay) + c2 * (ay - by)) / d;
  result.zc = (a2 * (cx - bx) + b2 * (ax - cx) + c2 * (bx - ax)) / d;
  result.r = planedistance(ax, ay, result.yc, result.zc);
  return result;
}

// The ring of one line, and whether it is whole; nothing when the line is no ring.
std::optional<ring> fitring(const wgs::point3* p, std::size_t n, double size, bool& full) {
  const wgs::point3& first = p[0];
  const wgs::point3& last = p[n - 1];
  std::optional<ring> found;
  if (first == last) {
    full = true;
    found = n >= 4 ? circlethrough(p[0], p[n / 3], p[2 * n / 3]) : std::nullopt;
  } else {
    // A half ring runs from the top of the circle to its bottom, across its centre.
    full = false;
    if (std::fabs(double{first.y} - last.y) > ringtolerance * size) return std::nullopt;
    found = ring{0, 0.5 * (double{first.y} + last.y), 0.5 * (double{first.z} + last.z),
                 0.5 * std::fabs(double{first.z} - last.z)};
  }
  bool collapsed = true;
  for (std::size_t k = 1; k < n; ++k) collapsed = collapsed && p[k] == first;
  if (collapsed) {
    found = ring{0, first.y, first.z, 0};
  }
  if (!found) return std::nullopt;
  found->x = first.x;
  const double allowed = ringtolerance * std::max(found->r, size);
  for (std::size_t k = 0; k < n; ++k) {
    if (std::fabs(double{p[k].x} - found->x) > allowed) return std::nullopt;
    if (std::fabs(planedistance(p[k].y, p[k].z, found->yc, found->zc) - found->r) > allowed) {
      return std::nullopt;
    }
    if (!full && double{p[k].y} < found->yc - allowed) return std::nullopt;
  }
  return found;
}

}  // namespace

std::optional<bodyshape> recognisebody(const std::vector<wgs::point3>& points, std::size_t lines,
                                       std::size_t perline) {
  if (lines < 2 || perline < 3 || points.size() != lines * perline) return std::nullopt;
  double size = 0;
  for (const wgs::point3& p : points) {
    if (!wgs::isfinite(p)) return std::nullopt;
    size = std::max({size, std::fabs(double{p.x}), std::fabs(double{p.y}), std::fabs(double{p.z})});
  }
  bodyshape body;
  bool fullrings = false;
  for (std::size_t l = 0; l < lines; ++l) {
    bool full = false;
    const std::optional<ring> r = fitring(points.data() + l * perline, perline, size, full);
    if (!r) return std::nullopt;
    // A collapsed ring (a nose point) fits either kind.
    if (r->r > 0) {
      if (l > 0 && body.rings.back().r > 0 && full != fullrings) return std::nullopt;
      fullrings = full;
    }
    if (!body.rings.empty() && !(r->x > body.rings.back().x)) return std::nullopt;
    body.rings.push_back(*r);
  }
  body.full = fullrings;
  body.perline = perline;
  return body;
}

std::optional<ring> ringat(const bodyshape& body, double x) {
  const std::vector<ring>& rs = body.rings;
  if (rs.empty() || x < rs.front().x || x > rs.back().x) return std::nullopt;
  const auto after = std::lower_bound(rs.begin(), rs.end(), x,
                                      [](const ring& r, double value) { return r.x < value; });
  if (after->x == x || after == rs.begin()) return *after;
  const ring& a = *(after - 1);
  const ring& b = *after;
  const double t = (x - a.x) / (b.x - a.x);
  return ring{x, a.yc + t * (b.yc - a.yc), a.zc + t * (b.zc - a.zc), a.r + t * (b.r - a.r)};
}

}  // namespace wgstool
