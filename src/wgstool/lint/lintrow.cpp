// The row of wgstool lint: its settings, its options with their help lines, its help text
// and its runner, made into a row of the table (subcommands.cpp lists them all).
#include <string>
#include <vector>

#include "wgstool/commandrows.h"
#include "wgstool/common/subcommand.h"
#include "wgstool/lint/lint.h"

namespace wgstool {

namespace {

using files = std::vector<std::string>;

constexpr std::string_view lintabout =
    "Reads each gridloft script exactly as gridloft does (found as named, with .dat or with\n"
    ".glf) and reports, as SCRIPT:LINE: warning: message, what gridloft will do that was\n"
    "probably not meant: first words that look like keywords but make the line a comment,\n"
    "keywords that take the number of an earlier line, values that cannot be read (gridloft\n"
    "prints \" Error\" naming no line), keywords without effect, and at each WING and BODY\n"
    "values that make no sense or a crank that will not close. Notes under a warning point\n"
    "to the lines involved; a note of its own tells something worth knowing that is not a\n"
    "mistake. No grid is written. The last line counts the warnings of each script.\n";

constexpr std::string_view lintexits =
    "Exit status: 0 no warnings, 1 warnings, 2 usage error or a script that cannot be read.\n";

struct lintsettings {
  bool quiet = false;  ///< only the last line, the counts of warnings
};

constexpr option<lintsettings> lintflags[] = {
    {{.name = "--quiet", .help = "print only that last line"},
     turnon<lintsettings, &lintsettings::quiet>},
};

int lint(const files& f, const lintsettings& s, commandio& io) {
  return runlint(f, s.quiet, io.out);
}

}  // namespace

subcommand lintrow() {
  return makesubcommand<lintsettings>({
      .name = "lint",
      .operands = "SCRIPT...",
      .summary = "report probable mistakes in gridloft scripts",
      .about = fixedtext<lintabout>,
      .exits = lintexits,
      .options = lintflags,
      .files = filecount::scripts,
      .run = lint,
  });
}

}  // namespace wgstool
