// One pass over a network's points for wgstool measure.
#include "wgstool/measure/measurepass.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "wgs/parallel.h"
#include "wgs/placement.h"

namespace wgstool {

namespace {

// Where the leading and trailing edge of a line stand: its points of least and greatest x.
wingstation stationof(const wgs::network& net, std::size_t line) {
  wgs::point3 le = net.at(line, 0);
  wgs::point3 te = le;
  for (std::size_t p = 1; p < net.perline(); ++p) {
    const wgs::point3 q = net.at(line, p);
    if (q.x < le.x) le = q;
    if (q.x > te.x) te = q;
  }
  return {le.x, te.x, le.y, le.z};
}

// Whether every point lies within `tolerance` of the plane through three of the corners.
bool flatnetwork(const wgs::network& net, double tolerance) {
  const std::size_t lines = net.lines();
  const std::size_t n = net.perline();
  if (lines < 2 || n < 2) return true;
  const wgs::point3 o = net.at(0, 0);
  const wgs::point3 u = net.at(0, n - 1) - o;
  const wgs::point3 v = net.at(lines - 1, 0) - o;
  const double nx = double(u.y) * v.z - double(u.z) * v.y;
  const double ny = double(u.z) * v.x - double(u.x) * v.z;
  const double nz = double(u.x) * v.y - double(u.y) * v.x;
  const double norm = std::sqrt(nx * nx + ny * ny + nz * nz);
  if (!(norm > 0)) return false;
  for (std::size_t l = 0; l < lines; ++l) {
    for (std::size_t p = 0; p < n; ++p) {
      const wgs::point3 d = net.at(l, p) - o;
      if (!(std::fabs(nx * d.x + ny * d.y + nz * d.z) / norm <= tolerance)) return false;
    }
  }
  return true;
}

// The panels, the box and the sections of a placed network in one pass over its points, in runs
// of lines of a fixed size shared out over the threads, the parts joined in order. The runs
// depend on the network's shape alone, never on the number of threads, so the double sums, and
// the last digits printed, are the same on every machine.
// A line is a station when its x strays by no more than a millionth of the network's size, which
// is known only once the parts are joined: each part keeps the spread and area of its lines.
// Only a whole network (no wing surface, no closing network) can be a body whose sections count,
// so only its lines' sections are taken.
void passes(const wgs::network& net, networkpass& k) {
  const bool sections = k.part.role == part::whole;
  constexpr std::size_t partpoints = std::size_t{1} << 15;  // points in a run, about
  const std::size_t lines = net.lines();
  const std::size_t perline = net.perline();
  if (lines == 0 || perline == 0) return;
  const std::size_t rows = lines - 1;
  const std::size_t rowsperpart = std::max<std::size_t>(1, partpoints / perline);
  const std::size_t parts = std::max<std::size_t>(1, (rows + rowsperpart - 1) / rowsperpart);
  struct part {
    wgs::panelsums panels;
    wgs::bounds box;
    std::vector<float> spread;  // of each line's x
    std::vector<double> areas;  // of each line
    std::vector<linearc> arcs;  // of each line
  };
  std::vector<part> found(parts);
  // A part's panels are one task and its lines' box and sections another, so that the threads
  // share out twice as many pieces; a line's box and sections are taken while it is in the cache.
  wgs::inparallel(2 * parts, [&](std::size_t task) {
    const std::size_t i = task % parts;
    part& p = found[i];
    const std::size_t first = rowsperpart * i;
    const std::size_t last = i + 1 == parts ? lines : rowsperpart * (i + 1);
    if (task < parts) {
      if (rows > 0) p.panels = wgs::measurepanelrows(net, first, std::min(last, rows), false);
      return;
    }
    if (!sections) {
      p.box.addall(net.xyz.data() + 3 * first * perline, (last - first) * perline);
      return;
    }
    p.spread.reserve(last - first);
    p.areas.reserve(last - first);
    for (std::size_t l = first; l < last; ++l) {
      p.box.addall(net.xyz.data() + 3 * l * perline, perline);
      p.spread.push_back(xspread(net, l));
      p.areas.push_back(sectionarea(net, l));
      p.arcs.push_back(arcof(net, l));
    }
  });
  for (const part& p : found) {
    k.placed.add(p.panels);
    k.box.add(p.box);
  }
  const float tolerance = static_cast<float>(1e-6 * (k.box.empty() ? 0 : k.box.size()));
  std::size_t l = 0;
  for (const part& p : found) {
    k.arcs.insert(k.arcs.end(), p.arcs.begin(), p.arcs.end());
    for (std::size_t j = 0; j < p.areas.size(); ++j, ++l) {
      if (!(p.spread[j] <= tolerance)) k.sections.stations = false;
      if (p.areas[j] > k.sections.largest) {
        k.sections.largest = p.areas[j];
        k.sections.x = net.at(l, 0).x;
      }
    }
  }
  if (!k.sections.stations) k.arcs.clear();
}

}  // namespace

networkpass measurenetwork(wgs::network& net) {
  networkpass k;
  k.number = net.number;
  k.name = net.name;
  k.part = componentof(net.name);
  k.head = net.head;
  if (net.head.localsymmetry != wgs::nosymmetry) {
    // The local image is the only copy whose measures differ from the network's own by more than
    // a sign: its reflection comes before the rotation and scale.
    wgs::network image = net;
    const wgs::placement where(net.head);
    const wgs::image copy{net.head.localsymmetry, wgs::nosymmetry};
    for (std::size_t l = 0; l < net.lines(); ++l) {
      for (std::size_t p = 0; p < net.perline(); ++p) {
        image.set(l, p, wgs::place(where, copy, net.at(l, p)));
      }
    }
    k.localimage = wgs::measurepanels(image, copy.inverted());
  }
  k.moved = !wgs::placement(net.head).identity();
  wgs::applyplacement(net);
  passes(net, k);
  const bool panels = net.lines() >= 2 && net.perline() >= 2;
  if (!panels || k.placed.panels < (net.lines() - 1) * (net.perline() - 1)) {
    k.nonfinite = findnonfinitevalues(net);
  }
  const double size = k.box.empty() ? 0 : k.box.size();
  if (net.lines() > 0 && net.perline() > 0) {
    k.root = stationof(net, 0);
    k.tip = stationof(net, net.lines() - 1);
    if (k.part.role == part::surface) k.flat = flatnetwork(net, 1e-6 * size);
  }
  return k;
}

}  // namespace wgstool
