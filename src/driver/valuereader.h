// Reading one number from a script line's value text, in free format: the number ends at a
// blank, tab, comma, slash or semicolon; a text that begins with a comma or a slash holds no value
// and leaves the parameter as it was. A failed read leaves the parameter as it was too; a real
// that is not a finite float (inf, nan, 1e39) is a failed read. Pure; never throws.
#pragma once

#include <cstdint>
#include <string_view>

namespace gridloft {

// The outcome of a read, as the interpreter keeps it: 0 read (or no value), positive failed.
enum readstatus : int { readok = 0, readfailed = 1 };

readstatus readinteger(std::string_view text, std::int32_t& value);
readstatus readreal(std::string_view text, float& value);

}  // namespace gridloft
