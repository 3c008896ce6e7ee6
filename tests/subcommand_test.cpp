// The frame around every command, through the program: errors about files on standard error
// with exit status 2, and an input that a command reads twice demanded as a regular file at
// once, while the commands that read their input once take it from a pipe or a FIFO.
#include "wgstool/common/subcommand.h"

#include <gtest/gtest.h>

#include <string>

#include "wgstoolfixture.h"

namespace {

using wgstooltest::plate;
using wgstooltest::readfile;
using wgstooltest::scratch;
using wgstooltest::wgstool;
using wgstooltest::writefile;

// Every command, with an input that is not there and with an output whose folder is not there.
TEST(subcommand, EveryCommandsFileErrorsGoToStandardErrorWithStatusTwo) {
  writefile("plate.wgs", plate);
  writefile("wing.dat", "WING\n");
  const struct {
    const char* arguments;
    const char* message;  // the start of standard error
  } cases[] = {
      {"check missing.wgs", "wgstool: cannot open missing.wgs"},
      {"check --json missing.wgs", "wgstool: cannot open missing.wgs"},
      {"measure missing.wgs", "wgstool: cannot open missing.wgs"},
      {"measure --json missing.wgs", "wgstool: cannot open missing.wgs"},
      {"weld missing.wgs out.wgs", "wgstool: cannot open missing.wgs"},
      {"convert missing.wgs out.stl", "wgstool: cannot open missing.wgs"},
      {"convert missing.wgs out.wgs", "wgstool: cannot open missing.wgs"},
      {"draw missing.wgs out.svg", "wgstool: cannot open missing.wgs"},
      {"view missing.wgs out.html", "wgstool: cannot open missing.wgs"},
      {"lint missing", "missing: error: cannot read the script"},
      {"weld plate.wgs no/out.wgs", "wgstool: cannot create no/out.wgs"},
      {"convert plate.wgs no/out.obj", "wgstool: cannot create no/out.obj"},
      {"convert plate.wgs no/out.vtm", "wgstool: cannot create no/out"},
      {"convert plate.wgs no/out.wgs", "wgstool: cannot create no/out.wgs"},
      {"draw plate.wgs no/out.svg", "wgstool: cannot create no/out.svg"},
      {"view plate.wgs no/out.html", "wgstool: cannot create no/out.html"},
  };
  for (const auto& c : cases) {
    const auto r = wgstool(c.arguments);
    EXPECT_EQ(r.status, 2) << c.arguments;
    EXPECT_EQ(r.err.rfind(c.message, 0), 0u) << c.arguments << ": " << r.err;
    // A report may begin before the failure (weld's first line); the error is never in it.
    EXPECT_EQ(r.out.find("cannot"), std::string::npos) << c.arguments << ": " << r.out;
  }
}

// A FIFO that nobody writes: a command that opened it would wait for ever (the timeout's 124).
TEST(subcommand, ACommandThatReadsTwiceRefusesAFifoAtOnce) {
  writefile("plate.wgs", plate);
  const char* commands[] = {"weld", "convert", "convert", "draw", "view"};
  const char* outputs[] = {"out.wgs", "out.vtk", "out.xyz", "out.svg", "out.html"};
  for (std::size_t i = 0; i < std::size(commands); ++i) {
    const std::string arguments = std::string(commands[i]) + " fifo " + outputs[i];
    const auto r = testrun::testfolder().run(
        "timeout", "10 " + std::string(WGSTOOL_BINARY) + " " + arguments,
        {.setup = "rm -f fifo && mkfifo fifo"});
    EXPECT_EQ(r.status, 2) << arguments;
    EXPECT_EQ(r.err, "wgstool: wgstool " + std::string(commands[i]) +
                         " reads its input twice, so fifo must be a regular file, not a pipe, "
                         "FIFO or device; save it to a file first\nTry 'wgstool " +
                         std::string(commands[i]) + " --help'.\n")
        << arguments;
    EXPECT_FALSE(std::filesystem::exists(scratch() / outputs[i])) << arguments;
  }
  // A pipe too, and a device.
  const auto piped = testrun::testfolder().run(
      "sh", "-c 'cat plate.wgs | " + std::string(WGSTOOL_BINARY) + " draw /dev/stdin out.svg'");
  EXPECT_EQ(piped.status, 2);
  EXPECT_NE(piped.err.find("so /dev/stdin must be a regular file"), std::string::npos) << piped.err;
  EXPECT_EQ(wgstool("weld /dev/zero out.wgs").status, 2);
  // Standard input that is a regular file is one: it is opened again from its start.
  const auto redirected = testrun::testfolder().run(
      "sh", "-c '" + std::string(WGSTOOL_BINARY) + " draw /dev/stdin out.svg < plate.wgs'");
  EXPECT_EQ(redirected.status, 0) << redirected.err;
  EXPECT_TRUE(std::filesystem::exists(scratch() / "out.svg"));
}

// The commands that read once give from a pipe and from a FIFO what they give from the file.
TEST(subcommand, ACommandThatReadsOnceTakesAPipeOrAFifo) {
  writefile("plate.wgs", plate);
  const char* cases[] = {"check", "check --json", "measure", "measure --json",
                         "convert", "convert", "convert", "convert", "convert"};
  const char* outputs[] = {"", "", "", "", "out.stl", "out.obj", "out.tec", "out.vtm", "out.wgs"};
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const std::string command = std::string(cases[i]) + " ";
    const std::string output = outputs[i];
    const auto fromfile = wgstool(command + "plate.wgs " + output);
    ASSERT_EQ(fromfile.status, 0) << command << output << ": " << fromfile.err;
    const std::string written = output.empty() ? "" : readfile(scratch() / output);
    const std::string wgstoolcall = "timeout 10 " + std::string(WGSTOOL_BINARY) + " " + command;
    for (const std::string& how : {std::string("cat plate.wgs | ") + wgstoolcall + "/dev/stdin",
                                   "(timeout 10 cat plate.wgs > fifo &) && " + wgstoolcall + "fifo"}) {
      if (!output.empty()) std::filesystem::remove(scratch() / output);
      const auto r = testrun::testfolder().run("sh", "-c '" + how + " " + output + "'",
                                               {.setup = "rm -f fifo && mkfifo fifo"});
      EXPECT_EQ(r.status, 0) << how << " " << output << ": " << r.err;
      // The report names its input as it was given; the rest is the same.
      std::string report = r.out;
      const std::string given = how.ends_with("fifo") ? "fifo" : "/dev/stdin";
      for (std::size_t at = report.find(given); at != std::string::npos; at = report.find(given, at)) {
        report.replace(at, given.size(), "plate.wgs");
      }
      EXPECT_EQ(report, fromfile.out) << how;
      if (!output.empty() && output != "out.wgs" && output != "out.vtm") {
        EXPECT_EQ(readfile(scratch() / output), written) << how << " " << output;
      }
      if (output == "out.wgs") {
        EXPECT_EQ(wgstooltest::belowtitle(readfile(scratch() / output)),
                  wgstooltest::belowtitle(written)) << how;
      }
    }
  }
}

}  // namespace
