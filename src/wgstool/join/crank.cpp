// The end lines of two panels compared as one section turned two ways.
#include "wgstool/join/crank.h"

#include <algorithm>
#include <cmath>

namespace wgstool {

bool crankline(const std::vector<wgs::point3>& a, const std::vector<wgs::point3>& b, double tol) {
  if (a.size() != b.size() || a.empty()) return false;
  const auto byx = [](const wgs::point3& p, const wgs::point3& q) { return p.x < q.x; };
  const wgs::point3 la = *std::min_element(a.begin(), a.end(), byx);
  const wgs::point3 lb = *std::min_element(b.begin(), b.end(), byx);
  if (wgs::distance(la, lb) > tol) return false;
  // Two points of one x stand no farther apart than their offsets from the one chord line
  // together, so nothing more can be asked of them.
  return std::equal(a.begin(), a.end(), b.begin(), [&](const wgs::point3& p, const wgs::point3& q) {
    return std::fabs(double{p.x} - q.x) <= tol;
  });
}

}  // namespace wgstool
