// wgstool as a user runs it: help, usage errors, exit statuses and where messages go.
#include "wgstool/commandline.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "wgstool/formats.h"
#include "wgstoolfixture.h"

namespace {

using wgstooltest::exampleaircraft;
using wgstooltest::wgstool;
using wgstooltest::writefile;

TEST(commandline, HelpForTheToolAndEachCommand) {
  const auto overview = wgstool("--help");
  EXPECT_EQ(overview.status, 0);
  EXPECT_EQ(overview.out.rfind("Usage: wgstool COMMAND", 0), 0u) << overview.out;
  for (const char* command : {"check", "convert", "draw"}) {
    const auto help = wgstool(std::string(command) + " --help");
    EXPECT_EQ(help.status, 0) << command;
    EXPECT_EQ(help.out.rfind("Usage: wgstool " + std::string(command), 0), 0u) << help.out;
    EXPECT_EQ(wgstool(std::string("help ") + command).out, help.out) << command;
    EXPECT_NE(overview.out.find(std::string("  ") + command + " FILE"), std::string::npos) << command;
  }
}

TEST(commandline, UsageErrorsExitWithTwo) {
  const std::string file = exampleaircraft();
  const char* cases[] = {"",
                         "frobnicate",
                         "check",
                         "check a.wgs b.wgs",
                         "check FILE --mirror",
                         "check FILE --force",
                         "check FILE --tolerance",
                         "check FILE --tolerance -1",
                         "check FILE --tolerance=abc",
                         "check FILE --tolerance-relative",
                         "check FILE --tolerance-relative 0",
                         "check FILE --tolerance-relative=nan",
                         "convert FILE out.vtk --json",
                         "convert FILE",
                         "convert FILE out.unknown",
                         "draw FILE out.svg --strict",
                         "help frobnicate"};
  for (std::string arguments : cases) {
    if (const auto at = arguments.find("FILE"); at != std::string::npos) arguments.replace(at, 4, file);
    const auto r = wgstool(arguments);
    EXPECT_EQ(r.status, 2) << arguments;
    EXPECT_EQ(r.err.rfind("wgstool: ", 0), 0u) << arguments << ": " << r.err;
    EXPECT_NE(r.err.find("Try 'wgstool --help'."), std::string::npos) << arguments;
  }
}

TEST(commandline, ExitStatusesOfCheck) {
  const auto sound = wgstool("check " + exampleaircraft());
  EXPECT_EQ(sound.status, 0) << sound.err;
  EXPECT_TRUE(sound.err.empty());
  EXPECT_EQ(wgstool("check " + exampleaircraft() + " --strict").status, 1);
  EXPECT_EQ(wgstool("check --tolerance=1e-3 " + exampleaircraft()).status, 0);
  const auto relative = wgstool("check --tolerance-relative=0.01 " + exampleaircraft());
  EXPECT_NE(relative.out.find("(tolerance 0.000888289: 0.01 of the smallest panel diameter"),
            std::string::npos) << relative.out;
  const auto json = wgstool("check " + exampleaircraft() + " --json --strict");
  EXPECT_EQ(json.status, 1);
  EXPECT_EQ(json.out.rfind("{\"file\": ", 0), 0u) << json.out;

  const std::string broken = writefile("broken.wgs", "t\n'A'\n1 2 2\n0 0 0 1 0 0\n0 1 x 1 1 0\n");
  const auto malformed = wgstool("check " + broken);
  EXPECT_EQ(malformed.status, 1);
  EXPECT_EQ(malformed.err, broken + ":5: 'x' where a number belongs (network 1 'A')\n");
  const auto malformedjson = wgstool("check --json " + broken);
  EXPECT_EQ(malformedjson.status, 1);
  EXPECT_TRUE(malformedjson.out.empty()) << "no half a JSON object: " << malformedjson.out;

  const auto missing = wgstool("check no-such-file.wgs");
  EXPECT_EQ(missing.status, 2);
  EXPECT_EQ(missing.err.rfind("wgstool: cannot open no-such-file.wgs", 0), 0u) << missing.err;
}

TEST(commandline, ConvertAndDrawFailWithoutLeavingOutput) {
  const std::string broken = writefile("truncated.wgs", "t\n'A'\n1 2 2\n0 0 0 1 0 0\n0 1 0\n");
  // Every format of convert's table, and draw's picture.
  std::vector<std::string> outs = {"bad.svg"};
  for (const wgstool::outputformat& row : wgstool::outputformats) {
    wgstool::eachword(row.extensions, [&](std::string_view word) { outs.push_back("bad" + std::string(word)); });
  }
  for (const std::string& out : outs) {
    const std::string command = out.ends_with(".svg") ? "draw " : "convert ";
    const auto r = wgstool(command + broken + " " + out);
    EXPECT_EQ(r.status, 1) << out;
    EXPECT_NE(r.err.find(":5: the file ends early"), std::string::npos) << out << ": " << r.err;
    EXPECT_FALSE(std::filesystem::exists(wgstooltest::scratch() / out)) << out;
  }
  EXPECT_FALSE(std::filesystem::exists(wgstooltest::scratch() / "bad")) << "the .vtm's folder";
  const auto unwritable = wgstool("convert " + exampleaircraft() + " /nonexistent/dir/x.stl");
  EXPECT_EQ(unwritable.status, 2);
  EXPECT_EQ(unwritable.err.rfind("wgstool: cannot create /nonexistent/dir/x.stl", 0), 0u) << unwritable.err;
}

TEST(commandline, NonFiniteValuesAreWrittenButFailTheRun) {
  const std::string nan = writefile("nan.wgs", "t\n'A'\n1 2 2\n0 0 0 1 0 0\n0 1 0 NaN 1 0\n");
  const auto r = wgstool("convert " + nan + " nan.obj");
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("has 1 values that are not finite"), std::string::npos) << r.err;
  EXPECT_TRUE(std::filesystem::exists(wgstooltest::scratch() / "nan.obj"));
}

}  // namespace
