// The wing-like components of a model by gridloft's names (wgs/gridloftnames.h): a panel NAME
// is written as the networks NAME-UPPER and NAME-LOWER (a thin panel has only NAME-LOWER), and
// the closing networks NAME-TIP(L) at its root and NAME-TIP(R) at its tip. Each network's lines
// are spanwise stations from the root to the tip, its points chordwise; only the root and tip
// lines are kept. Pure functions, on the calling thread; nothing here throws but std::bad_alloc.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "wgs/network.h"
#include "wgs/point.h"

namespace wgstool {

// Which part of a panel a name makes a network, and the panel's name.
enum class wingpart { upper, lower, rootcap, tipcap };

struct wingname {
  std::string stem;
  wingpart part;
};

// The part that a network's name names, or nothing for a name of no wing part.
std::optional<wingname> wingpartof(std::string_view name);

// One surface network of a panel: its root and tip lines, as the model places them.
struct wingsurface {
  std::size_t network = 0;
  std::vector<wgs::point3> root;
  std::vector<wgs::point3> tip;
  int globalsymmetry = 0;  // its header's code: the plane whose image closes what lies on it
  /// Each line's fraction of the way from the root line to the tip line along the columns;
  /// empty when the surface is not one gridloft makes (then no other component is joined to it).
  std::vector<double> stations = {};
  /// A line between the root and the tip, at the fraction `midat`: with those two it gives each
  /// column as the quadratic gridloft's panels follow (a thickness that tapers in its ratio to
  /// the chord as the chord tapers bows the columns; with one ratio they are straight).
  std::vector<wgs::point3> mid = {};
  double midat = 0.5;
  // Made by join, not read: the image in y = 0 of network `network` (the other half of a central
  // fin on a body of whole rings), written just before it as NAME-UPPER.
  bool image = false;
};

// A component's end: 0 its root, 1 its tip. The surface's line there, and the end's name in
// reports ("root", "tip").
inline const std::vector<wgs::point3>& endline(const wingsurface& s, int end) {
  return end == 0 ? s.root : s.tip;
}
inline const char* endword(int end) { return end == 0 ? "root" : "tip"; }

// One closing network, as the model places it: what is needed to judge whether it closes its
// end and to write it again in its place.
struct wingcap {
  std::size_t network = 0;
  std::string name;
  wgs::header head;
  std::size_t lines = 0;
  std::size_t perline = 0;
  std::vector<wgs::point3> points;  // line after line
};

struct wingcomponent {
  std::string name;
  std::vector<wingsurface> surfaces;  // the upper first, when there is one
  std::vector<std::size_t> caps[2];   // closing networks at the root (0) and at the tip (1)
  std::vector<wingcap> closing[2];    // the same networks' points, in the same order
};

}  // namespace wgstool
