// Each network read, turned into the copies the options ask for, and written at once: the file is
// read once and one network is held at a time.
#include "wgstool/wgsconvert.h"

#include <array>
#include <cmath>
#include <cstdio>

#include "wgs/placement.h"
#include "wgs/reader.h"
#include "wgstool/commandline.h"
#include "wgstool/replacement.h"
#include "wgstool/wgswriter.h"

namespace wgstool {

namespace {

void placeas(wgs::header& head) {
  head.rotation = {0, 0, 0};
  head.translation = {0, 0, 0};
  head.scale = {1, 1, 1};
}

}  // namespace

int convertwgs(const std::string& input, const std::string& output, const wgsoptions& options) {
  refusesamefile(output, std::span(&input, 1));
  wgs::linesource source(input);
  wgs::reader reader(source);
  replacement out(output);
  wgswriter writer(out.sink(), reader.title());
  wgs::network net;
  wgs::network copy;
  std::size_t nonfinite = 0;
  while (reader.next(net)) {
    for (float v : net.xyz) nonfinite += std::isfinite(v) ? 0 : 1;
    if (options.symmetry >= 0) net.head.globalsymmetry = options.symmetry;
    if (options.applyplacement) {
      wgs::applyplacement(net);
      placeas(net.head);
    }
    const wgs::placement where(net.head);
    for (const wgs::image& image : wgs::imagesof(net.head, options.mirror)) {
      if (!options.mirror) {
        writer.write(net.name, net.head, net.xyz);
        continue;
      }
      // A global image is made after the placement, so it can only be written placed; a local
      // one keeps the header's placement. Either is reflected once or twice, and a single
      // reflection turns the surface inside out: its points are then taken in reverse along each
      // line, so that its outside stays on the side that a network's outside is on.
      copy.head = net.head;
      copy.head.localsymmetry = wgs::nosymmetry;
      copy.head.globalsymmetry = wgs::nosymmetry;
      if (image.global != wgs::nosymmetry) placeas(copy.head);
      copy.xyz.resize(net.xyz.size());
      const std::size_t perline = net.perline();
      for (std::size_t l = 0; l < net.lines(); ++l) {
        for (std::size_t p = 0; p < perline; ++p) {
          const wgs::point3 from = net.at(l, p);
          const wgs::point3 to = image.global != wgs::nosymmetry
                                     ? wgs::place(where, image, from)
                                     : wgs::reflect(from, image.local);
          copy.set(l, image.inverted() ? perline - 1 - p : p, to);
        }
      }
      writer.write(wgs::imagename(net.name, image), copy.head, copy.xyz);
    }
  }
  out.commit();
  if (nonfinite > 0) {
    std::fprintf(stderr, "wgstool: %s has %zu values that are not finite; they were written as "
                 "they are\n", input.c_str(), nonfinite);
    return exitmalformed;
  }
  return exitsuccess;
}

}  // namespace wgstool
