// The copies of the networks of a file as convert and draw use them: each network placed by its
// header and, with --mirror, followed by the symmetry images that mirrorplan.h keeps.
#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include "wgs/network.h"
#include "wgs/reader.h"
#include "wgstool/common/nonfinite.h"
#include "wgstool/export/mirrorplan.h"
#include "wgstool/export/modelwriter.h"

namespace wgstool {

using copyvisitor = std::function<void(const block&, const wgs::network& placed)>;

// Reads the file from the start and calls `visit` for every copy that `plan` gives; shows `log`,
// when given, every network as read with the copies made of it. When the plan makes images, no
// copy holds -0: a zero is +0, so that a point on the plane of symmetry and its image are the
// same bits (an STL reader joins the halves' seam only then). Throws what the reader throws.
void eachcopy(const std::string& path, const mirrorplan& plan, const copyvisitor& visit,
              nonfinitelog* log = nullptr);
// The same from a reader already open, from its next network on: a file read once.
void eachcopy(wgs::reader& reader, const mirrorplan& plan, const copyvisitor& visit,
              nonfinitelog* log = nullptr);

// The plan of the images for --mirror, from a first reading of the file; no images without.
mirrorplan planimages(const std::string& path, bool mirror, int symmetry = -1);

// Turns every -0 of the points into +0.
void positivezeros(wgs::network& net);

// The title line of the file.
std::string readtitle(const std::string& path);

}  // namespace wgstool
