// Networks written as a WGS file in gridloft's own record layout: a title line, then for each
// network its name between apostrophes, the header line (the three counts in 6 columns each and
// the tail of symmetry codes, rotation, translation and scale), and the points x, y, z of each
// line in 13-column fields, six to a text line. A header whose values are gridloft's (single-digit
// whole numbers) is the 50-character header gridloft writes; other values are written in full,
// in the same order and spacing, as readers of free-field headers take them.
//
// Every point value is written with the digits it needs to read back as the same float
// (pointfields.h): gridloft's own field wherever its six digits hold the value, so a file that
// gridloft wrote, read and written again, comes out byte for byte as it was, the title line
// aside: wgstool writes its own (wgstooltitle()). Failures are those of the sink: iofailure.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "io/outputsink.h"
#include "wgs/network.h"

namespace wgstool {

// The header's tail as the writer lays it out: " 0    0 0 0   0 0 0   1 1 1    1" for
// gridloft's values.
std::string headertail(const wgs::header& head);

// The value a point takes once written in gridloft's six digits and read back.
float asstored(float value);

// The title line of every WGS file that wgstool writes, in the form of gridloft's own:
// "Created by wgstool from NAME on 14:05 21Nov2020", stamped with the local time as gridloft
// stamps its files. NAME is the input as given, cut as gridloft cuts a script's name (to 132
// bytes, here never inside a UTF-8 character), with every control character shown as '?' so that
// the title stays one line; the title is then never longer than one of gridloft's. It is how
// ownwgs() tells wgstool's files from gridloft's and everyone else's.
std::string wgstooltitle(std::string_view input);

class wgswriter {
 public:
  // Writes the title line: a blank and the title, as gridloft begins its files.
  wgswriter(gridloftutilities::outputsink& out, std::string_view title);

  // Writes one network, numbered after the ones before it (1, 2, 3 ...). `xyz` holds the x, y, z
  // of every point, line after line, as many as the header's counts say. A large network's lines
  // are made into text on several threads, a block at a time, and written in order.
  void write(std::string_view name, const wgs::header& head, std::span<const float> xyz);

  // The name and header lines of the next network alone, for a caller that writes its point
  // lines itself, as many as the header says, in the same layout.
  void begin(std::string_view name, const wgs::header& head);

  std::size_t written() const { return count_; }

 private:
  gridloftutilities::outputsink& out_;
  std::size_t count_ = 0;
};

// convert's writer of .wgs outputs (its factory is in formats.h) writes each block as a network
// of its own under the block's name, with the header of the network it is given; a mirror image
// has its points taken in reverse along each line, so that its outside stays on the side that a
// network's outside is on. The file replaces an earlier one only when finished (atomicoutput.h).

}  // namespace wgstool
