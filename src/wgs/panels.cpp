// Panel areas.
#include "wgs/panels.h"

#include <cmath>

namespace wgs {

float doublearea(const point3& a, const point3& b, const point3& c, const point3& d) {
  return length(cross(c - a, d - b));
}

bool collapsedpanel(const point3& a, const point3& b, const point3& c, const point3& d, float size,
                    float flatness) {
  const point3 first = c - a;
  const point3 second = d - b;
  const float longer = std::fmax(length(first), length(second));
  return longer <= size || length(cross(first, second)) <= flatness * longer * longer;
}

std::size_t collapsedpanels(const network& net, float size, float flatness) {
  std::size_t count = 0;
  for (std::size_t l = 0; l + 1 < net.lines(); ++l) {
    for (std::size_t p = 0; p + 1 < net.perline(); ++p) {
      const point3 a = net.at(l, p);
      const point3 b = net.at(l, p + 1);
      const point3 c = net.at(l + 1, p + 1);
      const point3 d = net.at(l + 1, p);
      if (!isfinite(a) || !isfinite(b) || !isfinite(c) || !isfinite(d)) continue;
      if (collapsedpanel(a, b, c, d, size, flatness)) ++count;
    }
  }
  return count;
}

}  // namespace wgs
