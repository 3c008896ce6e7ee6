// Block reading and line splitting for linesource.
#include "wgs/linesource.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "wgs/failures.h"

namespace wgs {

namespace {

constexpr std::size_t blocksize = std::size_t{16} << 20;

std::string reason(int error) { return error != 0 ? std::string(": ") + std::strerror(error) : ""; }

}  // namespace

linesource::linesource(const std::string& path) : name_(path) {
  errno = 0;
  file_.reset(std::fopen(path.c_str(), "rb"));
  if (!file_) throw readfailure("cannot open " + path + reason(errno));
  // The blocks are read straight into buffer_; a stream buffer would only copy them once more.
  std::setvbuf(file_.get(), nullptr, _IONBF, 0);
  // A pipe has no size; then only what has been read counts.
  if (std::fseek(file_.get(), 0, SEEK_END) == 0) {
    const long size = std::ftell(file_.get());
    if (size > 0) size_ = static_cast<std::size_t>(size);
    if (std::fseek(file_.get(), 0, SEEK_SET) != 0) throw readfailure("cannot read " + path + reason(errno));
  }
  buffer_.resize(blocksize);
}

linesource::linesource(std::string name, std::string_view text)
    : name_(std::move(name)), buffer_(text.begin(), text.end()), end_(text.size()), ended_(true) {}

void linesource::fill() {
  // Keep the unfinished line, move it to the front and read behind it; a line longer than the
  // whole buffer makes the buffer grow.
  const std::size_t kept = end_ - begin_;
  if (begin_ > 0) {
    std::memmove(buffer_.data(), buffer_.data() + begin_, kept);
    scanned_ -= begin_;
    begin_ = 0;
    end_ = kept;
  }
  if (end_ == buffer_.size()) buffer_.resize(buffer_.size() * 2);
  errno = 0;
  const std::size_t wanted = buffer_.size() - end_;
  const std::size_t got = std::fread(buffer_.data() + end_, 1, wanted, file_.get());
  end_ += got;
  taken_ += got;
  if (got < wanted) {
    if (std::ferror(file_.get())) throw readfailure("cannot read " + name_ + reason(errno));
    ended_ = true;
  }
}

bool linesource::next(std::string_view& line) {
  for (;;) {
    const char* base = buffer_.data();
    const void* found = end_ > scanned_ ? std::memchr(base + scanned_, '\n', end_ - scanned_) : nullptr;
    if (found != nullptr) {
      const std::size_t stop = static_cast<std::size_t>(static_cast<const char*>(found) - base);
      std::size_t length = stop - begin_;
      if (length > 0 && base[stop - 1] == '\r') --length;
      line = std::string_view(base + begin_, length);
      begin_ = scanned_ = stop + 1;
      ++number_;
      return true;
    }
    scanned_ = end_;
    if (ended_) {
      if (begin_ == end_) return false;
      std::size_t length = end_ - begin_;
      if (base[end_ - 1] == '\r') --length;
      line = std::string_view(base + begin_, length);
      begin_ = scanned_ = end_;
      ++number_;
      return true;
    }
    fill();
  }
}

std::string_view linesource::ahead() {
  if (!ended_ && end_ - begin_ < buffer_.size() / 2) fill();
  for (;;) {
    const char* base = buffer_.data();
    if (ended_) return {base + begin_, end_ - begin_};
    for (std::size_t stop = end_; stop > begin_; --stop) {
      if (base[stop - 1] == '\n') return {base + begin_, stop - begin_};
    }
    fill();
  }
}

void linesource::skip(std::size_t bytes, std::size_t lines) {
  begin_ += bytes;
  scanned_ = std::max(scanned_, begin_);
  number_ += lines;
}

}  // namespace wgs
