// One network of a WGS file as the reader hands it out: its name, the fourteen header values
// and its points, line after line. Points are kept as the file gives them, before the header's
// rotation, translation and scale are applied.
#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "wgs/point.h"

namespace wgs {

// Symmetry codes of the header: the plane in which an image of the network is understood.
// Code 1 asks for the image with y changed to -y, code 2 with z to -z, code 3 with x to -x.
enum symmetry : int { nosymmetry = 0, mirrory = 1, mirrorz = 2, mirrorx = 3 };

// The coordinate that a symmetry code changes the sign of: 0 for x, 1 for y, 2 for z.
constexpr int mirroraxis(int code) { return code == mirrorx ? 0 : code; }

struct header {
  static constexpr int valuecount = 14;

  long long identifier = 0;
  int lines = 0;
  int points = 0;  // per line
  int localsymmetry = 0;
  std::array<float, 3> rotation{0, 0, 0};  // degrees, about x, y and z
  std::array<float, 3> translation{0, 0, 0};
  std::array<float, 3> scale{1, 1, 1};
  int globalsymmetry = 0;
  int given = 0;  // values the file gave; the rest keep the defaults above
};

// An allocator that leaves new floats as they are instead of setting them to zero, so that
// growing a network's storage does not touch memory that its values are about to fill.
template <typename value>
struct uninitialized : std::allocator<value> {
  template <typename other>
  void construct(other* p) {
    std::uninitialized_default_construct_n(p, 1);
  }
  template <typename other, typename... arguments>
  void construct(other* p, arguments&&... args) {
    std::construct_at(p, std::forward<arguments>(args)...);
  }
};

using pointvalues = std::vector<float, uninitialized<float>>;

struct network {
  std::size_t number = 0;    // place in the file, from 1
  std::size_t nameline = 0;  // text line of the name
  std::string name;
  header head;
  pointvalues xyz;  // x, y, z of every point, line after line

  std::size_t lines() const { return static_cast<std::size_t>(head.lines); }
  std::size_t perline() const { return static_cast<std::size_t>(head.points); }
  // Point p (from 0) of line l (from 0).
  point3 at(std::size_t l, std::size_t p) const {
    const float* v = xyz.data() + 3 * (l * perline() + p);
    return {v[0], v[1], v[2]};
  }
  void set(std::size_t l, std::size_t p, const point3& q) {
    float* v = xyz.data() + 3 * (l * perline() + p);
    v[0] = q.x;
    v[1] = q.y;
    v[2] = q.z;
  }
};

}  // namespace wgs
