// What PANAIR's printed report (`panair.out`) says of a run: whether it solved, why it stopped,
// the messages of its abutment analysis that a user must see, the references, and for every
// solution the full-configuration coefficients (images included), the Trefftz-plane line and
// each network's own forces and moments (as given, no images). Numbers are taken as printed, in
// PANAIR's axes (x aft, y to the right wing, z up); axes.h turns them into body axes.
//
// Pure: readlisting() reads the text it is given and nothing else; it throws runfault
// (exit status 1) naming `path` for a listing that is not PANAIR's or is cut short.
#pragma once

#include <cstddef>
#include <istream>
#include <string>
#include <vector>

namespace wgstool::results {

/// The configuration totals of one solution, on the reference area and lengths.
struct solution {
  int number = 0;
  double mach = 0, alpha = 0, beta = 0;           // degrees
  double cl = 0, cdi = 0, cy = 0;                 // wind axes; cdi is the surface integral
  double fx = 0, fy = 0, fz = 0;                  // PANAIR's axes
  double mx = 0, my = 0, mz = 0;                  // about the moment centre, PANAIR's axes
  double area = 0;                                // wetted area counted
  bool trefftz = false;                           // whether the Trefftz-plane line was printed
  double trefftzcl = 0, trefftzcdi = 0, efficiency = 0;
};

/// One network's totals in one solution, both surfaces' pressures summed.
struct networkforce {
  int network = 0;  // deck order, from 1
  double area = 0, fx = 0, fy = 0, fz = 0, mx = 0, my = 0, mz = 0;
};

/// A stretch of a network edge as PANAIR names it: network, edge 1..4, points first..last.
struct edgestretch {
  int network = 0, edge = 0, first = 0, last = 0;
};

/// One `bad object edge segment found`: an edge that runs through another network's edge.
struct badsegment {
  edgestretch subject, object;
};

/// An abutment the analysis flagged (`... left unabutted`), with the edges `k.e` it holds.
struct flaggedabutment {
  int number = 0;
  std::string note;  // PANAIR's words, trimmed
  std::vector<edgestretch> edges;  // only network and edge are set
};

/// The references of the coefficients.
struct referenceset {
  double sref = 0, bref = 0, cref = 0, dref = 0, xref = 0, yref = 0, zref = 0;
};

struct listing {
  bool solved = false;                 // the full-configuration table is there and whole
  std::vector<std::string> stops;      // why the run stopped, PANAIR's lines, trimmed
  std::vector<badsegment> badsegments;  // each once, in the order printed
  std::vector<std::string> probableerrors;  // the lines, trimmed
  std::vector<flaggedabutment> unabutted;
  bool halfmodel = false, zimage = false;   // misymm, mjsymm
  referenceset reference;
  std::vector<solution> solutions;
  std::vector<std::vector<networkforce>> networks;  // per solution, in the order printed
  std::vector<int> selected;  // the networks the totals count
  std::vector<std::string> selectednames;  // their names as the listing prints them
};

/// Reads a whole listing; `path` names it in messages.
listing readlisting(std::istream& text, const std::string& path);

}  // namespace wgstool::results
