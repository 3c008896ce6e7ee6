// Images in y = 0 of a central fin's half, its end lines, caps and networks.
#include "wgstool/join/finimage.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace wgstool {

namespace {

// Points of `lines` lines of `perline` each, `width` values a point, each line's points in
// reverse.
template <typename item>
void reverselines(item* first, std::size_t lines, std::size_t perline, std::size_t width) {
  for (std::size_t l = 0; l < lines; ++l) {
    item* line = first + l * perline * width;
    // Half the count, rounded down, leaves the middle point of an odd line in place: of 5 points,
    // 0 swaps with 4 and 1 with 3.
    for (std::size_t k = 0; k < perline / 2; ++k) {
      for (std::size_t a = 0; a < width; ++a) std::swap(line[k * width + a], line[(perline - 1 - k) * width + a]);
    }
  }
}

// 0 - y rather than -y: a point on the plane stays 0, never -0.
wgs::point3 mirrored(wgs::point3 p) { return {p.x, 0.0f - p.y, p.z}; }

}  // namespace

bool belowplane(const wingcomponent& c, double tol) {
  if (c.surfaces.size() != 1 || c.surfaces.front().globalsymmetry != wgs::mirrory) return false;
  bool below = false;
  for (const auto* line : {&c.surfaces.front().root, &c.surfaces.front().tip}) {
    for (const wgs::point3& p : *line) {
      // One point above the plane settles it, while a fin lying wholly within `tol` of it ends
      // with `below` still false.
      if (p.y > tol) return false;
      below = below || p.y < -tol;
    }
  }
  return below;
}

bool halffin(const wingcomponent& c, double tol) {
  if (c.surfaces.size() != 1) return false;
  bool above = false, below = false;
  for (const auto* line : {&c.surfaces.front().root, &c.surfaces.front().tip}) {
    // The empty test must come first, as front() and back() need a point.
    if (line->empty() || std::fabs(line->front().y) > tol || std::fabs(line->back().y) > tol) return false;
    for (const wgs::point3& p : *line) {
      above = above || p.y > tol;
      below = below || p.y < -tol;
    }
  }
  // Both flags run over root and tip together, so a root above with a tip below is turned down, as
  // is a fin flat in the plane.
  return above != below;
}

wingcomponent imageofcomponent(const wingcomponent& c) {
  wingcomponent image = c;
  for (wingsurface& s : image.surfaces) {
    for (auto* line : {&s.root, &s.tip}) {
      std::transform(line->begin(), line->end(), line->begin(), mirrored);
      std::reverse(line->begin(), line->end());
    }
  }
  for (auto& caps : image.closing) {
    for (wingcap& cap : caps) {
      std::transform(cap.points.begin(), cap.points.end(), cap.points.begin(), mirrored);
      // Width 1 because a cap holds whole points; mirrornetwork passes 3 for its loose floats.
      reverselines(cap.points.data(), cap.lines, cap.perline, 1);
    }
  }
  return image;
}

wingcomponent withimage(const wingcomponent& c) {
  wingsurface image = imageofcomponent(c).surfaces.front();
  image.image = true;
  wingcomponent whole = c;
  // The image goes first because writecut finds a surface's column fractions by its index,
  // `perline` to each surface.
  whole.surfaces.insert(whole.surfaces.begin(), std::move(image));
  return whole;
}

void mirrornetwork(wgs::network& net) {
  for (std::size_t k = 1; k < 3 * net.lines() * net.perline(); k += 3) net.xyz[k] = 0.0f - net.xyz[k];
  // The same reversal as in imageofcomponent, so that column k here is point k of the image's end
  // lines when writecut cuts it.
  reverselines(net.xyz.data(), net.lines(), net.perline(), 3);
}

}  // namespace wgstool
