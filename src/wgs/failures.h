// The two ways reading a WGS file can fail. A malformed file is the file's fault and is reported
// as "FILE:LINE: message", like a compiler's diagnostic, so an editor can jump to the spot; a
// failed open or read is the system's and names the file and the reason.
#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>

namespace wgs {

class malformed : public std::runtime_error {
 public:
  malformed(const std::string& file, std::size_t line, const std::string& message)
      : std::runtime_error(file + ":" + std::to_string(line) + ": " + message),
        line_(line) {}
  std::size_t line() const { return line_; }

 private:
  std::size_t line_;
};

class readfailure : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace wgs
