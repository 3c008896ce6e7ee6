// Point fields with the digits each value needs.
#include "wgstool/export/pointfields.h"

#include <algorithm>
#include <cmath>

#include "geometry/networkwriter.h"
#include "geometry/pointformat.h"
#include "wgstool/common/numbertext.h"
#include "wgstool/export/wgswriter.h"

namespace wgstool {

bool sixdigitsexact(float value) { return !std::isfinite(value) || asstored(value) == value; }

void pointfields::value(float v) {
  if (sixdigitsexact(v)) {
    char* at = out_.reserve(gridloftutilities::pointfieldwidth);
    out_.commit(gridloftutilities::formatpoint(v, at));
    ended();
    return;
  }
  char digits[16];
  text(std::string_view(digits, static_cast<std::size_t>(exactreal(digits, v) - digits)));
}

void pointfields::text(std::string_view t) {
  const std::size_t width = gridloftutilities::pointfieldwidth;
  for (std::size_t i = t.size(); i < width; ++i) out_.put(' ');
  if (t.size() >= width) out_.put(' ');
  out_.write(t);
  ended();
}

void pointfields::end() {
  if (fields_ % gridloftutilities::pointsperline != 0) out_.endline();
}

void pointfields::ended() {
  if (++fields_ % gridloftutilities::pointsperline == 0) out_.endline();
}

void writepointline(gridloftutilities::outputsink& out, std::span<const float> values) {
  if (std::all_of(values.begin(), values.end(), sixdigitsexact)) {
    gridloftutilities::writenetworkline(out, values);
    return;
  }
  pointfields fields(out);
  for (const float v : values) fields.value(v);
  fields.end();
}

}  // namespace wgstool
