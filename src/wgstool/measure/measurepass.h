// What wgstool measure keeps of a network once its points are gone, from one pass over them:
// its panel sums (and its local image's), its box, whether it is flat, its largest section and
// the leading and trailing edges of its first and last lines. Memory follows the network in
// hand; a network with a local image is copied once to measure the image.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "wgs/bounds.h"
#include "wgs/network.h"
#include "wgs/panelmeasure.h"
#include "wgstool/common/nonfinite.h"
#include "wgstool/measure/measurebody.h"
#include "wgstool/measure/measurenames.h"
#include "wgstool/measure/measurewing.h"

namespace wgstool {

struct networkpass {
  std::size_t number = 0;
  std::string name;
  partname part;
  wgs::header head;
  wgs::panelsums placed;      // the network where its header places it
  wgs::panelsums localimage;  // its local image, when the header asks for one
  wgs::bounds box;            // placed
  bool flat = false;          // all its points in one plane
  bodysections sections;
  // Each line's arc, for a whole network of stations: a piece of a body re-made by join adds its
  // lines to the body's sections (measurebody.h).
  std::vector<linearc> arcs;
  wingstation root, tip;  // its first and last line's leading and trailing edges
  // Its placed values that are not finite, whose panels are left out of every sum; looked for
  // only when a panel is missing from the sums, so a sound network costs no further pass.
  nonfinitevalues nonfinite;
  bool moved = false;  // its header moves its points
};

// Measures the network, which it leaves placed as its header says (wgs::applyplacement). The
// large passes run on every core, joined in order, so nothing depends on the number of threads.
networkpass measurenetwork(wgs::network& net);

}  // namespace wgstool
