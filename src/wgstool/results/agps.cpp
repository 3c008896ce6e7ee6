/*
 * Turns the text of an agps into a table of pressure coefficients laid out like the deck's own
 * points, and refuses a file that does not fit that deck. readagps() sizes the table from the
 * deck, then walks the lines: a header found by blockname() sets the current network and column,
 * and the data lines after it are checked against the deck with near() before a value is stored.
 * Columns are ticked off as they finish, and one left unticked at the end is an error.
 */
#include "wgstool/results/agps.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <sstream>

#include "wgstool/results/runfault.h"

namespace wgstool::results {

namespace {

// "n01c002" -> network 1, column 2.
bool blockname(const std::string& line, int& network, int& column) {
  if (line.size() < 4 || line[0] != 'n') return false;
  char* end = nullptr;
  network = static_cast<int>(std::strtol(line.c_str() + 1, &end, 10));
  if (end == line.c_str() + 1 || *end != 'c') return false;
  const char* start = end + 1;
  column = static_cast<int>(std::strtol(start, &end, 10));
  // A number must follow the c, and after it only blanks, so a longer word that merely starts like
  // a name is not taken for a header.
  return end != start && line.find_first_not_of(" \r", static_cast<std::size_t>(end - line.c_str())) == std::string::npos;
}

// The agps prints 6 significant digits.
bool near(float printed, float given) {
  // The tolerance is relative above 1 and absolute below it: 1e-5 for a coordinate of 0.2, 0.00123
  // for 123.456, which covers the 0.0005 that printing it with 6 digits can lose.
  return std::fabs(printed - given) <= 1e-5f * std::max(1.0f, std::fabs(given));
}

}  // namespace

surfacepressures readagps(std::istream& in, const std::string& path, const deckfile& deck,
                          std::size_t solutions) {
  surfacepressures s;
  s.pressures.resize(deck.networks.size());
  std::vector<std::vector<bool>> seen(deck.networks.size());
  for (std::size_t n = 0; n < deck.networks.size(); ++n) {
    s.pressures[n].assign(solutions, std::vector<float>(deck.networks[n].points.size(), 0.0f));
    seen[n].assign(deck.networks[n].columns, false);
  }
  std::string line;
  std::size_t number = 0;
  const auto fail = [&](const std::string& what) {
    throw runfault(path + ":" + std::to_string(number) + ": " + what);
  };
  int network = 0, column = 0;
  bool inblock = false, anyblock = false;
  while (std::getline(in, line)) {
    ++number;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    int n = 0, c = 0;
    if (blockname(line, n, c)) {
      network = n;
      column = c;
      inblock = true;
      anyblock = true;
      continue;
    }
    if (line.rfind("*eof", 0) == 0) {
      inblock = false;
      continue;
    }
    if (!inblock || line.find("irow") != std::string::npos) continue;
    std::istringstream fields(line);
    std::vector<double> v;
    double x = 0;
    while (fields >> x) v.push_back(x);
    // Extraction stops at the end of the line or at text it cannot read; without eof it was the
    // text.
    if (!fields.eof()) fail("a line of a block that is not numbers: '" + line + "'");
    if (network < 1 || static_cast<std::size_t>(network) > deck.networks.size()) continue;  // a wake
    const givennetwork& g = deck.networks[static_cast<std::size_t>(network - 1)];
    if (v.size() != 4 + solutions) {
      fail("network " + std::to_string(network) + " has " + std::to_string(v.size() < 4 ? 0 : v.size() - 4) +
           " pressures a point where the run has " + std::to_string(solutions) + " solutions: not this run's agps");
    }
    const long row = std::lround(v[0]);
    if (column < 1 || static_cast<std::size_t>(column) > g.columns || row < 1 || static_cast<std::size_t>(row) > g.rows) {
      fail("network " + std::to_string(network) + " column " + std::to_string(column) + " row " +
           std::to_string(row) + " is not in the deck's " + std::to_string(g.rows) + " x " +
           std::to_string(g.columns) + " network " + g.name + ": an agps of another deck");
    }
    const std::size_t r = static_cast<std::size_t>(row - 1), k = static_cast<std::size_t>(column - 1);
    const wgs::point3 p = g.at(r, k);
    if (!near(static_cast<float>(v[1]), p.x) || !near(static_cast<float>(v[2]), p.y) || !near(static_cast<float>(v[3]), p.z)) {
      fail("network " + std::to_string(network) + " column " + std::to_string(column) + " row " +
           std::to_string(row) + " is not at the deck's point of " + g.name + ": an agps of another deck");
    }
    // Same order as givennetwork::at: in a network of 5 rows, row 2 of column 3 goes to index 2 *
    // 5 + 1 = 11.
    for (std::size_t sol = 0; sol < solutions; ++sol) s.pressures[static_cast<std::size_t>(network - 1)][sol][k * g.rows + r] = static_cast<float>(v[4 + sol]);
    // The last row ticks the column off, so a column cut off before it stays false and is reported
    // below.
    if (r + 1 == g.rows) seen[static_cast<std::size_t>(network - 1)][k] = true;
  }
  // A failed read also ends the loop, so it is ruled out first; otherwise it could be reported as
  // a file cut short.
  if (in.bad()) throw runfault("cannot read " + path);
  if (!anyblock) throw runfault(path + " is not a PANAIR agps file: it has no block of points");
  for (std::size_t n = 0; n < deck.networks.size(); ++n) {
    const auto missing = std::find(seen[n].begin(), seen[n].end(), false);
    if (missing != seen[n].end()) {
      throw runfault(path + " lacks column " + std::to_string(missing - seen[n].begin() + 1) + " of network " +
                     std::to_string(n + 1) + " " + deck.networks[n].name + ": cut short, or of another deck");
    }
  }
  return s;
}

}  // namespace wgstool::results
