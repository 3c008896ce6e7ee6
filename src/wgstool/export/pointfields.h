// The point fields of every WGS file wgstool writes: gridloft's layout, 13 columns a value, six
// values to a text line, each value with the digits it needs to read back as the same float. A
// value that gridloft's six digits hold exactly (every value of a file gridloft wrote) is
// written as gridloft writes it, byte for byte; any other (a point that join or weld made,
// far from the origin, where six digits stand up to half a unit of the sixth digit off) gets
// nine significant digits (ninedigits), right-aligned in its field, or after one blank when they
// are wider (the WGS reader takes values free-field). Values that are not finite are written as
// gridloft writes them.
//
// Not thread-safe (a writer holds its sink); failures are the sink's (iofailure).
#pragma once

#include <cstddef>
#include <span>
#include <string_view>

#include "io/outputsink.h"

namespace wgstool {

// The text of a value that six digits do not hold exactly: nine significant digits, which read
// back as the same float, trailing zeros dropped; fixed ("-1012.3457", "0.0559516139") for
// 0.01 <= |value| < 10^9, else "d.ddddddddE+dd". `decade` is the exponent of its six-digit field. Writes at most 16
// characters at `out` and returns how many. Pure.
std::size_t ninedigits(float value, int decade, char* out);

// Whether gridloft's six digits hold `value` exactly (or it is not finite, which they write as
// such): then its field is gridloft's own.
bool sixdigitsexact(float value);

// One network line written field by field, for a writer that keeps some values' texts (weld).
class pointfields {
 public:
  explicit pointfields(gridloftutilities::outputsink& out) : out_(out) {}
  /// A value with the digits it needs.
  void value(float v);
  /// A kept text, right-aligned in its field, or after one blank when it is wider.
  void text(std::string_view t);
  /// A value six digits do not hold, its six-digit field's exponent (`down`: negative) given.
  void exact(float v, int decade, bool down);
  /// `count` whole fields of gridloft's as they stand, in one text line.
  void whole(std::string_view fields, std::size_t count);
  /// Ends the last text line when it is not full.
  void end();

 private:
  void ended();
  gridloftutilities::outputsink& out_;
  std::size_t fields_ = 0;
};

// A whole network line (x, y, z of each point) written as above; gridloft's own fast writer
// when six digits hold every value.
void writepointline(gridloftutilities::outputsink& out, std::span<const float> values);

}  // namespace wgstool
