// Reading text lines, from the script or from the console. A line ends at a line feed, or at a
// carriage return followed by a line feed; a lone carriage return is an ordinary character, and
// so is every other byte, NUL included. The last line needs no ending.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

namespace gridloft {

class linereader {
 public:
  // Reads from a stream that the caller keeps open; name is for reports.
  linereader(std::string name, std::FILE* stream) : name_(std::move(name)), stream_(stream) {}
  // Reads from text in memory, which must outlive the reader.
  linereader(std::string name, std::string_view text) : name_(std::move(name)), text_(text) {}

  // The next line, cut after its first maxlength characters (the rest of it is skipped), into
  // line. False when no line is left. A failed read throws iofailure.
  bool readline(std::string& line, std::size_t maxlength);

  const std::string& name() const { return name_; }

 private:
  // The next byte, or EOF.
  int next();

  std::string name_;
  std::FILE* stream_ = nullptr;
  std::string_view text_;
  std::size_t position_ = 0;
};

}  // namespace gridloft
