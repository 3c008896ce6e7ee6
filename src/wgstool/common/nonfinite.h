// Values that are not finite in the model a command reads: in the header's rotation, translation
// and scale, in the points as the file gives them, or made by the placement (a scale of 1e30 on a
// point at 1e10 overflows to infinity). Such values never stop a command: its output is written
// whole, with them written as they are or left out as the command says, so it stays complete,
// and the run then ends with exit status 1. Each network that has any is named on standard error
// with its line in the file, as it goes by:
//
//   wgstool: model.wgs:2: network 1 'PLATE': 1 header value is not finite (rotation x = inf); 12 values are not finite once placed, the first x = -nan at line 1 point 1
//
// and a last line sums them up (nonfinitelog::status).
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "wgs/network.h"
#include "wgs/placement.h"

namespace wgstool {

// What a writer that writes every value as read says became of them.
constexpr std::string_view writtenasread = "they were written as they are";

// The values of a network that are not finite: how many, and where the first stands (line and
// point from 1, axis 0 for x to 2 for z).
struct nonfinitevalues {
  std::size_t count = 0;
  std::size_t line = 0;
  std::size_t point = 0;
  int axis = 0;
  float value = 0;
};

// Those of the network's points as they stand.
nonfinitevalues findnonfinitevalues(const wgs::network& net);
// Those among values [first, last) of the network's list (three a point), for a caller that
// shares the points out over threads: join the parts in order, keeping the first part's place.
nonfinitevalues findnonfinitevalues(const wgs::network& net, std::size_t first, std::size_t last);

// How many of the header's rotation, translation and scale values are not finite.
std::size_t nonfiniteheadervalues(const wgs::header& h);

// exitsuccess when `count` is 0. Otherwise prints
// "wgstool: INPUT has COUNT values that are not finite; FATE" ("1 value that is" for one) to
// standard error, FATE saying what became of them, and returns exitmalformed.
int nonfinitestatus(const std::string& input, std::size_t count, std::string_view fate);

class nonfinitelog {
 public:
  // `input` names the file in the messages; `fate` says what became of the values.
  nonfinitelog(std::string input, std::string_view fate);

  // Looks at one network as read: its header and its points placed in each of `copies` (the
  // network itself, or with its images), and prints its line when anything is not finite. Call
  // once per network.
  void look(const wgs::network& read, std::span<const wgs::image> copies);
  // The same for the network alone, placed by its header.
  void look(const wgs::network& read);

  // exitsuccess when nothing was found. Otherwise prints
  // "wgstool: INPUT has COUNT values that are not finite; FATE" (the header values and the
  // placed points of every network, images not counted again) and returns exitmalformed.
  int status() const;

 private:
  std::string input_;
  std::string_view fate_;
  std::size_t total_ = 0;
};

}  // namespace wgstool
