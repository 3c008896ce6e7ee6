// Buffered, checked text output: the buffer handling and the C stream behind the files.
#include "io/outputsink.h"

#include <cerrno>
#include <cstring>

#include "io/iofailure.h"

namespace gridloftutilities {

iofailure makeiofailure(const char* what, const std::string& file, int error) {
  std::string report = std::string(what) + " " + file;
  if (error != 0) report += std::string(": ") + std::strerror(error);
  return iofailure(report);
}

outputsink::outputsink(std::string name, std::size_t capacity, bool linebuffered)
    : name_(std::move(name)),
      buffer_(capacity < 256 ? 256 : capacity),
      pos_(buffer_.data()),
      end_(buffer_.data() + buffer_.size()),
      linebuffered_(linebuffered) {}

void outputsink::flush() {
  const std::size_t used = static_cast<std::size_t>(pos_ - buffer_.data());
  // The buffer is emptied before delivery, so bytes that failed once are not delivered twice
  // by a later flush on the way out.
  pos_ = buffer_.data();
  if (used > 0) deliver(std::string_view(buffer_.data(), used));
}

std::vector<char> outputsink::exchangebuffer(std::vector<char> fresh) {
  if (fresh.size() < buffer_.size()) fresh.resize(buffer_.size());
  std::vector<char> taken = std::move(buffer_);
  buffer_ = std::move(fresh);
  pos_ = buffer_.data();
  end_ = buffer_.data() + buffer_.size();
  return taken;
}

void outputsink::makeroom(std::size_t n) {
  flush();
  if (n > buffer_.size()) {
    buffer_.resize(n);
    pos_ = buffer_.data();
    end_ = buffer_.data() + buffer_.size();
  }
}

void outputsink::writelong(std::string_view text) {
  flush();
  if (text.size() < buffer_.size()) {
    write(text);
  } else {
    deliver(text);
  }
}

filesink::filesink(std::string name, std::FILE* stream, bool owned, std::size_t capacity,
                   bool linebuffered)
    : outputsink(std::move(name), capacity, linebuffered), stream_(stream), owned_(owned) {
  // This sink does the buffering; a second buffer in the stream would only copy every byte.
  if (stream_ != nullptr) std::setvbuf(stream_, nullptr, _IONBF, 0);
}

filesink::~filesink() {
  // An orderly run closes its files with close(). A sink still open here is on the way out of a
  // failed run: what it holds is written if it can be, so nothing already made is lost, and
  // the failure that ended the run is the one reported.
  if (stream_ == nullptr) return;
  try {
    flush();
  } catch (...) {
    // A second failure on the way out, even one of memory for its report, must not end the
    // program before the first is reported.
  }
  if (owned_) {
    std::fclose(stream_);
  } else {
    std::fflush(stream_);
  }
}

void filesink::deliver(std::string_view bytes) {
  if (stream_ == nullptr) throw makeiofailure("cannot write", name(), EBADF);
  errno = 0;
  if (std::fwrite(bytes.data(), 1, bytes.size(), stream_) != bytes.size()) {
    throw makeiofailure("cannot write", name(), errno);
  }
}

void filesink::close() {
  flush();
  if (stream_ == nullptr) return;
  std::FILE* stream = stream_;
  stream_ = nullptr;
  errno = 0;
  const bool failed = owned_ ? std::fclose(stream) != 0 : std::fflush(stream) != 0;
  if (failed) throw makeiofailure("cannot write", name(), errno);
}

}  // namespace gridloftutilities
