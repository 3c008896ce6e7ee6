// Points in one place grouped by sorting; the distinct places then looked up in a grid of cells
// twice the distance wide, so that two places within the distance lie in the same or
// neighbouring cells even after the rounding of the division.
#include "wgs/nearpoints.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <numeric>
#include <tuple>

namespace wgs {

namespace {

using cellkey = std::array<std::int64_t, 3>;

// A cell index far inside the range of int64 for any coordinate: cells beyond it are merged,
// which only makes the outermost cells larger and so never misses a pair.
constexpr double largestcell = 4.0e18;

cellkey cellof(const point3& p, double width) {
  cellkey key{};
  for (int axis = 0; axis < 3; ++axis) {
    const double c = std::floor(double{p[axis]} / width);
    key[static_cast<std::size_t>(axis)] = static_cast<std::int64_t>(std::clamp(c, -largestcell, largestcell));
  }
  return key;
}

bool lexicographic(const point3& a, const point3& b) {
  return std::tie(a.x, a.y, a.z) < std::tie(b.x, b.y, b.z);
}

// The finite points, one of each place, the others of that place joined to it.
std::vector<std::size_t> distinctplaces(const std::vector<point3>& at, unionfind& sets) {
  std::vector<std::size_t> order;
  for (std::size_t i = 0; i < at.size(); ++i) {
    if (isfinite(at[i])) order.push_back(i);
  }
  std::sort(order.begin(), order.end(),
            [&](std::size_t a, std::size_t b) { return lexicographic(at[a], at[b]); });
  std::vector<std::size_t> places;
  for (std::size_t i = 0; i < order.size(); ++i) {
    if (i > 0 && at[order[i]] == at[places.back()]) {
      sets.join(places.back(), order[i]);
    } else {
      places.push_back(order[i]);
    }
  }
  return places;
}

}  // namespace

void joinnearpoints(const std::vector<point3>& at, float within, unionfind& sets) {
  const std::vector<std::size_t> places = distinctplaces(at, sets);
  if (!(within >= 0) || !std::isfinite(within) || within == 0) return;
  const double width = 2.0 * double{within};
  std::vector<std::pair<cellkey, std::size_t>> cells;
  cells.reserve(places.size());
  for (const std::size_t i : places) cells.push_back({cellof(at[i], width), i});
  std::sort(cells.begin(), cells.end());
  for (const auto& [key, i] : cells) {
    for (std::int64_t dx = -1; dx <= 1; ++dx) {
      for (std::int64_t dy = -1; dy <= 1; ++dy) {
        for (std::int64_t dz = -1; dz <= 1; ++dz) {
          const cellkey next{key[0] + dx, key[1] + dy, key[2] + dz};
          auto it = std::lower_bound(cells.begin(), cells.end(), std::pair{next, std::size_t{0}});
          for (; it != cells.end() && it->first == next; ++it) {
            const std::size_t j = it->second;
            if (j <= i || sets.find(i) == sets.find(j)) continue;
            if (distance(at[i], at[j]) <= within) sets.join(i, j);
          }
        }
      }
    }
  }
}

}  // namespace wgs
