// weld's output: the points that move, where each goes as the file will hold it, and the second
// reading of the input that writes every network with those points in place.
#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "wgstool/common/atomicoutput.h"
#include "wgstool/common/nonfinite.h"
#include "wgs/linesource.h"
#include "wgs/network.h"
#include "wgs/point.h"
#include "wgs/weldplan.h"

namespace wgstool {

// A point of the file: network (from 1), line and point (from 0).
using gridkey = std::tuple<std::size_t, std::size_t, std::size_t>;

struct weldmoves {
  std::map<gridkey, wgs::point3> to;  // only points whose stored value changes
  std::map<gridkey, float> length;    // how far each of them moves
};

// The plan's targets as the file will hold them, so that what is reported is what is written.
weldmoves storedmoves(const wgs::weldresult& plan);

struct weldwritten {
  nonfinitelog values{"", writtenasread};  // what of the input is not finite, each network named
  std::vector<std::size_t> placed;    // networks written placed by their header
};

// A network written anew whole, in the model's coordinates: its name, header and points x, y, z
// line after line, as many as the header's counts say.
struct wholenetwork {
  std::string name;
  wgs::header head;
  std::vector<float> xyz;
};

// What a copy writes for one network of the input, as a caller (join) asks: `before` ahead of it,
// then the network itself, or `instead` in its place when `replaced` (nothing when that is
// empty: the network is left out).
struct networkedit {
  std::vector<wholenetwork> before;
  bool replaced = false;
  std::vector<wholenetwork> instead;
};
using networkeditor = std::function<networkedit(const wgs::network& asread)>;

// Reads `input` again and writes `file` whole and commits it (atomicoutput.h) in gridloft's record layout:
// every network, the moved points in place, written with the digits they need (pointfields.h), and every other
// value in the text the input gives it (right-aligned in its 13 columns, or after a blank when
// wider). Moves are in the model's coordinates, so a network that its header places and that
// has a move is written placed, all its values then written anew, its header the identity.
// Throws what the reader and the output throw, and malformed when the input is no longer what
// the first reading found; `output` is then as it was. `edit`, when given, is asked about every
// network as read (before its placement) and what it says is written (a network it replaces
// takes no moves). `first`, when given, is the input's identity at the first reading: a file
// that is not that one, at the start of this reading or at its end, throws readfailure.
weldwritten writewelded(const std::string& input, atomicoutput& file, const weldmoves& moves,
                        const networkeditor& edit = {},
                        const std::optional<wgs::fileidentity>& first = std::nullopt);

}  // namespace wgstool
