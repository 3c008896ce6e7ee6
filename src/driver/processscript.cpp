// The script interpreter.
#include "driver/processscript.h"

#include <array>
#include <string>

#include "driver/commands.h"
#include "driver/valuereader.h"
#include "geometry/createbody.h"
#include "geometry/createwing.h"
#include "geometry/freeformat.h"
#include "geometry/outputfiles.h"
#include "geometry/parameters.h"
#include "parse/keywords.h"
#include "parse/parse.h"

namespace gridloft {

namespace {

using namespace gridloftutilities;

// The component name: what follows the keyword on the line, without its leading blanks.
void setname(std::string_view line, std::size_t keywordend) {
  const std::string_view rest = trimmed(line.substr(keywordend));
  const std::size_t start = rest.find_first_not_of(' ');
  setfixedtext(parameters.name, namelength,
               start == std::string_view::npos ? std::string_view() : rest.substr(start));
}

void shift() {
  geometryparameters& p = parameters;
  p.rootle = p.tiple;
  p.rootte = p.tipte;
  p.rooty = p.tipy;
  p.rootz = p.tipz;
}

// Carries out one command; returns the read status of its value, if it reads one.
readstatus carryout(int keyword, std::string_view line, std::size_t keywordend,
                    std::string_view valuetext) {
  const command& c = commands[static_cast<std::size_t>(keyword)];
  switch (c.what) {
    case action::nothing:
    case action::ignore:
      break;
    case action::body:
      createbody();
      break;
    case action::wing:
      createwing();
      break;
    case action::name:
      setname(line, keywordend);
      break;
    case action::shift:
      shift();
      break;
    case action::flag:
      parameters.*c.flag = true;
      break;
    case action::integer:
      return readinteger(valuetext, parameters.*c.integer);
    case action::real:
      return readreal(valuetext, parameters.*c.real);
  }
  return readok;
}

}  // namespace

keywordtoken splitline(std::string_view line, std::string& valuetext) {
  std::array<std::size_t, 2> first{};
  std::array<std::size_t, 2> last{};
  std::size_t count = 0;
  parse::parseline(line, count, first, last);
  keywordtoken found;
  found.token = line.substr(first[0] - 1, last[0] - first[0] + 1);
  found.end = last[0];
  // The keyword text is the token padded to a line's length; the table compares its first 8.
  std::string keywordtext;
  setfixedtext(keywordtext, linelength, found.token);
  found.keyword = parse::testkeyword(keywordtext, parse::dict);
  if (count == 2) setfixedtext(valuetext, linelength, line.substr(first[1] - 1, last[1] - first[1] + 1));
  return found;
}

void processscript(linereader& script) {
  outputsink& dbg = *files.dbg;
  outputsink& console = *files.console;
  std::string line;
  // The value text keeps the second token of the latest line that had one. It starts blank, so
  // a value keyword before any such line reads nothing and is reported.
  std::string valuetext(linelength, ' ');
  while (script.readline(line, linelength)) {
    line.resize(linelength, ' ');
    const std::string_view significant = trimmed(line);
    freeline(dbg).text("Processing:").text(significant).end();
    if (significant.empty()) continue;

    const keywordtoken found = splitline(line, valuetext);
    freeline(dbg).integer(found.keyword).text(" token number for:").text(found.token).end();

    if (carryout(found.keyword, line, found.end, valuetext) != readok) consoleline(console, "Error");
  }
}

}  // namespace gridloft
