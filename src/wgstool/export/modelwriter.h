// What convert hands the format writers: the networks of the model one copy at a time, placed by
// their headers, with the symmetry images after the network they belong to.
//
// Writers of faces take a panel's corners in the order point (l, p), (l+1, p), (l+1, p+1),
// (l, p+1): by the right-hand rule the face then looks to the side that a WGS network's outside
// is on, the step to the next line crossed with the step to the next point, as every network
// that gridloft writes is made. A mirror image takes them the other way round.
#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "wgs/network.h"
#include "wgs/panelsplit.h"

namespace wgstool {

struct copyseams;

// One copy of a network as it stands in the model.
struct block {
  std::size_t number = 0;  // the network's place in the file, shared by its images
  std::string name;        // an image's name says which image it is
  std::size_t lines = 0;
  std::size_t perline = 0;
  bool inverted = false;   // a mirror image: faces take their corners in the other order
  // For the formats of triangles: the points of other copies on its edges and whether it was
  // turned over (copyseams.h); none, two plain triangles a panel, for the others.
  const copyseams* seams = nullptr;
};

class modelwriter {
 public:
  virtual ~modelwriter() = default;

  // A format that begins with counts for the whole model (its row in formats.h says so) gets
  // every block's shape, from a first reading of the file, before the first block.
  virtual void shapes(std::span<const block> /*all*/) {}

  // One block and its points (those of `grid`, already placed).
  virtual void write(const block& b, const wgs::network& grid) = 0;

  // A format that gets the shapes first and lists its faces after all the points gets every
  // block once more, in a third reading, for the faces, whose split depends on the points.
  virtual void writefaces(const block& /*b*/, const wgs::network& /*grid*/) {}

  // Completes the output; before this nothing written is whole.
  virtual void finish() = 0;
  // Removes what was written, after a failure.
  virtual void discard() = 0;
};

// Runs `body`, which writes to `writer`, then finishes the output. If anything throws, the output
// is discarded (nothing of it is left) and the exception goes on.
template <class Body>
void writewhole(modelwriter& writer, Body&& body) {
  try {
    body();
    writer.finish();
  } catch (...) {
    writer.discard();
    throw;
  }
}

// A corner of a panel: point `point` (from 0) of line `line` (from 0) of its block.
struct corner {
  std::size_t line = 0;
  std::size_t point = 0;
};

// The corners of the panel between lines l and l+1 and points p and p+1, in the order that
// faces take them: (l, p), (l+1, p), (l+1, p+1), (l, p+1), or for a mirror image (l, p),
// (l, p+1), (l+1, p+1), (l+1, p).
constexpr std::array<corner, 4> panelcorners(const block& b, std::size_t l, std::size_t p) {
  if (b.inverted) return {{{l, p}, {l, p + 1}, {l + 1, p + 1}, {l + 1, p}}};
  return {{{l, p}, {l + 1, p}, {l + 1, p + 1}, {l, p + 1}}};
}

// The corners of the same panel as they stand in `grid`.
inline std::array<wgs::point3, 4> cornerpoints(const wgs::network& grid, const std::array<corner, 4>& k) {
  return {grid.at(k[0].line, k[0].point), grid.at(k[1].line, k[1].point),
          grid.at(k[2].line, k[2].point), grid.at(k[3].line, k[3].point)};
}

// The two triangles of the panel, split as wgs/panelsplit.h says, each as three corners in the
// order that faces take them: every format that writes triangles makes the surface that
// wgstool measure sums, so a volume checked in another program is the same.
inline std::array<std::array<corner, 3>, 2> paneltriangles(const block& b, const wgs::network& grid,
                                                           std::size_t l, std::size_t p) {
  const std::array<corner, 4> k = panelcorners(b, l, p);
  const std::array<wgs::point3, 4> at = cornerpoints(grid, k);
  std::array<std::array<corner, 3>, 2> both;
  const auto split = wgs::paneltriangles(at[0], at[1], at[2], at[3]);
  for (int t = 0; t < 2; ++t) {
    for (int i = 0; i < 3; ++i) both[t][i] = k[split[t][i]];
  }
  return both;
}

// The writers of the formats, their factories and the choice among them are in formats.h.

}  // namespace wgstool
