// wgstool check: what a WGS file holds and whether a panel code will take it. gathercheck reads
// the file and judges it (for other commands and tools that want the findings themselves);
// runcheck prints the report as text or JSON (checkreport.h).
#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "io/outputsink.h"
#include "wgs/edgestatus.h"
#include "wgstool/check/checkcrossings.h"

namespace wgstool {

struct checkoptions {
  // The distance within which two edge points are one point: by default 0.001 of the model's
  // smallest panel diameter, capped at 0.1 of it.
  wgs::tolerancerule tolerance;
  // Edges with a gap, partial or free, degenerate networks, collapsed panels, networks in their
  // own plane of symmetry, networks facing inward and components passing through each other
  // fail the check.
  bool strict = false;
  // The report as one JSON object instead of text.
  bool json = false;
};

// Panels are judged collapsed at this fraction of their network's size, and flat below it.
constexpr float panelflatness = 1e-4f;

// What check keeps of a network once its points are gone.
struct checkednetwork {
  wgs::networksurvey survey;  // number, name, header, placed box and edges
  std::size_t points = 0;
  std::vector<std::string> findings;  // without the network's name before them
  std::size_t nonfinite = 0;          // values of points and header
  std::size_t collapsedpanels = 0;
  std::size_t nonconvexpanels = 0;  // sides crossing or folding over: a panel code stops on them
  bool degenerate = false;
  bool inownplane = false;  // it lies in its own plane of symmetry, and closes nothing
  bool inward = false;      // it faces inward (wgs/facing.h)
};

struct checkcounts {
  std::array<std::size_t, wgs::statecount> edges{};  // by wgs::stateindex
  std::size_t points = 0;
  std::size_t nonfinite = 0;
  std::size_t collapsedpanels = 0;
  std::size_t nonconvexpanels = 0;
  std::size_t badsegments = 0;  // edge contacts that begin or end inside a panel side
  std::size_t degenerate = 0;
  std::size_t inownplane = 0;
  std::size_t inward = 0;
  std::size_t crossings = 0;  // pairs of components
  // Findings a panel code refuses (all of the above but values not finite, which fail anyway).
  std::size_t refused() const;
  std::size_t of(wgs::edgestate s) const { return edges[wgs::stateindex(s)]; }
};

struct checkreport {
  std::string path;
  std::string title;
  std::vector<checkednetwork> networks;  // in file order: network n at n - 1
  std::vector<std::string> findings;     // about the whole model
  crossingsearch crossings;              // components passing through each other
  wgs::edgetolerance tolerance;
  wgs::tolerancerule rule;
  wgs::modeljudgement edges;
  checkcounts counts;
  int status = 0;  // exitsuccess passed, exitmalformed failed (values not finite, panels not
                  // convex, edge contacts a panel code stops on; with strict the faults above)
};

// What a caller may be told while the file is read: its title once the first line is read,
// and each network as soon as it is read (its findings so far being those of reading it; the
// edges are judged at the end).
struct checkprogress {
  std::function<void(const std::string& title)> title;
  std::function<void(const checkednetwork&)> network;
};

// Reads and judges the file. Throws wgs::malformed and wgs::readfailure as the reader does.
checkreport gathercheck(const std::string& path, const checkoptions& options,
                        const checkprogress& progress = {});

// Writes the report to `out` and returns its exit status. In text the title and the networks'
// lines come as they are read, so a malformed file is reported after the networks before it; in
// JSON nothing is written for it. Throws as gathercheck does.
int runcheck(const std::string& path, const checkoptions& options,
             gridloftutilities::outputsink& out);

}  // namespace wgstool
