// The panels of a network: the quadrilaterals between neighbouring points of neighbouring lines.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "wgs/network.h"
#include "wgs/parallel.h"

namespace wgs {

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
};

// Both at once, a large network shared out over up to `threads` threads. Collapsed as above.
panelsurvey surveypanels(const network& net, float size, float flatness,
                         unsigned threads = defaultthreads());

// The collapsed panels of a network. Panels with a corner that is not finite are left out; they
// are reported as such. A large network is shared out over up to `threads` threads.
std::size_t collapsedpanels(const network& net, float size, float flatness,
                            unsigned threads = defaultthreads());

}  // namespace wgs
