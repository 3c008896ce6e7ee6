// A file in gridloft's record layout taken apart without the program's reader: each network's
// name, header line and the text of every point field (13 columns, or wider after a blank), so that tests can say which
// numbers changed, byte for byte, and read values through the C library.
#pragma once

#include <cmath>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

namespace wgsfields {

struct network {
  std::string name;
  std::string header;
  long lines = 0;
  long points = 0;
  std::vector<std::string> fields;  // x, y, z of every point, line after line

  const std::string& field(long line, long point, int axis) const {
    return fields[static_cast<std::size_t>(3 * (line * points + point) + axis)];
  }
  double value(long line, long point, int axis) const {
    return std::strtod(field(line, point, axis).c_str(), nullptr);
  }
  // The three fields of a point, one after another.
  std::string text(long line, long point) const {
    return field(line, point, 0) + field(line, point, 1) + field(line, point, 2);
  }
};

struct file {
  std::string title;
  std::vector<network> networks;
};

inline file parse(const std::string& text) {
  std::istringstream in(text);
  file f;
  std::getline(in, f.title);
  std::string line;
  while (std::getline(in, line)) {
    network n;
    n.name = line.size() >= 2 ? line.substr(1, line.size() - 2) : line;
    std::getline(in, n.header);
    std::istringstream counts(n.header);
    long id = 0;
    counts >> id >> n.lines >> n.points;
    const std::size_t wanted = static_cast<std::size_t>(3 * n.lines * n.points);
    while (n.fields.size() < wanted && std::getline(in, line)) {
      // Free-field, as the reader takes it: a value wider than its 13 columns stands after a
      // blank. Each text is kept right-aligned in 13 columns, as gridloft's fields stand.
      std::istringstream values(line);
      std::string value;
      while (values >> value) n.fields.push_back(std::string(value.size() < 13 ? 13 - value.size() : 0, ' ') + value);
    }
    f.networks.push_back(n);
  }
  return f;
}

// Half a unit of the last of the six digits of the field that holds v: how far a value written
// there may lie from the one meant.
inline double halfstep(double v) {
  if (v == 0) return 1e-45;
  return 0.5 * std::pow(10.0, std::floor(std::log10(std::fabs(v))) - 5);
}

}  // namespace wgsfields
