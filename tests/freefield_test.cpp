// Free-field numbers in the spellings that Fortran and C programs write.
#include "wgs/freefield.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

struct spelling {
  const char* text;
  float value;
};

// A sign after the digits starts an exponent even without a letter: "1.5-03" is 1.5 times 10^-3
// and "2.5+2" is 250. D and Q are read like E.
TEST(parsereal, ReadsTheSpellingsOfOtherPrograms) {
  const spelling cases[] = {
      {"1.00000E+00", 1.0f},  {"-5.00000E-01", -0.5f}, {"0.5", 0.5f},     {"3", 3.0f},
      {"-3.", -3.0f},         {".25", 0.25f},          {"+2.5", 2.5f},    {"1.5D+02", 150.0f},
      {"1.5d-1", 0.15f},      {"2.0Q0", 2.0f},         {"1.5-03", 1.5e-3f}, {"2.5+2", 250.0f},
      {"-1.25E3", -1250.0f},  {"7e0", 7.0f},           {"-0.0", -0.0f},
  };
  for (const spelling& c : cases) {
    // Starts at a value that no case expects, so a parse that returns true without storing
    // anything is noticed.
    float v = 99;
    EXPECT_TRUE(wgs::parsereal(c.text, v)) << c.text;
    EXPECT_EQ(v, c.value) << c.text;
    // Needed for "-0.0": negative zero compares equal to zero, so the comparison above cannot see
    // a lost sign.
    EXPECT_EQ(std::signbit(v), std::signbit(c.value)) << c.text;
  }
}

// Just above the halfway point between 1 and the next float: a double would hold the halfway
// point itself, and rounding that to float again would give 1.
TEST(parsereal, RoundsOtherSpellingsOnceToTheNearestFloat) {
  // The next float is 1 + 2^-23, so the halfway point is 1 + 2^-24. The texts exceed it by 1e-28,
  // far below a double's spacing near 1, and a tie would round to the even neighbour, 1.
  const float above = std::nextafter(1.0f, 2.0f);
  for (const char* text : {"+1.0000000596046447753906250001", "1.0000000596046447753906250001D0",
                           "1.0000000596046447753906250001+0"}) {
    float v = 0;
    ASSERT_TRUE(wgs::parsereal(text, v)) << text;
    EXPECT_EQ(v, above) << text;
  }
}

TEST(parsereal, ReadsTheNonFiniteWordsGridloftWrites) {
  float v = 0;
  ASSERT_TRUE(wgs::parsereal("NaN", v));
  EXPECT_TRUE(std::isnan(v));
  ASSERT_TRUE(wgs::parsereal("Infinity", v));
  EXPECT_EQ(v, std::numeric_limits<float>::infinity());
  ASSERT_TRUE(wgs::parsereal("-Infinity", v));
  EXPECT_EQ(v, -std::numeric_limits<float>::infinity());
}

// Out of range is not a failure: parsereal returns true and stores a signed infinity or zero.
TEST(parsereal, ValuesBeyondFloatBecomeInfinityOrZero) {
  float v = 0;
  ASSERT_TRUE(wgs::parsereal("1E+50", v));
  EXPECT_EQ(v, std::numeric_limits<float>::infinity());
  ASSERT_TRUE(wgs::parsereal("-2.0D+300", v));
  EXPECT_EQ(v, -std::numeric_limits<float>::infinity());
  ASSERT_TRUE(wgs::parsereal("1e999", v));
  EXPECT_EQ(v, std::numeric_limits<float>::infinity());
  ASSERT_TRUE(wgs::parsereal("1e-999", v));
  EXPECT_EQ(v, 0.0f);
  // Here the digits alone overflow: the negative exponent takes off one power of ten, and the
  // value is still far above float's largest, about 3.4e38.
  ASSERT_TRUE(wgs::parsereal("1000000000000000000000000000000000000000000000000D-1", v));
  EXPECT_EQ(v, std::numeric_limits<float>::infinity());
  ASSERT_TRUE(wgs::parsereal("-1e-60", v));
  EXPECT_EQ(v, 0.0f);
  EXPECT_TRUE(std::signbit(v));
}

// An exponent needs digits ("1e", "1.5-"), a number takes one sign and one point, and the whole
// word must be used up ("1.0x").
TEST(parsereal, RejectsWords) {
  for (const char* word : {"", "abc", "1.0x", "E5", "1e", "--1", "+-1", "-+1", "1.5-", "1..5",
                           "0x10", "'WING'", "1,5"}) {
    float v = 0;
    EXPECT_FALSE(wgs::parsereal(word, v)) << word;
  }
  // Longer than any number is: refused whole, not cut and read in part.
  float v = 0;
  EXPECT_FALSE(wgs::parsereal(std::string(80, '1') + "D0", v));
}

// The form decides, not the value: "6." and "1E1" are whole numbers but are refused. The last bad
// word exceeds long long's maximum, 9223372036854775807, and must fail rather than wrap.
TEST(parseinteger, TakesWholeNumbersOnly) {
  long long v = 0;
  EXPECT_TRUE(wgs::parseinteger("11", v));
  EXPECT_EQ(v, 11);
  EXPECT_TRUE(wgs::parseinteger("+6", v));
  EXPECT_EQ(v, 6);
  EXPECT_TRUE(wgs::parseinteger("-3", v));
  EXPECT_EQ(v, -3);
  for (const char* bad : {"6.5", "6.", "1E1", "", "+", "-", "+-3", "x", "99999999999999999999"}) {
    EXPECT_FALSE(wgs::parseinteger(bad, v)) << bad;
  }
}

// A comma with blanks around it is one separator, so "3.0 , 4" gives two fields with no empty one
// between, and the closing carriage return adds nothing.
TEST(fields, SplitsAtBlanksTabsAndCommas) {
  wgs::fields f(" 1.0,2.0\t 3.0 , 4\r");
  std::vector<std::string> tokens;
  std::string_view t;
  while (f.next(t)) tokens.emplace_back(t);
  EXPECT_EQ(tokens, (std::vector<std::string>{"1.0", "2.0", "3.0", "4"}));
}

}  // namespace
