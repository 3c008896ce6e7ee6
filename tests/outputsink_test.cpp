// Buffered output: bytes arrive whole and in order whatever the buffer size, and a failed write
// is never silent.
#include "io/outputsink.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "io/iofailure.h"

namespace {

using gridloftutilities::filesink;
using gridloftutilities::iofailure;
using gridloftutilities::memorysink;

TEST(outputsink, KeepsOrderAcrossBufferRefills) {
  memorysink out("small", 256);
  std::string expected;
  for (int k = 0; k < 200; ++k) {
    const std::string piece(static_cast<std::size_t>(k * 7 % 600), static_cast<char>('a' + k % 26));
    out.write(piece);
    out.put('|');
    char* room = out.reserve(40);
    room[0] = '#';
    out.commit(room + 1);
    expected += piece + "|#";
  }
  EXPECT_EQ(out.text(), expected);
}

// A blank name trims to a view without storage; copying from its null pointer was undefined
// behaviour, seen by the sanitized build on every network written before a NAME line.
TEST(outputsink, EmptyTextWithoutStorageWritesNothing) {
  memorysink out("small", 256);
  out.write("a");
  out.write(std::string_view());
  out.write("b");
  EXPECT_EQ(out.text(), "ab");
}

TEST(filesink, ReportsAFullDeviceWithTheFileName) {
  std::FILE* full = std::fopen("/dev/full", "w");
  ASSERT_NE(full, nullptr);
  filesink out("gridloft.wgs", full, true, 1024);
  out.write("a line\n");
  try {
    out.close();
    FAIL() << "a write to a full device passed";
  } catch (const iofailure& failure) {
    EXPECT_NE(std::string(failure.what()).find("gridloft.wgs"), std::string::npos) << failure.what();
  }
}

TEST(filesink, ReportsAFailureAsSoonAsTheBufferIsHandedOn) {
  std::FILE* full = std::fopen("/dev/full", "w");
  ASSERT_NE(full, nullptr);
  filesink out("gridloft.dbg", full, true, 256);
  EXPECT_THROW(out.write(std::string(1000, 'x')), iofailure);
}

}  // namespace
