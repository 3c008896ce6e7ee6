// Components whose surfaces pass through each other, for wgstool check. A component is what
// measure takes it for (measurenames.h: WING-UPPER, WING-LOWER and WING's tip caps are WING, any
// other name its own). Two components cross when a triangle of a panel of one passes through one
// of the other (wgs/surfacecrossing.h); a component ending on another within the tolerance, as a
// root made to meet a body, does not.
//
// check keeps no points, so the crossings are looked for in a second reading of the file, and
// only when some networks of two components have boxes that overlap: each network's triangles
// that lie in the box of a later partner are kept until that partner has been read, and nothing
// else. An input that is not a regular file cannot be read again: then nothing is looked for,
// and `lookedfor` is false.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "wgs/bounds.h"
#include "wgs/point.h"

namespace wgstool {

struct checkednetwork;

struct componentcrossing {
  std::string component;  // that of `network`
  std::string through;    // that of `throughnetwork`
  // The first pair of networks found crossing: the later one in the file passes through the
  // earlier one.
  std::size_t network = 0;
  std::size_t throughnetwork = 0;
  wgs::point3 where;  // a point of the crossing of those two
  wgs::bounds box;    // of the crossing of the two components, all their networks
};

struct crossingsearch {
  bool lookedfor = true;
  std::vector<componentcrossing> found;  // a pair of components once, in the order found
};

// The crossings of the networks' components, `networks` being check's records of the file at
// `path` in file order. Throws as the reader does if the file fails on its second reading.
crossingsearch findcrossings(const std::string& path, const std::vector<checkednetwork>& networks,
                             float tolerance);

// The finding's sentence, the networks named from `networks`.
std::string crossingsentence(const componentcrossing& c, const std::vector<checkednetwork>& networks);

// The finding when crossings could not be looked for.
std::string crossingsnotlookedfor();

}  // namespace wgstool
