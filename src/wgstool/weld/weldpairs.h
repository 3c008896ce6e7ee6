// Which edges weld pairs: every edge that check finds open beside another (gap) or joined to it
// over a part only (partial), with each edge it names, paired point for point within the weld
// distance; the others are left alone, each with the reason in words.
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
weldchoice choosepairs(const weldmodel& m, const wgs::modeljudgement& judged, float distance);

}  // namespace wgstool
