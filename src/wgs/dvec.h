// Points in double precision for the sums and intersections that need the digits a float's
// differences lose (areas and volumes far from the origin, where two triangles cross). Taken
// from the float points as they are; the operations are the plain ones, so every caller gets
// the same numbers from the same corners.
#pragma once

#include "wgs/point.h"

namespace wgs {

struct dvec {
  double x, y, z;
};

inline dvec todouble(const point3& p) { return {p.x, p.y, p.z}; }
inline dvec minus(const dvec& a, const dvec& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
inline dvec crossed(const dvec& a, const dvec& b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
inline double dotted(const dvec& a, const dvec& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
inline dvec operator-(const dvec& a, const dvec& b) { return minus(a, b); }
inline dvec operator+(const dvec& a, const dvec& b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
inline dvec operator*(double k, const dvec& a) { return {k * a.x, k * a.y, k * a.z}; }

}  // namespace wgs
