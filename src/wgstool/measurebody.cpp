// Shoelace areas of a body's stations.
#include "wgstool/measurebody.h"

#include <cmath>

namespace wgstool {

double sectionarea(const wgs::network& net, std::size_t line) {
  const std::size_t n = net.perline();
  double twice = 0;
  for (std::size_t p = 0; p < n; ++p) {
    const wgs::point3 a = net.at(line, p);
    const wgs::point3 b = net.at(line, (p + 1) % n);
    twice += static_cast<double>(a.y) * b.z - static_cast<double>(b.y) * a.z;
  }
  return std::fabs(twice) / 2;
}

bodysections measuresections(const wgs::network& net, float tolerance) {
  bodysections s;
  for (std::size_t l = 0; l < net.lines(); ++l) {
    const float x = net.at(l, 0).x;
    for (std::size_t p = 1; p < net.perline(); ++p) {
      if (!(std::fabs(net.at(l, p).x - x) <= tolerance)) s.stations = false;
    }
    const double area = sectionarea(net, l);
    if (area > s.largest) {
      s.largest = area;
      s.x = x;
    }
  }
  return s;
}

}  // namespace wgstool
