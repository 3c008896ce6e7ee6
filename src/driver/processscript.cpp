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
                    std::string_view valuetext, scriptobserver* observer) {
  const command& c = commands[static_cast<std::size_t>(keyword)];
  switch (c.what) {
    case action::nothing:
    case action::ignore:
      break;
    // A component's networks are known written, or their failure thrown, before the next line
    // is read: a failure ends the run with the console and the debug listing where they were
    // when it happened, though the geometry file is written in the background.
    case action::body:
      if (observer == nullptr || observer->build(keyword, parameters)) createbody();
      files.wgs->settle();
      break;
    case action::wing:
      if (observer == nullptr || observer->build(keyword, parameters)) createwing();
      files.wgs->settle();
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
  if (count == 2) {
    setfixedtext(valuetext, linelength, line.substr(first[1] - 1, last[1] - first[1] + 1));
    found.ownvalue = true;
  }
  return found;
}

void processscript(linereader& script, scriptobserver* observer) {
  outputsink& dbg = *files.dbg;
  outputsink& console = *files.console;
  std::string line;
  // The value text keeps the second token of the latest line that had one. It starts blank, so
  // a value keyword before any such line reads nothing and is reported.
  std::string valuetext(linelength, ' ');
  std::size_t number = 0;
  while (script.readline(line, linelength)) {
    ++number;
    line.resize(linelength, ' ');
    const std::string_view significant = trimmed(line);
    freeline(dbg).text("Processing:").text(significant).end();
    if (significant.empty()) {
      if (observer != nullptr) {
        observer->interpreted({number, significant, {}, 0, false, trimmed(valuetext), readok},
                              parameters);
      }
      continue;
    }

    const keywordtoken found = splitline(line, valuetext);
    freeline(dbg).integer(found.keyword).text(" token number for:").text(found.token).end();

    const readstatus status = carryout(found.keyword, line, found.end, valuetext, observer);
    if (status != readok) consoleline(console, "Error");
    if (observer != nullptr) {
      observer->interpreted({number, significant, found.token, found.keyword, found.ownvalue,
                             trimmed(valuetext), status},
                            parameters);
    }
  }
}

}  // namespace gridloft
