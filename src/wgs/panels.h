// The panels of a network: the quadrilaterals between neighbouring points of neighbouring lines.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

#include "wgs/network.h"
#include "wgs/parallel.h"

namespace wgs {

// Whether all four corners are finite. x * 0 is 0 for a finite x and NaN for the rest, so one sum
// tells, without a branch for each coordinate.
inline bool finitecorners(const point3& a, const point3& b, const point3& c, const point3& d) {
  const auto zero = [](const point3& p) { return p.x * 0.0f + p.y * 0.0f + p.z * 0.0f; };
  return zero(a) + zero(b) + zero(c) + zero(d) == 0.0f;
}

// Calls panel(a, b, c, d) for every panel between lines [first, last) and the line after each
// whose corners are all finite, the corners being point p and p + 1 of a line, then point p + 1
// and p of the next. Two neighbouring lines at a time, walked with pointers: a pass over
// millions of panels.
template <class Visit>
void eachfinitepanel(const network& net, std::size_t first, std::size_t last, Visit&& panel) {
  const std::size_t n = net.perline();
  for (std::size_t l = first; l < last; ++l) {
    const float* line = net.xyz.data() + 3 * l * n;
    const float* next = line + 3 * n;
    for (std::size_t p = 0; p + 1 < n; ++p) {
      const float* ab = line + 3 * p;
      const float* dc = next + 3 * p;
      const point3 a{ab[0], ab[1], ab[2]};
      const point3 b{ab[3], ab[4], ab[5]};
      const point3 c{dc[3], dc[4], dc[5]};
      const point3 d{dc[0], dc[1], dc[2]};
      if (finitecorners(a, b, c, d)) panel(a, b, c, d);
    }
  }
}

// A pass over a network's panels shared out in runs of lines, over up to `threads` threads and
// no more runs than are worth a thread: part(first, last) for the panels between lines
// [first, last) and the line after each. Returns the runs' results in the order of the lines.
// The network must have two lines or more.
template <class Part>
auto inrunsoflines(const network& net, unsigned threads, const Part& part) {
  // Below this many panels a thread costs more than it saves.
  constexpr std::size_t smallestpart = std::size_t{1} << 16;
  const std::size_t rows = net.lines() - 1;
  const std::size_t parts =
      std::min<std::size_t>({std::max(1u, threads), rows * net.perline() / smallestpart + 1, rows});
  std::vector<decltype(part(std::size_t{0}, std::size_t{0}))> found(parts);
  inparallel(parts, [&](std::size_t i) {
    found[i] = part(rows * i / parts, rows * (i + 1) / parts);
  });
  return found;
}

// Twice the area of a panel, from the cross product of its diagonals: a triangle (two corners
// in one place, as at a body's nose) keeps its area, a panel folded onto a line or a point has
// none.
float doublearea(const point3& a, const point3& b, const point3& c, const point3& d);

// Whether a panel has collapsed: its corners are all within `size` of each other (its diagonals
// are no longer), or it is flat, twice its area no more than `flatness` times the square of
// its longer diagonal. The second test is free of scale, so a fine grid's small panels pass.
inline bool collapsedpanel(const point3& a, const point3& b, const point3& c, const point3& d,
                           float size, float flatness) {
  const point3 first = c - a;
  const point3 second = d - b;
  // The longer diagonal from the larger square, since the square root keeps the order: one root
  // fewer and no branch. A NaN gives way to the other, as with fmax.
  const float one = dot(first, first);
  const float other = dot(second, second);
  const float longer = std::sqrt(std::isnan(other) ? one : std::max(other, one));
  return longer <= size || length(cross(first, second)) <= flatness * longer * longer;
}

// What one pass over a network's panels finds: how many have collapsed, and the smallest panel
// diameter (the longer diagonal) among those with a size at all, which the edge tolerance is
// taken from. Panels with a corner that is not finite count for neither; a network without a
// panel of some size has an infinite smallest diameter.
struct panelsurvey {
  std::size_t collapsed = 0;
  float smallestdiameter = HUGE_VALF;
  // The signed volume of the cones from the origin over its panels, positive when the faces look
  // outwards (the step to the next line crossed with the step to the next point), summed in
  // double: over a closed surface the volume it encloses, which tells which way it faces.
  double volume = 0;
};

// Both at once, a large network shared out over up to `threads` threads. Collapsed as above.
panelsurvey surveypanels(const network& net, float size, float flatness,
                         unsigned threads = defaultthreads());

// The collapsed panels of a network. Panels with a corner that is not finite are left out; they
// are reported as such. A large network is shared out over up to `threads` threads.
std::size_t collapsedpanels(const network& net, float size, float flatness,
                            unsigned threads = defaultthreads());

}  // namespace wgs
