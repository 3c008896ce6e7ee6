// Placing networks and their images, one at a time.
#include "wgstool/export/copies.h"

#include "wgstool/common/nonfinite.h"
#include "wgs/placement.h"
#include "wgs/reader.h"

namespace wgstool {

std::size_t eachcopy(const std::string& path, bool mirror, const copyvisitor& visit) {
  wgs::linesource source(path);
  wgs::reader reader(source);
  return eachcopy(reader, mirror, visit);
}

std::size_t eachcopy(wgs::reader& reader, bool mirror, const copyvisitor& visit) {
  wgs::network net;
  wgs::network placed;
  std::size_t nonfinite = 0;
  while (reader.next(net)) {
    nonfinite += countnonfinite(net);
    const wgs::placement where(net.head);
    for (const wgs::image& copy : wgs::imagesof(net.head, mirror)) {
      const block b{net.number, wgs::imagename(net.name, copy), net.lines(), net.perline(),
                    copy.inverted()};
      if (where.identity() && copy.local == wgs::nosymmetry && copy.global == wgs::nosymmetry) {
        visit(b, net);
        continue;
      }
      placed.head = net.head;
      placed.number = net.number;
      placed.xyz.resize(net.xyz.size());
      for (std::size_t l = 0; l < net.lines(); ++l) {
        for (std::size_t p = 0; p < net.perline(); ++p) {
          placed.set(l, p, wgs::place(where, copy, net.at(l, p)));
        }
      }
      visit(b, placed);
    }
  }
  return nonfinite;
}

}  // namespace wgstool
