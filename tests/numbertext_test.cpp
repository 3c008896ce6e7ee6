// Numbers and counts as wgstool prints them for people. Expected texts worked out by hand from
// the floats nearest the literals.
#include "wgstool/common/numbertext.h"

#include <gtest/gtest.h>

namespace {

TEST(realbeside, ShowsTheDigitsThatTellTwoNumbersApart) {
  const struct {
    float value, other;
    const char* text;       // of value beside other
    const char* othertext;  // of other beside value
  } cases[] = {
      {1.5f, 2.5f, "1.5", "2.5"},                         // six digits tell them apart
      {0.25f, 0.25f, "0.25", "0.25"},                     // one number: as shortreal prints it
      {0.00600001f, 0.006f, "0.00600001", "0.006"},       // seven digits needed
      {1.0000001f, 1.0f, "1.0000001", "1"},               // eight: 1.00000012 at nine
      {1234567.0f, 1234568.0f, "1234567", "1234568"},     // seven, whole numbers
      {16777216.0f, 16777218.0f, "16777216", "16777218"}, // neighbouring floats above 2^24
  };
  for (const auto& c : cases) {
    EXPECT_EQ(wgstool::realbeside(c.value, c.other), c.text) << c.text;
    EXPECT_EQ(wgstool::realbeside(c.other, c.value), c.othertext) << c.text;
  }
}

TEST(counted, TakesTheNounInTheNumberOfTheCount) {
  EXPECT_EQ(wgstool::counted(0, "value", "values"), "0 values");
  EXPECT_EQ(wgstool::counted(1, "value", "values"), "1 value");
  EXPECT_EQ(wgstool::counted(2, "value is", "values are"), "2 values are");
}

TEST(counted, APhraseSaysOneThingAloneAndCountsTheOthers) {
  EXPECT_EQ(wgstool::countedphrase(1, "a later one", "later ones"), "a later one");
  EXPECT_EQ(wgstool::countedphrase(0, "a later one", "later ones"), "0 later ones");
  EXPECT_EQ(wgstool::countedphrase(3, "a later one", "later ones"), "3 later ones");
}

}  // namespace
