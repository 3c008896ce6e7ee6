// The run from its start to the start of interpretation: banner, the prompt for the script, the
// geometry file and the debug listing with their title lines. Then the interpreter, and the end.
#pragma once

#include <cstdio>

namespace gridloft {

// The exit statuses of a run.
enum exitstatus : int { exitnormal = 0, exitoutputunopened = 1, exitiofailure = 2 };

// Carries out a whole run with the console on in and out; files are made in the current
// directory. Returns the exit status; a failed read or write throws iofailure.
int rungridloft(std::FILE* in, std::FILE* out);

}  // namespace gridloft
