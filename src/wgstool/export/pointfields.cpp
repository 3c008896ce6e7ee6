// Point fields with the digits each value needs.
#include "wgstool/export/pointfields.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

#include "geometry/networkwriter.h"
#include "geometry/pointformat.h"
#include "wgs/freefield.h"
#include "wgs/quickreal.h"
#include "wgstool/export/wgswriter.h"

namespace wgstool {

namespace {

// 10^0 .. 10^60, each the double nearest to it (exact up to 10^22).
constexpr auto tens = [] {
  std::array<double, 61> t{};
  double p = 1;
  for (double& v : t) {
    v = p;
    p *= 10;
  }
  return t;
}();

}  // namespace

std::size_t ninedigits(float value, int decade, char* out) {
  // Nine significant digits always read back as the same float: the float's neighbours are at
  // least 2^-24 of it apart, while nine digits round it by at most 5e-9 of it, and the double
  // product below adds some 1e-16. `decade` may be one too high (six digits rounded up to the
  // next power of ten), which the digits' count shows.
  const double a = std::fabs(double{value});
  std::uint32_t m = 0;
  for (int tries = 0; tries < 2; ++tries) {
    const int k = 8 - decade;
    const double scaled = k >= 0 ? a * tens[static_cast<std::size_t>(k)] : a / tens[static_cast<std::size_t>(-k)];
    m = static_cast<std::uint32_t>(scaled + 0.5);
    if (m >= 100000000) break;
    --decade;
  }
  if (m >= 1000000000) {
    m = (m + 5) / 10;
    ++decade;
  }
  char d[9];
  for (int i = 8; i > 0; i -= 2, m /= 100) {
    const std::uint32_t pair = m % 100;
    d[i] = static_cast<char>('0' + pair % 10);
    d[i - 1] = static_cast<char>('0' + pair / 10);
  }
  d[0] = static_cast<char>('0' + m);
  int last = 8;  // the last digit kept: trailing zeros go
  char* p = out;
  if (std::signbit(value)) *p++ = '-';
  if (decade >= 0 && decade <= 8) {
    // Fixed: d.ddd becomes dddd.ddddd, at least one digit after the point.
    while (last > decade + 1 && d[last] == '0') --last;
    for (int i = 0; i <= last; ++i) {
      *p++ = d[i];
      if (i == decade) *p++ = '.';
    }
    if (last == decade) *p++ = '0';
  } else if (decade >= -2 && decade < 0) {
    // Fixed below 1: 0.ddd or 0.0ddd, no longer than the exponent's form.
    while (last > 0 && d[last] == '0') --last;
    *p++ = '0';
    *p++ = '.';
    if (decade == -2) *p++ = '0';
    for (int i = 0; i <= last; ++i) *p++ = d[i];
  } else {
    while (last > 1 && d[last] == '0') --last;
    *p++ = d[0];
    *p++ = '.';
    for (int i = 1; i <= last; ++i) *p++ = d[i];
    *p++ = 'E';
    *p++ = decade < 0 ? '-' : '+';
    const int e = decade < 0 ? -decade : decade;
    *p++ = static_cast<char>('0' + e / 10);
    *p++ = static_cast<char>('0' + e % 10);
  }
  return static_cast<std::size_t>(p - out);
}

bool sixdigitsexact(float value) { return !std::isfinite(value) || asstored(value) == value; }

void pointfields::value(float v) {
  // gridloft's field, kept when it reads back as v (the reader's fast path first: it takes
  // nearly every field, and says when it does not).
  char* const at = out_.reserve(gridloftutilities::pointfieldwidth);
  char* const end = gridloftutilities::formatpoint(v, at);
  float back = 0;
  const char* const number = at[1] == '-' ? at + 1 : at + 2;
  const bool read = wgs::quickfield(number, end, back) == end ||
                    wgs::parsereal(std::string_view(number, static_cast<std::size_t>(end - number)), back);
  if (!std::isfinite(v) || (read && back == v)) {
    out_.commit(end);
    ended();
    return;
  }
  const char* const e = end - 4;  // the field's exponent, "E+dd"
  exact(v, (e[2] - '0') * 10 + (e[3] - '0'), e[1] == '-');
}

void pointfields::exact(float v, int decade, bool down) {
  char digits[24];
  text(std::string_view(digits, ninedigits(v, down ? -decade : decade, digits)));
}

void pointfields::whole(std::string_view fields, std::size_t count) {
  out_.write(fields);
  for (std::size_t i = 0; i < count; ++i) ended();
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
  // gridloft's fast fields first, into a scratch buffer, each text line read back at once with
  // the reader's own fast path: a line whose values all come back is copied as it is, and in any
  // other only the fields that do not are written anew (a line the fast path cannot read, field
  // by field as value() does).
  using namespace gridloftutilities;
  constexpr std::size_t chunk = 32 * pointsperline;
  const fieldpath path = fastestfieldpath();
  thread_local std::vector<char> scratch(pointlinesroom(chunk));
  pointfields fields(out);
  while (!values.empty()) {
    const std::size_t count = std::min(values.size(), chunk);
    const std::span<const float> part = values.first(count);
    formatpointlines(part, scratch.data(), path);
    const char* line = scratch.data();
    for (std::size_t done = 0; done < count; done += pointsperline) {
      const std::size_t n = std::min(pointsperline, count - done);
      const char* const last = line + n * pointfieldwidth;
      float back[pointsperline];
      const float* const want = part.data() + done;
      if (!wgs::quickfields(line, last, back)) {
        for (std::size_t i = 0; i < n; ++i) fields.value(want[i]);
      } else if (std::equal(back, back + n, want)) {
        fields.whole(std::string_view(line, n * pointfieldwidth), n);
      } else {
        for (std::size_t i = 0; i < n; ++i) {
          const char* const field = line + i * pointfieldwidth;
          if (back[i] == want[i]) {
            fields.text(std::string_view(field + 1, pointfieldwidth - 1));
          } else {
            const char* const e = field + pointfieldwidth - 4;  // "E+dd"
            fields.exact(want[i], (e[2] - '0') * 10 + (e[3] - '0'), e[1] == '-');
          }
        }
      }
      line = last + 1;  // past the line's end
    }
    values = values.subspan(count);
  }
  fields.end();
}

}  // namespace wgstool
