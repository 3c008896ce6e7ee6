// The script lookup that gridloft's prompt and wgstool lint share: which file a name opens,
// and why none does. That both programs open the same file through it is checked end to end in
// lint_test.cpp, against the real gridloft.
#include "driver/findscript.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "programrun.h"

namespace {

// Files made in a fresh folder (a name ending in '/' is made as a folder), the answer given
// (the folder's path put before it), and the file that must open, or why none does.
struct lookup {
  std::vector<std::string> files;
  std::string answer;
  std::string opens;  // empty: none opens
  std::string whynot;
};

TEST(findscript, TriesTheNameAsTypedThenDatThenGlf) {
  const lookup cases[] = {
      {{"w", "w.dat", "w.glf"}, "w", "w", ""},
      {{"w.dat", "w.glf"}, "w", "w.dat", ""},
      {{"w.glf"}, "w", "w.glf", ""},
      {{"w.dat"}, "w.dat", "w.dat", ""},             // not w.dat.dat
      {{"w/", "w.dat"}, "w", "w.dat", ""},           // a folder is no script
      {{"w.dat"}, "w   ", "w.dat", ""},              // trailing blanks dropped
      {{"w b.glf"}, "w b", "w b.glf", ""},           // blanks inside kept
      {{}, "w", "", "no such file"},
      {{"w/", "w.dat/"}, "w", "", "is a directory"},
      {{"w.txt"}, "w", "", "no such file"},
  };
  for (const lookup& c : cases) {
    testrun::tempfolder dir;
    for (const std::string& f : c.files) {
      if (f.ends_with('/')) {
        std::filesystem::create_directory(dir.in(f));
      } else {
        dir.write(f, "script " + f + "\n");
      }
    }
    const std::string base = dir.path().string() + "/";
    std::string whynot;
    const std::optional<gridloft::foundscript> found = gridloft::findscript(base + c.answer, &whynot);
    if (c.opens.empty()) {
      EXPECT_FALSE(found) << c.answer << " opened " << found->name;
      EXPECT_EQ(whynot, c.whynot) << c.answer;
      continue;
    }
    ASSERT_TRUE(found) << c.answer << ": " << whynot;
    EXPECT_EQ(found->name, base + c.opens);
    char line[64] = {};
    ASSERT_NE(std::fgets(line, sizeof line, found->stream.get()), nullptr);
    EXPECT_EQ(std::string(line), "script " + c.opens + "\n") << c.answer;
  }
}

TEST(findscript, NamesThatAreNoScript) {
  testrun::tempfolder dir;
  dir.write("w", "script\n");
  const std::string base = dir.path().string() + "/";
  for (const std::string& answer : {std::string(), std::string("   "), base + std::string("w\0.dat", 6)}) {
    std::string whynot;
    EXPECT_FALSE(gridloft::findscript(answer, &whynot)) << answer;
    EXPECT_EQ(whynot, "no such file");
  }
}

// gridloft keeps 132 characters of a script's name: what follows is not part of it, and .dat
// or .glf is added after the cut. The cut is worked out by hand from the folder's path.
TEST(findscript, TheNameIsCutWhereGridloftCutsIt) {
  testrun::tempfolder dir;
  const std::string base = dir.path().string() + "/";
  ASSERT_LT(base.size(), 100u);
  const std::string kept = base + std::string(132 - base.size(), 'n');
  ASSERT_EQ(kept.size(), 132u);
  EXPECT_EQ(gridloft::typedscriptname(kept + "lost"), kept);
  EXPECT_EQ(gridloft::typedscriptname(kept), kept);

  dir.write(kept.substr(base.size()) + ".glf", "script\n");
  const std::optional<gridloft::foundscript> found = gridloft::findscript(kept + "lost.dat");
  ASSERT_TRUE(found);
  EXPECT_EQ(found->name, kept + ".glf");
}

}  // namespace
