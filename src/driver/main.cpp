// gridloft: surface grids of wing panels and bodies of revolution, written in the WGS wireframe
// layout for aerodynamic panel codes. It takes the script's name as its argument, or asks for
// it; --help and --version answer at once.
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <new>
#include <stdexcept>
#include <string>
#include <vector>

#include "driver/arguments.h"
#include "driver/machinememory.h"
#include "driver/outputroom.h"
#include "driver/scriptisoutput.h"
#include "driver/welcome.h"
#include "geometry/outputsize.h"
#include "geometry/workingstorage.h"
#include "io/iofailure.h"
#include "io/outputsink.h"

namespace {

// The outputs have written what they held by the time a failure reaches here.
int fail(const char* report) {
  std::fprintf(stderr, "gridloft: %s\n", report);
  return gridloft::exitiofailure;
}

// --help and --version: their text on standard output, checked like every other output.
int answer(std::string_view text) {
  gridloftutilities::filesink out("standard output", stdout, false);
  out.write(text);
  out.close();
  return gridloft::exitnormal;
}

int run(const gridloft::commandline& line) {
  using request = gridloft::commandline::request;
  switch (line.what) {
    case request::help:
      return answer(gridloft::helptext);
    case request::version:
      return answer("gridloft " + std::string(gridloft::version) + "\n");
    case request::usage:
      std::fprintf(stderr, "gridloft: %s\n%.*s", line.problem.c_str(),
                   static_cast<int>(gridloft::usageline.size()), gridloft::usageline.data());
      return gridloft::exitusage;
    case request::run:
      break;
  }
  // A component that needs more than the machine can give is refused before its storage is
  // taken (geometry/workingstorage.h).
  gridloftutilities::budget = gridloft::choosebudget(gridloft::readmemorysources());
  // And one whose output would not fit the free space of its file system, before it writes.
  gridloftutilities::roomsource = gridloft::currentoutputroom;
  return gridloft::rungridloft(STDIN_FILENO, stdout, line.script);
}

}  // namespace

int main(int argc, char** argv) {
  // Under a file-size limit (ulimit -f) a write beyond it would raise SIGXFSZ and kill the run
  // without a word; ignored, the write fails with EFBIG and the run ends with its report and
  // exit status 2, as for a full disk.
  std::signal(SIGXFSZ, SIG_IGN);
  try {
    const std::vector<std::string_view> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
    return run(gridloft::readcommandline(arguments));
  } catch (const gridloftutilities::iofailure& failure) {
    return fail(failure.what());
  } catch (const gridloftutilities::gridtoolarge& refusal) {
    return fail(refusal.what());
  } catch (const gridloft::scriptisoutput& refusal) {
    return fail(refusal.what());
  } catch (const std::bad_alloc&) {
    return fail("out of memory: the grid asked for is too large");
  } catch (const std::length_error&) {
    return fail("out of memory: the grid asked for is too large");
  }
}
