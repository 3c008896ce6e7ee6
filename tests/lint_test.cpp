// wgstool lint as a user runs it: the report's lines, the closing count per script, --quiet, the
// exit statuses, the script found under the names gridloft tries, and no file written.
#include "wgstool/lint.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <filesystem>
#include <set>
#include <string>

#include "programrun.h"

namespace {

struct lintrun {
  int status = -1;
  std::string out;
  std::string err;
};

// Runs "wgstool lint ARGUMENTS" in dir; what it prints is kept in a folder of its own, so that
// dir shows every file lint leaves there.
lintrun lint(const gridlofttest::rundirectory& dir, const std::string& arguments) {
  const gridlofttest::rundirectory capture;
  const std::string command = "cd '" + dir.path().string() + "' && '" WGSTOOL_BINARY "' lint " + arguments +
                              " > '" + (capture.path() / "out").string() + "' 2> '" +
                              (capture.path() / "err").string() + "'";
  const int raw = std::system(command.c_str());
  return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, capture.read("out"), capture.read("err")};
}

std::set<std::string> filesin(const gridlofttest::rundirectory& dir) {
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
    names.insert(entry.path().filename().string());
  }
  return names;
}

const std::string bad = "ROOTLEE 3\nROWS 4.5\nWING\n";
const std::string good = "! a thin panel\nNAME PLATE\nWING\n";

TEST(lint, ReportsEveryScriptAndCountsItsWarnings) {
  const gridlofttest::rundirectory dir;
  dir.write("bad.dat", bad);
  dir.write("good.glf", good);
  const lintrun run = lint(dir, "bad good");
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out,
            "bad.dat:1: warning: 'ROOTLEE' is no keyword, so gridloft takes the line for a comment\n"
            "bad.dat:1: note: did you mean 'ROOTLE'?\n"
            "bad.dat:2: warning: '4.5' is not a whole number, which ROWS needs: gridloft prints \" Error\" and ROWS "
            "keeps its value 4\n"
            "2 warnings: bad.dat 2, good.glf 0\n");
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(filesin(dir), (std::set<std::string>{"bad.dat", "good.glf"}));

  const lintrun quiet = lint(dir, "--quiet bad.dat");
  EXPECT_EQ(quiet.status, 1);
  EXPECT_EQ(quiet.out, "2 warnings: bad.dat 2\n");
}

TEST(lint, TheBundledExamplesLintClean) {
  const gridlofttest::rundirectory dir;
  for (const char* name : {"fighter.dat", "missile.dat", "wingbody.dat"}) {
    std::filesystem::copy_file(std::filesystem::path(GRIDLOFT_SOURCE_DIR) / "examples" / name, dir.path() / name);
  }
  const lintrun run = lint(dir, "fighter missile wingbody --quiet");
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, "0 warnings: fighter.dat 0, missile.dat 0, wingbody.dat 0\n");
}

TEST(lint, AScriptThatCannotBeReadFailsTheRunAndTheOthersAreStillLinted) {
  const gridlofttest::rundirectory dir;
  dir.write("good.dat", good);
  std::filesystem::create_directory(dir.path() / "folder");
  const lintrun run = lint(dir, "missing folder good");
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.out,
            "missing: error: cannot read the script (tried it as named, with .dat and with .glf): no such file\n"
            "folder: error: cannot read the script (tried it as named, with .dat and with .glf): is a directory\n"
            "0 warnings: good.dat 0\n");
}

TEST(lint, UsageErrorsExitWithTwo) {
  const gridlofttest::rundirectory dir;
  dir.write("good.dat", good);
  for (const char* arguments : {"", "--strict good", "--mirror good"}) {
    const lintrun run = lint(dir, arguments);
    EXPECT_EQ(run.status, 2) << arguments;
    EXPECT_EQ(run.out, "") << arguments;
    EXPECT_NE(run.err.find("Try 'wgstool --help'"), std::string::npos) << arguments;
  }
}

// The name is tried as given, then with .dat, then with .glf: the same file as gridloft opens.
TEST(lint, FindsTheScriptGridloftWouldRead) {
  struct trial {
    std::set<std::string> files;
    const char* typed;
    const char* read;
  };
  for (const trial& t : {trial{{"w", "w.dat", "w.glf"}, "w", "w"}, trial{{"w.dat", "w.glf"}, "w", "w.dat"},
                         trial{{"w.glf"}, "w", "w.glf"}, trial{{"w.dat"}, "w.dat", "w.dat"}}) {
    const gridlofttest::rundirectory dir;
    // Only the file gridloft would read has a warning.
    for (const std::string& name : t.files) dir.write(name, name == t.read ? bad : good);
    const lintrun run = lint(dir, std::string(t.typed) + " --quiet");
    EXPECT_EQ(run.out, "2 warnings: " + std::string(t.read) + " 2\n") << t.typed;
    const gridlofttest::programresult gridloft = dir.run(std::string(t.typed) + "\n");
    EXPECT_NE(gridloft.out.find(" Reading from " + std::string(t.read) + "\n"), std::string::npos) << gridloft.out;
  }
}

}  // namespace
