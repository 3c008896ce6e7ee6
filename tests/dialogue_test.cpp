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

}  // namespace
