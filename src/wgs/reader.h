// Reads a file in the WGS wireframe layout one network at a time: a title line, then for each
// network a name line, a header of up to 14 free-field values and the points, free-field too.
// Only the network in hand is held in memory, so a file of any size can be read.
//
// The header is the first text line after the name, continued on further text lines when those
// are needed to make the network's value count come out exact; values it lacks at its end keep
// their defaults. The points end at the first line that does not begin with a number, which is
// the next network's name, so a name must not be all numbers (quote it: '101').
#pragma once

#include <array>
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
  // Reads the title line; throws malformed for an empty file and for a first line that cannot
  // be a title: longer than longesttitle, with NUL bytes, or with carriage returns inside
  // (lines that end in CR alone). The points of a large network are
  // read on up to `threads` threads (in several parts each), with the same values and messages
  // as on one.
  explicit reader(linesource& source, unsigned threads = defaultthreads());

  // A title is a card of 80 columns; gridloft's and wgstool's are at most some 180 bytes (a
  // stamp and a file name). A first line longer than this is not a title.
  static constexpr std::size_t longesttitle = 1024;

  const std::string& title() const { return title_; }

  // The next network, in place of what `net` held; false after the last. Throws malformed for
  // a file that breaks the layout (a file of no network included) and readfailure when reading
  // fails.
  bool next(network& net);

 private:
  void readtitle();
  bool nextline(std::string_view& line);
  [[noreturn]] void fail(std::size_t line, const std::string& message) const;
  void readheader(network& net);

  // The steps of reading a network's points, in their order.
  struct shape {
    long long identifier = 0;
    int lines = 0;
    int perline = 0;
    std::size_t wanted = 0;  // values the counts ask for
  };
  // The values of the first lines after the header as text, with the count at each line's end:
  // the header may run on into them.
  struct headerreach {
    std::array<std::string, header::valuecount> texts;
    std::array<std::size_t, header::valuecount + 1> ends{};
    int lines = 0;
  };
  void readpoints(network& net);
  shape readshape(const network& net) const;
  int headercount(const network& net, int index, const char* what) const;
  // Storage for the values, as far as the rest of the file could hold them.
  void makeroom(pointvalues& values, std::size_t wanted) const;
  // Lines while the values are within reach of the header, one at a time.
  void readnearheader(network& net, std::size_t wanted, headerreach& reach, std::size_t& surplusline);
  // The header run on into the values, or a count that does not come out.
  void settlecount(network& net, const shape& s, const headerreach& reach, std::size_t surplusline);
  void fillheader(network& net, const shape& s) const;

  // The line that ends a network's points, kept to be the next one's name.
  void endnetwork(std::string_view line);
  // A line of points with a word that is not a number; `complete` when the network had all its
  // values before the line, which then is most likely the next network's name.
  [[noreturn]] void notanumber(const network& net, std::string_view line, std::string_view token,
                               bool complete) const;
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
