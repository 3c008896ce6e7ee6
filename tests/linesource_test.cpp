// Lines of a file read in blocks: terminators, a line longer than a block, a missing file.
#include "wgs/linesource.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "programrun.h"
#include "wgs/failures.h"

namespace {

std::vector<std::string> lines(wgs::linesource& source) {
  std::vector<std::string> all;
  std::string_view line;
  while (source.next(line)) all.emplace_back(line);
  return all;
}

TEST(linesource, TakesLfAndCrLfAndALastLineWithoutTerminator) {
  wgs::linesource source("x", "a\r\nb\n\nc\r");
  EXPECT_EQ(lines(source), (std::vector<std::string>{"a", "b", "", "c"}));
  EXPECT_EQ(source.number(), 4u);
}

TEST(linesource, ReadsAFileWithLinesLongerThanABlock) {
  testrun::tempfolder dir;
  const auto path = dir.in("long.txt");
  const std::string longline(36'000'000, '7');  // twice the reading block and more
  {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    const std::string text = "first\n" + longline + "\r\nlast";
    ASSERT_EQ(std::fwrite(text.data(), 1, text.size(), f), text.size());
    ASSERT_EQ(std::fclose(f), 0);
  }
  wgs::linesource source(path.string());
  const auto all = lines(source);
  ASSERT_EQ(all.size(), 3u);
  EXPECT_EQ(all[0], "first");
  EXPECT_EQ(all[1], longline);
  EXPECT_EQ(all[2], "last");
}

TEST(linesource, AMissingFileIsAReadFailureNamingIt) {
  try {
    wgs::linesource source("/nonexistent/dir/model.wgs");
    FAIL() << "opened a file that does not exist";
  } catch (const wgs::readfailure& e) {
    EXPECT_NE(std::string(e.what()).find("cannot open /nonexistent/dir/model.wgs"), std::string::npos);
  }
}

}  // namespace
