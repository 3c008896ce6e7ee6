// The model with its pressures for ParaView: a VTK XML unstructured grid of the run's surface
// networks (the deck's networks given with points, its wakes and carry-over strips left out),
// every panel a quadrilateral in the deck's points, the WGS network's number in the deck as cell
// data, and as point data one Cp array a solution, named for its angles ("Cp 2 alpha 4 beta 0").
// Its first lines are those of convert's .vtu, so either replaces the other.
//
// Not pure: writes `out` whole and commits it; throws what atomicoutput throws.
#pragma once

#include <vector>

#include "wgstool/common/atomicoutput.h"
#include "wgstool/results/agps.h"
#include "wgstool/results/modelnames.h"
#include "wgstool/results/runlisting.h"

namespace wgstool::results {

/// Whether a network of the run is part of the model's surface.
bool surfacenetwork(const runnetwork& net);

void writeresultsvtu(atomicoutput& out, const std::vector<runnetwork>& networks,
                     const std::vector<solution>& solutions, const surfacepressures& cp);

}  // namespace wgstool::results
