// Block reading and line splitting for linesource.
#include "wgs/linesource.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <string>

#if defined(__unix__)
#include <sys/stat.h>
#include <unistd.h>
#endif

#include "wgs/failures.h"
#include "wgs/hugepages.h"

namespace wgs {

namespace {

constexpr std::size_t blocksize = std::size_t{16} << 20;
// Room before a block read ahead, for the unfinished line of the block before: most often a few
// characters, which are copied there so that the new block need not be.
constexpr std::size_t headroom = std::size_t{1} << 20;
// The kernel copies a block several times slower when the buffer's place in its page is just
// ahead of the file's (loads and stores a few bytes apart in their pages stall each other), so
// the block goes half a page away from that.
constexpr std::size_t page = 4096;
constexpr std::size_t stagger = page / 2;

// A file known to be smaller than a block is read in a block just over its size, whole pieces
// of whole pages, so that opening a file of a few lines does not clear 36 MB of buffers. A read
// that fills the block (the file grew) is followed by more, as for any block.
std::size_t blockfor(std::size_t filesize, std::size_t pieces) {
  const std::size_t unit = page * pieces;
  if (filesize == 0 || filesize >= blocksize) return blocksize;
  return std::min(blocksize, (filesize / unit + 1) * unit);
}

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
  block_ = blockfor(size_, readpieces_);
  buffer_.resize(headroom + page + block_);
  asklargepages(buffer_.data(), buffer_.size());
}

linesource::linesource(std::string name, std::string_view text)
    : name_(std::move(name)), buffer_(text.begin(), text.end()), end_(text.size()), ended_(true) {}

void linesource::readahead() {
  if (spare_.size() < headroom + page + block_) {
    spare_.resize(headroom + page + block_);
    asklargepages(spare_.data(), spare_.size());
  }
  const auto place = reinterpret_cast<std::uintptr_t>(spare_.data()) + headroom;
  spareat_ = headroom + (taken_ + stagger - place % page + page) % page;
#if defined(__unix__)
  // A file that can be read at any offset is read in pieces at once: the copy out of the
  // system's cache on one thread takes longer than the threads take to parse it. What is left
  // of a file within one piece of a whole block is read at once, with no job to wait for (so is
  // a small file, whose block is smaller).
  readingpieces_ = size_ > 0;
  if (readingpieces_ && size_ - std::min(size_, taken_) <= blocksize / readpieces_) {
    for (std::size_t i = 0; i < readpieces_; ++i) readpart(i);
    return;
  }
#endif
  reading_.start(readingpieces_ ? readpieces_ : 1, partreader_);
}

#if defined(__unix__)
namespace {

// Up to `bytes` at `offset` into `to`: the count read, short only at the end of the file or on
// a failure, which sets `error`.
std::size_t readat(int file, char* to, std::size_t bytes, std::size_t offset, int& error) {
  std::size_t got = 0;
  while (got < bytes) {
    const ssize_t n = ::pread(file, to + got, bytes - got, static_cast<off_t>(offset + got));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) error = errno;
    if (n <= 0) break;
    got += static_cast<std::size_t>(n);
  }
  return got;
}

}  // namespace
#endif

void linesource::readpart(std::size_t i) {
  char* const to = spare_.data() + spareat_;
#if defined(__unix__)
  if (readingpieces_) {
    const std::size_t piece = block_ / readpieces_;
    pieceerror_[i] = 0;
    piecegot_[i] = readat(fileno(file_.get()), to + i * piece, piece, taken_ + i * piece, pieceerror_[i]);
    return;
  }
#endif
  errno = 0;
  spareread_ = std::fread(to, 1, block_, file_.get());
  sparefailed_ = spareread_ < block_ && std::ferror(file_.get()) != 0;
  spareerror_ = errno;
}

void linesource::gatherpieces() {
  const std::size_t piece = block_ / readpieces_;
  spareread_ = 0;
  sparefailed_ = false;
  for (std::size_t i = 0; i < readpieces_; ++i) {
    spareread_ += piecegot_[i];
    if (pieceerror_[i] != 0) {
      sparefailed_ = true;
      spareerror_ = pieceerror_[i];
      break;
    }
    if (piecegot_[i] < piece) break;  // the end of the file
  }
}

void linesource::fill() {
  if (!readstarted_) readahead();
  readstarted_ = false;
  reading_.wait();
  if (readingpieces_) gatherpieces();
  if (sparefailed_) throw readfailure("cannot read " + name_ + reason(spareerror_));
  const std::size_t got = spareread_;
  taken_ += got;
  // Keep the unfinished line in front of the new block.
  const std::size_t kept = end_ - begin_;
  if (kept <= headroom) {
    const std::size_t start = spareat_ - kept;
    std::memcpy(spare_.data() + start, buffer_.data() + begin_, kept);
    scanned_ = scanned_ - begin_ + start;
    buffer_.swap(spare_);
    begin_ = start;
    end_ = spareat_ + got;
  } else {
    // A long unfinished line: the block is copied behind it, and a line longer than the buffer
    // makes the buffer grow.
    std::memmove(buffer_.data(), buffer_.data() + begin_, kept);
    scanned_ -= begin_;
    begin_ = 0;
    if (buffer_.size() < kept + got) buffer_.resize(kept + got);
    std::memcpy(buffer_.data() + kept, spare_.data() + spareat_, got);
    end_ = kept + got;
  }
  if (got < block_) {
    ended_ = true;
  } else {
    readahead();
    readstarted_ = true;
  }
}

void linesource::toolong(std::size_t longest) const {
  throw malformed(name_, number_ + 1,
                  "a line longer than " + std::to_string(longest) + " bytes: this is not a file of text lines");
}

bool linesource::next(std::string_view& line, std::size_t longest) {
  for (;;) {
    const char* base = buffer_.data();
    const void* found = end_ > scanned_ ? std::memchr(base + scanned_, '\n', end_ - scanned_) : nullptr;
    if (found != nullptr) {
      const std::size_t stop = static_cast<std::size_t>(static_cast<const char*>(found) - base);
      std::size_t length = stop - begin_;
      if (length > 0 && base[stop - 1] == '\r') --length;
      if (length > longest) toolong(longest);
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
      if (length > longest) toolong(longest);
      line = std::string_view(base + begin_, length);
      begin_ = scanned_ = end_;
      ++number_;
      return true;
    }
    if (end_ - begin_ > longest) toolong(longest);
    fill();
  }
}

std::string_view linesource::ahead() {
  if (!ended_ && end_ - begin_ < headroom) fill();
  for (;;) {
    const char* base = buffer_.data();
    if (ended_) return {base + begin_, end_ - begin_};
    for (std::size_t stop = end_; stop > begin_; --stop) {
      if (base[stop - 1] == '\n') return {base + begin_, stop - begin_};
    }
    if (end_ - begin_ > longestline) toolong(longestline);
    fill();
  }
}

void linesource::skip(std::size_t bytes, std::size_t lines) {
  begin_ += bytes;
  scanned_ = std::max(scanned_, begin_);
  number_ += lines;
}

std::optional<fileidentity> linesource::identity() const {
#if defined(__unix__)
  struct stat st {};
  if (!file_ || fstat(fileno(file_.get()), &st) != 0) return std::nullopt;
  return fileidentity{static_cast<unsigned long long>(st.st_dev), static_cast<unsigned long long>(st.st_ino),
                      static_cast<unsigned long long>(st.st_size), static_cast<long long>(st.st_mtim.tv_sec),
                      static_cast<long long>(st.st_mtim.tv_nsec)};
#else
  return std::nullopt;
#endif
}

void expectsamefile(const linesource& source, const std::optional<fileidentity>& first) {
  const std::optional<fileidentity> now = source.identity();
  if (first && now && *first != *now) {
    throw readfailure(source.name() +
                      " is not the file read first (put in its place or changed while it was read)");
  }
}

}  // namespace wgs
