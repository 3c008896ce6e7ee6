// Where the generators write: the console, the geometry file and the debug listing. The driver
// points these at the real files; a test or a fuzzer points them at memory.
#pragma once

#include "io/outputsink.h"

namespace gridloftutilities {

struct outputfiles {
  outputsink* console = nullptr;
  outputsink* wgs = nullptr;
  outputsink* dbg = nullptr;
};

inline outputfiles files;

}  // namespace gridloftutilities
