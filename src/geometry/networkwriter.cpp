// The network record: name line, header line, blocks of points.
#include "geometry/networkwriter.h"

#include <charconv>
#include <cstring>

#include "geometry/freeformat.h"
#include "geometry/parameters.h"
#include "geometry/pointformat.h"

namespace gridloftutilities {

namespace {

static_assert(fixedheadertail.size() == 32);

void writeheaderfield(outputsink& wgs, std::int64_t value) {
  char digits[24];
  const auto result = std::to_chars(digits, digits + sizeof digits, value);
  const std::size_t length = static_cast<std::size_t>(result.ptr - digits);
  // Up to six characters fill the field; a wider value keeps a blank before it so that two
  // fields never run together.
  const std::size_t pad = length <= 6 ? 6 - length : 1;
  for (std::size_t i = 0; i < pad; ++i) wgs.put(' ');
  wgs.write(std::string_view(digits, length));
}

}  // namespace

void writeheader(outputsink& wgs, std::int64_t number, std::int64_t lines,
                 std::int64_t pointsperline) {
  writeheader(wgs, number, lines, pointsperline, fixedheadertail);
}

void writeheader(outputsink& wgs, std::int64_t number, std::int64_t lines,
                 std::int64_t pointsperline, std::string_view tail) {
  writeheaderfield(wgs, number);
  writeheaderfield(wgs, lines);
  writeheaderfield(wgs, pointsperline);
  wgs.write(tail);
  wgs.endline();
}

void beginnetwork(outputsink& wgs, std::string_view suffix, std::int64_t lines,
                  std::int64_t pointsperline) {
  ++parameters.nets;
  wgs.put('\'');
  wgs.write(trimmed(parameters.name));
  wgs.write(suffix);
  wgs.put('\'');
  wgs.endline();
  writeheader(wgs, parameters.nets, lines, pointsperline);
}

void writenetworkline(outputsink& wgs, std::span<const float> coor) {
  // Up to 32 text lines (2.5 KB) at a time: few calls, and whole groups of four for the vector
  // field, while the sink's buffer still never has to grow for them.
  constexpr std::size_t chunk = 32 * pointsperline;
  const fieldpath path = fastestfieldpath();
  while (!coor.empty()) {
    const std::size_t count = coor.size() < chunk ? coor.size() : chunk;
    char* out = wgs.reserve(pointlinesroom(count));
    wgs.commit(formatpointlines(coor.first(count), out, path));
    coor = coor.subspan(count);
  }
}

}  // namespace gridloftutilities
