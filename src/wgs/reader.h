// Reads a file in the WGS wireframe layout one network at a time: a title line, then for each
// network a name line, a header of up to 14 free-field values and the points, free-field too.
// Only the network in hand is held in memory, so a file of any size can be read.
//
// The header is the first text line after the name, continued on further text lines when those
// are needed to make the network's value count come out exact; values it lacks at its end keep
// their defaults. The points end at the first line that does not begin with a number, which is
// the next network's name, so a name must not be all numbers (quote it: '101').
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "wgs/linesource.h"
#include "wgs/network.h"
#include "wgs/parallel.h"

namespace wgs {

class reader {
 public:
  // Reads the title line; throws malformed for an empty file. The points of a large network are
  // read on up to `threads` threads (in several parts each), with the same values and messages
  // as on one.
  explicit reader(linesource& source, unsigned threads = defaultthreads());

  const std::string& title() const { return title_; }

  // The next network, in place of what `net` held; false after the last. Throws malformed for
  // a file that breaks the layout and readfailure when reading fails.
  bool next(network& net);

 private:
  bool nextline(std::string_view& line);
  [[noreturn]] void fail(std::size_t line, const std::string& message) const;
  void readheader(network& net);
  void readpoints(network& net);
  // The line that ends a network's points, kept to be the next one's name.
  void endnetwork(std::string_view line);
  [[noreturn]] void notanumber(const network& net, std::string_view token) const;
  // The points' lines past the header's reach, a buffer of them at a time, each cut into parts
  // for the threads.
  void readbulk(network& net, std::size_t wanted, std::size_t& surplusline);

  linesource& source_;
  std::string title_;
  std::string pending_;  // the line that ended the last network: the next name
  std::size_t pendingnumber_ = 0;
  bool haspending_ = false;
  std::size_t count_ = 0;
  unsigned threads_;
  std::vector<std::vector<float>> partvalues_;  // each part's values, kept for the next buffer

  // The header's texts and where its lines end, for the decision how far it runs.
  std::string headertext_[header::valuecount];
  int headercount_ = 0;
  std::size_t headerline_ = 0;
};

// "network 3 'WING-UPPER'", as messages name a network.
std::string describe(const network& net);

}  // namespace wgs
