// The palette and the hues beyond it.
#include "wgstool/common/palette.h"

#include <array>
#include <cmath>
#include <cstdio>

namespace wgstool {

namespace {

constexpr std::array<const char*, 10> basic{"#1f77b4", "#d62728", "#2ca02c", "#ff7f0e",
                                            "#9467bd", "#8c564b", "#e377c2", "#17becf",
                                            "#bcbd22", "#393b79"};

}  // namespace

std::string networkcolour(std::size_t index) {
  if (index < basic.size()) return basic[index];
  // Golden-angle steps in hue never repeat; saturation and lightness alternate a little so that
  // neighbours differ in more than hue.
  const double hue = std::fmod(static_cast<double>(index) * 137.50776, 360.0) / 60.0;
  const double saturation = index % 2 == 0 ? 0.85 : 0.65;
  const double lightness = index % 3 == 0 ? 0.38 : index % 3 == 1 ? 0.48 : 0.58;
  const double chroma = (1 - std::fabs(2 * lightness - 1)) * saturation;
  const double x = chroma * (1 - std::fabs(std::fmod(hue, 2.0) - 1));
  double r = 0;
  double g = 0;
  double b = 0;
  switch (static_cast<int>(hue)) {
    case 0: r = chroma, g = x; break;
    case 1: r = x, g = chroma; break;
    case 2: g = chroma, b = x; break;
    case 3: g = x, b = chroma; break;
    case 4: r = x, b = chroma; break;
    default: r = chroma, b = x; break;
  }
  const double m = lightness - chroma / 2;
  const auto byte = [m](double c) { return static_cast<int>(std::lround((c + m) * 255)); };
  char text[8];
  std::snprintf(text, sizeof text, "#%02x%02x%02x", byte(r), byte(g), byte(b));
  return text;
}

}  // namespace wgstool
