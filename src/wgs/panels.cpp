// Panel areas.
#include "wgs/panels.h"

namespace wgs {

float doublearea(const point3& a, const point3& b, const point3& c, const point3& d) {
  return length(cross(c - a, d - b));
}

std::size_t collapsedpanels(const network& net, float area) {
  std::size_t count = 0;
  const float limit = 2 * area;
  for (std::size_t l = 0; l + 1 < net.lines(); ++l) {
    for (std::size_t p = 0; p + 1 < net.perline(); ++p) {
      const point3 a = net.at(l, p);
      const point3 b = net.at(l, p + 1);
      const point3 c = net.at(l + 1, p + 1);
      const point3 d = net.at(l + 1, p);
      if (!isfinite(a) || !isfinite(b) || !isfinite(c) || !isfinite(d)) continue;
      if (doublearea(a, b, c, d) <= limit) ++count;
    }
  }
  return count;
}

}  // namespace wgs
