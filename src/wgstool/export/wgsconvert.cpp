// Each network read, turned into the copies the options ask for, and handed to the WGS writer at
// once: the file is read once and one network is held at a time.
#include "wgstool/export/wgsconvert.h"

#include "wgs/placement.h"
#include "wgs/reader.h"
#include "wgstool/common/commandline.h"
#include "wgstool/export/copies.h"
#include "wgstool/export/formats.h"
#include "wgstool/common/nonfinite.h"
#include "wgstool/export/wgswriter.h"

namespace wgstool {

int convertwgs(const std::string& input, const std::string& output, const wgsoptions& options) {
  wgs::linesource source(input);
  wgs::reader reader(source);
  const mirrorplan plan = planimages(input, options.mirror, options.symmetry);
  const std::unique_ptr<modelwriter> writer = makewgswriter(output, wgstooltitle(input));
  wgs::network net;
  wgs::network copy;
  nonfinitelog log(input, writtenasread);
  writewhole(*writer, [&] {
    while (reader.next(net)) {
      const std::vector<wgs::image> images = plan.copiesof(net);
      log.look(net, images);
      if (options.symmetry >= 0) net.head.globalsymmetry = options.symmetry;
      if (options.applyplacement) {
        wgs::applyplacement(net);
        wgs::clearplacement(net.head);
      }
      const wgs::placement where(net.head);
      for (const wgs::image& image : images) {
        const block b{net.number, wgs::imagename(net.name, image), net.lines(), net.perline(),
                      image.inverted()};
        if (!options.mirror) {
          writer->write(b, net);
          continue;
        }
        // A global image is made after the placement, so it can only be written placed; a
        // local one keeps the header's placement. Every code is then 0: the images are there.
        copy.head = net.head;
        copy.head.localsymmetry = wgs::nosymmetry;
        copy.head.globalsymmetry = wgs::nosymmetry;
        if (image.global != wgs::nosymmetry) wgs::clearplacement(copy.head);
        copy.xyz.resize(net.xyz.size());
        for (std::size_t l = 0; l < net.lines(); ++l) {
          for (std::size_t p = 0; p < net.perline(); ++p) {
            const wgs::point3 from = net.at(l, p);
            copy.set(l, p, image.global != wgs::nosymmetry ? wgs::place(where, image, from)
                                                           : wgs::reflect(from, image.local));
          }
        }
        positivezeros(copy);
        writer->write(b, copy);
      }
    }
  });
  return log.status();
}

}  // namespace wgstool
