// The usage line, the options section of the help and the overview entry, made from a row's
// options: on a small made-up row, every expected text written by hand.
#include "wgstool/common/commandhelp.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "io/outputsink.h"
#include "wgstoolfixture.h"

namespace {

using wgstool::optionshape;

struct madeup {
  bool fast = false;
  std::string grid;
};

std::string madeupabout() { return "Does a made-up thing.\n"; }

// Writes its output, and puts it in place only with --fast.
int madeuprun(const std::vector<std::string>&, const madeup& s, wgstool::commandio& io) {
  if (io.output == nullptr) return 3;
  io.output->sink().write("made\n");
  if (s.fast) io.output->commit();
  return 0;
}

wgstool::fileplan madeupfiles(const std::vector<std::string>& files) { return {.output = files[1]}; }

// A row of a flag, a valued option and its alternative, and a repeatable one; it writes, so the
// frame adds --force.
wgstool::subcommand madeuprow(std::string_view gridword, std::string_view gridhelp) {
  static std::vector<wgstool::option<madeup>> options;
  options = {
      {{.name = "--fast", .help = "go fast"}, wgstool::turnon<madeup, &madeup::fast>},
      {{.name = "--grid", .value = gridword, .needs = "a grid", .help = gridhelp},
       [](madeup& s, const std::string& v) { s.grid = v; }},
      {{.name = "--no-grid", .help = "two lines\nof help", .orprevious = true},
       [](madeup& s, const std::string&) { s.grid.clear(); }},
      {{.name = "--tag", .value = "T", .needs = "a tag", .help = "a tag", .repeats = true},
       [](madeup&, const std::string&) {}},
  };
  return wgstool::makesubcommand<madeup>(
      {.name = "frob",
       .operands = "IN OUT",
       .summary = "frob a file",
       .about = madeupabout,
       .exits = "Exit status: 0.\n",
       .options = options,
       .files = wgstool::filecount::inputoutput,
       .output = wgstool::writing<madeup>("replace OUT all the same", madeupfiles),
       .run = madeuprun});
}

TEST(commandhelp, UsageHelpAndOverviewComeFromTheRow) {
  const wgstool::subcommand row = madeuprow("N", "the grid's size");
  EXPECT_EQ(wgstool::usage(row),
            "wgstool frob IN OUT [--fast] [--grid N | --no-grid] [--tag T]... [--force]");
  EXPECT_EQ(wgstool::help(row),
            "Usage: wgstool frob IN OUT [--fast] [--grid N | --no-grid] [--tag T]... [--force]\n"
            "Does a made-up thing.\n"
            "\n"
            "  --fast      go fast\n"
            "  --grid N    the grid's size\n"
            "  --no-grid   two lines\n"
            "              of help\n"
            "  --tag T     a tag\n"
            "  --force     replace OUT all the same\n"
            "\n"
            "Exit status: 0.\n"
            "\n"
            "Manual: docs/frob.md in the source tree.\n");
  std::string overview;
  wgstool::overviewentry(overview, "frob IN OUT [--fast]", "frob a file");
  wgstool::overviewentry(overview, wgstool::usage(row).substr(8), "frob a file");
  EXPECT_EQ(overview,
            "  frob IN OUT [--fast]                    frob a file\n"
            "  frob IN OUT [--fast] [--grid N | --no-grid] [--tag T]... [--force]\n"
            "                                          frob a file\n");
}

TEST(commandhelp, ChangingAnOptionChangesUsageAndHelpAlike) {
  const wgstool::subcommand row = madeuprow("SIZE", "cells\nper side");
  const std::string usage =
      "wgstool frob IN OUT [--fast] [--grid SIZE | --no-grid] [--tag T]... [--force]";
  EXPECT_EQ(wgstool::usage(row), usage);
  EXPECT_EQ(wgstool::help(row),
            "Usage: " + usage + "\n" +
                "Does a made-up thing.\n"
                "\n"
                "  --fast        go fast\n"
                "  --grid SIZE   cells\n"
                "                per side\n"
                "  --no-grid     two lines\n"
                "                of help\n"
                "  --tag T       a tag\n"
                "  --force       replace OUT all the same\n"
                "\n"
                "Exit status: 0.\n"
                "\n"
                "Manual: docs/frob.md in the source tree.\n");
  std::string overview;
  wgstool::overviewentry(overview, wgstool::usage(row).substr(8), "frob a file");
  EXPECT_EQ(overview,
            "  frob IN OUT [--fast] [--grid SIZE | --no-grid] [--tag T]... [--force]\n"
            "                                          frob a file\n");
}

// The row's options are what its command line takes: the value word's option takes a value, the
// frame's --force is taken, and the help is printed for -h. The frame opens the output for the
// command, and what the command does not commit is not left.
TEST(commandhelp, TheRowsOptionsAreTheOnesItTakes) {
  const wgstool::subcommand row = madeuprow("N", "the grid's size");
  gridloftutilities::memorysink out;
  const std::vector<std::string> help = {"-h"};
  EXPECT_EQ(row.run(help, out), 0);
  EXPECT_EQ(out.text(), wgstool::help(row));
  const std::vector<std::string> novalue = {"in", "out", "--grid"};
  EXPECT_THROW(
      {
        try {
          row.run(novalue, out);
        } catch (const wgstool::usageerror& e) {
          EXPECT_STREQ(e.what(), "--grid needs a grid");
          throw;
        }
      },
      wgstool::usageerror);
  const std::string in = wgstooltest::writefile("in", "");
  const std::string made = (wgstooltest::scratch() / "out").string();
  const std::vector<std::string> uncommitted = {in, made, "--grid", "3", "--tag", "a"};
  EXPECT_EQ(row.run(uncommitted, out), 0);
  EXPECT_EQ(wgstooltest::entries(), std::vector<std::string>{"in"});
  const std::vector<std::string> committed = {in, made, "--fast", "--force"};
  EXPECT_EQ(row.run(committed, out), 0);
  EXPECT_EQ(wgstooltest::readfile(made), "made\n");
}

}  // namespace
