// The four views of a drawing and the screen coordinates they give a point. The model's axes are
// those of the file: x aft along the body, y to the side, z up.
#pragma once

#include <array>
#include <cmath>
#include <limits>

#include "wgs/point.h"

namespace wgstool {

struct view {
  const char* title;
  wgs::point3 right;  // model direction that points right on the screen
  wgs::point3 up;     // and up
  int column;         // place in the two-by-two layout
  int row;
  // For the three orthographic views, the model axis along the screen's horizontal and vertical
  // and its sense; -1 for the isometric view, which gets a scale bar instead of marked axes.
  int haxis;
  int vaxis;
  float hsign;

  float horizontal(const wgs::point3& p) const { return wgs::dot(right, p); }
  float vertical(const wgs::point3& p) const { return wgs::dot(up, p); }
};

// Top view (x right, y up), side view (x right, z up) below it with x in line, front view as
// seen from ahead (y to the left, z up) beside the side view with z in line, and the isometric
// view from ahead, the +y side and above.
std::array<view, 4> standardviews();

// The extent of the projected model in one view.
struct extent {
  float hlow = std::numeric_limits<float>::infinity();
  float hhigh = -std::numeric_limits<float>::infinity();
  float vlow = std::numeric_limits<float>::infinity();
  float vhigh = -std::numeric_limits<float>::infinity();

  bool empty() const { return !(hlow <= hhigh); }
  void add(float h, float v) {
    if (!(std::fabs(h) <= std::numeric_limits<float>::max()) ||
        !(std::fabs(v) <= std::numeric_limits<float>::max())) {
      return;
    }
    hlow = std::fmin(hlow, h);
    hhigh = std::fmax(hhigh, h);
    vlow = std::fmin(vlow, v);
    vhigh = std::fmax(vhigh, v);
  }
};

// A step for axis marks of 1, 2 or 5 times a power of ten, giving about `marks` marks over
// `length`.
double tickstep(double length, int marks);

}  // namespace wgstool
