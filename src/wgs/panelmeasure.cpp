// Triangle areas and volumes of a network's panels.
#include "wgs/panelmeasure.h"

#include <algorithm>
#include <cmath>
#include <limits>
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

// The two triangles of a panel: adds twice their area and six times their volume from the origin,
// a . (b x c) taken as a . ((b - a) x (c - a)), the same number with less cancellation far from
// the origin; the halving and the sixth are left to the end of the sums, one division instead of
// one a triangle. Returns the square of the panel's longer diagonal.
inline double split(const point3& a, const point3& b, const point3& c, const point3& d,
                    double& twicearea, double& sixvolume) {
  const vec va = tovec(a), vb = tovec(b), vc = tovec(c), vd = tovec(d);
  const vec ac = minus(vc, va);
  const vec bd = minus(vd, vb);
  const double first = dotted(ac, ac);
  const double second = dotted(bd, bd);
  if (first <= second) {
    // Triangles a b c and a c d share a and the diagonal.
    const vec n1 = crossed(minus(vb, va), ac);
    const vec n2 = crossed(ac, minus(vd, va));
    twicearea += std::sqrt(dotted(n1, n1)) + std::sqrt(dotted(n2, n2));
    sixvolume += dotted(va, {n1.x + n2.x, n1.y + n2.y, n1.z + n2.z});
    return second;
  }
  // Triangles a b d and b c d.
  const vec n1 = crossed(minus(vb, va), minus(vd, va));
  const vec n2 = crossed(minus(vc, vb), bd);
  twicearea += std::sqrt(dotted(n1, n1)) + std::sqrt(dotted(n2, n2));
  sixvolume += dotted(va, n1) + dotted(vb, n2);
  return first;
}

// x * 0 is 0 for a finite x and NaN for the rest, so one sum tells whether all four corners are
// finite, without a branch for each coordinate.
inline bool finite(const point3& a, const point3& b, const point3& c, const point3& d) {
  const auto zero = [](const point3& p) { return p.x * 0.0f + p.y * 0.0f + p.z * 0.0f; };
  return zero(a) + zero(b) + zero(c) + zero(d) == 0.0f;
}

point3 pointat(const float* v) { return {v[0], v[1], v[2]}; }

// Panels between lines [first, last) and the line after each. The smallest diameter is kept
// squared until the end: one square root per part, not per panel.
}  // namespace

panelsums measurepanelrows(const network& net, std::size_t first, std::size_t last, bool inverted) {
  const std::size_t n = net.perline();
  double area = 0, volume = 0;
  double smallest = std::numeric_limits<double>::infinity();
  std::size_t panels = 0;
  for (std::size_t l = first; l < last; ++l) {
    const float* line = net.xyz.data() + 3 * l * n;
    const float* next = line + 3 * n;
    for (std::size_t p = 0; p + 1 < n; ++p) {
      const point3 a = pointat(line + 3 * p);
      const point3 b = pointat(line + 3 * p + 3);
      const point3 c = pointat(next + 3 * p + 3);
      const point3 d = pointat(next + 3 * p);
      if (!finite(a, b, c, d)) continue;
      ++panels;
      const double longer = split(a, b, c, d, area, volume);
      if (longer > 0 && longer < smallest) smallest = longer;
    }
  }
  panelsums s;
  s.area = area / 2;
  // The same triangles with their corners in the other order: the same area, the volume's sign
  // changed.
  s.volume = (inverted ? -volume : volume) / 6;
  s.smallestdiameter = std::sqrt(smallest);
  s.panels = panels;
  return s;
}

void panelsums::add(const panelsums& other) {
  area += other.area;
  volume += other.volume;
  smallestdiameter = std::min(smallestdiameter, other.smallestdiameter);
  panels += other.panels;
}

panelsums measurepanel(const point3& a, const point3& b, const point3& c, const point3& d) {
  panelsums s;
  s.panels = 1;
  double twicearea = 0, sixvolume = 0;
  const double longer = split(a, b, c, d, twicearea, sixvolume);
  s.area = twicearea / 2;
  s.volume = sixvolume / 6;
  if (longer > 0) s.smallestdiameter = std::sqrt(longer);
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
    found[i] = measurepanelrows(net, rows * i / parts, rows * (i + 1) / parts, inverted);
  });
  panelsums all;
  for (const panelsums& part : found) all.add(part);
  return all;
}

}  // namespace wgs
