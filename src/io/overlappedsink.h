// Output to a file whose writes run beside the formatting: while the caller fills one buffer, a
// writer thread hands the previous one to the kernel, so the kernel's copy into the page cache
// and the next numbers' formatting take place at the same time. gridloft's geometry file goes
// through it; the bytes, their order and what a failure leaves behind are those of filesink.
//
// Contract: bytes reach the file whole and in the order written. A buffer is handed on when it
// is full (flush); the caller goes on at once into a spare one and waits only when every spare
// is still being written. A write that fails stops all later writes, and its iofailure ("cannot
// write NAME: REASON") is thrown to the caller at its next hand-over, at settle() or at close(),
// whichever comes first, so it is never lost when the caller finishes before the writer.
// Everything written before the failure stays in the file. With a single buffer, or when no
// thread can be started, the sink writes each buffer itself, with the same bytes and reports.
#pragma once

#include <condition_variable>
#include <cstdio>
#include <deque>
#include <exception>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "io/outputsink.h"

namespace gridloftutilities {

class overlappedfilesink final : public outputsink {
 public:
  // Four buffers of 1 MiB: one filled while the others wait for the writer, which evens out the
  // kernel's uneven pace. Measured on the large file of bench/bigrun.sh (bench/README.md):
  // two were slower, as were buffers of 256 KiB; four of 2 MiB no faster; two of 4 MiB slower.
  static constexpr std::size_t buffersize = std::size_t{1} << 20;
  static constexpr std::size_t buffercount = 4;

  // Takes ownership of stream.
  overlappedfilesink(std::string name, std::FILE* stream, std::size_t capacity = buffersize,
                     std::size_t buffers = buffercount);
  // A sink still open here is on the way out of a failed run: what it holds is written if no
  // write has failed, the writer is stopped and the file closed, and nothing is thrown.
  ~overlappedfilesink() override;

  void settle() override;
  // Writes what is left, waits for the writer, closes the file; throws iofailure if any of it
  // failed, the earliest failure first.
  void close();

 protected:
  void deliver(std::string_view bytes) override;

 private:
  struct filled {
    std::vector<char> bytes;
    std::size_t size;
  };

  void writeloop();
  void writenow(std::string_view bytes);
  void stopwriter();

  std::FILE* stream_;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<filled> queue_;               // buffers handed on, oldest first
  std::vector<std::vector<char>> spares_;  // buffers free to be filled
  bool writing_ = false;                   // the writer holds a buffer
  bool stopping_ = false;
  std::exception_ptr failure_;             // the first failed write's iofailure
  std::thread writer_;                     // not joinable when none could be started
};

}  // namespace gridloftutilities
