// The text of numbers in deck fields: a decimal point always, nine characters at most, the most
// significant digits that fit, and one text for one value.
#include "wgstool/panair/deckfield.h"

#include <cfloat>
#include <cmath>
#include <limits>
#include <string>

#include <gtest/gtest.h>

namespace {

using wgstool::panair::fieldtextof;

struct fieldcase {
  double value;
  const char* text;
};

// Worked by hand: fixed notation takes 7 decimals where they fit in 9 characters, fewer where
// the integer part is longer; E notation where it keeps more digits (small and large values).
const fieldcase cases[] = {
    {0.0, "0."},
    {-0.0, "0."},  // equal to 0, so the same text: a shared point must stay shared
    {1.0, "1."},
    {3.0, "3."},  // never "3", which the code may read as 0.00003
    {18.0, "18."},
    {-1.0, "-1."},
    {0.5, "0.5"},
    {0.0170371, "0.0170371"},
    {-0.021903, "-0.021903"},      // the sign takes the place of a decimal
    {12345.678, "12345.678"},      // 8 digits fixed against 4 in E
    {12345678.0, "12345678."},     // 8 digits, the point last
    {123456789.0, "1.235E+08"},    // "123456789." is 10 characters: E with 4 digits
    {1.23456e-6, "1.235E-06"},     // fixed "0.0000012" has 2 digits, E 4
    {-1.23456e-6, "-1.23E-06"},    // the sign costs E a digit
    {0.000123456, "0.0001235"},    // 4 digits either way: fixed
    {3e10, "3.E+10"},              // zeros after the point dropped, the point kept
    {1e-30, "1.E-30"},
    {-1.7976931348623157e308, "-1.8E+308"},  // the widest of all
    {99999.99999, "100000."},      // rounds up to the next power of ten, zeros dropped
};

TEST(deckfield, TextsWorkedByHand) {
  for (const fieldcase& c : cases) {
    const std::optional<std::string> text = fieldtextof(c.value);
    ASSERT_TRUE(text.has_value()) << c.value;
    EXPECT_EQ(*text, c.text) << c.value;
  }
}

TEST(deckfield, EveryTextHasAPointAndFitsWithABlankBeforeIt) {
  // Floats of every size and sign, the extremes included.
  const float values[] = {FLT_MIN, FLT_MAX, -FLT_MAX, FLT_TRUE_MIN, 1.0f / 3.0f, -2.0f / 3.0f,
                          7.0f, 1e7f, 1e8f, 1e9f, -1e9f, 123.456789f, 0.1f, 1e-5f, -9.99999e-8f};
  for (const float v : values) {
    const std::string text = *fieldtextof(v);
    EXPECT_LE(text.size(), 9u) << text;
    EXPECT_NE(text.find('.'), std::string::npos) << text;
    // The text reads back within the digits it shows.
    const double back = std::stod(text);
    EXPECT_LE(std::fabs(back - v), std::fabs(double{v}) * 1e-3) << text;
  }
}

TEST(deckfield, ValuesThatAreNotFiniteHaveNoText) {
  EXPECT_FALSE(fieldtextof(std::numeric_limits<double>::infinity()).has_value());
  EXPECT_FALSE(fieldtextof(-std::numeric_limits<double>::infinity()).has_value());
  EXPECT_FALSE(fieldtextof(std::numeric_limits<double>::quiet_NaN()).has_value());
}

}  // namespace
