// The four edges of a network, taken out of it so that they can be matched against the rest of
// the model once its other points are gone. An edge is the first or the last line, or the first
// or the last point of every line ("column"). How edges are judged is in edgestatus.h.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "wgs/network.h"

namespace wgs {

enum class side { firstline, lastline, firstcolumn, lastcolumn };
// A network has four edges; lists of them follow this order, and edgeindex gives a side's place.
constexpr std::size_t edgecount = 4;
constexpr std::array<side, edgecount> allsides{side::firstline, side::lastline, side::firstcolumn,
                                               side::lastcolumn};
constexpr std::size_t edgeindex(side where) { return static_cast<std::size_t>(where); }
static_assert(edgeindex(allsides[0]) == 0 && edgeindex(allsides[1]) == 1 &&
              edgeindex(allsides[2]) == 2 && edgeindex(allsides[3]) == 3);

struct edge {
  std::size_t network = 0;  // its place in the file, from 1
  side where = side::firstline;
  std::vector<point3> points;
  // The largest distance of the edge from the plane of the network's local image, taken in the
  // network's own coordinates, and from that of its global image in the model's; infinite when
  // the header asks for no such image.
  float localplane = 0;
  float globalplane = 0;
  // Each point's distance from the plane of the network's local image, in its own coordinates;
  // empty when the header asks for no such image. (From the global plane it is the placed
  // point's coordinate.)
  std::vector<float> localoffset;
  // The size of the panels at each point: the longer diagonal of the larger of the (one or two)
  // panels of the edge's row that touch it; for a network of one line or one point per line,
  // which has no panels, the longer of the edge's sides at the point. What counts as running
  // alongside another edge is measured against it.
  std::vector<float> reach;
};

// "line 1", "line 11", "column 1", "column 6" for a network of 11 lines of 6 points.
std::string edgename(side where, const header& h);

// The four edges of a network whose points are given in its own coordinates, placed as the
// header says.
std::array<edge, edgecount> edgesof(const network& local);

// Every point of the edge within `tolerance` of its first (straight-line distance).
bool collapsed(const edge& e, float tolerance);

// The edges have as many points and each point is within `tolerance` of its partner, taken in
// the same order or in reverse.
bool abuts(const edge& a, const edge& b, float tolerance);

}  // namespace wgs
