// Text lines of a file, read in large blocks so that a file of hundreds of megabytes costs few
// system calls. The next block is read by a job of the worker pool while the caller works on the
// one in hand, so reading and parsing overlap. A line is handed out without its terminator; LF and
// CR LF endings both work, and a last line without a terminator still counts.
#pragma once

#include <array>
#include <cstddef>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "wgs/parallel.h"

namespace wgs {

// What tells one file from another, and a file from itself once changed: its device and inode,
// its size and the time of its last change, to the nanosecond.
struct fileidentity {
  unsigned long long device = 0, inode = 0, size = 0;
  long long seconds = 0, nanoseconds = 0;
  bool operator==(const fileidentity&) const = default;
};

class linesource {
 public:
  // Opens the file; throws readfailure if it cannot be opened.
  explicit linesource(const std::string& path);
  // Lines of a text held in memory, reported under the given name.
  linesource(std::string name, std::string_view text);
  // Waits for a read still going on.
  ~linesource() = default;
  linesource(const linesource&) = delete;
  linesource& operator=(const linesource&) = delete;

  // Longer lines are not lines of text but a file without line feeds (or /dev/zero): a line of
  // 64 MiB holds four million values. The limit bounds the memory a line takes, not the input.
  static constexpr std::size_t longestline = std::size_t{64} << 20;

  // The next line, valid until the next call; false at the end of the text. Throws readfailure
  // when a read fails, and malformed, naming the line, when it is longer than `longest` bytes
  // (known once that many are read, with no more than a block beyond them held).
  bool next(std::string_view& line, std::size_t longest = longestline);

  // The whole lines ahead, terminators included, as many as the buffer holds (it is refilled
  // first when little is left); at the end of the text also a last line without
  // a terminator. Empty at the end. Valid until the next call of next or ahead. Throws
  // readfailure when a read fails, and malformed for a line longer than longestline.
  std::string_view ahead();
  // Passes over the first `bytes` of what ahead returned, which hold `lines` lines.
  void skip(std::size_t bytes, std::size_t lines);

  // Bytes of the text not handed out yet, as far as is known: for a pipe only what has been read
  // ahead. A reader can size its storage by it without trusting what the text claims.
  std::size_t unread() const { return (size_ > taken_ ? size_ - taken_ : 0) + (end_ - begin_); }

  // The text read but not handed out yet: after a line too long, its start, to say what it is.
  std::string_view inhand() const { return {buffer_.data() + begin_, end_ - begin_}; }

  // The open file's identity as it stands now (fstat of the file read, whatever has since been
  // put under its name); nothing for a text in memory or a file that cannot be told so.
  std::optional<fileidentity> identity() const;

  // Number of the line last handed out, counted from 1.
  std::size_t number() const { return number_; }
  const std::string& name() const { return name_; }

 private:
  struct closer {
    void operator()(std::FILE* f) const { std::fclose(f); }
  };
  void fill();
  [[noreturn]] void toolong(std::size_t longest) const;
  // Starts reading the next block into spare_, behind room for what is left of the last one.
  void readahead();
  // The next block read in this many pieces at once, for a file that can be read at any offset.
  static constexpr std::size_t readpieces_ = 4;
  // Part i of the read ahead: the whole block from a pipe, or piece i at its offset.
  void readpart(std::size_t i);
  // The pieces' counts and errors summed up into spareread_, sparefailed_ and spareerror_.
  void gatherpieces();
  struct partreader {
    linesource* source;
    void operator()(std::size_t i) const { source->readpart(i); }
  };

  std::string name_;
  std::unique_ptr<std::FILE, closer> file_;
  std::vector<char> buffer_;
  std::size_t begin_ = 0;    // start of the unread text in buffer_
  std::size_t scanned_ = 0;  // text before this offset holds no line end
  std::size_t end_ = 0;      // end of the text in buffer_
  bool ended_ = false;       // nothing more to read
  std::size_t number_ = 0;
  std::size_t size_ = 0;   // of the file, when it can be told
  std::size_t taken_ = 0;  // bytes read from the file
  std::size_t block_ = 0;  // bytes read at a time: a fixed block, or less for a small file

  // The block read ahead: while reading_ runs, only its parts touch file_, spare_ and the pieces'
  // counts.
  std::vector<char> spare_;
  std::size_t spareat_ = 0;  // where in spare_ the block goes
  std::size_t spareread_ = 0;
  bool sparefailed_ = false;
  int spareerror_ = 0;
  bool readingpieces_ = false;
  bool readstarted_ = false;  // the next block is being read, or has been
  std::array<std::size_t, readpieces_> piecegot_{};
  std::array<int, readpieces_> pieceerror_{};
  partreader partreader_{this};
  // Last, so that it is ended (waited for) before what it reads into goes.
  paralleljob reading_;
};

// Throws readfailure unless the file `source` reads is the one `first` was taken of and has
// not changed since: "NAME is not the file read first (put in its place or changed while it
// was read)". Nothing is checked when either identity cannot be told.
void expectsamefile(const linesource& source, const std::optional<fileidentity>& first);

}  // namespace wgs
