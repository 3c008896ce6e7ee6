// The network record: name line, the 50-character header, and the block rule of the point lines.
#include "geometry/networkwriter.h"

#include <gtest/gtest.h>

#include <vector>

#include "geometry/parameters.h"
#include "scriptrun.h"

namespace {

using gridloftutilities::memorysink;
using gridloftutilities::parameters;
using gridlofttest::fields;

TEST(writeheader, IsFiftyCharactersOfThreeFieldsAndTheFixedTail) {
  memorysink out;
  gridloftutilities::writeheader(out, 1, 5, 5);
  EXPECT_EQ(out.text(), "     1     5     5 0    0 0 0   0 0 0   1 1 1    1\n");
  // Three counts of six columns make 18 characters and the fixed tail 32; the newline is the 51st.
  EXPECT_EQ(out.text().size(), 51u);
}

TEST(writeheader, CountsTooWideForTheirColumnsKeepABlankBeforeThem) {
  const struct {
    std::int64_t number, lines, points;
    // Six digits fill a column, so 999999 and 123456 run together. From seven digits on, the field
    // widens to a blank plus the number, and the tail moves right. 2147483648 is one past the
    // 32-bit signed range, hence the 64-bit counts.
    const char* fields;
  } cases[] = {
      {999999, 123456, 1, "999999123456     1"},
      {1000000, 2, 2147483648, " 1000000     2 2147483648"},
      {12, 0, 2, "    12     0     2"},
  };
  for (const auto& c : cases) {
    memorysink out;
    gridloftutilities::writeheader(out, c.number, c.lines, c.points);
    EXPECT_EQ(out.text(), std::string(c.fields) + " 0    0 0 0   0 0 0   1 1 1    1\n");
  }
}

TEST(beginnetwork, NamesTheNetworkAndNumbersItAcrossTheRun) {
  // The name and the network count live in the shared parameters, so without this reset the
  // numbers would depend on earlier tests.
  gridloftutilities::resetparameters();
  memorysink out;
  gridloftutilities::setfixedtext(parameters.name, 80, "FIN");
  gridloftutilities::beginnetwork(out, "-TIP(L)", 3, 2);
  gridloftutilities::setfixedtext(parameters.name, 80, "");
  gridloftutilities::beginnetwork(out, "", 0, 1);
  EXPECT_EQ(out.text(),
            "'FIN-TIP(L)'\n"
            "     1     3     2 0    0 0 0   0 0 0   1 1 1    1\n"
            "''\n"
            "     2     0     1 0    0 0 0   0 0 0   1 1 1    1\n");
  // The count holds the number last given out.
  EXPECT_EQ(parameters.nets, 2);
}

TEST(writenetworkline, WritesSixNumbersToATextLineAndStartsEachBlockAfresh) {
  memorysink out;
  // Five points: 15 numbers, so lines of 6, 6 and 3.
  std::vector<float> five;
  for (int k = 0; k < 15; ++k) five.push_back(static_cast<float>(k) * 0.5f);
  gridloftutilities::writenetworkline(out, five);
  // Four points: two full lines.
  const std::vector<float> four(12, -1.0f);
  // The block before ended with three numbers on its line; this one must not fill that line up,
  // and its 12 numbers must leave no empty line behind.
  gridloftutilities::writenetworkline(out, four);
  const std::string expected =
      fields({0, 0.5, 1, 1.5, 2, 2.5}) + "\n" + fields({3, 3.5, 4, 4.5, 5, 5.5}) + "\n" +
      fields({6, 6.5, 7}) + "\n" + fields({-1, -1, -1, -1, -1, -1}) + "\n" +
      fields({-1, -1, -1, -1, -1, -1}) + "\n";
  EXPECT_EQ(out.text(), expected);
  // Literal text checks the columns independently of the fields helper: six numbers of 13
  // characters and a newline make 79.
  EXPECT_EQ(out.text().substr(0, 79),
            "  0.00000E+00  5.00000E-01  1.00000E+00  1.50000E+00  2.00000E+00  2.50000E+00\n");
}

}  // namespace
