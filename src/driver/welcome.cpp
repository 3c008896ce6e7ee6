// The run: banner, prompt loop, run files and title lines, interpretation, closing message.
#include "driver/welcome.h"

#include <memory>
#include <optional>
#include <string>

#include "driver/arguments.h"
#include "driver/findscript.h"
#include "io/getdatetimestr.h"
#include "driver/linereader.h"
#include "driver/processscript.h"
#include "driver/scriptisoutput.h"
#include "geometry/freeformat.h"
#include "io/iofailure.h"
#include "geometry/outputfiles.h"
#include "geometry/parameters.h"
#include "io/overlappedsink.h"

namespace gridloft {

namespace {

using namespace gridloftutilities;

constexpr const char* wgsname = "gridloft.wgs";
constexpr const char* dbgname = "gridloft.dbg";

// The prompt loop: asks until an answer opens as a script (findscript.h). Nothing when the
// answer is blank. A name given on the command line is the first answer, without the prompt.
std::optional<foundscript> askforscript(outputsink& console, linereader& answers,
                                        std::optional<std::string> given) {
  std::string answer;
  for (;;) {
    if (given) {
      answer = std::move(*given);
      given.reset();
    } else {
      consoleline(console, "Enter the name of the input file: ");
      if (!answers.readline(answer, filenamelength)) {
        throw iofailure("end of standard input while waiting for the name of the input file");
      }
    }
    setfixedtext(parameters.filename, filenamelength, answer);
    const std::string typed(trimmed(parameters.filename));
    if (typed.empty()) return std::nullopt;
    if (std::optional<foundscript> found = findscript(typed)) return found;
    consoleline(console, "Unable to open this file.  Try again");
  }
}

void writetitle(outputsink& out, std::string_view stamp) {
  freeline(out)
      .text("Created by gridloft from ")
      .text(trimmed(parameters.filename))
      .text(" on ")
      .text(stamp)
      .end();
}

std::unique_ptr<filesink> createoutput(const char* name, const char* mode) {
  std::FILE* stream = std::fopen(name, mode);
  if (stream == nullptr) return nullptr;
  return std::make_unique<filesink>(name, stream, true);
}

// The generators' outputs point at this run's sinks only while the run lasts.
struct outputsreset {
  ~outputsreset() { files = outputfiles{}; }
};

}  // namespace

int rungridloft(int in, std::FILE* out, const std::optional<std::string>& named) {
  const std::string stamp = gridloftutilities::getdatetimestr();
  filesink console("standard output", out, false, 4096, true);
  const outputsreset reset;
  files.console = &console;

  consoleline(console, "gridloft - A program to make WGS files.");
  consoleline(console, "Surface grids of wing panels and bodies of revolution for panel codes.");
  consoleline(console, "Version " + std::string(version));

  linereader answers("standard input", linereader::descriptor{in});
  const std::optional<foundscript> opened = askforscript(console, answers, named);
  if (!opened) return exitnormal;
  setfixedtext(parameters.filename, filenamelength, opened->name);
  consoleline(console, "Reading from " + std::string(trimmed(parameters.filename)));
  if (const auto output = outputthatisscript(opened->stream.get(), {wgsname, dbgname})) {
    throw scriptisoutput("the script " + opened->name + " is " + std::string(*output) +
                         ", which the run would empty before reading it; nothing was written");
  }

  // The geometry file is formatted into one buffer while the one before is written.
  std::FILE* wgsstream = std::fopen(wgsname, "w+");
  const std::unique_ptr<overlappedfilesink> wgs =
      wgsstream == nullptr ? nullptr : std::make_unique<overlappedfilesink>(wgsname, wgsstream);
  if (!wgs) {
    consoleline(console, "Unable to open output WGS file");
    return exitoutputunopened;
  }
  files.wgs = wgs.get();
  writetitle(*wgs, stamp);

  const std::unique_ptr<filesink> dbg = createoutput(dbgname, "w");
  if (!dbg) {
    // The geometry file keeps its title line.
    wgs->close();
    consoleline(console, "Unable to open debugging file");
    return exitoutputunopened;
  }
  files.dbg = dbg.get();
  writetitle(*dbg, stamp);

  linereader script(opened->name, opened->stream.get());
  processscript(script);

  // Both files are complete on disk before the run says so.
  wgs->close();
  dbg->close();
  consoleline(console, "File gridloft.wgs added to your directory");
  console.close();
  return exitnormal;
}

}  // namespace gridloft
