// wgstool convert to a .wgs file: the networks rewritten in gridloft's record layout under
// wgstool's own title line, as they are
// or made ready for a panel code that takes no symmetry or placement of its own.
#pragma once

#include <string>

namespace wgstool {

struct wgsoptions {
  // The symmetry images that the headers ask for written as networks of their own (named as
  // convert names images), every symmetry code then 0.
  bool mirror = false;
  // The global symmetry code set in every header before anything else; below 0 kept as read.
  int symmetry = -1;
  // Rotation, translation and scale applied to the points, every header then the identity.
  bool applyplacement = false;
};

// Returns 0, or 1 when the file has values that are not finite (written as they are, and a
// message says so). Reads the input once. Throws what the reader and the output throw. An
// earlier output stays as it was after any failure; whether it may be replaced is the frame's
// check (convertfiles in convert.h), made before.
int convertwgs(const std::string& input, const std::string& output, const wgsoptions& options);

}  // namespace wgstool
