// Triangle areas and volumes of a network's panels.
#include "wgs/panelmeasure.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace wgs {

namespace {

struct vec {
  double x, y, z;
};
vec tovec(const point3& p) { return {p.x, p.y, p.z}; }
vec minus(const vec& a, const vec& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
vec crossed(const vec& a, const vec& b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
double dotted(const vec& a, const vec& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

// Area of triangle a b c, and a . (b x c) / 6 taken as a . ((b - a) x (c - a)) / 6, which is the
// same number with less cancellation far from the origin.
void triangle(const vec& a, const vec& b, const vec& c, panelsums& s) {
  const vec n = crossed(minus(b, a), minus(c, a));
  s.area += 0.5 * std::sqrt(dotted(n, n));
  s.volume += dotted(a, n) / 6.0;
}

bool finite(const point3& a, const point3& b, const point3& c, const point3& d) {
  return isfinite(a) && isfinite(b) && isfinite(c) && isfinite(d);
}

point3 pointat(const float* v) { return {v[0], v[1], v[2]}; }

// Panels between lines [first, last) and the line after each.
panelsums between(const network& net, std::size_t first, std::size_t last, bool inverted) {
  const std::size_t n = net.perline();
  panelsums s;
  for (std::size_t l = first; l < last; ++l) {
    const float* line = net.xyz.data() + 3 * l * n;
    const float* next = line + 3 * n;
    for (std::size_t p = 0; p + 1 < n; ++p) {
      const point3 a = pointat(line + 3 * p);
      const point3 b = pointat(line + 3 * p + 3);
      const point3 c = pointat(next + 3 * p + 3);
      const point3 d = pointat(next + 3 * p);
      if (!finite(a, b, c, d)) continue;
      s.add(measurepanel(a, b, c, d));
    }
  }
  // The same triangles with their corners in the other order: the same area, the volume's sign
  // changed.
  if (inverted) s.volume = -s.volume;
  return s;
}

}  // namespace

void panelsums::add(const panelsums& other) {
  area += other.area;
  volume += other.volume;
  smallestdiameter = std::min(smallestdiameter, other.smallestdiameter);
  panels += other.panels;
}

panelsums measurepanel(const point3& a, const point3& b, const point3& c, const point3& d) {
  const vec va = tovec(a), vb = tovec(b), vc = tovec(c), vd = tovec(d);
  const vec ac = minus(vc, va);
  const vec bd = minus(vd, vb);
  const double first = dotted(ac, ac);
  const double second = dotted(bd, bd);
  panelsums s;
  s.panels = 1;
  const double longer = std::sqrt(std::max(first, second));
  if (longer > 0) s.smallestdiameter = longer;
  if (first <= second) {
    triangle(va, vb, vc, s);
    triangle(va, vc, vd, s);
  } else {
    triangle(va, vb, vd, s);
    triangle(vb, vc, vd, s);
  }
  return s;
}

panelsums measurepanels(const network& net, bool inverted, unsigned threads) {
  if (net.lines() < 2 || net.perline() < 2) return {};
  // A thread takes a run of lines; below this many panels a thread costs more than it saves.
  constexpr std::size_t smallestpart = std::size_t{1} << 16;
  const std::size_t rows = net.lines() - 1;
  const std::size_t parts =
      std::min<std::size_t>({std::max(1u, threads), rows * net.perline() / smallestpart + 1, rows});
  std::vector<panelsums> found(parts);
  inparallel(parts, [&](std::size_t i) {
    found[i] = between(net, rows * i / parts, rows * (i + 1) / parts, inverted);
  });
  panelsums all;
  for (const panelsums& part : found) all.add(part);
  return all;
}

}  // namespace wgs
