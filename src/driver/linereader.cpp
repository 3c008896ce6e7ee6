// Reading text lines.
#include "driver/linereader.h"

#include <cerrno>

#include "geometry/iofailure.h"

namespace gridloft {

int linereader::next() {
  if (stream_ == nullptr) {
    if (position_ == text_.size()) return EOF;
    return static_cast<unsigned char>(text_[position_++]);
  }
  return std::getc(stream_);
}

bool linereader::readline(std::string& line, std::size_t maxlength) {
  line.clear();
  std::size_t length = 0;  // of the whole line, kept or not
  bool lastwascr = false;
  bool any = false;
  errno = 0;
  for (int c = next(); c != EOF; c = next()) {
    any = true;
    if (c == '\n') {
      // A carriage return just before the line feed belongs to the ending.
      if (lastwascr && length <= line.size()) line.resize(length - 1);
      if (line.size() > maxlength) line.resize(maxlength);
      return true;
    }
    lastwascr = c == '\r';
    ++length;
    // One character beyond the kept ones is held back, in case it is the carriage return of
    // the ending.
    if (line.size() <= maxlength) line.push_back(static_cast<char>(c));
  }
  if (stream_ != nullptr && std::ferror(stream_)) {
    throw gridloftutilities::makeiofailure("cannot read", name_, errno);
  }
  if (line.size() > maxlength) line.resize(maxlength);
  return any;
}

}  // namespace gridloft
