// Free-format lines: the item spacing, the 11-column integer and the 16-column real.
#include "geometry/freeformat.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using gridloftutilities::freeline;
using gridloftutilities::memorysink;

// Each line opens with a blank, even an empty one, and items are parted by one blank unless both
// are texts. So 21 ends in column 12, and " token" follows two blanks: the separator and its own.
TEST(freeline, SeparatesItemsExceptTwoTexts) {
  memorysink out;
  freeline(out).text("Processing:").text("ROWS 8").end();
  freeline(out).integer(21).text(" token number for:").text("ROWS").end();
  freeline(out).text("stheta").real(0.0f).real(1.0f).end();
  // The smallest 32-bit integer has exactly 11 characters and fills its field, so only the
  // separator keeps it apart from its neighbour.
  freeline(out).integer(-2147483648LL).integer(7).end();
  freeline(out).end();
  EXPECT_EQ(out.text(),
            " Processing:ROWS 8\n"
            "          21  token number for:ROWS\n"
            " stheta   0.00000000       1.00000000    \n"
            " -2147483648           7\n"
            " \n");
}

// From 0.1 up to below 1e9 the point moves within nine digits and four blanks follow; outside that
// range an exponent takes their place. 0.099999994 and 1e9 sit just beyond the two limits.
TEST(formatrealitem, WritesNineSignificantDigitsInSixteenColumns) {
  const struct {
    float value;
    const char* field;
  } cases[] = {
      {0.0f, "  0.00000000    "},
      {-0.0f, " -0.00000000    "},
      {3.1415927f, "  3.14159274    "},
      {0.62831855f, " 0.628318548    "},
      {-1.0f, " -1.00000000    "},
      {0.1f, " 0.100000001    "},
      {12.5f, "  12.5000000    "},
      {123456792.0f, "  123456792.    "},
      {-999999936.0f, "-999999936.    "},
      {1e9f, " 1.00000000E+09"},
      {0.099999994f, " 9.99999940E-02"},
      {-4.37113883e-08f, "-4.37113883E-08"},
      {std::numeric_limits<float>::max(), " 3.40282347E+38"},
      {std::numeric_limits<float>::denorm_min(), " 1.40129846E-45"},
      {std::numeric_limits<float>::infinity(), "        Infinity"},
      {-std::numeric_limits<float>::infinity(), "       -Infinity"},
      {std::numeric_limits<float>::quiet_NaN(), "             NaN"},
  };
  for (const auto& c : cases) {
    // Holds exactly the 16 columns with no terminating null, so the text is built with an explicit
    // length.
    char field[16];
    char* end = gridloftutilities::formatrealitem(c.value, field);
    ASSERT_EQ(end - field, 16);
    // Some expected fields are typed with 15 characters; blanks are put in front to make 16. An
    // entry longer than 16 would make the unsigned subtraction wrap.
    EXPECT_EQ(std::string(field, 16), std::string(c.field).insert(0, 16 - std::string(c.field).size(), ' '))
        << c.value;
  }
}

// Only the blank character is dropped: a tab stays, and a text of blanks becomes empty.
TEST(trimmed, DropsTrailingBlanksOnly) {
  EXPECT_EQ(gridloftutilities::trimmed("  a b  "), "  a b");
  EXPECT_EQ(gridloftutilities::trimmed("    "), "");
  EXPECT_EQ(gridloftutilities::trimmed("a\t"), "a\t");
}

}  // namespace
