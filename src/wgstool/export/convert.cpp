// Choosing the writer and feeding it the copies of the networks, in one reading of the file or,
// for formats that begin with the model's counts, in two.
#include "wgstool/export/convert.h"

#include <vector>

#include "wgstool/common/commandline.h"
#include "wgstool/export/copies.h"
#include "wgstool/export/formats.h"
#include "wgstool/common/mayreplace.h"
#include "wgstool/common/nonfinite.h"

namespace wgstool {

int runconvert(const std::string& input, const std::string& output, const wgsoptions& options,
               bool force) {
  const outputformat* format = formatof(output);
  // A WGS output keeps what the headers say where no option changes it, so its copies are made
  // from the networks as read rather than placed.
  if (format != nullptr && format->make == makewgswriter) {
    return convertwgs(input, output, options, force);
  }
  if (options.symmetry >= 0 || options.applyplacement) {
    throw usageerror("--symmetry and --apply-placement are options of a .wgs output, not of " +
                     output);
  }
  return runconvert(input, output, options.mirror, force);
}

int runconvert(const std::string& input, const std::string& output, bool mirror, bool force) {
  const outputformat* format = formatof(output);
  if (format != nullptr && format->make == makewgswriter) {
    return convertwgs(input, output, wgsoptions{mirror}, force);
  }
  if (format == nullptr) {
    throw usageerror("cannot tell the format of " + output + " from its extension; use " +
                     extensionlist());
  }
  const std::string inputs[] = {input};
  mayreplace(output, inputs, format->own, force);
  if (format->ownpiece != nullptr) {
    mayreplacefolder(piecefolder(output), inputs, format->ownpiece, force);
  }
  const std::string title = readtitle(input);
  const mirrorplan plan = planimages(input, mirror);
  const std::unique_ptr<modelwriter> writer = format->make(output, title);
  nonfinitelog log(input, writtenasread);
  writewhole(*writer, [&] {
    if (writer->wantsshapes()) {
      std::vector<block> shapes;
      eachcopy(input, plan, [&](const block& b, const wgs::network&) { shapes.push_back(b); });
      writer->shapes(shapes);
    }
    eachcopy(input, plan, [&](const block& b, const wgs::network& grid) { writer->write(b, grid); },
             &log);
  });
  return log.status();
}

}  // namespace wgstool
