// The text of every point value of a WGS file as the file has it, network line by network line:
// what weld writes back for the values it does not move, so that "1.2345678" stays "1.2345678"
// in a file that another program wrote. It reads the file beside the reader that takes its
// values, told by it how many header values each network has, and so keeps to the reader's
// rules: the title line, then for each network a name line, the header's values and the points'
// values, free-field, across text lines as they come. Only the texts of one network line are
// held at a time.
//
// On failure: throws readfailure when reading fails, and malformed when the text does not hold
// what the reader found (the file changed between two readings).
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "wgs/freefield.h"
#include "wgs/linesource.h"

namespace wgstool {

class pointtexts {
 public:
  // Reads from `source`, passing over its title line at once.
  explicit pointtexts(wgs::linesource& source);

  // Passes over the name line of the next network and its header of `headervalues` values.
  void beginnetwork(int headervalues);

  // The texts of the next `count` values of the network's points, valid until the next call.
  std::span<const std::string_view> next(std::size_t count);

 private:
  bool nexttoken(std::string_view& token);
  [[noreturn]] void changed() const;

  wgs::linesource& source_;
  wgs::fields fields_{std::string_view()};  // what is left of the line in hand
  bool first_ = true;                       // before the first network
  std::string held_;                        // the texts of one network line, end to end
  std::vector<std::size_t> ends_;
  std::vector<std::string_view> views_;
};

}  // namespace wgstool
