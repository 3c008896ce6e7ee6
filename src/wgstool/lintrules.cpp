// What lint says about each line and each component of a script.
#include "wgstool/lintrules.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <map>
#include <optional>
#include <set>

#include "driver/commands.h"
#include "driver/linereader.h"
#include "driver/processscript.h"
#include "driver/scriptobserver.h"
#include "driver/valuereader.h"
#include "geometry/freeformat.h"
#include "geometry/outputfiles.h"
#include "geometry/outputsink.h"
#include "geometry/parameters.h"
#include "parse/keywords.h"
#include "wgstool/crankgap.h"
#include "wgstool/lintwords.h"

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

std::string shown(float value) {
  char text[32];
  // Without a precision to_chars gives the shortest text that reads back as the same float. It
  // adds no terminating zero, so its end pointer sets the length.
  const auto written = std::to_chars(text, text + sizeof text, value);
  return std::string(text, written.ptr);
}
std::string shown(std::int32_t value) { return std::to_string(value); }

std::string shown(double value, const char* format) {
  char text[32];
  // The format must take one double. Text beyond 31 characters is cut off, not written past the
  // array.
  std::snprintf(text, sizeof text, format, value);
  return text;
}

std::string quoted(std::string_view text) {
  std::string result;
  result.reserve(text.size() + 2);
  result.push_back('\'');
  result.append(text);
  result.push_back('\'');
  return result;
}

std::string_view keywordname(int keyword) {
  // The table starts at 0 and keyword numbers at 1, so callers must have a real keyword; 0 would
  // wrap to a huge index.
  return gridloftutilities::trimmed(parse::dict[static_cast<std::size_t>(keyword - 1)]);
}

// Keywords that gridloft accepts, reads the value of if any, and then ignores.
bool withouteffect(int keyword) {
  return keyword == 6 || keyword == 11 || keyword == 40 || keyword == 41 || keyword == 69 ||
         keyword == 70;
}

// A value text whose first number reads: not a comma or slash that keeps the old value.
bool readsnumber(std::string_view text) {
  float value = 0;
  // A leading comma or slash is ruled out before reading, as a successful read does not prove that
  // there was a number.
  return !text.empty() && text[0] != ',' && text[0] != '/' &&
         gridloft::readreal(text, value) == gridloft::readok;
}

// Why a value text that the value reader refused cannot be read.
std::string whyunread(std::string_view text, bool integer, std::string_view parameter) {
  float real = 0;
  // Reading the same text as a real separates a number unfit for an integer from text that is no
  // number. 12.5 ends as not whole, 3000000000 as out of range, and a word falls through to the
  // last return.
  if (integer && gridloft::readreal(text, real) == gridloft::readok && std::isfinite(real)) {
    // What follows the first separator is no part of the number and would spoil the test for
    // digits.
    std::string_view digits = text.substr(0, text.find_first_of(" \t,/;"));
    // The count of a repeated value goes, so that 2*3000000000 is judged by 3000000000.
    if (const std::size_t star = digits.find('*'); star != std::string_view::npos) {
      digits.remove_prefix(star + 1);
    }
    if (!digits.empty() && (digits[0] == '+' || digits[0] == '-')) digits.remove_prefix(1);
    const bool whole = !digits.empty() && std::all_of(digits.begin(), digits.end(), [](char c) {
      return c >= '0' && c <= '9';
    });
    if (whole) {
      return "is out of range for " + std::string(parameter) +
             " (a whole number from -2147483648 to 2147483647)";
    }
    return "is not a whole number, which " + std::string(parameter) + " needs";
  }
  return "is not a number";
}

// Components beyond this many points are not built: lint does not need their grids, and
// warns about them instead of spending minutes on a mistyped ROWS.
constexpr std::int64_t largestbuilt = 1'000'000;

// The points of the surface networks of a WING or BODY line's component: a wing's upper
// surface is left out when it is thin or central, as the generator leaves it out.
std::int64_t pointsof(int keyword, const geometryparameters& p) {
  if (gridloft::commands[static_cast<std::size_t>(keyword)].what == action::wing) {
    // The generator skips such a panel, so it has no points and passes the size limit; wing then
    // reports why.
    if (p.rows < 1 || p.cols < 1) return 0;
    const bool onesurface = (p.tcroot == 0.0f && p.tctip == 0.0f) || (p.rooty == 0.0f && p.tipy == 0.0f);
    // A grid of rows by cols panels has one more point each way: 10 rows and 20 cols with two
    // surfaces give 2 * 11 * 21 = 462. The 1 is added in 64 bits, since rows may be the largest
    // 32-bit integer.
    return (onesurface ? 1 : 2) * (std::int64_t{p.rows} + 1) * (std::int64_t{p.cols} + 1);
  }
  if (p.nfs < 0 || p.ntheta < 0) return 0;
  // Each of the nfs stations is a ring of ntheta + 1 points, so 10 stations with ntheta 12 give
  // 130.
  return std::int64_t{p.nfs} * (std::int64_t{p.ntheta} + 1);
}

class linter final : public gridloft::scriptobserver {
 public:
  lintresult result;

  bool build(int keyword, const geometryparameters& p) override {
    return pointsof(keyword, p) <= largestbuilt;
  }

  void interpreted(const interpretedline& line, const geometryparameters& p) override {
    // Comes before the blank line's return, so that blank lines have an entry and the position in
    // keywords follows the line number.
    result.keywords.push_back(line.token.empty() ? -1 : line.keyword);
    if (line.token.empty()) return;
    if (line.keyword == 0) {
      missedkeywordline(line);
    } else {
      keywordline(line, p);
    }
    // Follows the judging of the line, because valueread needs the previous lender's number.
    // Comments are included: the second word of one can be lent to a keyword that has no number.
    if (line.ownvalue) valueline_ = line.number;
  }

 private:
  // Callers add notes through the returned reference, which must not be used after another report,
  // since the vector may move its elements.
  finding& report(std::size_t line, std::string text, bool warning = true) {
    result.findings.push_back({line, warning, std::move(text), {}});
    return result.findings.back();
  }

  // Values carry over from one component to the next, so a value that is wrong for one is
  // usually wrong for the next as well: a finding about the same value set on the same line is
  // told at the first component only.
  void forgetrepeat() {
    const finding& f = result.findings.back();
    std::string key = f.text;
    for (const lintnote& n : f.notes) {
      key += '\n';
      key += std::to_string(n.line);
      key += n.text;
    }
    if (!told_.insert(key).second) result.findings.pop_back();
  }

  template <class T>
  void notesetat(finding& f, T gp::* member, std::string_view name) {
    // Member pointers have no order and cannot be map keys, but the addresses of one object's
    // members can. A parameter that no line has set is not found and gets no note.
    const auto at = setat_.find(&(scratch_.*member));
    if (at != setat_.end()) f.notes.push_back({at->second, std::string(name) + " set here"});
  }

  template <class T>
  void remembersetting(const gridloft::command& c, std::size_t line) {
    // T must match the command's action, as it decides which of the two member pointers is used.
    if constexpr (std::is_same_v<T, float>) setat_[&(scratch_.*c.real)] = line;
    else setat_[&(scratch_.*c.integer)] = line;
  }

  void missedkeywordline(const interpretedline& line) {
    // A line without its own value counts as a word alone. Testing ownvalue before readsnumber
    // keeps a number borrowed from an earlier line from making this one look like a setting.
    const missedkeyword missed =
        lookslikekeyword(line.token, !line.ownvalue, line.ownvalue && readsnumber(line.valuetext));
    const std::string word = quoted(missed.word);
    const std::string keyword = quoted(missed.keyword);
    switch (missed.why) {
      case missedkeyword::none:
        return;
      case missedkeyword::resembles: {
        finding& f = report(line.number, word + " is no keyword, so gridloft takes the line for a comment");
        // For a lengthened keyword, the spelling that was really compared explains why the word
        // failed although it begins like a known one.
        if (missed.word.size() > parse::keywordwidth) {
          f.notes.push_back({line.number, "only the first 8 characters count, and " +
                                              quoted(missed.word.substr(0, parse::keywordwidth)) +
                                              " is no keyword"});
        }
        f.notes.push_back({line.number, "did you mean " + keyword + "?"});
        return;
      }
      case missedkeyword::glued: {
        finding& f = report(line.number, quoted(line.token) +
                                             " is one word to gridloft, which takes the line for a comment");
        // Skips the word and the one character that glues it: ROOTTE=3 leaves 3. For ROOTTE= 3
        // nothing is left and the second token is taken, so both lead to the advice ROOTTE 3.
        std::string_view number = line.token.substr(missed.word.size() + 1);
        if (number.empty() && line.ownvalue) number = line.valuetext;
        f.notes.push_back({line.number, "only a blank separates a keyword from its number: write " +
                                            quoted(std::string(missed.keyword) +
                                                   (number.empty() ? "" : " " + std::string(number)))});
        return;
      }
      case missedkeyword::numbered:
        report(line.number, word + " is no keyword, so gridloft takes the line for a comment and does not read " +
                                quoted(line.valuetext));
        return;
    }
  }

  void keywordline(const interpretedline& line, const geometryparameters& p) {
    const std::string_view name = keywordname(line.keyword);
    if (line.token.size() > parse::keywordwidth) {
      report(line.number,
             "gridloft reads " + quoted(line.token) + " as " + quoted(name) +
                 ": only the first 8 characters of a keyword count",
             false);
    }
    if (withouteffect(line.keyword)) {
      report(line.number, quoted(name) + " is accepted and has no effect on the grid");
    }
    // The command table is indexed by the keyword number itself, unlike the name table, which is
    // one lower.
    const gridloft::command& c = gridloft::commands[static_cast<std::size_t>(line.keyword)];
    switch (c.what) {
      case action::integer:
        valueread(line, c.what == action::integer, shown(p.*c.integer));
        // A refused value leaves the parameter as it was, so the line that gave the present value
        // must stay on record.
        if (line.status == gridloft::readok) remembersetting<std::int32_t>(c, line.number);
        break;
      case action::real:
        valueread(line, false, shown(p.*c.real));
        if (line.status == gridloft::readok) remembersetting<float>(c, line.number);
        break;
      case action::flag:
        // Keeps the first line that turned the flag on, since the tips stay on from there; a
        // repeat changes nothing.
        if (c.flag == &gp::lefttip && lefttipline_ == 0) lefttipline_ = line.number;
        if (c.flag == &gp::righttip && righttipline_ == 0) righttipline_ = line.number;
        break;
      case action::name:
        // The latest NAME replaces the one before, so this is the line that gave the next
        // component its name.
        nameline_ = line.number;
        break;
      case action::wing:
        // The size is judged here too, because build merely answers yes or no and leaves no
        // finding.
        large(line, p);
        wing(line.number, p);
        break;
      case action::body:
        large(line, p);
        body(line.number, p);
        break;
      case action::shift:
      case action::ignore:
      case action::nothing:
        break;
    }
  }

  void large(const interpretedline& line, const geometryparameters& p) {
    const std::int64_t points = pointsof(line.keyword, p);
    if (points <= largestbuilt) return;
    // Three numbers of 13 columns a point, six numbers to a text line.
    const double megabytes = static_cast<double>(points) * (39.0 + 1.0 / 2.0) / 1e6;
    report(line.number, "this component makes " + std::to_string(points) + " points, about " +
                            shown(megabytes, "%.0f") + " MB of gridloft.wgs");
    forgetrepeat();
  }

  // value: the parameter's value after the line.
  void valueread(const interpretedline& line, bool integer, const std::string& value) {
    const std::string_view name = keywordname(line.keyword);
    const bool failed = line.status != gridloft::readok;
    const std::string kept = "gridloft prints \" Error\" and " + std::string(name) + " keeps its value " + value;
    if (line.ownvalue) {
      if (failed) {
        finding& f = report(line.number, quoted(line.valuetext) + " " +
                                             whyunread(line.valuetext, integer, name) + ": " + kept);
        // A word for a value: the line is most likely prose that begins with a keyword.
        if (std::all_of(line.valuetext.begin(), line.valuetext.end(),
                        [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); })) {
          f.notes.push_back({line.number, "a line whose first word is a keyword is carried out; "
                                          "begin a comment with a mark such as '!'"});
        }
      }
      return;
    }
    // Lines count from 1, so 0 means that no line so far had a second word.
    if (valueline_ == 0) {
      report(line.number, quoted(name) + " has no number, and no earlier line has a second word to lend it one: " + kept);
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
    finding& f = report(line.number, text);
    f.notes.push_back({valueline_, "the latest line with a second word"});
  }

  // Checks the panel by itself, then against the one before it, then its name. The two early
  // returns are for panels that are not created: they leave previous_ alone, so the next panel is
  // compared with the last one that got through.
  void wing(std::size_t line, const geometryparameters& p) {
    if (p.rows < 1 || p.cols < 1) {
      // If both counts are below 1, ROWS alone is named; COLS comes up once ROWS is put right.
      const bool rows = p.rows < 1;
      finding& f = report(line, std::string(rows ? "ROWS" : "COLS") + " is " +
                                    shown(rows ? p.rows : p.cols) +
                                    ": gridloft skips this panel without a message");
      if (rows) notesetat(f, &gp::rows, "ROWS");
      else notesetat(f, &gp::cols, "COLS");
      forgetrepeat();
      return;
    }
    if (p.tipy == p.rooty && p.tipz == p.rootz) {
      report(line, "root and tip are both at y " + shown(p.rooty) + ", z " + shown(p.rootz) +
                       ": the panel has no span and gridloft does not create it");
      return;
    }
    const bool thick = !(p.tcroot == 0.0f && p.tctip == 0.0f);
    // Negated, so that equal edges are caught as well as reversed ones, and also a NaN, which
    // compares false with everything.
    if (!(p.rootle < p.rootte)) {
      finding& f = report(line, "the root leading edge ROOTLE " + shown(p.rootle) +
                                    " is not ahead of the trailing edge ROOTTE " + shown(p.rootte) +
                                    ": the root section has no thickness and no -TIP(L)");
      notesetat(f, &gp::rootle, "ROOTLE");
      notesetat(f, &gp::rootte, "ROOTTE");
      forgetrepeat();
    }
    if (!(p.tiple < p.tipte)) {
      finding& f = report(line, "the tip leading edge TIPLE " + shown(p.tiple) +
                                    " is not ahead of the trailing edge TIPTE " + shown(p.tipte) +
                                    ": the tip section has no thickness and no -TIP(R)");
      notesetat(f, &gp::tiple, "TIPLE");
      notesetat(f, &gp::tipte, "TIPTE");
      forgetrepeat();
    }
    thickness(line, p.tcroot, &gp::tcroot, "TCROOT");
    thickness(line, p.tctip, &gp::tctip, "TCTIP");
    // The section shape matters to a panel with thickness alone, so a flat one is not warned about
    // its SECTION.
    if (thick && (p.sect < 0 || p.sect > 5)) {
      finding& f = report(line, "SECTION " + shown(p.sect) + " is no section shape: gridloft makes " +
                                    (p.sect < 0 ? "sections without thickness, as SECTION 0 does"
                                                : "the parabolic arc of SECTION 1"));
      notesetat(f, &gp::sect, "SECTION");
      forgetrepeat();
    }
    // previous_ still holds the earlier panel here; it is replaced at the end of the function.
    if (previous_ && iscrank(previous_->p, p)) crank(line, p, thick);

    // The flag alone does not make a tip: the panel needs thickness, and that end needs a leading
    // edge ahead of its trailing edge. The crank check relies on righttip meaning a tip that was
    // really written.
    const bool lefttip = p.lefttip && thick && p.rootle < p.rootte;
    const bool righttip = p.righttip && thick && p.tiple < p.tipte;
    // -TIP(L) and -TIP(R) have 7 characters, one more than the longest suffix of a wing without
    // tips.
    component(line, p, lefttip || righttip ? 7 : 6, true);
    previous_ = panel{p, line, righttip};
  }

  void thickness(std::size_t line, float ratio, float gp::* member, std::string_view name) {
    // Catches per cent given for a fraction, such as 12 meant as 0.12. Exactly 0.5 passes.
    if (ratio > 0.5f) {
      finding& f = report(line, std::string(name) + " is " + shown(ratio) + ", a section " + shown(ratio) +
                                    " times as thick as its chord: the ratio is a fraction, as 0.12 for 12 per cent");
      notesetat(f, member, name);
      forgetrepeat();
    } else if (ratio < 0.0f) {
      finding& f = report(line, std::string(name) + " is " + shown(ratio) +
                                    ": a negative ratio puts the upper surface below the lower");
      notesetat(f, member, name);
      forgetrepeat();
    }
  }

  static bool iscrank(const geometryparameters& inner, const geometryparameters& outer) {
    // The comparison is exact, so a root that is slightly off the previous tip is treated as a
    // separate panel and gets no crank findings. The order counts as well: the inner panel has to
    // come first in the script.
    return outer.rootle == inner.tiple && outer.rootte == inner.tipte && outer.rooty == inner.tipy &&
           outer.rootz == inner.tipz;
  }

  // Needs previous_ to hold a panel. The closed tips are told independently of each other; after
  // them the causes of a gap are tried in turn, and the first that applies ends the search, so one
  // crank gets one explanation.
  void crank(std::size_t line, const geometryparameters& p, bool thick) {
    const geometryparameters& inner = previous_->p;
    const std::string previousline = std::to_string(previous_->line);
    if (previous_->righttip) {
      finding& f = report(line, "the previous panel's -TIP(R) (line " + previousline +
                                    ") closes this crank: RIGHTTIP stays on for every later wing");
      f.notes.push_back({righttipline_, "RIGHTTIP set here; give it just before the WING of the outermost panel"});
    }
    if (p.lefttip && thick && p.rootle < p.rootte) {
      finding& f = report(line, "this panel's -TIP(L) closes the crank to the previous panel (line " +
                                    previousline + "): LEFTTIP stays on for every later wing");
      f.notes.push_back({lefttipline_, "LEFTTIP set here"});
    }
    // With different row counts the points do not pair off, so the measuring of the gap below is
    // not reached.
    if (p.rows != inner.rows) {
      finding& f = report(line, "ROWS is " + shown(p.rows) + " here and " + shown(inner.rows) +
                                    " on the previous panel (line " + previousline +
                                    "): their points at the crank cannot meet point for point");
      notesetat(f, &gp::rows, "ROWS");
      return;
    }
    const double gap = crankgap(inner, p);
    // Panels meant to meet can still differ by float rounding: a few units in the last place of
    // the crank's coordinates are no gap.
    const double scale = std::max({std::fabs(inner.tiple), std::fabs(inner.tipte), std::fabs(inner.tipy),
                                   std::fabs(inner.tipz)});
    // Negated so that a gap that is NaN also ends here without a finding.
    if (!(gap > 1e-6 * scale)) return;
    const std::string apart = shown(gap, "%.3g");
    // A difference in thickness ratio is named before one in section shape, even when both are
    // present.
    if (p.tcroot != inner.tctip) {
      finding& f = report(line, "TCROOT " + shown(p.tcroot) + " differs from the previous panel's tip ratio TCTIP " +
                                    shown(inner.tctip) + " (line " + previousline +
                                    "): the surfaces step by up to " + apart + " at the crank");
      notesetat(f, &gp::tcroot, "TCROOT");
      return;
    }
    if (p.sect != inner.sect || p.iroot != inner.itip) {
      report(line, "the panels' points at this crank stand up to " + apart + " apart: the previous panel (line " +
                       previousline + ") has SECTION " + shown(inner.sect) + " and ITIP " + shown(inner.itip) +
                       ", this one SECTION " + shown(p.sect) + " and IROOT " + shown(p.iroot));
      return;
    }
    // Only the span directions differ: a property of gridloft's geometry, told as a note.
    finding& f = report(line,
                        "the dihedral changes from " + shown(dihedraldegrees(inner), "%.2f") + " to " +
                            shown(dihedraldegrees(p), "%.2f") +
                            " degrees at this crank: each panel offsets its thickness along its own normal, "
                            "so the surfaces stand up to " + apart + " apart here",
                        false);
    f.notes.push_back({line, "'wgstool weld' closes such gaps in gridloft.wgs"});
  }

  void body(std::size_t line, const geometryparameters& p) {
    // A negative count means that no body is made, so the remaining checks and the name are
    // skipped. If both are negative, NFS is the one named.
    if (p.nfs < 0 || p.ntheta < 0) {
      const bool nfs = p.nfs < 0;
      finding& f = report(line, std::string(nfs ? "NFS" : "NTHETA") + " is " + shown(nfs ? p.nfs : p.ntheta) +
                                    ": gridloft does not create the body");
      if (nfs) notesetat(f, &gp::nfs, "NFS");
      else notesetat(f, &gp::ntheta, "NTHETA");
      forgetrepeat();
      return;
    }
    // Negative counts have returned above, so 0 and 1 are what is left here; the body is still
    // checked further.
    if (p.nfs <= 1) {
      finding& f = report(line, "NFS is " + shown(p.nfs) + ": the body network has " +
                                    (p.nfs == 0 ? "no station" : "a single station") + ", a degenerate network");
      notesetat(f, &gp::nfs, "NFS");
      forgetrepeat();
    }
    // A ring has ntheta + 1 points, which makes one point for 0 and two for 1.
    if (p.ntheta <= 1) {
      finding& f = report(line, "NTHETA is " + shown(p.ntheta) + ": every ring has " +
                                    (p.ntheta == 0 ? "one point" : "two points") + ", a degenerate network");
      notesetat(f, &gp::ntheta, "NTHETA");
      forgetrepeat();
    }
    negative(line, p.lbody, &gp::lbody, "LBODY", "length");
    negative(line, p.lnose, &gp::lnose, "LNOSE", "length");
    negative(line, p.ltail, &gp::ltail, "LTAIL", "length");
    negative(line, p.radius, &gp::radius, "RADIUS", "radius");
    negative(line, p.rnose, &gp::rnose, "RNOSE", "radius");
    negative(line, p.rbase, &gp::rbase, "RBASE", "radius");
    // Nose 3 and tail 4 on a body of 6 overlap, as 7 > 6; a sum equal to the length passes. No
    // notes are added, so repeats are recognised by the three values in the text.
    if (p.lnose + p.ltail > p.lbody) {
      report(line, "LNOSE " + shown(p.lnose) + " and LTAIL " + shown(p.ltail) + " together are longer than LBODY " +
                       shown(p.lbody) + ": nose and tail overlap and the body has no middle part");
      forgetrepeat();
    }
    if (p.rbase > p.radius) {
      finding& f = report(line, "RBASE " + shown(p.rbase) + " is larger than RADIUS " + shown(p.radius) +
                                    ": the body widens towards its base");
      notesetat(f, &gp::rbase, "RBASE");
      forgetrepeat();
    }
    // A body's own network adds no suffix to the name, hence 0; the longer name arises when a base
    // is made and there is a station to close.
    component(line, p, p.makebase && p.nfs > 0 ? 5 : 0, false);
  }

  void negative(std::size_t line, float value, float gp::* member, std::string_view name, std::string_view what) {
    // Zero passes, and so does a NaN, since the test is for values below zero and not for the lack
    // of a positive one.
    if (!(value < 0.0f)) return;
    finding& f = report(line, std::string(name) + " is " + shown(value) + ", a negative " + std::string(what));
    notesetat(f, member, name);
    forgetrepeat();
  }

  // The name of a component that writes networks, the longest of its suffixes being this long.
  void component(std::size_t line, const geometryparameters& p, std::size_t suffix, bool wing) {
    // The name is trimmed before it is used as a key, so names that differ in their padding count
    // as the same.
    const std::string name(gridloftutilities::trimmed(p.name));
    // try_emplace keeps an existing entry, so a third component with the same name is still
    // compared with the first, and the note points there.
    const auto [first, added] = names_.try_emplace(name, named{line, wing});
    if (!added) {
      // A wing's networks have suffixes, a body's has none, so only two of a kind clash.
      finding& f = report(line, (name.empty() ? std::string("this component has no name, as the one of line ")
                                              : "the name " + quoted(name) + " is also used by the component of line ") +
                                    std::to_string(first->second.line) +
                                    (first->second.wing == wing ? ": their networks have the same names"
                                                                : ": the two cannot be told apart by name"));
      f.notes.push_back({first->second.line, "the earlier component"});
    }
    // Length and apostrophes depend on the name, so they are judged at its first use. The clash
    // above is told for every later component that shares it.
    if (!warnednames_.insert(name).second) return;
    // A name of 75 characters with a suffix of 6 makes 81 and is reported; one of 74 just fits.
    if (name.size() + suffix > 80) {
      finding& f = report(line, "the name " + quoted(name) + " makes network names of " +
                                    std::to_string(name.size() + suffix) + " characters, longer than 80");
      // Without a NAME line there is nothing to point to, and nameline_ is still 0.
      if (nameline_ != 0) f.notes.push_back({nameline_, "NAME set here"});
    }
    if (name.find('\'') != std::string::npos) {
      finding& f = report(line, "the name " + quoted(name) +
                                    " holds an apostrophe, which ends its network names early in gridloft.wgs");
      if (nameline_ != 0) f.notes.push_back({nameline_, "NAME set here"});
    }
  }

  struct panel {
    // A copy, because the parameters go on changing with the script's later lines while the crank
    // check needs them as they were at this WING.
    geometryparameters p;
    std::size_t line;
    bool righttip;  // it wrote a -TIP(R)
  };

  // Only its addresses are used: they name the parameters in setat_.
  geometryparameters scratch_;
  std::map<const void*, std::size_t> setat_;
  std::size_t valueline_ = 0;
  // For these line numbers 0 means not given yet, as script lines start at 1.
  std::size_t lefttipline_ = 0;
  std::size_t righttipline_ = 0;
  std::size_t nameline_ = 0;
  std::optional<panel> previous_;
  struct named {
    std::size_t line;
    bool wing;
  };
  // Kept for the whole script, since two components clash however far apart they stand.
  std::map<std::string, named> names_;
  std::set<std::string> warnednames_;
  std::set<std::string> told_;
};

// Puts the generators' outputs back as they were, however the interpretation ends.
struct outputsrestore {
  gridloftutilities::outputfiles saved = gridloftutilities::files;
  // Runs during stack unwinding too, so a component that exhausts memory does not leave files
  // pointing at lint's sinks.
  ~outputsrestore() { gridloftutilities::files = saved; }
};

}  // namespace

lintresult lintscript(std::string_view script) {
  // Declared before restore and therefore destroyed after it, so that files has left these sinks
  // by the time they go.
  discardsink console, wgs, dbg;
  const outputsrestore restore;
  // The parameters are global; without the reset, values from an earlier script would be judged as
  // if this one had set them.
  gridloftutilities::resetparameters();
  gridloftutilities::files = {&console, &wgs, &dbg};
  linter observer;
  gridloft::linereader reader("script", script);
  gridloft::processscript(reader, &observer);
  // result is a member, not a local of its own, so it would be copied on return without std::move.
  return std::move(observer.result);
}

}  // namespace wgstool
