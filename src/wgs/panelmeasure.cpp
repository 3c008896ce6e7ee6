// Triangle areas and volumes of a network's panels.
#include "wgs/panelmeasure.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "wgs/panels.h"
#include "wgs/dvec.h"
#include "wgs/panelsplit.h"

namespace wgs {

namespace {


// The two triangles of a panel, split as panelsplit.h says: adds twice their area and six times their volume from the origin,
// a . (b x c) taken as a . ((b - a) x (c - a)), the same number with less cancellation far from
// the origin; the halving and the sixth are left to the end of the sums, one division instead of
// one a triangle. Returns the square of the panel's longer diagonal.
inline double split(const point3& a, const point3& b, const point3& c, const point3& d,
                    double& twicearea, double& sixvolume) {
  const dvec va = todouble(a), vb = todouble(b), vc = todouble(c), vd = todouble(d);
  const dvec ac = minus(vc, va);
  const dvec bd = minus(vd, vb);
  // The squares as squaredistance() takes them, c - a and d - b.
  const double first = dotted(ac, ac);
  const double second = dotted(bd, bd);
  if (splitsalongac(first, second)) {
    // Triangles a b c and a c d share a and the diagonal.
    const dvec n1 = crossed(minus(vb, va), ac);
    const dvec n2 = crossed(ac, minus(vd, va));
    twicearea += std::sqrt(dotted(n1, n1)) + std::sqrt(dotted(n2, n2));
    sixvolume += dotted(va, {n1.x + n2.x, n1.y + n2.y, n1.z + n2.z});
    return second;
  }
  // Triangles a b d and b c d.
  const dvec n1 = crossed(minus(vb, va), minus(vd, va));
  const dvec n2 = crossed(minus(vc, vb), bd);
  twicearea += std::sqrt(dotted(n1, n1)) + std::sqrt(dotted(n2, n2));
  sixvolume += dotted(va, n1) + dotted(vb, n2);
  return first;
}

}  // namespace

// The smallest diameter is kept squared until the end: one square root per part, not per panel.
panelsums measurepanelrows(const network& net, std::size_t first, std::size_t last, bool inverted) {
  double area = 0, volume = 0;
  double smallest = std::numeric_limits<double>::infinity();
  std::size_t panels = 0;
  eachfinitepanel(net, first, last, [&](const point3& a, const point3& b, const point3& c,
                                        const point3& d) {
    ++panels;
    const double longer = split(a, b, c, d, area, volume);
    if (longer > 0 && longer < smallest) smallest = longer;
  });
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
  const std::vector<panelsums> found =
      inrunsoflines(net, threads, [&](std::size_t first, std::size_t last) {
        return measurepanelrows(net, first, last, inverted);
      });
  panelsums all;
  for (const panelsums& part : found) all.add(part);
  return all;
}

}  // namespace wgs
