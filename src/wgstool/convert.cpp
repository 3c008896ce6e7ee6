// Choosing the writer and feeding it the copies of the networks, in one reading of the file or,
// for formats that begin with the model's counts, in two.
#include "wgstool/convert.h"

#include <cstdio>
#include <vector>

#include "wgstool/commandline.h"
#include "wgstool/copies.h"
#include "wgstool/formats.h"
#include "wgstool/mayreplace.h"

namespace wgstool {

int runconvert(const std::string& input, const std::string& output, bool mirror, bool force) {
  const outputformat* format = formatof(output);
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
  const std::unique_ptr<modelwriter> writer = format->make(output, title);
  std::size_t nonfinite = 0;
  try {
    if (writer->wantsshapes()) {
      std::vector<block> shapes;
      eachcopy(input, mirror, [&](const block& b, const wgs::network&) { shapes.push_back(b); });
      writer->shapes(shapes);
    }
    nonfinite = eachcopy(input, mirror, [&](const block& b, const wgs::network& grid) {
      writer->write(b, grid);
    });
    writer->finish();
  } catch (...) {
    writer->discard();
    throw;
  }
  if (nonfinite > 0) {
    std::fprintf(stderr, "wgstool: %s has %zu values that are not finite; they were written as "
                 "they are\n", input.c_str(), nonfinite);
    return exitmalformed;
  }
  return exitsuccess;
}

}  // namespace wgstool
