// The faces of the formats that list the model's points and then each triangle as the numbers
// of its three points (OBJ, legacy VTK, VTK XML): every panel the two triangles of
// modelwriter.h's paneltriangles, in the order of the panels, so the three formats hold the
// same surface, the one measure sums; a block's triangles on its edges fanned through the
// points of the copies beside it, its extra points written after its grid's (copyseams.h).
#pragma once

#include <cstddef>
#include <span>
#include <string_view>

#include "io/outputsink.h"
#include "wgstool/common/pointtext.h"
#include "wgstool/export/copyseams.h"
#include "wgstool/export/modelwriter.h"

namespace wgstool {

// Two triangles a panel, and those the points on its edges add.
inline std::size_t trianglecount(const block& b) {
  if (b.seams != nullptr) return b.seams->triangles;
  return b.lines < 2 || b.perline < 2 ? 0 : 2 * (b.lines - 1) * (b.perline - 1);
}

// The block's points: its grid's, line by line, then its extra points. Throws what the sink throws.
inline void writeblockpoints(gridloftutilities::outputsink& out, const block& b,
                             const wgs::network& grid) {
  for (std::size_t l = 0; l < b.lines; ++l) {
    for (std::size_t p = 0; p < b.perline; ++p) writepoint(out, grid.at(l, p));
  }
  for (std::size_t n = b.lines * b.perline; n < blockpointcount(b); ++n) {
    writepoint(out, blockpoint(b, grid, n));
  }
}

// Those of the whole model.
inline std::size_t trianglecount(std::span<const block> all) {
  std::size_t count = 0;
  for (const block& b : all) count += trianglecount(b);
  return count;
}

// One line a triangle: `lead`, then its three points' numbers parted by blanks, the block's
// point n (blockpoint) being number first + n. Throws what the sink throws.
inline void writetriangles(gridloftutilities::outputsink& out, const block& b,
                           const wgs::network& grid, std::size_t first, std::string_view lead) {
  for (std::size_t l = 0; l + 1 < b.lines; ++l) {
    for (std::size_t p = 0; p + 1 < b.perline; ++p) {
      eachpanelface(b, grid, l, p, [&](std::size_t i, std::size_t j, std::size_t k) {
        if (!lead.empty()) out.write(lead);
        writecount(out, first + i, ' ');
        writecount(out, first + j, ' ');
        writecount(out, first + k, '\n');
      });
    }
  }
}

// The number of each triangle's network, one a line, in the order of the triangles: the cell
// data of a list of them. Throws what the sink throws.
inline void writetrianglenetworks(gridloftutilities::outputsink& out, std::span<const block> all) {
  for (const block& b : all) {
    for (std::size_t i = trianglecount(b); i > 0; --i) writecount(out, b.number, '\n');
  }
}

}  // namespace wgstool
