// Tokens and keyword numbers of script lines.
#include "parse/parse.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "parse/keywords.h"

namespace {

// The starting values are ones that no case expects as a result, so an output that parseline
// leaves unwritten shows up as a mismatch.
struct tokens {
  std::size_t count = 99;
  std::array<std::size_t, 2> first{77, 77};
  std::array<std::size_t, 2> last{77, 77};
};

// The two arrays are the room parseline may fill, and their size caps the count: a line of four
// words still gives 2.
tokens split(std::string_view line) {
  tokens t;
  parse::parseline(line, t.count, t.first, t.last);
  return t;
}

TEST(parseline, FindsTheBoundsOfUpToTwoTokensCountedFromOne) {
  // 77 marks an entry beyond the count, which must be left untouched.
  const struct {
    // Both bounds are inclusive: after two blanks, "wing" takes positions 3 to 6, and "name" after
    // three more takes 10 to 13.
    const char* line;
    std::size_t count;
    std::array<std::size_t, 2> first;
    std::array<std::size_t, 2> last;
  } cases[] = {
      {"  wing   name  ", 2, {3, 10}, {6, 13}},
      {"WING", 1, {1, 77}, {4, 77}},                // the last token ends at the end of the text
      {"      ", 0, {77, 77}, {77, 77}},            // a blank line
      {"NFS 11 12 13", 2, {1, 5}, {3, 6}},          // stops at the token that fills the room
      {"NFS\t11,x=\"y\"", 1, {1, 77}, {12, 77}},  // only the blank separates
  };
  for (const auto& c : cases) {
    const tokens t = split(c.line);
    EXPECT_EQ(t.count, c.count) << c.line;
    EXPECT_EQ(t.first, c.first) << c.line;
    EXPECT_EQ(t.last, c.last) << c.line;
  }
}

// The count goes in as 5, so the 0 must have been written by the call even though there is no
// place for a token.
TEST(parseline, NoRoomFindsNothing) {
  std::size_t count = 5;
  parse::parseline("a b", count, {}, {});
  EXPECT_EQ(count, 0u);
}

// Case does not matter, and 0 means no match. A longer word is not simply cut to a keyword:
// "WINGS" fails although "WING" is 2, yet "righttipped" gets the 29 of the eight-letter
// "RIGHTTIP".
TEST(testkeyword, NumbersTokensByTheirSlot) {
  const struct {
    const char* token;
    int number;
  } cases[] = {
      {"wing", 2},      {"Wing", 2},    {"WING", 2},      {"WINGS", 0},       {"WIN", 0},
      {"W", 0},         {"RIGHTTIP", 29}, {"righttipped", 29}, {"ynose", 30}, {"RTABLE", 6},
      {"sect", 27},     {"section", 26}, {"XCAMBER", 69}, {"ZCAMBER", 70},    {"body", 1},
      {"NFS\t11", 0},   {"yBaSe", 47},  {"\xe9wing", 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(parse::testkeyword(c.token, parse::dict), c.number) << c.token;
  }
}

// This is not the 0 of an unknown word, so a caller that may hold a blank key has to rule it out
// before the lookup.
TEST(testkeyword, BlankKeyWouldMatchTheFirstEmptySlot) {
  EXPECT_EQ(parse::testkeyword("", parse::dict), 7);
}

// The characters ` and { stand directly before a and after z, so a range one too wide would change
// them. The bytes above 127 must pass through as well.
TEST(upcase, ChangesOnlyTheLettersAToZ) {
  std::string text = "abz AZ 09 {}`\xe9\xff";
  parse::upcase(text);
  EXPECT_EQ(text, "ABZ AZ 09 {}`\xe9\xff");
}

// The string's size on entry is the width of the result: three places cut "abcdef" to "abc", six
// pad "ab" with four blanks. A blank line overwrites the earlier token rather than leaving it.
TEST(gettoken, CopiesTheFirstTokenCutOrPadded) {
  std::string token(3, 'x');
  parse::gettoken("  abcdef ghi", token);
  EXPECT_EQ(token, "abc");
  parse::gettoken("    ", token);
  EXPECT_EQ(token, "   ");
  std::string wide(6, 'x');
  parse::gettoken(" ab cd", wide);
  EXPECT_EQ(wide, "ab    ");
}

// All three results count from the beginning of the text, so the length of "  abc" is 5, leading
// blanks included. The finish is the end of the first token, 2 in "ab cd", but 0 when no blank
// follows that token.
TEST(scanstring, GivesStartLengthAndFinish) {
  std::size_t start = 9, length = 9, finish = 9;
  parse::scanstring("  abc", start, length, finish);
  EXPECT_EQ(start, 3u);
  EXPECT_EQ(length, 5u);
  EXPECT_EQ(finish, 0u);
  parse::scanstring("ab cd", start, length, finish);
  EXPECT_EQ(start, 1u);
  EXPECT_EQ(length, 5u);
  EXPECT_EQ(finish, 2u);
  parse::scanstring("   ", start, length, finish);
  EXPECT_EQ(start, 0u);
  EXPECT_EQ(length, 0u);
  EXPECT_EQ(finish, 0u);
}

}  // namespace
