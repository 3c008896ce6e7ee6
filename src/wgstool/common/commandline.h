// The command line of wgstool: the exit statuses, and the entry that carries out a command line
// and turns every failure into its exit status and a message on standard error (the
// subcommands are the list in subcommands.cpp; each one's options and help texts are its row,
// NAME/NAMErow.cpp).
#pragma once

#include <span>
#include <stdexcept>
#include <string>

#include "io/outputsink.h"

namespace wgstool {

constexpr int exitsuccess = 0;
// A malformed file, values that are not finite, a check that failed or lint warnings.
constexpr int exitmalformed = 1;
// A usage error, a refused output, or a failed open, read or write (standard output's too).
constexpr int exitfailure = 2;

// A command line that wgstool cannot carry out; run() reports it with a pointer to the --help
// of the command named ("Try 'wgstool weld --help'."), or to the overview's.
class usageerror : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Carries out one command line and returns the exit status; help and reports go to `out`, which
// is flushed before it returns. Never throws: a malformed file (exitmalformed), a usage error, a
// failed read or write, `out`'s included, and a lack of memory (exitfailure) are reported on
// standard error, after what `out` holds so far.
int run(std::span<const std::string> arguments, gridloftutilities::outputsink& out);

// The name in `names` nearest to a misspelt `word` (at most two letters wrong, and fewer than
// half of its letters), or empty when none is that near.
std::string nearestname(std::string_view word, std::span<const std::string_view> names);

}  // namespace wgstool
