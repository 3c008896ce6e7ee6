// The copies of the networks of a file as convert and draw use them: each network placed by its
// header and, when asked, followed by its symmetry images.
#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include "wgs/network.h"
#include "wgstool/common/nonfinite.h"
#include "wgstool/export/modelwriter.h"

namespace wgstool {

using copyvisitor = std::function<void(const block&, const wgs::network& placed)>;

// Reads the file from the start and calls `visit` for every copy; shows `log`, when given, every
// network as read with the copies made of it. Throws what the reader throws.
void eachcopy(const std::string& path, bool mirror, const copyvisitor& visit,
              nonfinitelog* log = nullptr);

// The title line of the file.
std::string readtitle(const std::string& path);

}  // namespace wgstool
