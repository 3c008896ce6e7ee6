// The run from its start to the start of interpretation: banner, the prompt for the script, the
// geometry file and the debug listing with their title lines. Then the interpreter, and the end.
#pragma once

#include <cstdio>
#include <optional>
#include <string>

namespace gridloft {

// The exit statuses of a run.
enum exitstatus : int { exitnormal = 0, exitoutputunopened = 1, exitiofailure = 2, exitusage = 2 };

// Carries out a whole run with the console on in (a file descriptor) and out; files are made in
// the current directory. The answer at the prompt is read from in without taking anything
// beyond its line ending, so a script handed over on the same input (answered /dev/stdin), or
// the next program reading it, gets the rest. A script named on the command line is the first
// answer, and the prompt is shown only if it does not open. Returns the exit status; a failed
// read or write throws iofailure; a script that is gridloft.wgs or gridloft.dbg throws
// scriptisoutput (driver/scriptisoutput.h) before either is opened.
int rungridloft(int in, std::FILE* out, const std::optional<std::string>& script = std::nullopt);

}  // namespace gridloft
