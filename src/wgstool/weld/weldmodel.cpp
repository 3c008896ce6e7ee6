// The first reading of weld's input: surveys and edges, the points let go network by network.
#include "wgstool/weld/weldmodel.h"

#include "wgstool/common/findingwords.h"

#include "wgs/linesource.h"
#include "wgs/reader.h"

namespace wgstool {

namespace {

// For each point along one side, the step to its neighbour one row further into the network. On a
// network of 3 lines by 5 points, firstline gives 5 steps and firstcolumn gives 3.
std::vector<wgs::point3> inwardof(const wgs::network& net, wgs::side where) {
  const std::size_t lines = net.lines();
  const std::size_t perline = net.perline();
  const bool alongline = where == wgs::side::firstline || where == wgs::side::lastline;
  const std::size_t count = alongline ? perline : lines;
  const std::size_t rows = alongline ? lines : perline;
  std::vector<wgs::point3> way(count);
  // With a single row there is no neighbour inward, and lines - 2 or perline - 2 would wrap below
  // zero. The result still has one entry for each point.
  if (rows < 2) return way;
  for (std::size_t k = 0; k < count; ++k) {
    switch (where) {
      case wgs::side::firstline:
        way[k] = net.at(1, k) - net.at(0, k);
        break;
      case wgs::side::lastline:
        way[k] = net.at(lines - 2, k) - net.at(lines - 1, k);
        break;
      case wgs::side::firstcolumn:
        way[k] = net.at(k, 1) - net.at(k, 0);
        break;
      case wgs::side::lastcolumn:
        way[k] = net.at(k, perline - 2) - net.at(k, perline - 1);
        break;
    }
  }
  return way;
}

}  // namespace

weldmodel readweldmodel(const std::string& input) {
  wgs::linesource source(input);
  wgs::reader reader(source);
  weldmodel m;
  wgs::network net;
  // surveys, names and headers gain one entry for each network, so network n is found at n - 1 in
  // all three.
  while (reader.next(net)) {
    m.surveys.push_back(wgs::survey(net));
    const wgs::networksurvey& s = m.surveys.back();
    for (const wgs::edge& e : s.edges) m.edges.push_back(e);
    // Taken while net still holds this network's points, as the next reading replaces them.
    for (const wgs::side where : wgs::allsides) m.inward.push_back(inwardof(net, where));
    m.names.push_back(s.name);
    m.headers.push_back(s.head);
  }
  return m;
}

std::string edgelabel(const weldmodel& m, const wgs::edge& e) {
  return wgstool::edgelabel(e.network, m.names[e.network - 1], e.where, m.headers[e.network - 1]);
}

}  // namespace wgstool
