// Output written by a writer thread: bytes arrive whole and in order, and a failed write reaches
// the caller, at its next hand-over or at the latest at close(), even when the caller has
// finished before the writer, with what was written before the failure kept.
#include "io/overlappedsink.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

#include "io/iofailure.h"

namespace {

using gridloftutilities::iofailure;
using gridloftutilities::overlappedfilesink;

// A stream into memory that takes at most `room` bytes, like a disk that fills, each write
// after a pause, like a slow one.
struct slowdisk {
  std::string bytes;
  std::size_t room = std::string::npos;
  std::chrono::milliseconds pause{0};
  std::atomic<int> writes{0};
  // Writes of more than the one byte that the C library tries again after a failure.
  std::atomic<int> writesafterfailure{0};
  bool failed = false;

  static ssize_t write(void* cookie, const char* data, std::size_t size) {
    auto& disk = *static_cast<slowdisk*>(cookie);
    ++disk.writes;
    if (disk.failed && size > 1) ++disk.writesafterfailure;
    std::this_thread::sleep_for(disk.pause);
    const std::size_t fits = std::min(size, disk.room - std::min(disk.room, disk.bytes.size()));
    disk.bytes.append(data, fits);
    // As a full disk: what fits is taken, and the call fails.
    if (fits < size) {
      disk.failed = true;
      errno = ENOSPC;
      return -1;
    }
    return static_cast<ssize_t>(fits);
  }

  std::FILE* open() {
    return fopencookie(this, "w", cookie_io_functions_t{nullptr, &slowdisk::write, nullptr, nullptr});
  }
};

// Text that differs from one byte to the next, so a piece lost or repeated shows.
std::string numbered(std::size_t size, std::size_t from = 0) {
  std::string text;
  for (std::size_t i = from; text.size() < size; ++i) text += std::to_string(i) + ' ';
  text.resize(size);
  return text;
}

TEST(overlappedsink, BytesArriveWholeAndInOrder) {
  for (const std::size_t buffers : {1u, 2u, 4u}) {
    SCOPED_TRACE(buffers);
    slowdisk disk;
    std::string expected;
    {
      overlappedfilesink out("gridloft.wgs", disk.open(), 256, buffers);
      for (std::size_t k = 0; k < 300; ++k) {
        // Short texts, texts longer than the buffer (written past it), and reserved room.
        const std::string piece = numbered(k % 7 == 0 ? 700 : k % 90, k);
        out.write(piece);
        char* room = out.reserve(3);
        room[0] = '#';
        room[1] = static_cast<char>('a' + k % 26);
        out.commit(room + 2);
        expected += piece + '#' + static_cast<char>('a' + k % 26);
        if (k % 50 == 0) out.settle();
      }
      out.close();
    }
    EXPECT_EQ(disk.bytes.size(), expected.size());
    EXPECT_TRUE(disk.bytes == expected);
    EXPECT_GT(disk.writes.load(), 100);
  }
}

TEST(overlappedsink, FailureReachesTheCallerThatFinishedFirst) {
  // The writer is still in its first, slow write when the caller has handed everything on and
  // closes; the disk fills in mid-file.
  slowdisk disk;
  disk.room = 600;
  disk.pause = std::chrono::milliseconds(100);
  const std::string text = numbered(1000);
  overlappedfilesink out("gridloft.wgs", disk.open(), 256, 8);
  for (std::size_t at = 0; at < text.size(); at += 200) out.write(text.substr(at, 200));
  out.flush();
  EXPECT_LE(disk.writes.load(), 1);
  try {
    out.close();
    FAIL() << "a write to a full disk passed";
  } catch (const iofailure& failure) {
    EXPECT_EQ(std::string(failure.what()), "cannot write gridloft.wgs: No space left on device");
  }
  EXPECT_TRUE(disk.bytes == text.substr(0, 600));
  EXPECT_EQ(disk.writesafterfailure.load(), 0);
}

TEST(overlappedsink, FailureInTheBackgroundStopsLaterWritesAndIsThrownAtTheNextStep) {
  struct stepcase {
    const char* step;
    bool settle;  // settle() rather than further writes
  };
  for (const stepcase& c : {stepcase{"settle", true}, stepcase{"next hand-over", false}}) {
    SCOPED_TRACE(c.step);
    slowdisk disk;
    disk.room = 300;
    disk.pause = std::chrono::milliseconds(20);
    overlappedfilesink out("gridloft.wgs", disk.open(), 256, 4);
    std::string handed;
    bool thrown = false;
    try {
      // Four buffers handed on; the second fills the disk, the two behind it wait in line.
      for (std::size_t k = 0; k < 4; ++k) {
        const std::string piece = numbered(256, 1000 * k);
        out.write(piece);
        out.write("");  // no hand-over for an empty text
        handed += piece;
        out.reserve(256);  // the buffer is full: hands it on
      }
      if (c.settle) {
        out.settle();
      } else {
        // Each hand-over waits for a spare buffer, which the writer gives back only once its
        // write has ended, so the failure is seen by the time the buffers go round.
        for (std::size_t k = 0; k < 4; ++k) {
          out.write(numbered(256, 5000 + k));
          out.reserve(256);
        }
      }
    } catch (const iofailure& failure) {
      thrown = true;
      EXPECT_NE(std::string(failure.what()).find("No space left on device"), std::string::npos);
    }
    EXPECT_TRUE(thrown);
    EXPECT_TRUE(disk.bytes == handed.substr(0, 300));
    EXPECT_EQ(disk.writesafterfailure.load(), 0);
    // The failure stays: closing reports it again, and nothing more is written.
    EXPECT_THROW(out.close(), iofailure);
    EXPECT_TRUE(disk.bytes == handed.substr(0, 300));
  }
}

}  // namespace
