// WGS files made by the tests in the record layout, without the program's writer: a network from
// a rule for its points, a header from its counts and codes, and a file taken apart by
// wgsfields (to be edited) written again. Pure; a file written here is only as sound as the
// points given.
#pragma once

#include <cstdio>
#include <functional>
#include <string>

#include "wgsfields.h"

namespace wgstext {

struct point {
  double x = 0, y = 0, z = 0;
};

// What a header asks for besides its counts: the image before and after the placement, and a
// shift in x (the identity placement when 0).
struct codes {
  int local = 0;
  int global = 0;
  double dx = 0;
};

// "ID LINES POINTS LOCAL  RX RY RZ  TX TY TZ  SX SY SZ  GLOBAL".
inline std::string header(long id, long lines, long points, const codes& c = {}) {
  std::string text = std::to_string(id);
  text.append(" ").append(std::to_string(lines)).append(" ").append(std::to_string(points));
  text.append(" ").append(std::to_string(c.local)).append(" 0 0 0 ").append(std::to_string(c.dx));
  return text.append(" 0 0 1 1 1 ").append(std::to_string(c.global));
}

// One value in a 13-column field, as the layout holds it.
inline std::string field(double v) {
  char text[32];
  std::snprintf(text, sizeof text, "%13.5E", v);
  return text;
}

// A network named `name`, number `id`, of `lines` lines of `points` points, point (l, p) at
// at(l, p); its points two to a line of the file.
inline std::string network(const std::string& name, long id, long lines, long points,
                           const std::function<point(long, long)>& at, const codes& c = {}) {
  std::string text = "'";
  text.append(name).append("'\n").append(header(id, lines, points, c)).append("\n");
  long written = 0;
  for (long l = 0; l < lines; ++l) {
    for (long p = 0; p < points; ++p) {
      const point q = at(l, p);
      text.append(field(q.x)).append(field(q.y)).append(field(q.z));
      text.append(++written % 2 == 0 ? "\n" : "");
    }
  }
  return text.append(written % 2 == 0 ? "" : "\n");
}

// A file taken apart by wgsfields written again: the fields as they were, six to a line.
inline std::string rewritten(const wgsfields::file& f) {
  std::string text = f.title;
  text.append("\n");
  for (const wgsfields::network& n : f.networks) {
    text.append("'").append(n.name).append("'\n").append(n.header).append("\n");
    for (std::size_t k = 0; k < n.fields.size(); ++k) {
      text.append(n.fields[k]);
      if (k % 6 == 5 || k + 1 == n.fields.size()) text.append("\n");
    }
  }
  return text;
}

}  // namespace wgstext
