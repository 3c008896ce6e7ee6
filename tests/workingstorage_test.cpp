// A component's working storage: its size from the counts, and the refusal of one that needs
// more than the budget before any of it is taken, with the networks before it written whole.
#include "geometry/workingstorage.h"

#include <gtest/gtest.h>

#include <string>

#include "scriptrun.h"

namespace {

using namespace gridloftutilities;

// Sets the budget for one test and puts back the unlimited one after it.
struct budgetfor {
  explicit budgetfor(std::uint64_t bytes) { budget = {bytes, "the test's budget"}; }
  ~budgetfor() { budget = {}; }
};

TEST(workingstorage, SizesFromTheCounts) {
  // A wing keeps 7 floats a chordwise point, a body 6 a point of its ring; a negative count
  // makes no arrays.
  EXPECT_EQ(wingstorage(4), 5u * 28u);
  EXPECT_EQ(wingstorage(0), 28u);
  EXPECT_EQ(wingstorage(2147483647), 2147483648ull * 28u);
  EXPECT_EQ(bodystorage(5), 6u * 24u);
  EXPECT_EQ(bodystorage(-1), 0u);
}

TEST(workingstorage, SizeText) {
  const std::pair<std::uint64_t, std::string> cases[] = {
      {0, "0 bytes"},
      {1048575, "1048575 bytes"},
      {1048576, "1.0 MiB"},
      {1572864, "1.5 MiB"},
      {1073741823, "1024.0 MiB"},
      {1073741824, "1.0 GiB"},
      {2147483648ull * 28u, "56.0 GiB"}};
  for (const auto& [bytes, text] : cases) EXPECT_EQ(sizetext(bytes), text) << bytes;
}

TEST(workingstorage, RefusesOnlyWhatExceedsTheBudget) {
  const budgetfor limit(140);
  EXPECT_NO_THROW(takestorage("wing", "W", "ROWS 4", 140));
  try {
    takestorage("wing", "W", "ROWS 5", 168);
    FAIL() << "168 bytes passed a budget of 140";
  } catch (const gridtoolarge& refusal) {
    EXPECT_EQ(std::string(refusal.what()),
              "out of memory: wing W needs 168 bytes of working storage for ROWS 5, more than "
              "the 140 bytes of the test's budget");
  }
}

TEST(workingstorage, ComponentOverTheBudgetIsRefusedAfterTheOnesBefore) {
  // ROWS 4 needs 140 bytes, ROWS 5 168; NTHETA 5 144, NTHETA 6 168.
  const budgetfor limit(150);
  struct refusedcase {
    std::string script;
    std::string message;
  };
  const refusedcase cases[] = {
      {"NAME FIRST\nWING\nBODY\nNAME HUGE\nROWS 5\nWING\nNAME AFTER\nWING\n",
       "out of memory: wing HUGE needs 168 bytes of working storage for ROWS 5, more than the "
       "150 bytes of the test's budget"},
      {"NAME FIRST\nWING\nBODY\nNAME HUGE\nNTHETA 6\nBODY\nNAME AFTER\nWING\n",
       "out of memory: body HUGE needs 168 bytes of working storage for NTHETA 6, more than the "
       "150 bytes of the test's budget"}};
  for (const refusedcase& c : cases) {
    SCOPED_TRACE(c.script);
    gridlofttest::memoryoutputs outputs;
    gridloft::linereader reader("script", c.script);
    try {
      gridloft::processscript(reader);
      FAIL() << "the component over the budget was made";
    } catch (const gridtoolarge& refusal) {
      EXPECT_EQ(std::string(refusal.what()), c.message);
    }
    const gridlofttest::runoutput out = outputs.take();
    EXPECT_TRUE(out.console.ends_with(" network named HUGE\n")) << out.console;
    // FIRST's wing and body stand whole, and nothing of HUGE was begun.
    EXPECT_NE(out.wgs.find("'FIRST-LOWER'\n"), std::string::npos);
    EXPECT_NE(out.wgs.find("'FIRST'\n"), std::string::npos);
    EXPECT_EQ(out.wgs.find("HUGE"), std::string::npos);
    EXPECT_TRUE(out.wgs.ends_with("\n"));
  }
}

}  // namespace
