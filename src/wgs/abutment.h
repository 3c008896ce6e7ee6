// How a higher-order panel code decides that network edges abut, and where it stops: the
// "bad object edge segment" of its abutment analysis, predicted before a run.
//
// Every edge (but one whose points are all one point) is taken as the subject against every
// other edge as the object. A side of the subject (two neighbouring edge points) lies on the
// object when its ends and its points at 1/3 and 2/3 are all within the tolerance of the object's
// broken line; neighbouring sides that lie on it, running one way along it, make a run. The
// run's two ends are projected onto the object; for each projection the nearest object point on
// that end's side of the middle of the two is taken, and a projection farther than the tolerance
// from it is a bad segment: the contact begins or ends inside one of the object's panel sides.
// A second pass cuts every edge at all the run ends on it and holds each run against the cuts of
// both edges: every cut inside the run must fall on a point of the other edge.
//
// Edges are numbered as the code numbers them, counter-clockwise seen from the network's upper
// side, for a network of `rows` x `columns` points given column after column (the row running
// fastest, as a WGS line runs): edge 1 the first row, column rising; edge 2 the last column, row
// rising; edge 3 the last row, column falling; edge 4 the first column, row falling. Points of
// an edge are numbered from 1 in that order.
//
// Pure functions; no threads; nothing throws but std::bad_alloc. Points that are not finite lie
// on nothing.
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <vector>

#include "wgs/point.h"

namespace wgs {

/// What the analysis needs of one network: its four edges in the code's order and the size of
/// its smallest panel.
struct abutmentnetwork {
  /// Edges 1 to 4 (at [0] to [3]), each point in the code's order.
  std::array<std::vector<point3>, 4> edges;
  /// The smallest longer diagonal of its panels that have a size; infinite without one.
  double smallestdiameter = HUGE_VAL;
  /// A wake (class 18) or carry-over wake (class 20): its panels do not set the tolerance.
  bool wake = false;
};

/// The network of `rows` x `columns` points (column after column, the row running fastest) as
/// the analysis takes it.
abutmentnetwork abutmentnetworkof(std::size_t rows, std::size_t columns,
                                  std::span<const point3> points, bool wake);

/// The two passes of the analysis, whose messages name the same segments.
enum class abutmentpass : int { runends = 1, cutpieces = 2 };

/// One bad object edge segment, as the code prints it. Networks and points count from 1.
struct badsegment {
  abutmentpass pass = abutmentpass::runends;
  std::size_t subject = 0;  ///< network whose run lies on the object
  int subjectedge = 0;      ///< 1 to 4
  std::size_t subjectfirst = 0, subjectlast = 0;  ///< the run's end points, first below last
  std::size_t object = 0;
  int objectedge = 0;
  std::size_t objectfirst = 0, objectlast = 0;  ///< the object points taken for the ends, rising
  point3 start, end;  ///< the subject's points subjectfirst and subjectlast
  /// Where the contact begins or ends inside an object side, and how far that is from the
  /// object point taken for it (the first such place; for a run whose ends both fall on object
  /// points, the cut of the second pass that falls on none).
  point3 off;
  double miss = 0;
};

struct abutmentanalysis {
  double smallestdiameter = HUGE_VAL;  ///< of the panels of the networks that are not wakes
  double tolerance = 0;                ///< the edge abutment tolerance used
  std::size_t runs = 0;                ///< runs found by the first pass, bad or not
  std::vector<badsegment> bad;  ///< first pass, then second, each by subject, edge, point, object
};

/// The tolerance the code takes: 0.001 of the smallest panel diameter of the networks that are
/// not wakes, or `given` when positive, at most 0.1 of that diameter.
double abutmenttolerance(double smallestdiameter, double given = 0);

/// The analysis over the networks, numbered from 1 in the order given. `given` as for
/// abutmenttolerance. Time about linear in the number of edge points (edge sides are found
/// through a grid of cells, not by pairs).
abutmentanalysis analyseabutments(std::span<const abutmentnetwork> networks, double given = 0);

}  // namespace wgs
