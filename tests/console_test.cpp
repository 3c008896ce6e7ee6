// wgstool's standard output through the program: a write that fails is a failure of the run
// (exit status 2, said on standard error) for every command that writes there, and a regular
// file it was writing to is left as it was before the run.
#include "wgstool/common/console.h"

#include <gtest/gtest.h>

#include <string>

#include "wgstoolfixture.h"

namespace {

using wgstooltest::exampleaircraft;
using wgstooltest::readfile;
using wgstooltest::scratch;
using wgstooltest::writefile;

TEST(console, AFailedWriteOfStandardOutputExitsWithTwo) {
  const std::string aircraft = exampleaircraft();
  writefile("wing.dat", "ROOTLEE 1\nWING\n");
  const std::string cases[] = {
      "check " + aircraft,
      "check --json " + aircraft,
      "measure " + aircraft,
      "measure --json " + aircraft,
      "measure --reference WING " + aircraft,
      "weld " + aircraft + " welded.wgs",
      "lint wing",
      "--help",
      "help weld",
      "draw --help",
  };
  for (const std::string& arguments : cases) {
    const auto r = testrun::testfolder().run(WGSTOOL_BINARY, arguments, {.stdoutpath = "/dev/full"});
    EXPECT_EQ(r.status, 2) << arguments;
    EXPECT_EQ(r.err, "wgstool: cannot write standard output: No space left on device\n")
        << arguments;
  }
}

// Under a file-size limit (its signal ignored by the caller or not) the JSON report is larger
// than the limit: the run fails, no part of the report is left, and what the file held before
// stays.
TEST(console, AReportCutShortIsTakenBackFromARegularFile) {
  const std::string aircraft = exampleaircraft();
  const std::string earlier = "an earlier line\n";
  for (const std::string limit : {"trap '' XFSZ && ulimit -f 2", "ulimit -f 2"}) {
    for (const bool append : {false, true}) {
      writefile("report.json", earlier);
      const std::string redirect = append ? "exec >>report.json" : "exec >report.json";
      const auto r = testrun::testfolder().run(WGSTOOL_BINARY, "check --json " + aircraft,
                                               {.setup = limit + " && " + redirect});
      EXPECT_EQ(r.status, 2) << limit << append;
      EXPECT_EQ(r.err, "wgstool: cannot write standard output: File too large\n") << append;
      EXPECT_EQ(readfile(scratch() / "report.json"), append ? earlier : "") << limit << append;
    }
  }
  // Within the limit the whole report is there, after what was there before.
  writefile("report.json", earlier);
  const auto whole = testrun::testfolder().run(WGSTOOL_BINARY, "check --json " + aircraft,
                                               {.setup = "exec >>report.json"});
  EXPECT_EQ(whole.status, 0) << whole.err;
  const std::string report = readfile(scratch() / "report.json");
  EXPECT_TRUE(report.starts_with(earlier + "{\"file\": ")) << report.substr(0, 80);
  EXPECT_TRUE(report.ends_with("}\n")) << report.substr(report.size() - 80);
}

}  // namespace
