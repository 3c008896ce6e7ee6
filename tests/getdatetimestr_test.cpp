// The 15-character stamp of the title lines.
#include "io/getdatetimestr.h"

#include <gtest/gtest.h>

namespace {

// std::tm counts years from 1900 and months from 0, so 2021 and 3 are stored as 121 and 2.
std::tm at(int year, int month, int day, int hour, int minute) {
  std::tm when{};
  when.tm_year = year - 1900;
  when.tm_mon = month - 1;
  when.tm_mday = day;
  when.tm_hour = hour;
  when.tm_min = minute;
  return when;
}

TEST(formatdatetime, FixedColumns) {
  // A one-digit day is padded with a blank, which keeps the width at 5 + 1 + 9 = 15.
  EXPECT_EQ(gridloftutilities::formatdatetime(at(2021, 3, 5, 9, 7)), "09:07  5Mar2021");
  EXPECT_EQ(gridloftutilities::formatdatetime(at(2020, 12, 31, 0, 0)), "00:00 31Dec2020");
  EXPECT_EQ(gridloftutilities::formatdatetime(at(2020, 11, 21, 14, 5)), "14:05 21Nov2020");
  EXPECT_EQ(gridloftutilities::formatdatetime(at(1999, 1, 1, 23, 59)), "23:59  1Jan1999");
}

// No time is passed in, so the length alone is compared.
TEST(getdatetimestr, IsFifteenCharacters) { EXPECT_EQ(gridloftutilities::getdatetimestr().size(), 15u); }

}  // namespace
