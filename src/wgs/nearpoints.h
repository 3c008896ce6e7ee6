// Joins every two points that lie within a distance of each other, and so by chains of such
// points: the points that a weld moves as one.
//
// The cost grows with the number of points, whatever they share: points in one place are joined
// once as a group (a nose where thousands of lines begin), and the rest are found in cells of a
// grid in all three coordinates, so that an edge whose points all stand at one x (the leading
// edge of an unswept wing) costs no more than any other. Only points closer than the distance to
// many others of distinct places make a cell crowded, and panels that small are below any
// tolerance. Points that are not finite join nothing.
#pragma once

#include <vector>

#include "wgs/point.h"
#include "wgs/unionfind.h"

namespace wgs {

// Joins in `sets` (as big as `at`) every i and j with distance(at[i], at[j]) <= `within`.
// A `within` below 0 or not finite joins only points in one place.
void joinnearpoints(const std::vector<point3>& at, float within, unionfind& sets);

}  // namespace wgs
