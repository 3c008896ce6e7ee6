// gridloft: surface grids of wing panels and bodies of revolution, written in the WGS wireframe
// layout for aerodynamic panel codes. The program takes no arguments; it asks for its script.
#include <unistd.h>

#include <cstdio>
#include <new>
#include <stdexcept>

#include "driver/machinememory.h"
#include "driver/welcome.h"
#include "geometry/workingstorage.h"
#include "io/iofailure.h"

namespace {

// The outputs have written what they held by the time a failure reaches here.
int fail(const char* report) {
  std::fprintf(stderr, "gridloft: %s\n", report);
  return gridloft::exitiofailure;
}

}  // namespace

int main() {
  // A component that needs more than the machine can give is refused before its storage is
  // taken (geometry/workingstorage.h).
  gridloftutilities::budget = gridloft::choosebudget(gridloft::readmemorysources());
  try {
    return gridloft::rungridloft(STDIN_FILENO, stdout);
  } catch (const gridloftutilities::iofailure& failure) {
    return fail(failure.what());
  } catch (const gridloftutilities::gridtoolarge& refusal) {
    return fail(refusal.what());
  } catch (const std::bad_alloc&) {
    return fail("out of memory: the grid asked for is too large");
  } catch (const std::length_error&) {
    return fail("out of memory: the grid asked for is too large");
  }
}
