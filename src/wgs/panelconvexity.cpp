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
double lengthd(const dvec& a) { return std::sqrt(dotted(a, a)); }

// A turn smaller than this fraction of the product of its sides and the normal is straight on:
// three corners in a line turn neither way.
constexpr double straight = 1e-9;

}  // namespace

bool convexpanel(const point3& a, const point3& b, const point3& c, const point3& d) {
  // The corners with a side of no length dropped.
  std::array<point3, 4> corner{};
  std::size_t n = 0;
  for (const point3& p : {a, b, c, d}) {
    if (n == 0 || !(p == corner[n - 1])) corner[n++] = p;
  }
  if (n > 1 && corner[n - 1] == corner[0]) --n;
  if (n < 3) return true;
  // The turn at each corner. The panel's plane is the one the code takes, across its diagonals;
  // where they are parallel (a crossed panel can have them so) the sharpest corner's turn.
  std::array<dvec, 4> turn{};
  std::array<double, 4> scale{};
  std::size_t largest = 0;
  for (std::size_t i = 0; i < n; ++i) {
    const dvec in = minus(corner[i], corner[(i + n - 1) % n]);
    const dvec out = minus(corner[(i + 1) % n], corner[i]);
    turn[i] = crossed(in, out);
    scale[i] = lengthd(in) * lengthd(out);
    if (lengthd(turn[i]) > lengthd(turn[largest])) largest = i;
  }
  const dvec first = minus(c, a), second = minus(d, b);
  dvec normal = crossed(first, second);
  if (!(lengthd(normal) > straight * lengthd(first) * lengthd(second))) normal = turn[largest];
  const double size = lengthd(normal);
  if (!(size > 0) || !std::isfinite(size)) return true;
  bool left = false, right = false;
  for (std::size_t i = 0; i < n; ++i) {
    const double along = dotted(normal, turn[i]);
    if (std::fabs(along) <= straight * size * scale[i]) continue;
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
