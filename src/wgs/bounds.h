// The box that holds a set of points. Points that are not finite stay out of it: they are
// reported on their own, and one NaN must not hide where the rest of the model is.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>

#include "wgs/point.h"

namespace wgs {

struct bounds {
  point3 low{std::numeric_limits<float>::infinity(), std::numeric_limits<float>::infinity(),
             std::numeric_limits<float>::infinity()};
  point3 high{-std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity(),
              -std::numeric_limits<float>::infinity()};

  bool empty() const { return !(low.x <= high.x); }

  void add(const point3& p) {
    if (!isfinite(p)) return;
    for (int a = 0; a < 3; ++a) {
      low[a] = std::min(low[a], p[a]);
      high[a] = std::max(high[a], p[a]);
    }
  }
  void add(const bounds& b) {
    if (b.empty()) return;
    add(b.low);
    add(b.high);
  }

  // Every point of a list of x, y, z.
  void addall(const float* xyz, std::size_t points) {
    float lx = low.x, ly = low.y, lz = low.z, hx = high.x, hy = high.y, hz = high.z;
    for (std::size_t i = 0; i < points; ++i, xyz += 3) {
      const float x = xyz[0], y = xyz[1], z = xyz[2];
      if (!(std::isfinite(x) && std::isfinite(y) && std::isfinite(z))) continue;
      lx = std::min(lx, x);
      ly = std::min(ly, y);
      lz = std::min(lz, z);
      hx = std::max(hx, x);
      hy = std::max(hy, y);
      hz = std::max(hz, z);
    }
    low = {lx, ly, lz};
    high = {hx, hy, hz};
  }

  // The length of the box's diagonal, the model size that tolerances are relative to.
  float size() const { return empty() ? 0.0f : length(high - low); }
};

}  // namespace wgs
