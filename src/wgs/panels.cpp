// Panel areas.
#include "wgs/panels.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

#include "wgs/parallel.h"

namespace wgs {

float doublearea(const point3& a, const point3& b, const point3& c, const point3& d) {
  return length(cross(c - a, d - b));
}

namespace {

// A part's count and the square of its smallest diameter, rooted once the parts are joined.
struct partsurvey {
  std::size_t collapsed = 0;
  float squared = HUGE_VALF;
  double sixvolume = 0;
};

// Six times the volume of the cone from the origin over the panel a, b, c, d (point p and p + 1
// of a line, then p + 1 and p of the next), as the triangles a d c and a c b make it, which
// look outwards: a . ((d - a) x (c - a) + (c - a) x (b - a)), which is a . ((c - a) x (b - d)).
// In float, a pass over millions of panels at the cost of one cross product; only the sign of
// the sum over a component is asked of it, and the sum is in double.
float sixconevolume(const point3& a, const point3& b, const point3& c, const point3& d) {
  return dot(a, cross(c - a, b - d));
}

// Panels between lines [first, last) and the line after each.
partsurvey surveybetween(const network& net, std::size_t first, std::size_t last, float size,
                          float flatness) {
  std::size_t count = 0;
  float smallest = HUGE_VALF;
  double sixvolume = 0;
  eachfinitepanel(net, first, last, [&](const point3& a, const point3& b, const point3& c,
                                        const point3& d) {
    if (collapsedpanel(a, b, c, d, size, flatness)) ++count;
    sixvolume += sixconevolume(a, b, c, d);
    // The square of the longer diagonal; a panel of no size at all is left out, or one
    // collapsed panel would make the tolerance nothing.
    const point3 one = c - a;
    const point3 other = d - b;
    const float squared = std::max(dot(one, one), dot(other, other));
    if (squared > 0 && squared < smallest) smallest = squared;
  });
  return {count, smallest, sixvolume};
}

}  // namespace

panelsurvey surveypanels(const network& net, float size, float flatness, unsigned threads) {
  const std::vector<partsurvey> found =
      inrunsoflines(net, threads, [&](std::size_t first, std::size_t last) {
        return surveybetween(net, first, last, size, flatness);
      });
  panelsurvey all;
  float squared = HUGE_VALF;
  for (const partsurvey& part : found) {
    all.collapsed += part.collapsed;
    squared = std::min(squared, part.squared);
    all.volume += part.sixvolume;
  }
  all.volume /= 6;
  all.smallestdiameter = std::sqrt(squared);
  return all;
}

std::size_t collapsedpanels(const network& net, float size, float flatness, unsigned threads) {
  return surveypanels(net, size, flatness, threads).collapsed;
}

}  // namespace wgs
