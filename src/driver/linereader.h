// Reading text lines, from the script or from the console. A line ends at a line feed, or at a
// carriage return followed by a line feed; a lone carriage return is an ordinary character, and
// so is every other byte, NUL included. The last line needs no ending.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace gridloft {

class linereader {
 public:
  // Reads from a stream that the caller keeps open; name is for reports.
  linereader(std::string name, std::FILE* stream) : name_(std::move(name)), stream_(stream) {}
  // Reads from text in memory, which must outlive the reader.
  linereader(std::string name, std::string_view text) : name_(std::move(name)), text_(text) {}

  // Reads from a file descriptor without taking anything beyond the ending of each line it
  // returns, so that what follows is left to whoever reads the descriptor next (the script
  // opened as /dev/stdin, or the next program in a shell's group). A regular file is read in
  // blocks and the unread rest of a block given back with a seek; anything else (a pipe, a
  // terminal) is read one byte at a time.
  struct descriptor {
    int fd;
  };
  linereader(std::string name, descriptor source);

  // The next line, cut after its first maxlength characters (the rest of it is skipped), into
  // line. False when no line is left. A failed read throws iofailure.
  bool readline(std::string& line, std::size_t maxlength);

  const std::string& name() const { return name_; }

 private:
  bool readlinefrom(std::string& line, std::size_t maxlength);
  // The next byte, or EOF.
  int next();
  int nextfromdescriptor();
  // Seeks a regular file's descriptor back over the bytes read ahead and not used.
  void giveback();

  std::string name_;
  std::FILE* stream_ = nullptr;
  std::string_view text_;
  std::size_t position_ = 0;
  int fd_ = -1;
  bool seekable_ = false;
  std::vector<char> block_;
  std::size_t blockused_ = 0;
  std::size_t blockfilled_ = 0;
};

}  // namespace gridloft
