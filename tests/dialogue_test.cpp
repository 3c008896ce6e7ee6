// The console dialogue of whole runs of the built program: the prompt and its three tries, the
// run files and their title lines, the closing message and the exit statuses.
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "programrun.h"

namespace {

using gridlofttest::banner;
using gridlofttest::prompt;
using testrun::tempfolder;

const std::string closing = " File gridloft.wgs added to your directory\n";
const std::string retry = " Unable to open this file.  Try again\n";

// " Created by gridloft from NAME on HH:MM ddMonYYYY"
std::regex titleline(const std::string& name) {
  return std::regex(" Created by gridloft from " + name + " on [0-2][0-9]:[0-5][0-9] [ 1-3][0-9][A-Z][a-z][a-z][0-9]{4}\n");
}

TEST(dialogue, NormalRun) {
  tempfolder dir;
  dir.write("wing.dat", "NAME FIN\nrows 8.0\nWING\n");
  const auto result = dir.rungridloft("wing\n");
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.out, banner + prompt + " Reading from wing.dat\n Error\n Creating wing network named FIN\n" + closing);
  EXPECT_EQ(result.err, "");
  const std::string wgs = dir.read("gridloft.wgs");
  const std::string title = wgs.substr(0, wgs.find('\n') + 1);
  EXPECT_TRUE(std::regex_match(title, titleline("wing\\.dat"))) << title;
  EXPECT_EQ(wgs.substr(title.size(), 12), "'FIN-LOWER'\n");
  const std::string dbg = dir.read("gridloft.dbg");
  EXPECT_EQ(dbg.substr(0, title.size()), title);
  EXPECT_EQ(dbg.substr(title.size(), 21), " Processing:NAME FIN\n");
}

TEST(dialogue, TriesTheNameThenDatThenGlf) {
  const struct {
    std::vector<std::string> present;
    std::string answer;
    std::string opened;
  } cases[] = {
      {{"wing", "wing.dat", "wing.glf"}, "wing", "wing"},
      {{"wing.dat", "wing.glf"}, "wing", "wing.dat"},
      {{"wing.glf"}, "wing", "wing.glf"},
      {{"wing.dat.glf"}, "wing.dat", "wing.dat.glf"},
      {{" wing"}, " wing  ", " wing"},
      {{"wing"}, "wing\r", "wing"},
  };
  for (const auto& c : cases) {
    tempfolder dir;
    for (const auto& name : c.present) dir.write(name, "");
    const auto result = dir.rungridloft(c.answer + "\n");
    EXPECT_EQ(result.out, banner + prompt + " Reading from " + c.opened + "\n" + closing) << c.answer;
    EXPECT_TRUE(std::regex_match(dir.read("gridloft.wgs"), titleline(c.opened))) << c.answer;
  }
}

TEST(dialogue, AsksAgainUntilANameOpens) {
  tempfolder dir;
  dir.write("wing.glf", "");
  std::filesystem::create_directory(dir.path() / "folder");
  const auto result = dir.rungridloft("nothing\nfolder\nwing\n");
  EXPECT_EQ(result.out, banner + prompt + retry + prompt + retry + prompt + " Reading from wing.glf\n" + closing);
  EXPECT_EQ(result.status, 0);
}

TEST(dialogue, LongAnswersAreCutTo132Characters) {
  tempfolder dir;
  const std::string name(132, 'n');
  dir.write(name, "");
  const auto result = dir.rungridloft(name + "12345678\n");
  EXPECT_EQ(result.out, banner + prompt + " Reading from " + name + "\n" + closing);
}

TEST(dialogue, BlankAnswerEndsTheRunQuietly) {
  for (const char* answers : {"\n", "   \n", "nothing\n\n"}) {
    tempfolder dir;
    const auto result = dir.rungridloft(answers);
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(result.out.find(closing), std::string::npos);
    EXPECT_FALSE(dir.exists("gridloft.wgs"));
    EXPECT_FALSE(dir.exists("gridloft.dbg"));
  }
}

TEST(dialogue, EndOfInputAtThePromptIsAFailure) {
  for (const char* answers : {"", "nothing\n", "nothing"}) {
    tempfolder dir;
    const auto result = dir.rungridloft(answers);
    EXPECT_EQ(result.status, 2) << answers;
    EXPECT_NE(result.err.find("end of standard input"), std::string::npos) << result.err;
    EXPECT_FALSE(dir.exists("gridloft.wgs"));
  }
}

TEST(dialogue, EmptyScriptLeavesTheTitleLinesAlone) {
  tempfolder dir;
  dir.write("empty", "");
  dir.write("gridloft.wgs", "old contents that must go\n");
  const auto result = dir.rungridloft("empty\n");
  EXPECT_EQ(result.status, 0);
  EXPECT_TRUE(std::regex_match(dir.read("gridloft.wgs"), titleline("empty")));
  EXPECT_TRUE(std::regex_match(dir.read("gridloft.dbg"), titleline("empty")));
}

TEST(dialogue, StampIsLocalTime) {
  tempfolder dir;
  dir.write("s", "");
  const auto minutes = [&](const std::string& tz) {
    dir.rungridloft("s\n", {.environment = "TZ='" + tz + "'"});
    const std::string title = dir.read("gridloft.wgs");
    const std::size_t at = title.find(" on ") + 4;
    return std::stoi(title.substr(at, 2)) * 60 + std::stoi(title.substr(at + 3, 2));
  };
  const int utc = minutes("UTC0");
  const int india = minutes("<+0530>-5:30");
  const int difference = ((india - utc) % 1440 + 1440) % 1440;
  EXPECT_GE(difference, 329);
  EXPECT_LE(difference, 331);
}

// Runs a shell command in the folder, for the cases where gridloft shares its standard input
// with the script or with another program; $G is gridloft. Gives back the command's status.
int shell(const tempfolder& dir, const std::string& command) {
  return dir.run("/bin/sh", "-c '" + command + "'", {.environment = "G='" GRIDLOFT_BINARY "'"}).status;
}

TEST(dialogue, ScriptHandedOverThroughAPipeAnsweredAsStandardInput) {
  tempfolder dir;
  const std::string script = "NAME FIN\nROWS 3\nTIPZ 2\nTCROOT 0.1\nWING\nNAME PLATE\nWING\n";
  dir.write("fin.dat", script);
  // The same script named at the prompt is the reference: the pipe must give the very same file
  // but for the name in the title line.
  ASSERT_EQ(dir.rungridloft("fin.dat\n").status, 0);
  const std::string byname = dir.read("gridloft.wgs");
  ASSERT_NE(byname.find("'PLATE-LOWER'"), std::string::npos) << "the reference made its networks";

  ASSERT_EQ(shell(dir, "(echo /dev/stdin; cat fin.dat) | \"$G\" > out 2> err"), 0) << dir.read("err");
  EXPECT_EQ(dir.read("out"), banner + prompt + " Reading from /dev/stdin\n Creating wing network named FIN\n"
                                 " Creating wing network named PLATE\n" + closing);
  const std::string piped = dir.read("gridloft.wgs");
  EXPECT_TRUE(std::regex_match(piped.substr(0, piped.find('\n') + 1), titleline("/dev/stdin")));
  EXPECT_EQ(piped.substr(piped.find('\n')), byname.substr(byname.find('\n')));
}

TEST(dialogue, InputAfterTheAnswersIsLeftForTheNextProgram) {
  // The answers as a regular file (read in blocks and seeked back) and through a pipe (read a
  // byte at a time); a second try, a CR LF ending and an answer longer than a block of the
  // regular-file reader all stop exactly after their line ending.
  const std::string rest = "rest of the input\nsecond line\n";
  const struct {
    std::string answers;
    std::string opened;
  } cases[] = {
      {"s\n", "s"},
      {"nothing\r\ns\r\n", "s"},
      {std::string(132, 'n') + std::string(5000, 'x') + "\n", std::string(132, 'n')},
  };
  for (const auto& c : cases) {
    for (const char* how : {"{ \"$G\" > out 2> err; cat > left; } < answers",
                            "cat answers | { \"$G\" > out 2> err; cat > left; }"}) {
      tempfolder dir;
      dir.write(c.opened, "NAME W\nWING\n");
      dir.write("answers", c.answers + rest);
      EXPECT_EQ(shell(dir, how), 0) << how;
      EXPECT_NE(dir.read("out").find(" Reading from " + c.opened + "\n Creating wing network named W\n"),
                std::string::npos)
          << how << "\n" << dir.read("out");
      EXPECT_EQ(dir.read("left"), rest) << how << ", answers " << c.answers.substr(0, 20);
    }
  }
}

TEST(dialogue, ScriptNamedOnTheCommandLineIsTheFirstAnswer) {
  const struct {
    std::string arguments;
    std::string answers;
    std::string out;
    int status;
  } cases[] = {
      // Found as the prompt finds it, with no prompt shown and standard input left alone.
      {"wing", "", banner + " Reading from wing.dat\n Creating wing network named W\n" + closing, 0},
      {"'wing.dat'", "", banner + " Reading from wing.dat\n Creating wing network named W\n" + closing, 0},
      // A name that does not open hands over to the prompt.
      {"nosuch", "wing\n",
       banner + retry + prompt + " Reading from wing.dat\n Creating wing network named W\n" + closing, 0},
      {"nosuch", "", banner + retry + prompt, 2},
      // An empty name is an empty answer.
      {"''", "wing\n", banner, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.arguments + " with answers " + c.answers);
    tempfolder dir;
    dir.write("wing.dat", "NAME W\nWING\n");
    const auto result = dir.run(GRIDLOFT_BINARY, c.arguments, {.input = c.answers});
    EXPECT_EQ(result.out, c.out);
    EXPECT_EQ(result.status, c.status) << result.err;
    EXPECT_EQ(dir.exists("gridloft.wgs"), c.status == 0 && c.out.ends_with(closing));
  }
  // The run reads nothing of standard input, which is left to the next program.
  tempfolder dir;
  dir.write("wing.dat", "NAME W\nWING\n");
  dir.write("answers", "other\nlines\n");
  EXPECT_EQ(shell(dir, "{ \"$G\" wing > out 2> err; cat > left; } < answers"), 0);
  EXPECT_EQ(dir.read("left"), "other\nlines\n");
  const std::string wgs = dir.read("gridloft.wgs");
  EXPECT_TRUE(std::regex_match(wgs.substr(0, wgs.find('\n') + 1), titleline("wing\\.dat")));
}

TEST(dialogue, HelpVersionAndUsageErrorsAnswerWithoutThePrompt) {
  const struct {
    std::string arguments;
    std::string out;  // the start of standard output
    std::string err;
    int status;
  } cases[] = {
      {"--help", "usage: gridloft [SCRIPT]\n       gridloft --help | --version\n\n", "", 0},
      {"-h", "usage: gridloft [SCRIPT]\n", "", 0},
      {"wing --version", "gridloft 1.0\n", "", 0},
      {"-x", "", "gridloft: unknown option '-x'\nusage: gridloft [SCRIPT] | --help | --version\n", 2},
      {"wing other", "",
       "gridloft: one script at a time, not 'wing' and 'other'\nusage: gridloft [SCRIPT] | --help | --version\n", 2},
      {"'wing\n.dat'", "",
       "gridloft: a script's name cannot hold a line break\nusage: gridloft [SCRIPT] | --help | --version\n", 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.arguments);
    tempfolder dir;
    dir.write("wing.dat", "NAME W\nWING\n");
    // An answer is waiting; none of these reads it.
    const auto result = dir.run(GRIDLOFT_BINARY, c.arguments, {.input = "wing\n"});
    EXPECT_EQ(result.status, c.status);
    EXPECT_TRUE(result.out.starts_with(c.out)) << result.out;
    EXPECT_EQ(result.out.empty(), c.out.empty());
    EXPECT_EQ(result.err, c.err);
    EXPECT_EQ(dir.entries(), std::vector<std::string>{"wing.dat"});
  }
  // The help names every option and the exit statuses; its write is checked.
  tempfolder dir;
  const auto help = dir.run(GRIDLOFT_BINARY, "--help");
  for (const char* part : {"--help", "--version", ".dat", ".glf", "Exit status: 0", "1 gridloft.wgs", "2 the end"}) {
    EXPECT_NE(help.out.find(part), std::string::npos) << part;
  }
  const auto full = dir.run(GRIDLOFT_BINARY, "--help", {.stdoutpath = "/dev/full"});
  EXPECT_EQ(full.status, 2);
  EXPECT_EQ(full.err, "gridloft: cannot write standard output: No space left on device\n");
}

}  // namespace
