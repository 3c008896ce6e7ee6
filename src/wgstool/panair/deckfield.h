// Numbers in the 10-column fields of a panel-code input deck. The deck is read in fixed fields,
// where a number without a decimal point may be taken with implied decimals (`3` read as
// 0.00003) and a number that spills into the next field spoils both, so every number written
// here has a decimal point and at most `fieldtext` characters, right-justified in its field, so
// that a blank always parts two fields.
//
// The text is the one with the most significant digits that fits: fixed notation with 7 down to
// 0 decimals, or E notation with as many mantissa digits as fit; fixed when both carry as many.
// Trailing zeros after the point are dropped (they carry nothing). Worked examples:
//   0.0170371f  -> "0.0170371"     -0.021903f   -> "-0.021903"    1.0f  -> "1."
//   12345.678f  -> "12345.678"     1.23456e-6f  -> "1.235E-06"     3e10 -> "3.E+10"
//   -0.0f and 0.0f -> "0." (equal values give equal text, so shared points stay shared)
// The text depends on the value alone, so two equal values always give the same text.
#pragma once

#include <optional>
#include <string>

namespace wgstool::panair {

constexpr int fieldwidth = 10;  // columns of a numeric field
constexpr int fieldtext = 9;    // characters a number may take, leaving one blank before it

// The text of `value`, or nothing for a value that is not finite (no text in a field can mean
// it). Every finite double fits: the widest, -1.7976931348623157e308, is "-1.8E+308".
std::optional<std::string> fieldtextof(double value);

}  // namespace wgstool::panair
