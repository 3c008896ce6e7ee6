// Line endings and line lengths of the script and the console answer.
#include "driver/linereader.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include "io/iofailure.h"

#include <string>
#include <vector>

namespace {

std::vector<std::string> lines(std::string_view text, std::size_t maxlength) {
  gridloft::linereader reader("test", text);
  std::vector<std::string> result;
  std::string line;
  while (reader.readline(line, maxlength)) result.push_back(line);
  return result;
}

using list = std::vector<std::string>;

TEST(linereader, EndsLinesAtLineFeedOrCarriageReturnLineFeed) {
  EXPECT_EQ(lines("a\nb\r\nc", 255), list({"a", "b", "c"}));
  EXPECT_EQ(lines("a\rb\r\r\n\r", 255), list({"a\rb\r", "\r"}));
  EXPECT_EQ(lines("\n\n", 255), list({"", ""}));
  EXPECT_EQ(lines("", 255), list());
  EXPECT_EQ(lines(std::string_view("x\0y\n", 4), 255), list({std::string("x\0y", 3)}));
}

TEST(linereader, CutsLongLinesAndSkipsTheirRest) {
  EXPECT_EQ(lines("abcdef\ngh\n", 3), list({"abc", "gh"}));
  // The carriage return of the ending is found even just beyond the kept characters.
  EXPECT_EQ(lines("abc\r\nd", 3), list({"abc", "d"}));
  EXPECT_EQ(lines("ab\r\n", 3), list({"ab"}));
  EXPECT_EQ(lines("abcd\r\n", 3), list({"abc"}));
  EXPECT_EQ(lines(std::string(1 << 20, 'z') + "\nend", 255), list({std::string(255, 'z'), "end"}));
}

TEST(linereader, AFailedReadFromADescriptorIsReported) {
  // A directory opens for reading but cannot be read.
  const int fd = open("/", O_RDONLY | O_DIRECTORY);
  ASSERT_GE(fd, 0);
  gridloft::linereader reader("standard input", gridloft::linereader::descriptor{fd});
  std::string line;
  EXPECT_THROW(reader.readline(line, 255), gridloftutilities::iofailure);
  close(fd);
}

}  // namespace
