// wgstool lint as a user runs it: the report's lines, the closing count per script, --quiet, the
// exit statuses, the script found under the names gridloft tries, and no file written.
#include "wgstool/lint/lint.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "programrun.h"

namespace {

using testrun::tempfolder;

testrun::programresult lint(const tempfolder& dir, const std::string& arguments) {
  return dir.run(WGSTOOL_BINARY, "lint " + arguments);
}

const std::string bad = "ROOTLEE 3\nROWS 4.5\nWING\n";
const std::string good = "! a thin panel\nNAME PLATE\nWING\n";

TEST(lint, ReportsEveryScriptAndCountsItsWarnings) {
  const tempfolder dir;
  dir.write("bad.dat", bad);
  dir.write("good.glf", good);
  const testrun::programresult run = lint(dir, "bad good");
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(
      run.out,
      "bad.dat:1: warning: 'ROOTLEE' is no keyword, so gridloft takes the line for a comment\n"
      "bad.dat:1: note: did you mean 'ROOTLE'?\n"
      "bad.dat:2: warning: '4.5' is not a whole number, which ROWS needs: gridloft prints \" "
      "Error\" and ROWS "
      "keeps its value 4\n"
      "2 warnings: bad.dat 2, good.glf 0\n");
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(dir.entries(), (std::vector<std::string>{"bad.dat", "good.glf"}));

  const testrun::programresult quiet = lint(dir, "--quiet bad.dat");
  EXPECT_EQ(quiet.status, 1);
  EXPECT_EQ(quiet.out, "2 warnings: bad.dat 2\n");
}

// Their only warnings are the tip networks of fins (lintrules_test.cpp has them line by line):
// four cruciform fins, two of them spanning towards smaller y, and the transport's fin.
TEST(lint, TheBundledExamplesWarnOnlyOfTipNetworksOnFins) {
  const tempfolder dir;
  for (const char* name : {"fighter.dat", "missile.dat", "wingbody.dat"}) {
    std::filesystem::copy_file(std::filesystem::path(GRIDLOFT_SOURCE_DIR) / "examples" / name,
                               dir.path() / name);
  }
  const testrun::programresult run = lint(dir, "fighter missile wingbody --quiet");
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out, "7 warnings: fighter.dat 0, missile.dat 6, wingbody.dat 1\n");
}

// The file's bytes reach lint as written: a byte-order mark, a NUL byte and carriage returns
// alone as line ends, each at its line, and no raw control byte in the report.
TEST(lint, BytesThatGridloftReadsAsPartOfAWordAreReportedAtTheirLine) {
  const tempfolder dir;
  dir.write("marked.dat", std::string("\xEF\xBB\xBFNAME PLATE\nROWS\0 5\nWING\n", 27));
  dir.write("oldmac.dat", "NAME PLATE\rWING\r");
  const testrun::programresult run = lint(dir, "marked oldmac");
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out,
            "marked.dat:1: warning: the line begins with a UTF-8 byte-order mark, which gridloft "
            "reads as part of the first word, so 'NAME' is no keyword: gridloft takes the line "
            "for a comment\n"
            "marked.dat:1: note: save the script without a byte-order mark\n"
            "marked.dat:2: warning: 'ROWS\\0' holds a NUL byte, which makes it no keyword: "
            "gridloft takes the line for a comment\n"
            "marked.dat:2: note: did you mean 'ROWS'?\n"
            "oldmac.dat:1: warning: this line holds 2 carriage returns that do not end it: "
            "gridloft ends a line only at a line feed, so it reads this as one line of 16 "
            "characters\n"
            "oldmac.dat:1: note: end the script's lines with a line feed, or a carriage return "
            "and a line feed\n"
            "oldmac.dat:1: warning: no WING or BODY follows: this line sets values that build "
            "nothing\n"
            "oldmac.dat:1: note: the script makes no component: gridloft writes a gridloft.wgs "
            "holding its title line alone\n"
            "4 warnings: marked.dat 2, oldmac.dat 2\n");
  // What the note says of gridloft's file.
  ASSERT_EQ(dir.rungridloft("oldmac.dat\n").status, 0);
  const std::string wgs = dir.read("gridloft.wgs");
  EXPECT_EQ(std::count(wgs.begin(), wgs.end(), '\n'), 1) << wgs;
}

// The grid gridloft made, given to lint by mistake.
TEST(lint, AGridGivenForAScriptIsToldAsOne) {
  const tempfolder dir;
  dir.write("plate.dat", good);
  ASSERT_EQ(dir.rungridloft("plate\n").status, 0);
  const testrun::programresult run = lint(dir, "gridloft.wgs");
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out,
            "gridloft.wgs:1: warning: this file looks like a WGS grid (a title line, then network "
            "names and lines of numbers), not a gridloft script\n"
            "gridloft.wgs:1: note: 'wgstool check' reads a grid; lint reads the script that "
            "gridloft makes one from\n"
            "1 warning: gridloft.wgs 1\n");
}

TEST(lint, AScriptThatCannotBeReadFailsTheRunAndTheOthersAreStillLinted) {
  const tempfolder dir;
  dir.write("good.dat", good);
  std::filesystem::create_directory(dir.path() / "folder");
  const testrun::programresult run = lint(dir, "missing folder good");
  EXPECT_EQ(run.status, 2);
  // Errors about files go to standard error, the report to standard output.
  EXPECT_EQ(run.err,
            "missing: error: cannot read the script (tried it as named, with .dat and with .glf): "
            "no such file\n"
            "folder: error: cannot read the script (tried it as named, with .dat and with .glf): "
            "is a directory\n");
  EXPECT_EQ(run.out, "0 warnings: good.dat 0\n");
}

TEST(lint, ALineLongerThan64MiBEndsTheReadingOfItsScript) {
  const tempfolder dir;
  dir.write("good.dat", good);
  constexpr std::size_t mib64 = std::size_t{64} << 20;
  // "! " and the letters: a comment line of exactly 64 MiB is read, one more character is not.
  dir.write("exact.dat", "WING\n! " + std::string(mib64 - 2, 'A') + "\n");
  dir.write("over.dat", "WING\n! " + std::string(mib64 - 1, 'A') + "\nBODY\n");
  const auto refusal = [](const std::string& given, const std::string& name, int line) {
    return given + ": error: line " + std::to_string(line) + " of " + name +
           " is longer than 64 MiB, which no script needs (gridloft keeps 255 characters of a "
           "line): lint reads no further\n";
  };
  const testrun::programresult run = lint(dir, "over exact /dev/zero good");
  EXPECT_EQ(run.status, 2);
  // A file without a line feed is one line, however much of it there is.
  EXPECT_EQ(run.err, refusal("over", "over.dat", 2) + refusal("/dev/zero", "/dev/zero", 1));
  EXPECT_EQ(run.out, "0 warnings: exact.dat 0, good.dat 0\n");
}

TEST(lint, UsageErrorsExitWithTwo) {
  const tempfolder dir;
  dir.write("good.dat", good);
  for (const char* arguments : {"", "--strict good", "--mirror good"}) {
    const testrun::programresult run = lint(dir, arguments);
    EXPECT_EQ(run.status, 2) << arguments;
    EXPECT_EQ(run.out, "") << arguments;
    EXPECT_NE(run.err.find("Try 'wgstool lint --help'"), std::string::npos) << arguments;
  }
}

TEST(lint, HelpDescribesTheCommand) {
  const tempfolder dir;
  const testrun::programresult help = dir.run(WGSTOOL_BINARY, "lint --help");
  EXPECT_EQ(help.status, 0);
  EXPECT_EQ(help.out.rfind("Usage: wgstool lint SCRIPT... [--quiet]\n", 0), 0u) << help.out;
  EXPECT_EQ(dir.run(WGSTOOL_BINARY, "help lint").out, help.out);
  EXPECT_NE(dir.run(WGSTOOL_BINARY, "--help").out.find("\n  lint SCRIPT... [--quiet] "),
            std::string::npos);
}

// The name is tried as given, then with .dat, then with .glf, a folder (a name ending in '/')
// passed over: the same file as gridloft opens.
TEST(lint, FindsTheScriptGridloftWouldRead) {
  struct trial {
    std::vector<std::string> files;
    const char* typed;
    const char* read;
  };
  for (const trial& t :
       {trial{{"w", "w.dat", "w.glf"}, "w", "w"}, trial{{"w.dat", "w.glf"}, "w", "w.dat"},
        trial{{"w.glf"}, "w", "w.glf"}, trial{{"w.dat"}, "w.dat", "w.dat"},
        trial{{"w/", "w.dat/", "w.glf"}, "w", "w.glf"}}) {
    const tempfolder dir;
    // Only the file gridloft would read has a warning.
    for (const std::string& name : t.files) {
      if (name.ends_with('/')) {
        std::filesystem::create_directory(dir.in(name));
      } else {
        dir.write(name, name == t.read ? bad : good);
      }
    }
    const testrun::programresult run = lint(dir, std::string(t.typed) + " --quiet");
    EXPECT_EQ(run.out, "2 warnings: " + std::string(t.read) + " 2\n") << t.typed;
    const testrun::programresult gridloft = dir.rungridloft(std::string(t.typed) + "\n");
    EXPECT_NE(gridloft.out.find(" Reading from " + std::string(t.read) + "\n"), std::string::npos)
        << gridloft.out;
  }
}

}  // namespace
