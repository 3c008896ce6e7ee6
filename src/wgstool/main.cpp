// wgstool: check, convert and draw files in the WGS wireframe layout, such as the gridloft.wgs
// that gridloft writes.
#include <cstdio>
#include <exception>
#include <new>
#include <string>
#include <vector>

#include "io/iofailure.h"
#include "io/outputsink.h"
#include "wgs/failures.h"
#include "wgstool/common/commandline.h"

namespace {

// The report so far goes out before the message that ends it; if even that fails, the message
// about the first failure is the one that matters.
void flushquietly(gridloftutilities::filesink& console) {
  try {
    console.flush();
  } catch (const gridloftutilities::iofailure&) {
  }
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  gridloftutilities::filesink console("standard output", stdout, false, 1 << 16);
  int status = wgstool::exitfailure;
  try {
    status = wgstool::run(arguments, console);
    console.close();
    return status;
  } catch (const wgs::malformed& failure) {
    status = wgstool::exitmalformed;
    flushquietly(console);
    std::fprintf(stderr, "%s\n", failure.what());
  } catch (const wgs::readfailure& failure) {
    flushquietly(console);
    std::fprintf(stderr, "wgstool: %s\n", failure.what());
  } catch (const gridloftutilities::iofailure& failure) {
    std::fprintf(stderr, "wgstool: %s\n", failure.what());
  } catch (const wgstool::usageerror& failure) {
    flushquietly(console);
    std::fprintf(stderr, "wgstool: %s\nTry 'wgstool --help'.\n", failure.what());
  } catch (const std::bad_alloc&) {
    std::fprintf(stderr, "wgstool: out of memory\n");
  } catch (const std::exception& failure) {
    // A thread that could not start, or another failure of the system's.
    flushquietly(console);
    std::fprintf(stderr, "wgstool: %s\n", failure.what());
  }
  return status;
}
