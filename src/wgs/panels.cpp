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

point3 pointat(const float* v) { return {v[0], v[1], v[2]}; }

// x * 0 is 0 for a finite x and NaN for the rest, so one sum tells whether all four corners are
// finite, without a branch for each coordinate.
bool finite(const point3& a, const point3& b, const point3& c, const point3& d) {
  const auto zero = [](const point3& p) { return p.x * 0.0f + p.y * 0.0f + p.z * 0.0f; };
  return zero(a) + zero(b) + zero(c) + zero(d) == 0.0f;
}

// A part's count and the square of its smallest diameter, rooted once the parts are joined.
struct partsurvey {
  std::size_t collapsed = 0;
  float squared = HUGE_VALF;
};

// Panels between lines [first, last) and the line after each.
partsurvey surveybetween(const network& net, std::size_t first, std::size_t last, float size,
                          float flatness) {
  // Two neighbouring lines at a time, walked with pointers: a network of millions of panels.
  const std::size_t n = net.perline();
  std::size_t count = 0;
  float smallest = HUGE_VALF;
  for (std::size_t l = first; l < last; ++l) {
    const float* line = net.xyz.data() + 3 * l * n;
    const float* next = line + 3 * n;
    for (std::size_t p = 0; p + 1 < n; ++p) {
      const point3 a = pointat(line + 3 * p);
      const point3 b = pointat(line + 3 * p + 3);
      const point3 c = pointat(next + 3 * p + 3);
      const point3 d = pointat(next + 3 * p);
      if (!finite(a, b, c, d)) continue;
      if (collapsedpanel(a, b, c, d, size, flatness)) ++count;
      // The square of the longer diagonal; a panel of no size at all is left out, or one
      // collapsed panel would make the tolerance nothing.
      const point3 first = c - a;
      const point3 second = d - b;
      const float squared = std::max(dot(first, first), dot(second, second));
      if (squared > 0 && squared < smallest) smallest = squared;
    }
  }
  return {count, smallest};
}

}  // namespace

panelsurvey surveypanels(const network& net, float size, float flatness, unsigned threads) {
  // A thread takes a run of lines; below this many panels a thread costs more than it saves.
  constexpr std::size_t smallestpart = std::size_t{1} << 16;
  const std::size_t rows = net.lines() - 1;
  const std::size_t parts =
      std::min<std::size_t>({std::max(1u, threads), rows * net.perline() / smallestpart + 1, rows});
  std::vector<partsurvey> found(parts);
  inparallel(parts, [&](std::size_t i) {
    found[i] = surveybetween(net, rows * i / parts, rows * (i + 1) / parts, size, flatness);
  });
  panelsurvey all;
  float squared = HUGE_VALF;
  for (const partsurvey& part : found) {
    all.collapsed += part.collapsed;
    squared = std::min(squared, part.squared);
  }
  all.smallestdiameter = std::sqrt(squared);
  return all;
}

std::size_t collapsedpanels(const network& net, float size, float flatness, unsigned threads) {
  return surveypanels(net, size, flatness, threads).collapsed;
}

}  // namespace wgs
