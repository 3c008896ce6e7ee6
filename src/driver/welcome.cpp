// The run: banner, prompt loop, run files and title lines, interpretation, closing message.
#include "driver/welcome.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "driver/getdatetimestr.h"
#include "driver/linereader.h"
#include "driver/processscript.h"
#include "geometry/freeformat.h"
#include "geometry/iofailure.h"
#include "geometry/outputfiles.h"
#include "geometry/parameters.h"

namespace gridloft {

namespace {

using namespace gridloftutilities;

constexpr const char* wgsname = "gridloft.wgs";
constexpr const char* dbgname = "gridloft.dbg";

struct openscript {
  std::FILE* stream;
  std::string name;
};

// Opens name as an existing file for reading. A directory is not a script, and a name with a NUL
// byte in it names no file at all (the system would see only the part before it).
std::FILE* openexisting(const std::string& name) {
  if (name.empty() || name.find('\0') != std::string::npos) return nullptr;
  std::error_code error;
  if (std::filesystem::is_directory(name, error)) return nullptr;
  return std::fopen(name.c_str(), "r");
}

// The prompt loop: asks until an answer opens as typed, with ".dat" or with ".glf". Nothing when
// the answer is blank.
std::optional<openscript> askforscript(outputsink& console, linereader& answers) {
  std::string answer;
  for (;;) {
    consoleline(console, "Enter the name of the input file: ");
    if (!answers.readline(answer, filenamelength)) {
      throw iofailure("end of standard input while waiting for the name of the input file");
    }
    setfixedtext(parameters.filename, filenamelength, answer);
    const std::string typed(trimmed(parameters.filename));
    if (typed.empty()) return std::nullopt;
    for (const char* ending : {"", ".dat", ".glf"}) {
      const std::string name = typed + ending;
      if (std::FILE* stream = openexisting(name)) return openscript{stream, name};
    }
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

struct scriptcloser {
  void operator()(std::FILE* stream) const { std::fclose(stream); }
};

// The generators' outputs point at this run's sinks only while the run lasts.
struct outputsreset {
  ~outputsreset() { files = outputfiles{}; }
};

}  // namespace

int rungridloft(int in, std::FILE* out) {
  const std::string stamp = getdatetimestr();
  filesink console("standard output", out, false, 4096, true);
  const outputsreset reset;
  files.console = &console;

  consoleline(console, "gridloft - A program to make WGS files.");
  consoleline(console, "Surface grids of wing panels and bodies of revolution for panel codes.");
  consoleline(console, "Version 1.0");

  linereader answers("standard input", linereader::descriptor{in});
  const std::optional<openscript> opened = askforscript(console, answers);
  if (!opened) return exitnormal;
  const std::unique_ptr<std::FILE, scriptcloser> scriptstream(opened->stream);
  setfixedtext(parameters.filename, filenamelength, opened->name);
  consoleline(console, "Reading from " + std::string(trimmed(parameters.filename)));

  const std::unique_ptr<filesink> wgs = createoutput(wgsname, "w+");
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

  linereader script(opened->name, scriptstream.get());
  processscript(script);

  // Both files are complete on disk before the run says so.
  wgs->close();
  dbg->close();
  consoleline(console, "File gridloft.wgs added to your directory");
  console.close();
  return exitnormal;
}

}  // namespace gridloft
