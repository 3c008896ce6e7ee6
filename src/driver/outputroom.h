// The free space where gridloft.wgs and gridloft.dbg are written, for the refusal of a component
// whose output would not fit (geometry/outputsize.h). An output that is no regular file (a link
// to /dev/null, a pipe) has no room to speak of and is left out; so is one that cannot be
// looked at, whose writes then fail, and report, as they would have.
//
// Contract: stat and statvfs only, nothing is opened or changed; never throws.
#pragma once

#include "geometry/outputsize.h"

namespace gridloft {

/// The room of the run's two outputs in the current directory, as they stand now.
gridloftutilities::outputroom currentoutputroom();

}  // namespace gridloft
