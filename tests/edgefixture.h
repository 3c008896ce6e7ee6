// Small networks for the edge tests: given line by line, or flat strips, surveyed as check
// surveys them.
#pragma once

#include <string>
#include <vector>

#include "wgs/edgestatus.h"

namespace edgefixture {

// A network of the given lines, each a list of points.
inline wgs::network make(std::size_t number, const std::vector<std::vector<wgs::point3>>& lines,
                  int globalsymmetry = 0) {
  wgs::network net;
  net.number = number;
  net.name = std::to_string(number);  // "N" + would trip g++ 12's false -Wrestrict warning
  net.name.insert(0, 1, 'N');
  net.head.lines = static_cast<int>(lines.size());
  net.head.points = static_cast<int>(lines.front().size());
  net.head.globalsymmetry = globalsymmetry;
  net.xyz.resize(3 * lines.size() * lines.front().size());
  for (std::size_t l = 0; l < lines.size(); ++l) {
    for (std::size_t p = 0; p < lines[l].size(); ++p) net.set(l, p, lines[l][p]);
  }
  return net;
}

// A flat strip in z = 0 of lines at the given y, points at x = 0, 1, 2, ...
inline std::vector<std::vector<wgs::point3>> strip(std::vector<float> ys, int perline) {
  std::vector<std::vector<wgs::point3>> lines;
  for (float y : ys) {
    lines.emplace_back();
    for (int p = 0; p < perline; ++p) lines.back().push_back({static_cast<float>(p), y, 0});
  }
  return lines;
}

inline std::vector<wgs::networksurvey> surveys(std::vector<wgs::network> nets) {
  std::vector<wgs::networksurvey> all;
  for (wgs::network& n : nets) all.push_back(wgs::survey(n));
  return all;
}

}  // namespace edgefixture
