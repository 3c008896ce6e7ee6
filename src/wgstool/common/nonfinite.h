// Values that are not finite in a file a command reads: counted as each network goes by, and the
// exit status they give once the command's output is written. Such values never stop a command;
// they are written or left out as the command says, and the run then ends with exit status 1.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "wgs/network.h"

namespace wgstool {

// What a writer that writes every value as read says became of them.
constexpr std::string_view writtenasread = "they were written as they are";

// How many of the network's coordinates are not finite.
std::size_t countnonfinite(const wgs::network& net);

// The values of a network that are not finite: how many, and where the first stands (line and
// point from 1, axis 0 for x to 2 for z).
struct nonfinitevalues {
  std::size_t count = 0;
  std::size_t line = 0;
  std::size_t point = 0;
  int axis = 0;
  float value = 0;
};

nonfinitevalues findnonfinitevalues(const wgs::network& net);

// exitsuccess when `count` is 0. Otherwise prints
// "wgstool: INPUT has COUNT values that are not finite; FATE" ("1 value that is" for one) to
// standard error, FATE saying what became of them, and returns exitmalformed.
int nonfinitestatus(const std::string& input, std::size_t count, std::string_view fate);

}  // namespace wgstool
