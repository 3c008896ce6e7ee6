// What lint says about each line of a script; what it says at each component is
// lintcomponents' part.
#include "wgstool/lint/lintrules.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <utility>

#include "driver/commands.h"
#include "driver/linereader.h"
#include "driver/processscript.h"
#include "driver/scriptobserver.h"
#include "driver/valuereader.h"
#include "geometry/freeformat.h"
#include "geometry/outputfiles.h"
#include "io/outputsink.h"
#include "geometry/parameters.h"
#include "parse/keywords.h"
#include "wgstool/common/filekind.h"
#include "wgstool/common/numbertext.h"
#include "wgstool/lint/lintcomments.h"
#include "wgstool/lint/lintcomponents.h"
#include "wgstool/lint/lintlog.h"
#include "wgstool/lint/lintwords.h"
#include "wgstool/lint/rawlines.h"

namespace wgstool {

std::size_t lintresult::warnings() const {
  return static_cast<std::size_t>(
      std::count_if(findings.begin(), findings.end(), [](const finding& f) { return f.warning; }));
}

namespace {

using gridloft::action;
using gridloft::interpretedline;
using gridloftutilities::geometryparameters;
using gp = geometryparameters;

// The generators' output, which lint does not want: lint never writes a grid.
class discardsink final : public gridloftutilities::outputsink {
 public:
  discardsink() : outputsink("nowhere", 1 << 16, false) {}

 protected:
  void deliver(std::string_view) override {}
};

// Keywords that gridloft accepts, reads the value of if any, and then ignores: those without
// an action, and those that set a parameter that no generator reads.
bool withouteffect(const gridloft::command& c) {
  // Comparing member pointers ties the answer to the command table, so it holds whatever numbers
  // the keywords have there.
  return c.what == action::ignore || c.integer == &gp::nxbody || c.real == &gp::xstart ||
         c.real == &gp::cpfract;
}

// Whether a value text's number is one that no float holds: the words inf, infinity and nan, or
// a decimal beyond the largest float. Worked out in double, apart from the value reader.
bool beyondfloat(std::string_view text) {
  std::string number(text.substr(0, text.find_first_of(" \t,/;")));
  if (const std::size_t star = number.find('*'); star != std::string::npos) number.erase(0, star + 1);
  std::string word;
  for (const char c : number) word += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  if (!word.empty() && (word[0] == '+' || word[0] == '-')) word.erase(0, 1);
  if (word == "inf" || word == "infinity" || word == "nan") return true;
  if (word.empty() || word.find_first_not_of("0123456789.edq+-") != std::string::npos) return false;
  for (char& c : word) {
    if (c == 'd' || c == 'q') c = 'e';
  }
  // An exponent written as a sign and digits without a letter (1.5+39).
  for (std::size_t i = 1; i < word.size(); ++i) {
    if ((word[i] == '+' || word[i] == '-') && word[i - 1] != 'e') {
      word.insert(i, 1, 'e');
      break;
    }
  }
  char* end = nullptr;
  const double value = std::strtod(word.c_str(), &end);
  return end == word.c_str() + word.size() && std::isinf(static_cast<float>(value));
}

// Why a value text that the value reader refused cannot be read.
std::string whyunread(std::string_view text, bool integer, std::string_view parameter) {
  if (!integer && beyondfloat(text)) {
    return "is not a finite number that a float holds (at most 3.40282E+38 in size)";
  }
  float real = 0;
  if (integer && gridloft::readreal(text, real) == gridloft::readok && std::isfinite(real)) {
    std::string_view digits = text.substr(0, text.find_first_of(" \t,/;"));
    if (const std::size_t star = digits.find('*'); star != std::string_view::npos) {
      digits.remove_prefix(star + 1);
    }
    if (!digits.empty() && (digits[0] == '+' || digits[0] == '-')) digits.remove_prefix(1);
    const bool whole = !digits.empty() && std::all_of(digits.begin(), digits.end(),
                                                      [](char c) { return c >= '0' && c <= '9'; });
    if (whole) {
      return "is out of range for " + std::string(parameter) +
             " (a whole number from -2147483648 to 2147483647)";
    }
    return "is not a whole number, which " + std::string(parameter) + " needs";
  }
  return "is not a number";
}

// A value text whose number is followed by a comma and more digits, as 0,12 written for 0.12:
// a comma ends a number.
bool decimalcomma(std::string_view text) {
  // For 0,12 the scan stops at index 1, past one digit, and finds a comma with a digit behind it.
  // 1.5,2 stops at the point and gives false, and so does ,5, which has no digit before its comma.
  if (text.empty()) return false;
  std::size_t at = text[0] == '+' || text[0] == '-' ? 1 : 0;
  const std::size_t digits = at;
  while (at < text.size() && text[at] >= '0' && text[at] <= '9') ++at;
  return at > digits && at + 1 < text.size() && text[at] == ',' && text[at + 1] >= '0' &&
         text[at + 1] <= '9';
}

class linter final : public gridloft::scriptobserver {
 public:
  explicit linter(std::map<std::size_t, rawline> unusual) : unusual_(std::move(unusual)) {}

  lintresult result;

  bool build(int keyword, const geometryparameters& p) override {
    return worthbuilding(keyword, p);
  }

  void interpreted(const interpretedline& line, const geometryparameters& p) override {
    // Pushed before the early return below, so that a blank line gets its entry too and the
    // entries stay in step with the line numbers.
    result.keywords.push_back(line.token.empty() ? -1 : line.keyword);
    // Looked up before blank lines are left, because a line without a token can still hold
    // carriage returns.
    if (const auto raw = unusual_.find(line.number); raw != unusual_.end()) {
      reportunusual(log_, line, raw->second);
    }
    if (line.token.empty()) return;
    if (line.keyword == 0) {
      reportcommentline(log_, line);
    } else {
      keywordline(line, p);
    }
    // Set after the line is judged, so that valueread still sees the earlier line that lent a
    // number. A comment line with a second word counts too, as its word can be lent to a later
    // keyword.
    if (line.ownvalue) valueline_ = line.number;
  }

  // What only the end of the script shows: values set after the last component.
  void finish() {
    components_.finish();
    if (unused_.first == 0) return;
    const std::size_t later = unused_.count - 1;
    finding& f = log_.report(
        unused_.first,
        "no WING or BODY follows: this line" +
            (later == 0 ? std::string(" sets values")
                        : " and " + countedphrase(later, "a later one", "later ones") + " set values") +
            " that build nothing");
    if (lastcomponent_ == 0) {
      f.notes.push_back({unused_.first,
                         "the script makes no component: gridloft writes a gridloft.wgs holding "
                         "its title line alone"});
    } else {
      f.notes.push_back({lastcomponent_,
                         "the last component is made here; a final WING or BODY may be missing"});
    }
  }

 private:
  void keywordline(const interpretedline& line, const geometryparameters& p) {
    const std::string_view name = keywordname(line.keyword);
    if (line.token.size() > parse::keywordwidth) {
      log_.report(line.number,
                  "gridloft reads " + quoted(line.token) + " as " + quoted(name) +
                      ": only the first 8 characters of a keyword count",
                  false);
    }
    const gridloft::command& c = gridloft::commands[static_cast<std::size_t>(line.keyword)];
    if (withouteffect(c)) {
      log_.report(line.number, quoted(name) + " is accepted and has no effect on the grid");
    }
    unusedvalues(line, c);
    switch (c.what) {
      case action::integer:
        valueread(line, true, shown(p.*c.integer));
        // After a failed read the parameter keeps its value, so the line recorded earlier stays
        // the one that a note should point to.
        if (line.status == gridloft::readok) log_.setat(c.integer, line.number);
        break;
      case action::real:
        valueread(line, false, shown(p.*c.real));
        if (line.status == gridloft::readok) log_.setat(c.real, line.number);
        break;
      case action::flag:
        // The first line that gives the flag is kept, and repeats leave it alone; for NAME below,
        // the latest line replaces the one before.
        if (c.flag == &gp::lefttip && lines_.lefttip == 0) lines_.lefttip = line.number;
        if (c.flag == &gp::righttip && lines_.righttip == 0) lines_.righttip = line.number;
        break;
      case action::name:
        lines_.name = line.number;
        namelength(line);
        break;
      case action::wing:
        components_.wing(line.number, p);
        break;
      case action::body:
        components_.body(line.number, p);
        break;
      case action::shift:
      case action::ignore:
      case action::nothing:
        break;
    }
  }

  // Keeps count of the lines that set a value since the latest component.
  void unusedvalues(const interpretedline& line, const gridloft::command& c) {
    switch (c.what) {
      case action::wing:
      case action::body:
        lastcomponent_ = line.number;
        // The component has used the values set so far, so counting starts afresh behind it.
        unused_ = {};
        return;
      case action::integer:
      case action::real:
        // A value that could not be read changed nothing, so it cannot be a setting that goes
        // unused.
        if (line.status != gridloft::readok) return;
        break;
      case action::flag:
      case action::name:
      case action::shift:
        break;
      case action::ignore:
      case action::nothing:
        return;
    }
    // These keywords have already been reported as having no effect; counting them here would tell
    // of the same line twice.
    if (withouteffect(c)) return;
    if (unused_.first == 0) unused_.first = line.number;
    ++unused_.count;
  }

  // The name is the rest of the line, which gridloft cuts after 80 characters.
  void namelength(const interpretedline& line) {
    // The token must be a view into the line's own text, since its place is found by subtracting
    // pointers. In "  NAME Left wing" the token starts at 2 and is 4 long, so the rest begins at
    // 6.
    const std::size_t end =
        static_cast<std::size_t>(line.token.data() - line.text.data()) + line.token.size();
    std::string_view rest = line.text.substr(end);
    // When the rest is empty or all blanks the search gives npos, which min turns into the whole
    // length, leaving an empty name.
    rest.remove_prefix(std::min(rest.size(), rest.find_first_not_of(' ')));
    if (rest.size() <= gridloftutilities::namelength) return;
    log_.report(line.number, "the name is " + std::to_string(rest.size()) +
                                 " characters long: gridloft keeps the first 80, " +
                                 quoted(rest.substr(0, gridloftutilities::namelength)));
  }

  // value: the parameter's value after the line.
  void valueread(const interpretedline& line, bool integer, const std::string& value) {
    const std::string_view name = keywordname(line.keyword);
    const bool failed = line.status != gridloft::readok;
    const std::string kept =
        "gridloft prints \" Error\" and " + std::string(name) + " keeps its value " + value;
    if (line.ownvalue) {
      if (!failed && !integer && decimalcomma(line.valuetext)) {
        const std::string_view written = line.valuetext.substr(0, line.valuetext.find(' '));
        std::string meant(written);
        meant[meant.find(',')] = '.';
        finding& f = log_.report(line.number, quoted(written) + " is read as " + value +
                                                  ": a comma ends a number, so " +
                                                  std::string(name) + " is now " + value);
        f.notes.push_back({line.number, "write " + quoted(meant) + " for a decimal point"});
      }
      if (failed) {
        finding& f =
            log_.report(line.number, quoted(line.valuetext) + " " +
                                         whyunread(line.valuetext, integer, name) + ": " + kept);
        // A word for a value: the line is most likely prose that begins with a keyword.
        if (!beyondfloat(line.valuetext) &&
            std::all_of(line.valuetext.begin(), line.valuetext.end(),
                        [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); })) {
          f.notes.push_back({line.number,
                             "a line whose first word is a keyword is carried out; "
                             "begin a comment with a mark such as '!'"});
        }
      }
      return;
    }
    if (valueline_ == 0) {
      log_.report(
          line.number,
          quoted(name) +
              " has no number, and no earlier line has a second word to lend it one: " + kept);
      return;
    }
    std::string text = quoted(name) + " has no number of its own: gridloft reads " +
                       quoted(line.valuetext) + " from line " + std::to_string(valueline_);
    if (failed) {
      text += ", which " + whyunread(line.valuetext, integer, name) + ": " + kept;
    } else if (readsnumber(line.valuetext)) {
      text += ", so " + std::string(name) + " is now " + value;
    } else {
      text += ", which holds no value, so " + std::string(name) + " keeps its value " + value;
    }
    finding& f = log_.report(line.number, text);
    f.notes.push_back({valueline_, "the latest line with a second word"});
  }

  std::map<std::size_t, rawline> unusual_;
  // Refers to the findings in result, which is declared first and so exists before log_ does.
  // Copying or moving a linter would leave this reference on the old object.
  lintlog log_{result.findings};
  scriptlines lines_;
  componentchecks components_{log_, lines_};
  std::size_t valueline_ = 0;  // the latest line with a second token
  std::size_t lastcomponent_ = 0;  // the latest WING or BODY line
  struct {
    std::size_t first = 0;  // the first line that set a value since lastcomponent_
    std::size_t count = 0;
  } unused_;
};

// Puts the generators' outputs back as they were, however the interpretation ends.
struct outputsrestore {
  gridloftutilities::outputfiles saved = gridloftutilities::files;
  ~outputsrestore() { gridloftutilities::files = saved; }
};

}  // namespace

lintresult lintscript(std::string_view script) {
  // The sinks are declared before restore and so outlive it: files points back to the earlier
  // outputs before these are destroyed, also when an exception leaves the function.
  discardsink console, wgs, dbg;
  const outputsrestore restore;
  // Parameters are shared between runs, so without this a script would start from the values that
  // the one before it left.
  gridloftutilities::resetparameters();
  gridloftutilities::files = {&console, &wgs, &dbg};
  // The raw lines are gathered in a pass of their own with the same kind of reader, so their
  // numbers match those that the observer is given.
  linter observer(unusuallines(script, gridloft::linelength));
  gridloft::linereader reader("script", script);
  gridloft::processscript(reader, &observer);
  // Must follow the whole run: until then a WING or BODY could still use the waiting values.
  observer.finish();
  // What lint says of each line of a grid is beside the point.
  if (lookslike(script) == filekind::wgs) {
    observer.result.findings = {
        {1, true,
         "this file looks like a WGS grid (a title line, then network names and lines of "
         "numbers), not a gridloft script",
         {{1, "'wgstool check' reads a grid; lint reads the script that gridloft makes one "
              "from"}}}};
  }
  // A member of a local is not moved from by itself on return; without std::move the result would
  // be copied.
  return std::move(observer.result);
}

}  // namespace wgstool
