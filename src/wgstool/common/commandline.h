// The command line of wgstool: the exit codes and the entry that carries out a command line
// (the subcommands, their options and help texts are the table in subcommands.cpp).
#pragma once

#include <span>
#include <stdexcept>
#include <string>

#include "io/outputsink.h"

namespace wgstool {

constexpr int exitsuccess = 0;
constexpr int exitmalformed = 1;  // a malformed file, or a check that failed
constexpr int exitfailure = 2;    // a usage error or a failed open, read or write

// A command line that wgstool cannot carry out; main reports it with a pointer to --help.
class usageerror : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Carries out one command line and returns the exit status; help and reports go to `out`.
int run(std::span<const std::string> arguments, gridloftutilities::outputsink& out);

}  // namespace wgstool
