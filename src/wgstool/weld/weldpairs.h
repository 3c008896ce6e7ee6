// Which edges weld pairs: every edge that check finds open beside another (gap) or joined to it
// over a part only (partial), with each edge it names, paired point for point within the weld
// distance; the others are left alone, each with the reason in words. Never paired: an edge
// that lies on a plane of symmetry its header asks an image in (within the tolerance), an edge
// of a network that lies wholly in such a plane, and two edges whose panels lie on the same
// side of the joint (the open thin end of a panel, not a gap). Two edges that cannot be paired
// point for point are said with the largest distance between them, and for two surfaces of
// wings, that their sections differ. An edge that weld moves onto a plane of symmetry
// (planemoves.h; `ontoplane`, indexes into weldmodel::edges) is paired with none.
#pragma once

#include <string>
#include <vector>

#include "wgs/edgestatus.h"
#include "wgs/weldplan.h"
#include "wgstool/weld/weldmodel.h"

namespace wgstool {

struct weldchoice {
  std::vector<wgs::weldpair> pairs;    // indexes into weldmodel::edges
  std::vector<std::string> leftalone;  // "network 1 'A' line 2 and network 2 'B' line 1: ..."
};

// `distance` below 0 takes every gap. Nothing here throws but std::bad_alloc.
weldchoice choosepairs(const weldmodel& m, const wgs::modeljudgement& judged, float tolerance,
                       float distance, const std::vector<std::size_t>& ontoplane);

}  // namespace wgstool
