// Convexity of a panel from the turns at its corners.
#include "wgs/panelconvexity.h"

#include <array>
#include <cmath>

#include "wgs/dvec.h"
#include "wgs/panels.h"
#include "wgs/parallel.h"

namespace wgs {

namespace {

dvec minus(const point3& a, const point3& b) { return minus(todouble(a), todouble(b)); }

// A turn smaller than this fraction of the product of its sides and the normal is straight on:
// three corners in a line turn neither way.
constexpr double straight = 1e-9;

// Whether the panel is surely convex by a quick look in float: every corner turns the same way
// as the diagonals' normal by a sine of at least `sure`, far beyond float's rounding. Most
// panels are, and are passed without the exact judgement below.
constexpr float sure = 1e-3f;

bool surelyconvex(const point3& a, const point3& b, const point3& c, const point3& d) {
  const point3 normal = cross(c - a, d - b);
  const float squared = dot(normal, normal);
  const point3 corner[4] = {a, b, c, d};
  for (int i = 0; i < 4; ++i) {
    const point3 in = corner[i] - corner[(i + 3) % 4];
    const point3 out = corner[(i + 1) % 4] - corner[i];
    const float along = dot(normal, cross(in, out));
    const float least = sure * sure * squared * dot(in, in) * dot(out, out);
    // A product that overflows (a panel of a million units) or vanishes tells nothing.
    if (!(along > 0 && std::isfinite(along * along) && least > 0 && along * along > least)) {
      return false;
    }
  }
  return true;
}

}  // namespace

bool convexpanel(const point3& a, const point3& b, const point3& c, const point3& d) {
  if (surelyconvex(a, b, c, d) || surelyconvex(d, c, b, a)) return true;
  // The corners with a side of no length dropped.
  std::array<point3, 4> corner{};
  std::size_t n = 0;
  for (const point3& p : {a, b, c, d}) {
    if (n == 0 || !(p == corner[n - 1])) corner[n++] = p;
  }
  if (n > 1 && corner[n - 1] == corner[0]) --n;
  if (n < 3) return true;
  // The turn at each corner, with the product of its two sides' squared lengths. Lengths are
  // compared squared: a pass over millions of panels takes no root.
  std::array<dvec, 4> turn{};
  std::array<double, 4> sides{};
  std::size_t largest = 0;
  std::array<double, 4> size{};
  for (std::size_t i = 0; i < n; ++i) {
    const dvec in = minus(corner[i], corner[(i + n - 1) % n]);
    const dvec out = minus(corner[(i + 1) % n], corner[i]);
    turn[i] = crossed(in, out);
    sides[i] = dotted(in, in) * dotted(out, out);
    size[i] = dotted(turn[i], turn[i]);
    if (size[i] > size[largest]) largest = i;
  }
  // The panel's plane is the one the code takes, across its diagonals; where they are parallel
  // (a crossed panel can have them so) the sharpest corner's turn.
  const dvec first = minus(c, a), second = minus(d, b);
  dvec normal = crossed(first, second);
  double squared = dotted(normal, normal);
  if (!(squared > straight * straight * dotted(first, first) * dotted(second, second))) {
    normal = turn[largest];
    squared = size[largest];
  }
  if (!(squared > 0) || !std::isfinite(squared)) return true;
  bool left = false, right = false;
  for (std::size_t i = 0; i < n; ++i) {
    const double along = dotted(normal, turn[i]);
    if (along * along <= straight * straight * squared * sides[i]) continue;
    (along > 0 ? left : right) = true;
  }
  return !(left && right);
}

std::vector<panelplace> nonconvexpanels(std::size_t rows, std::size_t columns,
                                        std::span<const point3> points) {
  std::vector<panelplace> found;
  const auto at = [&](std::size_t r, std::size_t c) { return points[c * rows + r]; };
  for (std::size_t c = 0; c + 1 < columns; ++c) {
    for (std::size_t r = 0; r + 1 < rows; ++r) {
      const point3 a = at(r, c), b = at(r + 1, c), e = at(r + 1, c + 1), d = at(r, c + 1);
      if (!isfinite(a) || !isfinite(b) || !isfinite(e) || !isfinite(d)) continue;
      if (!convexpanel(a, b, e, d)) found.push_back({r + 1, c + 1});
    }
  }
  return found;
}

std::vector<panelplace> nonconvexpanels(const network& net) {
  const std::size_t rows = net.perline();
  if (net.lines() < 2 || rows < 2) return {};
  // Runs of lines on every core, as the other passes over a network's panels go.
  const auto parts = inrunsoflines(net, defaultthreads(), [&](std::size_t first, std::size_t last) {
    std::vector<panelplace> found;
    for (std::size_t c = first; c < last; ++c) {
      for (std::size_t r = 0; r + 1 < rows; ++r) {
        const point3 a = net.at(c, r), b = net.at(c, r + 1), e = net.at(c + 1, r + 1),
                     d = net.at(c + 1, r);
        if (!isfinite(a) || !isfinite(b) || !isfinite(e) || !isfinite(d)) continue;
        if (!convexpanel(a, b, e, d)) found.push_back({r + 1, c + 1});
      }
    }
    return found;
  });
  std::vector<panelplace> all;
  for (const std::vector<panelplace>& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

}  // namespace wgs
