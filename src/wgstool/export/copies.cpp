// Placing networks and their images, one at a time.
#include "wgstool/export/copies.h"

#include "wgs/placement.h"
#include "wgs/reader.h"

namespace wgstool {

void eachcopy(const std::string& path, const mirrorplan& plan, const copyvisitor& visit,
              nonfinitelog* log) {
  wgs::linesource source(path);
  wgs::reader reader(source);
  eachcopy(reader, plan, visit, log);
}

// One network is held at a time, and `net` and `placed` are reused, so a visitor must copy
// whatever it needs after it returns.
void eachcopy(wgs::reader& reader, const mirrorplan& plan, const copyvisitor& visit,
              nonfinitelog* log) {
  wgs::network net;
  wgs::network placed;
  while (reader.next(net)) {
    const wgs::placement where(net.head);
    const std::vector<wgs::image> copies = plan.copiesof(net);
    // The log comes before positivezeros, which changes `net` itself.
    if (log != nullptr) log->look(net, copies);
    const bool mirrored = copies.size() > 1;
    if (mirrored) positivezeros(net);
    for (const wgs::image& copy : copies) {
      const block b{net.number, wgs::imagename(net.name, copy), net.lines(), net.perline(),
                    copy.inverted()};
      // With nothing to move, the visitor gets `net` directly and no points are copied.
      if (where.identity() && copy.local == wgs::nosymmetry && copy.global == wgs::nosymmetry) {
        visit(b, net);
        continue;
      }
      // `placed` gets no name here; a visitor finds the image's name in the block.
      placed.head = net.head;
      placed.number = net.number;
      placed.xyz.resize(net.xyz.size());
      for (std::size_t l = 0; l < net.lines(); ++l) {
        for (std::size_t p = 0; p < net.perline(); ++p) {
          placed.set(l, p, wgs::place(where, copy, net.at(l, p)));
        }
      }
      // Needed again after placing, since reflecting a coordinate of +0 by negation gives -0.
      if (mirrored) positivezeros(placed);
      visit(b, placed);
    }
  }
}

mirrorplan planimages(const std::string& path, bool mirror, int symmetry) {
  // Without `mirror` the file is not opened and `symmetry` has no effect.
  return mirror ? mirrorplan::of(path, symmetry) : mirrorplan();
}

void positivezeros(wgs::network& net) {
  // -0 + 0 is +0 in the default rounding; every other value, NaN included, stays as it is.
  for (float& v : net.xyz) v += 0.0f;
}

std::string readtitle(const std::string& path) {
  wgs::linesource source(path);
  // The title is copied into the result before the temporary reader is destroyed.
  return wgs::reader(source).title();
}

}  // namespace wgstool
