// Shoelace areas of a body's stations.
#include "wgstool/measurebody.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "wgs/parallel.h"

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

namespace {

bodysections between(const wgs::network& net, float tolerance, std::size_t first, std::size_t last) {
  bodysections s;
  for (std::size_t l = first; l < last; ++l) {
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

}  // namespace

bodysections measuresections(const wgs::network& net, float tolerance) {
  constexpr std::size_t smallestpart = std::size_t{1} << 16;  // points
  const std::size_t lines = net.lines();
  const std::size_t parts = std::min<std::size_t>(
      {wgs::defaultthreads(), lines * net.perline() / smallestpart + 1, std::max<std::size_t>(lines, 1)});
  std::vector<bodysections> found(parts);
  wgs::inparallel(parts, [&](std::size_t i) {
    found[i] = between(net, tolerance, lines * i / parts, lines * (i + 1) / parts);
  });
  bodysections all;
  for (const bodysections& part : found) {
    all.stations = all.stations && part.stations;
    if (part.largest > all.largest) {
      all.largest = part.largest;
      all.x = part.x;
    }
  }
  return all;
}

}  // namespace wgstool
