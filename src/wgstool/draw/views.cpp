// View directions and the spacing of axis marks.
#include "wgstool/draw/views.h"

#include <cmath>

namespace wgstool {

std::array<view, 4> standardviews() {
  const float r2 = 1 / std::sqrt(2.0f);
  const float r6 = 1 / std::sqrt(6.0f);
  // Isometric: looking from (-1, 1, 1) towards the origin, z up on the screen.
  return {{
      {"top view", {1, 0, 0}, {0, 1, 0}, 0, 0, 0, 1, 1},
      {"side view", {1, 0, 0}, {0, 0, 1}, 0, 1, 0, 2, 1},
      {"front view, from ahead", {0, -1, 0}, {0, 0, 1}, 1, 1, 1, 2, -1},
      {"isometric view", {-r2, -r2, 0}, {r6, -r6, 2 * r6}, 1, 0, -1, -1, 1},
  }};
}

double tickstep(double length, int marks) {
  if (!(length > 0) || !std::isfinite(length)) return 1;
  const double raw = length / marks;
  const double power = std::pow(10.0, std::floor(std::log10(raw)));
  const double mantissa = raw / power;
  return (mantissa < 1.5 ? 1 : mantissa < 3.5 ? 2 : mantissa < 7.5 ? 5 : 10) * power;
}

}  // namespace wgstool
