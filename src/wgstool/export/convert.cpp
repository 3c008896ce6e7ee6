// Choosing the writer and feeding it the copies of the networks, in one reading of the file or,
// for formats that begin with the model's counts, in three (the counts, the points, the faces).
#include "wgstool/export/convert.h"

#include <cstdio>
#include <filesystem>
#include <system_error>
#include <vector>

#include "wgs/reader.h"
#include "wgstool/common/commandline.h"
#include "wgstool/common/nonfinite.h"
#include "wgstool/export/copies.h"
#include "wgstool/export/seamplan.h"

namespace wgstool {

const outputformat& convertformat(const std::string& output) {
  const outputformat* format = formatof(output);
  if (format == nullptr) {
    throw usageerror("cannot tell the format of " + output + " from its extension; use " +
                     extensionlist());
  }
  return *format;
}

fileplan convertfiles(const std::vector<std::string>& files) {
  const outputformat& format = convertformat(files[1]);
  return {.output = files[1],
          .own = format.own,
          .folder = format.ownpiece != nullptr ? piecefolder(files[1]) : std::string(),
          .ownpiece = format.ownpiece,
          .rereadsinput = format.countsfirst,
          .opensitself = true};
}

int runconvert(const std::string& input, const std::string& output, const wgsoptions& options) {
  const outputformat& format = convertformat(output);
  // A WGS output keeps what the headers say where no option changes it, so its copies are made
  // from the networks as read rather than placed.
  if (format.make == makewgswriter) return convertwgs(input, output, options);
  if (options.symmetry >= 0 || options.applyplacement) {
    throw usageerror("--symmetry and --apply-placement are options of a .wgs output, not of " +
                     output);
  }
  const mirrorplan plan = planimages(input, options.mirror);
  // The seams take a reading of their own, which a pipe or a FIFO cannot give: from one, a format
  // of triangles that otherwise reads once writes each panel's two triangles as they are.
  std::error_code error;
  const std::filesystem::file_type type = std::filesystem::status(input, error).type();
  const bool once = format.triangles && type != std::filesystem::file_type::regular &&
                    type != std::filesystem::file_type::not_found && !error;
  if (once) {
    std::fprintf(stderr,
                 "wgstool: %s is read once, as it is not a regular file: the triangles are "
                 "written without the points of the edges beside them, none turned over\n",
                 input.c_str());
  }
  const seamplan seams = format.triangles && !once ? seamplan::of(input, plan) : seamplan();
  wgs::linesource source(input);
  wgs::reader reader(source);
  const std::unique_ptr<modelwriter> writer = format.make(output, reader.title());
  nonfinitelog log(input, writtenasread);
  // Each reading gives the copies in the same order, so the k-th is the plan's k-th.
  std::size_t k = 0;
  writewhole(*writer, [&] {
    if (format.countsfirst) {
      std::vector<block> shapes;
      eachcopy(input, plan, [&](const block& b, const wgs::network&) {
        shapes.push_back(seams.place(k++, b));
      });
      writer->shapes(shapes);
    }
    k = 0;
    eachcopy(reader, plan, [&](const block& b, const wgs::network& grid) {
      writer->write(seams.place(k++, b), grid);
    }, &log);
    if (format.countsfirst) {
      k = 0;
      eachcopy(input, plan, [&](const block& b, const wgs::network& grid) {
        writer->writefaces(seams.place(k++, b), grid);
      });
    }
  });
  return log.status();
}

}  // namespace wgstool
