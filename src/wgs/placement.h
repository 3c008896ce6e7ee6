// Where a network stands in the model: the header's rotation, translation and scale, applied in
// the order the WGS standard gives them (rotation, then translation, then scale), and the
// symmetry images that the header's local and global codes ask for.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "wgs/network.h"
#include "wgs/point.h"

namespace wgs {

class placement {
 public:
  explicit placement(const header& h);

  // Rotation about x first, then y, then z, each by the right-hand rule; then the translation,
  // then the scale factors.
  point3 apply(const point3& p) const;
  bool identity() const { return identity_; }

 private:
  std::array<float, 9> rotation_;  // row after row
  std::array<float, 3> translation_;
  std::array<float, 3> scale_;
  bool identity_;
};

// The point with the sign of the coordinate changed that a symmetry code names; code 0 leaves
// it as it is.
point3 reflect(point3 p, int code);

// One copy of a network in the model: the network itself, or one of its symmetry images.
struct image {
  int local = nosymmetry;   // reflection before the placement
  int global = nosymmetry;  // reflection after it
  // An odd number of reflections turns the surface inside out, so faces keep their outward side
  // only with their corners taken in the other order.
  bool inverted() const { return (local != nosymmetry) != (global != nosymmetry); }
};

// The network alone, or with --mirror also the images its codes ask for: local, then global,
// then the global image of the local one.
std::vector<image> imagesof(const header& h, bool mirror);

// Where point p of the network stands in the given copy.
point3 place(const placement& where, const image& copy, const point3& p);

// Moves every point of the network to where the header places it.
void applyplacement(network& net);

// Makes the header's placement the identity (no rotation or translation, scale 1), as it is for
// points that have been placed already.
void clearplacement(header& h);

// The name a copy of a network goes by: the name, with " (image y)" and the like for images.
std::string imagename(const std::string& name, const image& copy);

}  // namespace wgs
