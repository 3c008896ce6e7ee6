// Which symmetry images `--mirror` writes. A header asks for an image, but the model may already
// hold it: gridloft writes every network with global symmetry 1, so a full (ASYM) body asks for
// an image that is the body itself, and a missile's fin on the +y side asks for one that is its
// fellow on the -y side. Writing such an image would put a second surface on the first (the
// area doubled in an STL). So an image is written only when the model holds nothing in its
// place, judged by boxes: an image is already there when its box agrees, to a thousandth of its
// size, with the box of a network of the file (the network itself included: a body that reaches
// across the plane equally on both sides, or a cap that lies in the plane). A wing carried
// through the body (y from -0.1 to 5) still gets its image, which overlaps it only where it
// overlaps itself. The global image of a local image that the model holds is left out with it.
#pragma once

#include <string>
#include <vector>

#include "wgs/network.h"
#include "wgs/placement.h"

namespace wgstool {

class mirrorplan {
 public:
  // No images at all, as without --mirror.
  mirrorplan() = default;

  // Reads the file once, from the start, and plans every network's images; with `symmetry` 0 or
  // more, every network's global code is taken to be that (as convert --symmetry sets it).
  // Throws what the reader throws.
  static mirrorplan of(const std::string& path, int symmetry = -1);

  // The copies to write of the network of that number: the network itself first, then the
  // images its header asks for that the model does not hold already, in wgs::imagesof's order.
  std::vector<wgs::image> copiesof(const wgs::network& net) const;

 private:
  // [network - 1]: the images to write.
  std::vector<std::vector<wgs::image>> images_;
};

// How close two boxes' corners must be, as a fraction of the image's box size, to be one place.
inline constexpr float coincidentfraction = 1e-3f;

}  // namespace wgstool
