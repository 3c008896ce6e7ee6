// gridloft's bytes guarded: the console, gridloft.wgs and gridloft.dbg of the example aircraft
// and of scripts that reach the corners of the generators (closing networks, bases, ASYM, thin
// panels, panels on y = 0, " Error" lines, comments, refusals) are compared byte for byte with
// the files kept in tests/data/expected, the time of the title lines masked. A change that moves
// one byte of what gridloft writes fails here.
//
// The expected files are not written by this test. tests/data/expected/scripts lists the cases
// ("CASE PATH"); when an issue asks for gridloft's output to change, regenerate them with
// tests/data/expected/regenerate.sh build/gridloft and read the diff before committing.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "programrun.h"

namespace {

namespace fs = std::filesystem;

const fs::path source = GRIDLOFT_SOURCE_DIR;
const fs::path expected = source / "tests" / "data" / "expected";

struct bytescase {
  std::string name;
  fs::path script;
};

std::vector<bytescase> cases() {
  std::ifstream list(expected / "scripts");
  std::vector<bytescase> found;
  std::string name;
  std::string path;
  while (list >> name >> path) found.push_back({name, source / path});
  return found;
}

// The title line's time, as regenerate.sh masks it; any other first line is left as it is, so
// a title without a well-formed stamp shows as a difference.
std::string masktime(const std::string& file) {
  static const std::regex stamp(" on [0-2][0-9]:[0-5][0-9] [ 1-3][0-9][A-Z][a-z]{2}[0-9]{4}$");
  const std::size_t end = file.find('\n');
  const std::string title = file.substr(0, end);
  const std::string rest = end == std::string::npos ? "" : file.substr(end);
  return std::regex_replace(title, stamp, " on HH:MM ddMonYYYY") + rest;
}

// Where two texts part, for a failure message that a reader can act on.
std::string firstdifference(const std::string& want, const std::string& got) {
  std::size_t at = 0;
  while (at < want.size() && at < got.size() && want[at] == got[at]) ++at;
  const std::size_t line = static_cast<std::size_t>(std::count(want.begin(), want.begin() + static_cast<std::ptrdiff_t>(at), '\n')) + 1;
  return "sizes " + std::to_string(want.size()) + " and " + std::to_string(got.size()) +
         ", first difference at byte " + std::to_string(at) + " (line " + std::to_string(line) +
         "): expected \"" + want.substr(at, 40) + "\", got \"" + got.substr(at, 40) + "\"";
}

TEST(gridloftbytes, EveryCaseWritesTheExpectedBytes) {
  const std::vector<bytescase> all = cases();
  // The list itself is read: an empty or unreadable list must not pass as no differences.
  ASSERT_GE(all.size(), 8u);
  for (const bytescase& c : all) {
    SCOPED_TRACE(c.name);
    testrun::tempfolder dir("gridloft_bytes");
    const std::string script = c.script.filename().string();
    dir.write(script, testrun::readpath(c.script));
    const testrun::programresult r = dir.rungridloft(script + "\n");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, "");
    const fs::path want = expected / c.name;
    ASSERT_TRUE(fs::exists(want / "gridloft.wgs")) << want;
    const std::vector<std::pair<std::string, std::string>> outputs = {
        {"console", r.out},
        {"gridloft.wgs", masktime(dir.read("gridloft.wgs"))},
        {"gridloft.dbg", masktime(dir.read("gridloft.dbg"))}};
    for (const auto& [file, got] : outputs) {
      const std::string wanted = testrun::readpath(want / file);
      EXPECT_FALSE(wanted.empty()) << file;
      EXPECT_TRUE(wanted == got) << file << ": " << firstdifference(wanted, got);
    }
  }
}

}  // namespace
