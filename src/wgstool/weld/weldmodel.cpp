// The first reading of weld's input: surveys and edges, the points let go network by network.
#include "wgstool/weld/weldmodel.h"

#include "wgs/linesource.h"
#include "wgs/reader.h"

namespace wgstool {

weldmodel readweldmodel(const std::string& input) {
  wgs::linesource source(input);
  wgs::reader reader(source);
  weldmodel m;
  wgs::network net;
  while (reader.next(net)) {
    m.surveys.push_back(wgs::survey(net));
    const wgs::networksurvey& s = m.surveys.back();
    for (const wgs::edge& e : s.edges) m.edges.push_back(e);
    m.names.push_back(s.name);
    m.headers.push_back(s.head);
  }
  return m;
}

std::size_t edgeindex(const wgs::edgeref& r) {
  return 4 * (r.network - 1) + static_cast<std::size_t>(r.where);
}

std::string edgelabel(const weldmodel& m, const wgs::edge& e) {
  return "network " + std::to_string(e.network) + " '" + m.names[e.network - 1] + "' " +
         wgs::edgename(e.where, m.headers[e.network - 1]);
}

}  // namespace wgstool
