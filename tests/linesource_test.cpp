// Lines of a file read in blocks: terminators, a line longer than a block, lines taken both one
// at a time and a buffer at a time across many blocks, a missing file.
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

// Line k of the file is k's digits padded with dots to a length that varies with k, so that
// lines fall across block ends at every place. Lines are taken in turns of one at a time (next)
// and many (ahead, then skip over a part of it: all, half, or none of it), so that both what is
// left of a block, whole lines or part of one, and the block read ahead are used in every order.
TEST(linesource, TakesLinesOneAtATimeAndInBuffersAcrossBlocks) {
  testrun::tempfolder dir;
  const auto path = dir.in("many.txt");
  const auto textof = [](std::size_t k) { return std::to_string(k) + std::string(k % 97, '.'); };
  constexpr std::size_t count = 1'000'000;  // about 55 MB, several blocks
  {
    std::string text;
    for (std::size_t k = 1; k <= count; ++k) text += textof(k) + (k % 3 == 0 ? "\r\n" : "\n");
    std::FILE* f = std::fopen(path.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(std::fwrite(text.data(), 1, text.size(), f), text.size());
    ASSERT_EQ(std::fclose(f), 0);
  }
  wgs::linesource source(path.string());
  std::size_t expected = 1;
  std::size_t turn = 0;
  while (expected <= count) {
    std::string_view line;
    for (int i = 0; i < 5 && expected <= count; ++i, ++expected) {
      ASSERT_TRUE(source.next(line)) << "ended before line " << expected;
      ASSERT_EQ(line, textof(expected));
      ASSERT_EQ(source.number(), expected);
    }
    // Where the lines after the last one taken begin, unless ahead reads another block.
    const char* after = line.data() + line.size();
    after += *after == '\r' ? 2 : 1;
    const std::string_view text = source.ahead();
    if (expected > count) {
      EXPECT_TRUE(text.empty());
      break;
    }
    ASSERT_FALSE(text.empty());
    ASSERT_EQ(text.back(), '\n');
    // Take all, half or none of the buffer, checking each line it holds. Halves in a row leave
    // less and less, until whole lines are left over when the next block comes in; then none
    // are taken, so that next reads those lines from the new buffer.
    const bool newblock = text.data() != after;
    const std::size_t wanted = newblock ? 0 : turn++ % 8 == 0 ? text.size() : text.size() / 2;
    std::size_t at = 0;
    std::size_t lines = 0;
    while (at < wanted) {
      const std::size_t newline = text.find('\n', at);
      std::string_view got = text.substr(at, newline - at);
      if (!got.empty() && got.back() == '\r') got.remove_suffix(1);
      ASSERT_EQ(got, textof(expected + lines));
      at = newline + 1;
      ++lines;
    }
    source.skip(at, lines);
    expected += lines;
    ASSERT_EQ(source.number(), expected - 1);
  }
  std::string_view line;
  EXPECT_FALSE(source.next(line));
  EXPECT_EQ(source.number(), count);
}

// A small file is read in a block sized to it when it is opened; lines written after that, many
// times that size, are read too, in as many blocks as they need.
TEST(linesource, ReadsWhatASmallFileGrowsByAfterItIsOpened) {
  testrun::tempfolder dir;
  const auto path = dir.in("growing.txt");
  std::FILE* f = std::fopen(path.c_str(), "wb");
  ASSERT_NE(f, nullptr);
  ASSERT_GE(std::fputs("first\n", f), 0);
  ASSERT_EQ(std::fflush(f), 0);
  wgs::linesource source(path.string());
  constexpr std::size_t more = 100'000;  // about 1.2 MB: some seventy blocks of the first size
  for (std::size_t k = 0; k < more; ++k) ASSERT_GE(std::fprintf(f, "line %zu\n", k), 0);
  ASSERT_EQ(std::fclose(f), 0);
  const auto all = lines(source);
  ASSERT_EQ(all.size(), more + 1);
  EXPECT_EQ(all.front(), "first");
  EXPECT_EQ(all[1], "line 0");
  EXPECT_EQ(all.back(), "line 99999");
}

TEST(linesource, AMissingFileIsAReadFailureNamingIt) {
  try {
    wgs::linesource source("/nonexistent/dir/model.wgs");
    FAIL() << "opened a file that does not exist";
  } catch (const wgs::readfailure& e) {
    EXPECT_NE(std::string(e.what()).find("cannot open /nonexistent/dir/model.wgs"), std::string::npos);
  }
}

TEST(linesource, ALineLongerThanAskedIsRefusedAtItsNumber) {
  // Ten bytes are allowed: a terminator (and a CR before it) does not count, one more byte does.
  const struct {
    const char* text;
    bool fits;
  } cases[] = {
      {"first\n0123456789\n", true},   {"first\n0123456789\r\n", true}, {"first\n0123456789", true},
      {"first\n0123456789A\n", false}, {"first\n0123456789A", false},
  };
  for (const auto& c : cases) {
    wgs::linesource source("x", c.text);
    std::string_view line;
    ASSERT_TRUE(source.next(line, 10));
    try {
      EXPECT_TRUE(source.next(line, 10));
      EXPECT_TRUE(c.fits) << c.text << ": read as " << line;
      EXPECT_EQ(line, "0123456789");
    } catch (const wgs::malformed& e) {
      EXPECT_FALSE(c.fits) << c.text << ": " << e.what();
      EXPECT_EQ(std::string(e.what()), "x:2: a line longer than 10 bytes: this is not a file of text lines");
    }
  }
}

// A file read twice by name is the same file only while nothing is put in its place and it is
// not changed: one renamed over it (another inode), the same file written again (another size
// or time), are told apart; the file opened again as it was is not; a text in memory has none.
TEST(linesource, TellsAFilePutInThePlaceOfTheOneReadFirst) {
  testrun::tempfolder dir;
  const std::string path = dir.write("model.wgs", "first\n");
  const auto firstread = [&] { return wgs::linesource(path).identity(); };
  const std::optional<wgs::fileidentity> first = firstread();
  ASSERT_TRUE(first.has_value());
  EXPECT_NO_THROW(wgs::expectsamefile(wgs::linesource(path), first));
  EXPECT_EQ(first->size, 6u);

  wgs::linesource held(path);  // opened before the rename: it still reads the first file
  dir.write("other.wgs", "other\n");
  std::filesystem::rename(dir.in("other.wgs"), path);
  EXPECT_NO_THROW(wgs::expectsamefile(held, first));
  try {
    wgs::expectsamefile(wgs::linesource(path), first);
    ADD_FAILURE() << "a file renamed over the first was taken for it";
  } catch (const wgs::readfailure& failure) {
    EXPECT_EQ(std::string(failure.what()),
              path + " is not the file read first (put in its place or changed while it was read)");
  }

  // Changed in place: the inode stays, its size does not.
  const std::optional<wgs::fileidentity> again = firstread();
  {
    std::FILE* f = std::fopen(path.c_str(), "ab");
    ASSERT_NE(f, nullptr);
    ASSERT_GE(std::fputs("more\n", f), 0);
    ASSERT_EQ(std::fclose(f), 0);
  }
  EXPECT_THROW(wgs::expectsamefile(wgs::linesource(path), again), wgs::readfailure);
  EXPECT_EQ(wgs::linesource("text", "a\n").identity(), std::nullopt);
}

}  // namespace
