// What wgstool view shows of the check: the status of every edge and the collapsed panels, found
// by the same functions of the wgs library that wgstool check uses, with check's tolerances, and
// check's own report. The networks are handed in one at a time as they are read.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "wgs/bounds.h"
#include "wgs/edges.h"
#include "wgs/network.h"

namespace wgstool {

struct edgefinding {
  std::size_t network = 0;  // from 1
  wgs::side where = wgs::side::firstline;
  // "abuts", "symmetry", "collapsed" or "free".
  std::string status;
  std::vector<std::size_t> with;  // the edges it abuts, as indexes into the list of edges
};

struct panelfinding {
  std::size_t network = 0;  // from 1
  std::size_t line = 0;     // the panel's first corner, from 0
  std::size_t point = 0;
};

struct viewfindings {
  float tolerance = 0;  // the distance within which points are one, as check uses it
  std::vector<edgefinding> edges;
  std::vector<panelfinding> panels;  // at most `mostpanels` of them
  std::size_t collapsedcount = 0;    // all of them
  std::vector<std::size_t> degenerate;  // networks of fewer than 2 lines or points per line
};

class findingcollector {
 public:
  // Panels beyond this many are counted, not listed: enough to see where they are.
  static constexpr std::size_t mostpanels = 2000;

  explicit findingcollector(float relativetolerance);

  // One network, in its own coordinates as the reader hands it out and placed by its header.
  void add(const wgs::network& local, const wgs::network& placed);
  // The findings once every network is in.
  viewfindings finish();

 private:
  float relative_;
  std::vector<wgs::edge> edges_;
  std::vector<wgs::header> headers_;
  wgs::bounds model_;
  viewfindings found_;
};

// "first-line", "last-line", "first-column", "last-column".
const char* edgekey(wgs::side where);

}  // namespace wgstool
