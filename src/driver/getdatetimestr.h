// The date-time stamp of the title lines: 15 characters, "14:05 21Nov2020", local time.
#pragma once

#include <ctime>
#include <string>

namespace gridloft {

// The stamp of a broken-down time: hour and minute, the day right-aligned in 3 columns, the
// month's three letters and a four-digit year.
std::string formatdatetime(const std::tm& when);

// The stamp of the current local time; TZ is honoured.
std::string getdatetimestr();

}  // namespace gridloft
