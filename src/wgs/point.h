// A point in single precision and the few vector operations that the checks and views need.
#pragma once

#include <cmath>

namespace wgs {

struct point3 {
  float x = 0;
  float y = 0;
  float z = 0;

  float& operator[](int axis) { return axis == 0 ? x : axis == 1 ? y : z; }
  float operator[](int axis) const { return axis == 0 ? x : axis == 1 ? y : z; }
  friend bool operator==(const point3&, const point3&) = default;
};

inline point3 operator-(const point3& a, const point3& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
inline point3 cross(const point3& a, const point3& b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
inline float dot(const point3& a, const point3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
inline float length(const point3& a) { return std::sqrt(dot(a, a)); }
inline bool isfinite(const point3& a) {
  return std::isfinite(a.x) && std::isfinite(a.y) && std::isfinite(a.z);
}
// The straight-line distance, in double so that a small gap between large coordinates keeps its
// digits: the distance edges are matched and their gaps measured in. Infinite for a point that is
// not finite, as above.
inline double distance(const point3& a, const point3& b) {
  if (!isfinite(a) || !isfinite(b)) return HUGE_VAL;
  const double dx = double{a.x} - double{b.x};
  const double dy = double{a.y} - double{b.y};
  const double dz = double{a.z} - double{b.z};
  return std::sqrt(dx * dx + dy * dy + dz * dz);
}

}  // namespace wgs
