// The network record of the geometry file: a name line, a 50-character header, then one block of
// numbers per network line. Both generators write their networks through these two calls.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "io/outputsink.h"

namespace gridloftutilities {

// Advances nets and writes the name line (the component name without trailing blanks, then the
// suffix, between apostrophes) and the header line of the next network.
void beginnetwork(outputsink& wgs, std::string_view suffix, std::int64_t lines,
                  std::int64_t pointsperline);

// Writes one network line: x, y, z of each point, six numbers to a text line.
void writenetworkline(outputsink& wgs, std::span<const float> coor);

// The header line of network number, with its counts: each integer right-aligned in 6 columns,
// then the fixed tail. A count too wide for its columns keeps one blank before all its digits.
void writeheader(outputsink& wgs, std::int64_t number, std::int64_t lines,
                 std::int64_t pointsperline);

// The same three fields followed by a tail of the caller's in place of the fixed one, for a
// writer of networks whose symmetry or placement is not gridloft's.
void writeheader(outputsink& wgs, std::int64_t number, std::int64_t lines,
                 std::int64_t pointsperline, std::string_view tail);

// The fixed tail: no local symmetry, no rotation or translation, unit scale, global symmetry
// about y = 0.
inline constexpr std::string_view fixedheadertail = " 0    0 0 0   0 0 0   1 1 1    1";

}  // namespace gridloftutilities
