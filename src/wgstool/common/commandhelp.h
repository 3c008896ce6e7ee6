// The text a command's row is shown as: its usage line, the options section of its help and its
// entry in the overview, all made from the row's options (subcommand.h), so that the three
// always agree with what the command takes.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "wgstool/common/subcommand.h"

namespace wgstool {

// "wgstool NAME OPERANDS [--a] [--b V | --c W] [--d S]...": every option in the row's order, an
// option marked `orprevious` in the brackets of the one before, a repeatable one followed by
// "...".
std::string usagewords(std::string_view name, std::string_view operands,
                       std::span<const optionshape> options);

// The options section: each option with its value word, its help lines beside it in one column
// two blanks after the longest, further lines under the first. Empty for no options.
std::string optionsection(std::span<const optionshape> options);

// The column where the overview's summaries begin.
constexpr std::size_t summarycolumn = 42;

// Adds "  SYNOPSIS  SUMMARY" to the overview, the summary at `summarycolumn`; a synopsis that
// reaches that column has the summary on the next line, in that column.
void overviewentry(std::string& text, std::string_view synopsis, std::string_view summary);

}  // namespace wgstool
