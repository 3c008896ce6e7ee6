// The bytes a component writes, worked out from its counts before it writes them, against what
// the generators then write; and the refusal of a component whose output has no room.
#include "geometry/outputsize.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "driver/linereader.h"
#include "driver/processscript.h"
#include "geometry/parameters.h"
#include "geometry/freeformat.h"
#include "geometry/workingstorage.h"
#include "scriptrun.h"

namespace {

using gridloftutilities::outputbytes;
using gridloftutilities::outputroom;
using gridloftutilities::parameters;

void interpret(std::string_view script) {
  gridloft::linereader reader("script", script);
  gridloft::processscript(reader);
}

// What the debug listing got after the command's own two lines (Processing and token number).
std::string afterlines(const std::string& dbg, std::size_t from) {
  std::size_t at = dbg.find('\n', from);
  at = dbg.find('\n', at + 1);
  return dbg.substr(at + 1);
}

struct sizecase {
  std::string_view setting;  // the parameters, and earlier components, before the command
  std::string_view command;  // WING or BODY
};

TEST(outputsize, IsWhatTheGeneratorsWrite) {
  const sizecase cases[] = {
      {"", "WING"},                                          // thin: the lower surface alone
      {"TCROOT 0.1\nTCTIP 0.05\nROWS 7\nCOLS 3\nLEFTTIP\nRIGHTTIP", "WING"},  // all four
      {"TCROOT 0.1\nTIPY 0\nTIPZ 2\nROWS 6", "WING"},        // central: no upper surface
      {"TCROOT 0.1\nTIPLE 1\nRIGHTTIP\nLEFTTIP", "WING"},    // a tip chord of nothing: no cap
      {"NAME A WING WITH A LONG NAME\nROWS 1\nCOLS 1\nTCTIP 0.2", "WING"},
      {"", "BODY"},
      {"BASENET\nASYM\nNTHETA 8\nNFS 4\nNAME F", "BODY"},
      {"BASENET\nNFS 0", "BODY"},                             // no station: no base
      {"NTHETA 0\nNFS 1", "BODY"},
      // numbers of more than six digits widen their header field
      {"NFS 0\nNTHETA 1234567", "BODY"},
      // numbered on from the networks before
      {"BASENET\nBODY\nWING\nTCROOT 0.1\nRIGHTTIP\nNAME LATER", "WING"},
      {"BASENET\nBODY\nWING\nNAME LATER", "BODY"},
      // refused or skipped by the generator: nothing
      {"ROWS 0", "WING"},
      {"TIPY 0", "WING"},
      {"NFS -1", "BODY"},
  };
  for (const sizecase& c : cases) {
    SCOPED_TRACE(std::string(c.setting) + " / " + std::string(c.command));
    gridlofttest::memoryoutputs outputs;
    interpret(std::string(c.setting) + "\n");
    const gridlofttest::runoutput before = outputs.take();
    const outputbytes predicted = c.command == "WING" ? gridloftutilities::wingoutput(parameters)
                                                      : gridloftutilities::bodyoutput(parameters);
    interpret(std::string(c.command) + "\n");
    const gridlofttest::runoutput after = outputs.take();
    EXPECT_EQ(predicted.wgs, after.wgs.size() - before.wgs.size());
    EXPECT_EQ(predicted.dbg, afterlines(after.dbg, before.dbg.size()).size());
  }
}

TEST(outputsize, WorkedByHandForTheDefaults) {
  gridlofttest::memoryoutputs outputs;
  // 'LOWER' line and header 9 + 51; 5 lines of 5 points: 15 numbers, 195 columns, 3 line ends.
  EXPECT_EQ(gridloftutilities::wingoutput(parameters).wgs, 9u + 51u + 5u * 198u);
  EXPECT_EQ(gridloftutilities::wingoutput(parameters).dbg, 0u);
  // '' and header 3 + 51; 11 rings of 6 points: 18 numbers, 234 columns, 3 line ends. The
  // tables: " theta", 6 reals of 16 columns with 5 blanks between, the same after " stheta "
  // and " ctheta ", each line ended: 7 + 103 + 110 + 110.
  EXPECT_EQ(gridloftutilities::bodyoutput(parameters).wgs, 3u + 51u + 11u * 237u);
  EXPECT_EQ(gridloftutilities::bodyoutput(parameters).dbg, 330u);
}

// The room the refusal is asked against, for one test.
outputroom givenroom;
outputroom fakeroom() { return givenroom; }

struct roomcase {
  outputroom room;
  std::string_view setting;  // before the command
  std::string_view command;  // WING or BODY
  std::string_view report;   // empty when the component fits
};

// The refusal, if any, of the component the setting describes, asked as the generator asks.
std::string refusalof(const roomcase& c) {
  givenroom = c.room;
  gridloftutilities::roomsource = fakeroom;
  gridlofttest::memoryoutputs outputs;
  interpret(c.setting);
  const bool wing = c.command == "WING";
  std::string report;
  try {
    gridloftutilities::takeroom(wing ? "wing" : "body", gridloftutilities::trimmed(parameters.name),
                                wing ? gridloftutilities::wingoutput(parameters)
                                     : gridloftutilities::bodyoutput(parameters));
  } catch (const gridloftutilities::gridtoolarge& refusal) {
    report = refusal.what();
  }
  gridloftutilities::roomsource = nullptr;
  return report;
}

TEST(outputsize, AComponentWithoutRoomIsRefused) {
  // The default body named B writes 2662 bytes to gridloft.wgs and 330 to gridloft.dbg.
  const roomcase cases[] = {
      {{2992, 2992, true}, "NAME B\n", "BODY", ""},
      {{2991, 2991, true}, "NAME B\n", "BODY",
       "no room: body B would write 2662 bytes to gridloft.wgs and 330 bytes to gridloft.dbg, "
       "more than the 2991 bytes free on their file system"},
      {{2662, 330, false}, "NAME B\n", "BODY", ""},
      {{2661, 10'000, false}, "NAME B\n", "BODY",
       "no room: body B would write 2662 bytes to gridloft.wgs, more than the 2661 bytes free on "
       "its file system"},
      {{10'000, 329, false}, "NAME B\n", "BODY",
       "no room: body B would write 330 bytes to gridloft.dbg, more than the 329 bytes free on its "
       "file system"},
      // An output that is no regular file (a device, a pipe) has no room to run out of.
      {{std::nullopt, std::nullopt, false}, "NAME B\nNFS 2147483647\n", "BODY", ""},
      {{std::nullopt, 330, false}, "NAME B\nNFS 2147483647\n", "BODY", ""},
      // 100000001 lines of 5 points, 198 bytes each.
      {{5ull << 30, 5ull << 30, true}, "NAME HUGE\nCOLS 100000000\n", "WING",
       "no room: wing HUGE would write 18.4 GiB to gridloft.wgs, more than the 5.0 GiB free on "
       "their file system"},
  };
  for (const roomcase& c : cases) {
    SCOPED_TRACE(std::string(c.setting) + std::to_string(c.room.wgs.value_or(0)));
    EXPECT_EQ(refusalof(c), c.report);
  }
}

TEST(outputsize, TheGeneratorsAskBeforeTheyWriteANetwork) {
  for (const std::string_view command : {"WING", "BODY"}) {
    SCOPED_TRACE(command);
    givenroom = {100, 100, true};
    gridloftutilities::roomsource = fakeroom;
    gridlofttest::memoryoutputs outputs;
    EXPECT_THROW(interpret("NAME BIG\n" + std::string(command) + "\n"),
                 gridloftutilities::gridtoolarge);
    gridloftutilities::roomsource = nullptr;
    const gridlofttest::runoutput out = outputs.take();
    // The component's console line stands, and not a byte of its networks or tables.
    EXPECT_TRUE(out.console.ends_with(" network named BIG\n")) << out.console;
    EXPECT_EQ(out.wgs, "");
    EXPECT_EQ(out.dbg.find("theta"), std::string::npos);
  }
}

}  // namespace
