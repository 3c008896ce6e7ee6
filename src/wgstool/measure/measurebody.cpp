// Shoelace areas of a body's stations, and the sections of a body re-made of several networks.
#include "wgstool/measure/measurebody.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <tuple>
#include <vector>

namespace wgstool {

namespace {

// The twice-area and ends of the cut at x of a piece's panels, when x is within its stations:
// from its least x on, short of its greatest, so that a station two slabs share is cut once. A
// piece without extent in x (a part of the base) has no cut.
struct cut {
  double twice = 0;
  double firsty = 0, firstz = 0, lasty = 0, lastz = 0;
};
std::optional<cut> cutat(const std::vector<linearc>& arcs, double x) {
  const auto [low, high] = std::minmax_element(
      arcs.begin(), arcs.end(), [](const linearc& a, const linearc& b) { return a.x < b.x; });
  if (!(low->x <= x && x < high->x)) return std::nullopt;
  for (std::size_t l = 0; l + 1 < arcs.size(); ++l) {
    const linearc& a = arcs[l];
    const linearc& b = arcs[l + 1];
    if (!(std::min(a.x, b.x) <= x && x <= std::max(a.x, b.x))) continue;
    const double t = b.x != a.x ? (x - a.x) / (b.x - a.x) : 0;
    const auto along = [t](double u, double v) { return u + t * (v - u); };
    return cut{(1 - t) * (1 - t) * a.own + t * (1 - t) * a.cross + t * t * b.own,
               along(a.firsty, b.firsty), along(a.firstz, b.firstz), along(a.lasty, b.lasty),
               along(a.lastz, b.lastz)};
  }
  return std::nullopt;
}

}  // namespace


double sectionarea(const wgs::network& net, std::size_t line) {
  const std::size_t n = net.perline();
  if (n == 0) return 0;
  const float* v = net.xyz.data() + 3 * line * n;
  // The side from the last point back to the first closes the polygon.
  double twice = static_cast<double>(v[3 * n - 2]) * v[2] - static_cast<double>(v[1]) * v[3 * n - 1];
  for (std::size_t p = 0; p + 1 < n; ++p, v += 3) {
    twice += static_cast<double>(v[1]) * v[5] - static_cast<double>(v[4]) * v[2];
  }
  return std::fabs(twice) / 2;
}

linearc arcof(const wgs::network& net, std::size_t line) {
  linearc a;
  const std::size_t n = net.perline();
  if (n == 0) return a;
  const wgs::point3 first = net.at(line, 0), last = net.at(line, n - 1);
  a = {first.x, 0, 0, first.y, first.z, last.y, last.z};
  const bool next = line + 1 < net.lines();
  for (std::size_t p = 0; p + 1 < n; ++p) {
    const wgs::point3 u = net.at(line, p), v = net.at(line, p + 1);
    a.own += double(u.y) * v.z - double(v.y) * u.z;
    if (next) {
      const wgs::point3 s = net.at(line + 1, p), t = net.at(line + 1, p + 1);
      a.cross += double(u.y) * t.z - double(v.y) * s.z + double(s.y) * v.z - double(t.y) * u.z;
    }
  }
  return a;
}

float xspread(const wgs::network& net, std::size_t line) {
  const std::size_t n = net.perline();
  const float* v = net.xyz.data() + 3 * line * n;
  const float x = v[0];
  float spread = 0;
  bool unordered = false;
  // Plain comparisons rather than std::fmax, a call the loop would make for every point; a NaN
  // is noted on the side and spreads without end.
  for (std::size_t p = 1; p < n; ++p) {
    const float d = std::fabs(v[3 * p] - x);
    unordered |= d != d;
    spread = d > spread ? d : spread;
  }
  return unordered ? HUGE_VALF : spread;
}

// The section at x of a body of several networks of stations: the cuts of all that reach x,
// joined into one polygon, each cut's end to a cut's start, the nearest pairs first (the bands'
// shared ends, then across a wing's root, then, for a half body, from its bottom to its top on
// y = 0, which adds nothing); a cut that closes on itself is joined to its own start.
double remadesection(const std::vector<const std::vector<linearc>*>& pieces, double x) {
  std::vector<cut> cuts;
  for (const auto* arcs : pieces) {
    if (const auto c = cutat(*arcs, x)) cuts.push_back(*c);
  }
  std::vector<std::tuple<double, std::size_t, std::size_t>> pairs;
  for (std::size_t a = 0; a < cuts.size(); ++a) {
    for (std::size_t b = 0; b < cuts.size(); ++b) {
      pairs.emplace_back(std::hypot(cuts[b].firsty - cuts[a].lasty, cuts[b].firstz - cuts[a].lastz),
                         a, b);
    }
  }
  std::sort(pairs.begin(), pairs.end());
  std::vector<bool> ended(cuts.size(), false), started(cuts.size(), false);
  double twice = 0;
  for (const cut& c : cuts) twice += c.twice;
  for (const auto& [gap, a, b] : pairs) {
    if (ended[a] || started[b]) continue;
    ended[a] = started[b] = true;
    twice += cuts[a].lasty * cuts[b].firstz - cuts[b].firsty * cuts[a].lastz;
  }
  return std::fabs(twice) / 2;
}

}  // namespace wgstool
