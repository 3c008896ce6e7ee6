// Buffered, checked text output. The geometry file, the debug listing and the console are all
// outputsinks: writers fill a large buffer and the sink hands it on in big pieces, so a grid of
// millions of numbers costs few system calls, and a failed write always throws an iofailure.
#pragma once

#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace gridloftutilities {

class outputsink {
 public:
  outputsink(std::string name, std::size_t capacity, bool linebuffered);
  virtual ~outputsink() = default;
  outputsink(const outputsink&) = delete;
  outputsink& operator=(const outputsink&) = delete;

  // The name that reports use for this output: "gridloft.wgs", "standard output".
  const std::string& name() const { return name_; }

  void write(std::string_view text) {
    // An empty view may have no storage at all (a blank name trimmed to nothing), and memcpy
    // must not be handed a null pointer even for no bytes.
    if (text.empty()) return;
    if (text.size() > static_cast<std::size_t>(end_ - pos_)) {
      writelong(text);
      return;
    }
    std::memcpy(pos_, text.data(), text.size());
    pos_ += text.size();
  }
  void put(char c) {
    if (pos_ == end_) makeroom(1);
    *pos_++ = c;
  }
  // Room for at most n bytes (n no larger than the capacity); the caller writes there and
  // hands back the end of what it wrote with commit().
  char* reserve(std::size_t n) {
    if (n > static_cast<std::size_t>(end_ - pos_)) makeroom(n);
    return pos_;
  }
  void commit(char* end) { pos_ = end; }

  // Ends a text line. A line-buffered sink (the console) delivers it at once, so a user sees
  // each message when it is made.
  void endline() {
    put('\n');
    if (linebuffered_) flush();
  }

  // Hands every buffered byte on; throws iofailure if that fails.
  void flush();

  // Waits until every byte handed on has reached its destination, and throws the iofailure of
  // any that did not. A sink that delivers at once has nothing to wait for; one that writes in
  // the background (overlappedsink.h) is settled before anything else the run shows, so that a
  // failure ends the run where it would have ended had each write been made at once.
  virtual void settle() {}

 protected:
  // Delivers bytes to their destination, all of them or an iofailure.
  virtual void deliver(std::string_view bytes) = 0;

  // For a sink that writes in the background, inside deliver(): whether the bytes it was handed
  // are the whole of the sink's buffer (a flush) rather than a long text written past it, and
  // the exchange of that buffer for another, which writing then goes on into. The buffer given
  // keeps its capacity; the one taken back holds the bytes deliver() was handed.
  bool isbuffer(std::string_view bytes) const { return bytes.data() == buffer_.data(); }
  std::vector<char> exchangebuffer(std::vector<char> fresh);

 private:
  void makeroom(std::size_t n);
  void writelong(std::string_view text);

  std::string name_;
  std::vector<char> buffer_;
  char* pos_;
  char* end_;
  bool linebuffered_;
};

// Output to a C stream that the sink owns or borrows. close() is the last checked step: what the
// stream still holds is written and the stream is closed, and a failure there is reported too.
class filesink final : public outputsink {
 public:
  static constexpr std::size_t largebuffer = std::size_t{1} << 20;

  filesink(std::string name, std::FILE* stream, bool owned, std::size_t capacity = largebuffer,
           bool linebuffered = false);
  ~filesink() override;

  void close();

 protected:
  void deliver(std::string_view bytes) override;

 private:
  std::FILE* stream_;
  bool owned_;
};

// Output kept in memory, for tests and fuzzing.
class memorysink final : public outputsink {
 public:
  explicit memorysink(std::string name = "memory", std::size_t capacity = 4096)
      : outputsink(std::move(name), capacity, false) {}

  // Everything written so far, flushed first.
  const std::string& text() {
    flush();
    return text_;
  }

 protected:
  void deliver(std::string_view bytes) override { text_.append(bytes); }

 private:
  std::string text_;
};

}  // namespace gridloftutilities
