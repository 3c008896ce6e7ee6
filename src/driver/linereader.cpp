// Reading text lines.
#include "driver/linereader.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "io/iofailure.h"

namespace gridloft {

namespace {

// Builds lines from bytes that next() takes from a descriptor, a string or a stream, whichever the
// constructor set. Descriptor input passes through a block, and readline seeks back over its
// unused part once a line is complete, so no read-ahead is carried from one call to the next.
constexpr std::size_t regularblock = 4096;

}  // namespace

linereader::linereader(std::string name, descriptor source) : name_(std::move(name)), fd_(source.fd) {
  struct stat status {};
  seekable_ = fstat(fd_, &status) == 0 && S_ISREG(status.st_mode) &&
              lseek(fd_, 0, SEEK_CUR) != static_cast<off_t>(-1);
  // With a one-byte block nothing is read ahead, so giveback() finds nothing to return and a pipe
  // is never asked to seek.
  block_.resize(seekable_ ? regularblock : 1);
}

int linereader::nextfromdescriptor() {
  if (blockused_ == blockfilled_) {
    ssize_t got = 0;
    do {
      got = read(fd_, block_.data(), block_.size());
    } while (got < 0 && errno == EINTR);
    if (got < 0) throw gridloftutilities::makeiofailure("cannot read", name_, errno);
    blockused_ = 0;
    blockfilled_ = static_cast<std::size_t>(got);
    if (got == 0) return EOF;
  }
  // The cast turns byte 0xFF into 255, which keeps it distinct from the negative EOF.
  return static_cast<unsigned char>(block_[blockused_++]);
}

void linereader::giveback() {
  if (blockused_ == blockfilled_) return;
  // If a line and its ending took 10 bytes of a 4096-byte block, the offset moves back by 4086.
  const auto unread = static_cast<off_t>(blockfilled_ - blockused_);
  blockused_ = blockfilled_ = 0;
  if (lseek(fd_, -unread, SEEK_CUR) == static_cast<off_t>(-1)) {
    throw gridloftutilities::makeiofailure("cannot seek back in", name_, errno);
  }
}

int linereader::next() {
  if (fd_ >= 0) return nextfromdescriptor();
  if (stream_ == nullptr) {
    if (position_ == text_.size()) return EOF;
    return static_cast<unsigned char>(text_[position_++]);
  }
  return std::getc(stream_);
}

bool linereader::readline(std::string& line, std::size_t maxlength) {
  const bool any = readlinefrom(line, maxlength);
  if (fd_ >= 0) giveback();
  return any;
}

bool linereader::readlinefrom(std::string& line, std::size_t maxlength) {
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
      // With maxlength 3, "abc\r\n" is held as "abc\r" and has already lost its carriage return;
      // "abcde\r\n" is held as "abcd" with length 6, so nothing was stripped and this cut leaves
      // "abc".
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
