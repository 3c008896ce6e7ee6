// The date-time stamp of the title lines that gridloft and wgstool write: 15 characters,
// "14:05 21Nov2020", local time. formatdatetime is pure; getdatetimestr reads the clock and the
// time zone (std::localtime, so not for use from several threads at once); neither throws but
// std::bad_alloc.
#pragma once

#include <ctime>
#include <string>

namespace gridloftutilities {

/// The stamp of a broken-down time: hour and minute, the day right-aligned in 3 columns, the
/// month's three letters and a four-digit year.
std::string formatdatetime(const std::tm& when);

/// The stamp of the current local time; TZ is honoured; 15 blanks when the clock cannot be read.
std::string getdatetimestr();

}  // namespace gridloftutilities
