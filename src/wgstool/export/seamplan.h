// Where the copies of a model's networks meet, for the formats of triangles (STL, OBJ, VTK): the
// points of each copy's edges that lie inside a side of another copy's boundary panel, which
// split that side (copyseams.h), and which copies to turn over so that neighbours face one way
// and a closed surface faces out.
//
// A point splits a side when it lies within a thousandth of the side's length of the straight
// side, strictly between its ends, and is not one of them. Edges meet where, so split, they hold
// the same points bit for bit (join and weld write them so): each piece between two points is
// then shared by two copies, which face one way when they run along it in opposite directions.
// The copies linked so form a surface; one that has no piece of edge left alone or shared by
// more than two is closed, and faces out when the volume it encloses (the divergence sum over its
// triangles) is positive. An open one keeps the side that most of its panels face as written.
//
// A copy that holds a value that is not finite is written as it is, and its points split nothing.
//
// Memory follows the copies' edges, not their points: each copy's four edges and the corners of
// its four corner panels. Not thread-safe while being made; const afterwards.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "wgstool/export/copyseams.h"
#include "wgstool/export/mirrorplan.h"
#include "wgstool/export/modelwriter.h"

namespace wgstool {

class seamplan {
 public:
  // No seams: every panel two triangles, every copy as its header has it.
  seamplan() = default;

  // Reads the file once, from the start, with the copies that `images` gives. Throws what the
  // reader throws.
  static seamplan of(const std::string& path, const mirrorplan& images);

  // The block of the k-th copy (from 0, in the order copies.h gives them) as written: turned
  // over if need be, with its seams. Without seams for a plan of none.
  block place(std::size_t k, const block& b) const;

  /// The copies turned over, for the report.
  std::size_t turned() const;
  /// The points added to the copies' edges.
  std::size_t splitpoints() const;

 private:
  std::vector<copyseams> copies_;
};

}  // namespace wgstool
