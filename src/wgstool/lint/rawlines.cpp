// Lines as written.
#include "wgstool/lint/rawlines.h"

#include <algorithm>
#include <array>

#include "driver/commands.h"
#include "driver/linereader.h"
#include "driver/processscript.h"
#include "parse/parse.h"
#include "wgstool/common/numbertext.h"
#include "wgstool/lint/lintwords.h"

namespace wgstool {

namespace {

using gridloft::action;

// The second token of a line, or nothing.
std::string_view secondtoken(std::string_view line) {
  std::array<std::size_t, 2> first{};
  std::array<std::size_t, 2> last{};
  std::size_t count = 0;
  parse::parseline(line, count, first, last);
  if (count < 2) return {};
  // parseline counts positions from 1 and includes the last one: a token from 6 to 7 becomes
  // substr(5, 2).
  return line.substr(first[1] - 1, last[1] - first[1] + 1);
}

}  // namespace

std::map<std::size_t, rawline> unusuallines(std::string_view script, std::size_t maxlength) {
  std::map<std::size_t, rawline> found;
  gridloft::linereader reader("script", script);
  std::string line;
  // No line is longer than the script, so none is cut here.
  for (std::size_t number = 1; reader.readline(line, script.size()); ++number) {
    const auto returns = static_cast<std::size_t>(std::count(line.begin(), line.end(), '\r'));
    if (line.size() > maxlength || returns > 0) found[number] = {line, returns};
  }
  return found;
}

void reportunusual(lintlog& log, const gridloft::interpretedline& line, const rawline& raw) {
  const std::string limit = std::to_string(gridloft::linelength);
  // Carriage returns are told first and end the report: a line that is long because its breaks
  // were not seen needs no second finding about a cut value.
  if (raw.lonereturns > 0) {
    finding& f = log.report(
        line.number,
        "this line holds " +
            countedphrase(raw.lonereturns, "a carriage return", "carriage returns") +
            " that " + (raw.lonereturns == 1 ? "does" : "do") +
            " not end it: gridloft ends a line only at a line feed, so it reads this as one "
            "line of " +
            std::to_string(raw.text.size()) + " characters" +
            (raw.text.size() > gridloft::linelength ? " and keeps its first " + limit : ""));
    f.notes.push_back({line.number,
                       "end the script's lines with a line feed, or a carriage return and a "
                       "line feed"});
    return;
  }
  if (line.keyword == 0) return;
  const gridloft::command& c = gridloft::commands[static_cast<std::size_t>(line.keyword)];
  // Other keywords take no number, so nothing of theirs is compared here.
  if (c.what != action::integer && c.what != action::real) return;
  const std::string_view written = secondtoken(raw.text);
  // Without a second token in the kept part, valuetext is not this line's own, so it counts as
  // empty.
  const std::string_view kept = line.ownvalue ? line.valuetext : std::string_view();
  // Trailing text may run past the limit without harm: the number is then the same in both and
  // nothing is reported. If 12.5 begins at character 253, the 255 kept end in 12. and the two
  // differ.
  if (written.empty() || written == kept) return;
  const std::string past = "the value " + quoted(written) + " runs past the " + limit +
                           " characters that gridloft keeps of a line";
  // A number cut short is still read, with another value; one that begins past the limit is
  // dropped altogether, and the message below says so.
  if (line.ownvalue) {
    log.report(line.number, past + ": it reads " + quoted(kept));
  } else {
    log.report(line.number,
                past + ": " + std::string(keywordname(line.keyword)) + " does not read it");
  }
}

}  // namespace wgstool
