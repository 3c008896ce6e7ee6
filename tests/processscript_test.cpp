// The interpreter: the debug listing of every line, the parameters each keyword sets, the value
// text that persists between lines, NAME and SHIFT, and "Error" after a value that cannot be read.
#include "driver/processscript.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "driver/scriptobserver.h"
#include "geometry/freeformat.h"
#include "scriptrun.h"

namespace {

using gridlofttest::runscript;
using gridloftutilities::parameters;

// Each test runs a short script in memory, then compares the captured console, debug and network
// text and the global parameters it left behind. A run starts from the initial parameters, so they
// must be read before the next run replaces them. In this script the keywords match in either
// case, and a first word that is no keyword gets number 0 without an error.
TEST(processscript, ListsEveryLineWithItsKeywordNumber) {
  const auto out = runscript(
      "  rows 8\n"
      "\n"
      "remark: this is ignored\n"
      "YNOSE 0.5\n"
      "WING\n"
      "RTABLE 3\n");
  // The keyword number is right-aligned in 12 columns and the token is shown as typed, so rows
  // stays in lower case. An empty line has no token and therefore no number line.
  EXPECT_EQ(out.dbg,
            " Processing:  rows 8\n"
            "          21  token number for:rows\n"
            " Processing:\n"
            " Processing:remark: this is ignored\n"
            "           0  token number for:remark:\n"
            " Processing:YNOSE 0.5\n"
            "          30  token number for:YNOSE\n"
            " Processing:WING\n"
            "           2  token number for:WING\n"
            " Processing:RTABLE 3\n"
            "           6  token number for:RTABLE\n");
  EXPECT_EQ(parameters.rows, 8);
  EXPECT_EQ(parameters.ynose, 0.5f);
  // No NAME came before WING, so the message ends in a blank name.
  EXPECT_EQ(out.console, " Creating wing network named \n");
}

// A line of three blanks must list exactly like an empty one, with nothing after the colon.
TEST(processscript, BlankLineAddsOnlyItsProcessingLine) {
  const auto out = runscript("   \n\n");
  EXPECT_EQ(out.dbg, " Processing:\n Processing:\n");
  EXPECT_EQ(out.console, "");
  EXPECT_EQ(out.wgs, "");
}

// The value is the second token, read as an integer up to a comma. An empty value before the comma
// leaves the parameter alone without an error, while a decimal point is an error. A failed text
// persists too: after ROWS ten, a bare ROWS reads ten again and reports a second Error.
TEST(processscript, ReportsUnreadableValuesAndKeepsTheParameter) {
  const struct {
    const char* script;
    int rows;
    const char* console;
  } cases[] = {
      {"ROWS 8.0\n", 4, " Error\n"},
      {"ROWS 8,12\n", 8, ""},
      {"ROWS ,12\n", 4, ""},
      {"ROWS 8 12\n", 8, ""},
      {"ROWS\n", 4, " Error\n"},  // the value text starts blank
      {"COLS 6\nROWS\n", 6, ""},  // the value text persists
      {"ROWS 7\nROWS ten\nROWS\n", 7, " Error\n Error\n"},
      {"ROWS\t8\n", 4, ""},  // one token, no keyword
      {"NAME Outer Panel\nROWS\n", 4, " Error\n"},
      {"XCAMBER 9\nROWS\n", 9, ""},  // a do-nothing keyword still replaces the value text
  };
  for (const auto& c : cases) {
    const auto out = runscript(c.script);
    EXPECT_EQ(parameters.rows, c.rows) << c.script;
    EXPECT_EQ(out.console, c.console) << c.script;
  }
}

// A real needs no decimal point, and its exponent letter may be E or D in either case. A text that
// fails leaves the earlier 3 in place.
TEST(processscript, ReadsRealsIntoTheirParameters) {
  runscript("LBODY 10\n");
  EXPECT_EQ(parameters.lbody, 10.0f);
  runscript("LBODY 1.5E1\n");
  EXPECT_EQ(parameters.lbody, 15.0f);
  runscript("lbody 1.5d1\n");
  EXPECT_EQ(parameters.lbody, 15.0f);
  const auto out = runscript("LBODY 3\nLBODY ten\n");
  EXPECT_EQ(parameters.lbody, 3.0f);
  EXPECT_EQ(out.console, " Error\n");
}

// Every keyword that takes a number, with the parameter it must reach.
TEST(processscript, EveryValueKeywordSetsItsParameter) {
  using gp = gridloftutilities::geometryparameters;
  // Each row fills just one of the two member pointers, which tells whether the keyword sets a
  // real or an integer. Aliases such as ROOTLE and LEROOT name the same member.
  const struct {
    const char* keyword;
    float gp::* real;
    std::int32_t gp::* integer;
  } cases[] = {
      {"NXBODY", nullptr, &gp::nxbody}, {"SHAPE", nullptr, &gp::bodyshape},
      {"NFS", nullptr, &gp::nfs},       {"NTHETA", nullptr, &gp::ntheta},
      {"ROWS", nullptr, &gp::rows},     {"COLS", nullptr, &gp::cols},
      {"IROOT", nullptr, &gp::iroot},   {"ITIP", nullptr, &gp::itip},
      {"ISPAN", nullptr, &gp::ispan},   {"SECTION", nullptr, &gp::sect},
      {"SECT", nullptr, &gp::sect},     {"YNOSE", &gp::ynose, nullptr},
      {"LNOSE", &gp::lnose, nullptr},   {"LBODY", &gp::lbody, nullptr},
      {"LTAIL", &gp::ltail, nullptr},   {"RNOSE", &gp::rnose, nullptr},
      {"RADIUS", &gp::radius, nullptr}, {"RBASE", &gp::rbase, nullptr},
      {"XNOSE", &gp::xnose, nullptr},   {"ZNOSE", &gp::znose, nullptr},
      {"ZBASE", &gp::zbase, nullptr},   {"XSTART", &gp::xstart, nullptr},
      {"CPFRACT", &gp::cpfract, nullptr}, {"YAXIS", &gp::yaxis, nullptr},
      {"ZAXIS", &gp::zaxis, nullptr},   {"YBASE", &gp::ybase, nullptr},
      {"ROOTLE", &gp::rootle, nullptr}, {"LEROOT", &gp::rootle, nullptr},
      {"ROOTTE", &gp::rootte, nullptr}, {"TEROOT", &gp::rootte, nullptr},
      {"ROOTY", &gp::rooty, nullptr},   {"YROOT", &gp::rooty, nullptr},
      {"ROOTZ", &gp::rootz, nullptr},   {"ZROOT", &gp::rootz, nullptr},
      {"TIPLE", &gp::tiple, nullptr},   {"LETIP", &gp::tiple, nullptr},
      {"TIPTE", &gp::tipte, nullptr},   {"TETIP", &gp::tipte, nullptr},
      {"TIPY", &gp::tipy, nullptr},     {"YTIP", &gp::tipy, nullptr},
      {"TIPZ", &gp::tipz, nullptr},     {"ZTIP", &gp::tipz, nullptr},
      {"TCROOT", &gp::tcroot, nullptr}, {"TCTIP", &gp::tctip, nullptr},
  };
  for (const auto& c : cases) {
    // 37 has no decimal point, so the same text can be read as an integer and as a real.
    const auto out = runscript(std::string(c.keyword) + " 37\n");
    // Starts from the initial values and changes one member, so a keyword that reached the wrong
    // parameter fails twice: at the one it missed and at the one it hit.
    gp expected;
    if (c.real != nullptr) expected.*c.real = 37.0f;
    if (c.integer != nullptr) expected.*c.integer = 37;
    // Every other parameter keeps its initial value.
    for (const auto& other : cases) {
      if (other.real != nullptr) {
        EXPECT_EQ(parameters.*other.real, expected.*other.real) << c.keyword;
      }
      if (other.integer != nullptr) {
        EXPECT_EQ(parameters.*other.integer, expected.*other.integer) << c.keyword;
      }
    }
    EXPECT_EQ(out.console, "") << c.keyword;
  }
}

// The second ASYM shows that a flag is set and not toggled.
TEST(processscript, FlagsOnlyBecomeTrue) {
  runscript("ASYM\nLEFTTIP\nrighttip\nBasenet\nASYM\n");
  EXPECT_TRUE(parameters.asym);
  EXPECT_TRUE(parameters.lefttip);
  EXPECT_TRUE(parameters.righttip);
  EXPECT_TRUE(parameters.makebase);
}

// Blanks inside the name are kept, and the stored text is filled or cut to 80 characters. NAME
// alone clears the earlier name to blanks.
TEST(processscript, NameTakesTheRestOfTheLine) {
  runscript("NAME   Outer  Panel  A   \n");
  EXPECT_EQ(gridloftutilities::trimmed(parameters.name), "Outer  Panel  A");
  EXPECT_EQ(parameters.name.size(), 80u);
  runscript("NAME Wing\nNAME\n");
  EXPECT_EQ(parameters.name, std::string(80, ' '));
  runscript("NAME " + std::string(90, 'x') + "\n");
  EXPECT_EQ(parameters.name, std::string(80, 'x'));
}

// ROWS and 251 blanks fill columns 1 to 255, putting the 7 in column 256. The line then has no
// value of its own and reads the 9 left by the line before.
TEST(processscript, OnlyTheFirst255CharactersOfALineCount) {
  // The value of ROWS stands beyond column 255 and is not seen.
  runscript("ROWS 9\nROWS" + std::string(251, ' ') + "7\n");
  EXPECT_EQ(parameters.rows, 9);
  // A name is cut at column 255 before its 80 characters are taken.
  runscript("NAME" + std::string(250, ' ') + "abcdef\n");
  EXPECT_EQ(gridloftutilities::trimmed(parameters.name), "a");
}

// The four tip coordinates are copied, not swapped, so tipy is still 3. The thickness tcroot and
// the index iroot keep their root values.
TEST(processscript, ShiftCopiesTheTipSectionIntoTheRoot) {
  runscript(
      "TIPLE 1\nTIPTE 2\nTIPY 3\nTIPZ 4\nTCROOT 0.1\nTCTIP 0.2\nIROOT 2\nITIP 3\nSHIFT\n");
  EXPECT_EQ(parameters.rootle, 1.0f);
  EXPECT_EQ(parameters.rootte, 2.0f);
  EXPECT_EQ(parameters.rooty, 3.0f);
  EXPECT_EQ(parameters.rootz, 4.0f);
  EXPECT_EQ(parameters.tipy, 3.0f);
  EXPECT_EQ(parameters.tcroot, 0.1f);
  EXPECT_EQ(parameters.iroot, 2);
}

// Only the network text is compared, since the debug listing differs by the three added lines.
TEST(processscript, UnusedParametersLeaveTheFileAlone) {
  const auto plain = runscript("WING\nBODY\n");
  const auto withunused = runscript("NXBODY 3\nXSTART 9\nCPFRACT 0.9\nWING\nBODY\n");
  EXPECT_EQ(plain.wgs, withunused.wgs);
}

TEST(processscript, RepeatedCommandsDifferOnlyInTheirNetworkNumbers) {
  const auto out = runscript("NAME W\nWING\nWING\n");
  // The search starts at 1 to pass over the first title, which stands at position 0.
  const std::size_t second = out.wgs.find("'W-LOWER'", 1);
  ASSERT_NE(second, std::string::npos);
  std::string first = out.wgs.substr(0, second);
  std::string again = out.wgs.substr(second);
  ASSERT_EQ(first.substr(0, 16), "'W-LOWER'\n     1");
  // The title with its quotes and line end takes 10 characters, so the network number fills
  // positions 10 to 15. Only that field is set back to 1; everything after it must already match.
  again.replace(10, 6, "     1");
  EXPECT_EQ(first, again);
}

// An observer that writes down what it is told, and builds components only when asked to.
class recorder final : public gridloft::scriptobserver {
 public:
  // The flag is the answer build gives for every component: true lets it be written, false
  // declines it.
  explicit recorder(bool builds) : builds_(builds) {}
  std::vector<std::string> seen;
  std::vector<int> asked;

  // Joins the line's fields with bars, ending with the rows value at the time of the call, so one
  // string comparison checks both the line and the parameters after it.
  void interpreted(const gridloft::interpretedline& l, const gridloftutilities::geometryparameters& p) override {
    seen.push_back(std::to_string(l.number) + "|" + std::string(l.text) + "|" + std::string(l.token) + "|" +
                   std::to_string(l.keyword) + "|" + (l.ownvalue ? "own" : "lent") + "|" +
                   std::string(l.valuetext) + "|" + (l.status == gridloft::readok ? "ok" : "failed") + "|" +
                   std::to_string(p.rows));
  }
  bool build(int keyword, const gridloftutilities::geometryparameters&) override {
    asked.push_back(keyword);
    return builds_;
  }

 private:
  bool builds_;
};

// The interpreter is handed no outputs, so the object that catches them must exist before it runs
// and be emptied afterwards.
gridlofttest::runoutput observed(std::string_view script, recorder& observer) {
  gridlofttest::memoryoutputs outputs;
  gridloft::linereader reader("script", script);
  gridloft::processscript(reader, &observer);
  return outputs.take();
}

// Two lines fail on purpose: ROWS borrows Outer from the NAME line, and cols gets 4.5, which is no
// integer.
const std::string watched = "  rows 8  later words\n\nNAME Outer Panel\nROWS\ncols 4.5\nWING\nBODY\n";

// Own means the line had a second token, lent that the value text came from an earlier line. A
// lent text matters only to a keyword that reads it: ROWS fails on Outer, but WING succeeds with
// 4.5 still standing.
TEST(processscript, AnObserverSeesEveryLineAsItWasCarriedOut) {
  recorder observer(true);
  observed(watched, observer);
  // Blank lines are seen too; the value text is the latest second token; the parameters are
  // those after the line.
  EXPECT_EQ(observer.seen, (std::vector<std::string>{
                               "1|  rows 8  later words|rows|21|own|8|ok|8",
                               "2|||0|lent|8|ok|8",
                               "3|NAME Outer Panel|NAME|3|own|Outer|ok|8",
                               "4|ROWS|ROWS|21|lent|Outer|failed|8",
                               "5|cols 4.5|cols|22|own|4.5|failed|8",
                               "6|WING|WING|2|lent|4.5|ok|8",
                               "7|BODY|BODY|1|lent|4.5|ok|8",
                           }));
  // Only the two component keywords ask for a build, in script order: WING is 2 and BODY is 1.
  EXPECT_EQ(observer.asked, (std::vector<int>{2, 1}));
}

// The same script runs unobserved, with an observer that builds, and with one that declines. The
// first two must agree in all three outputs.
TEST(processscript, AnObserverChangesNoOutputUnlessItDeclinesAComponent) {
  const gridlofttest::runoutput plain = runscript(watched);
  recorder building(true);
  const gridlofttest::runoutput watchedbuilding = observed(watched, building);
  EXPECT_EQ(watchedbuilding.console, plain.console);
  EXPECT_EQ(watchedbuilding.wgs, plain.wgs);
  EXPECT_EQ(watchedbuilding.dbg, plain.dbg);

  // Declined, the components write nothing, not even their console line or angle tables; the
  // lines are read and listed as before.
  recorder declining(false);
  const gridlofttest::runoutput declined = observed(watched, declining);
  EXPECT_EQ(declined.wgs, "");
  // The two errors come from reading ROWS and cols, which declining a component does not affect.
  EXPECT_EQ(declined.console, " Error\n Error\n");
  // The expected listing comes from a run without BODY, with BODY's two lines added by hand,
  // because a BODY that is built also writes to the debug text. WING can stay in that run, as it
  // adds only its listing.
  EXPECT_EQ(declined.dbg, runscript("  rows 8  later words\n\nNAME Outer Panel\nROWS\ncols 4.5\nWING\n").dbg +
                              " Processing:BODY\n           1  token number for:BODY\n");
}

}  // namespace
