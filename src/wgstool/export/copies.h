// The copies of the networks of a file as convert and draw use them: each network placed by its
// header and, when asked, followed by its symmetry images.
#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include "wgs/network.h"
#include "wgs/reader.h"
#include "wgstool/export/modelwriter.h"

namespace wgstool {

using copyvisitor = std::function<void(const block&, const wgs::network& placed)>;

// Reads the file from the start and calls `visit` for every copy. Returns the number of point
// values that are not finite. Throws what the reader throws.
std::size_t eachcopy(const std::string& path, bool mirror, const copyvisitor& visit);
// The same from a reader already open, from its next network on: a file read once.
std::size_t eachcopy(wgs::reader& reader, bool mirror, const copyvisitor& visit);

}  // namespace wgstool
