// Temporary names recognised, and which temporaries of a killed run are taken for stale: only
// names of the exact pattern for that output, whose process is gone and whose lock is free.
#include "wgstool/common/temporaries.h"

#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "wgstoolfixture.h"

namespace {

namespace fs = std::filesystem;
using wgstooltest::entries;
using wgstooltest::scratch;
using wgstooltest::writefile;

TEST(temporaries, TheOwnerIsReadFromNamesOfTheExactPatternOnly) {
  const fs::path target = "/some/folder/out.wgs";
  const struct {
    const char* name;
    pid_t owner;  // 0: not a temporary of out.wgs
  } cases[] = {
      {".out.wgs.wgstool-4242-0.tmp", 4242},
      {".out.wgs.wgstool-7-1001.tmp", 7},
      {".out.wgs.wgstool-4242-0.tmp~", 0},
      {".out.wgs.wgstool-4242-0.tmp.tmp", 0},
      {"out.wgs.wgstool-4242-0.tmp", 0},
      {".out.wgs.wgstool-42a-0.tmp", 0},
      {".out.wgs.wgstool--0.tmp", 0},
      {".out.wgs.wgstool-4242-.tmp", 0},
      {".out.wgs.wgstool-4242.tmp", 0},
      {".out.wgs.wgstool-+42-0.tmp", 0},
      {".out.wgs.wgstool-0-0.tmp", 0},
      {".out.wgs.wgstool-99999999999-0.tmp", 0},
      {".other.wgs.wgstool-4242-0.tmp", 0},
      {".out.wgsx.wgstool-4242-0.tmp", 0},
  };
  for (const auto& c : cases) {
    const std::optional<pid_t> owner = wgstool::temporaryowner(c.name, target);
    EXPECT_EQ(owner.value_or(0), c.owner) << c.name;
  }
  // Made and recognised alike, a long name cut the same way in both.
  const fs::path longtarget = "/f/" + std::string(250, 'n') + ".wgs";
  const std::string made = fs::path(wgstool::temporaryname(longtarget, 3)).filename().string();
  EXPECT_LE(made.size(), 255u);
  EXPECT_EQ(wgstool::temporaryowner(made, longtarget).value_or(0), getpid());
}

// A PID that no process has: a child that has ended and been waited for.
pid_t endedprocess() {
  const pid_t child = fork();
  if (child == 0) _exit(0);
  waitpid(child, nullptr, 0);
  return child;
}

TEST(temporaries, OnlyTheTemporariesOfAProcessThatIsGoneAndHoldsNoLockAreRemoved) {
  const pid_t gone = endedprocess();
  const std::string dead = ".out.wgs.wgstool-" + std::to_string(gone) + "-0.tmp";
  const std::string deadlocked = ".out.wgs.wgstool-" + std::to_string(gone) + "-1.tmp";
  const std::string live = ".out.wgs.wgstool-1-0.tmp";  // init, always there
  const std::string mine = ".out.wgs.wgstool-" + std::to_string(getpid()) + "-0.tmp";
  const std::string other = ".other.wgs.wgstool-" + std::to_string(gone) + "-0.tmp";
  const std::string odd = ".out.wgs.wgstool-" + std::to_string(gone) + "-0.tmp.keep";
  for (const std::string& name : {dead, deadlocked, live, mine, other, odd}) writefile(name, "x");
  // A live run that this PID namespace shows under a free PID still holds its lock.
  const int held = open((scratch() / deadlocked).c_str(), O_RDONLY | O_CLOEXEC);
  ASSERT_GE(held, 0);
  ASSERT_TRUE(wgstool::locktemporary(held));
  const pid_t holder = fork();
  if (holder == 0) {
    // Tries the lock from another process, as the next run would: 0 when refused.
    const int fd = open((scratch() / deadlocked).c_str(), O_RDONLY);
    _exit(wgstool::locktemporary(fd) ? 1 : 0);
  }
  int status = 0;
  waitpid(holder, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the lock was not held";

  wgstool::removestaletemporaries(scratch() / "out.wgs", false);
  close(held);
  std::vector<std::string> kept = {deadlocked, live, mine, other, odd};
  std::sort(kept.begin(), kept.end());
  EXPECT_EQ(entries(), kept);
}

TEST(temporaries, AFolderOfPiecesIsRemovedWithItsPiecesOnly) {
  const pid_t gone = endedprocess();
  const std::string pieces = ".out.wgstool-" + std::to_string(gone) + "-0.tmp";
  const std::string nested = ".out.wgstool-" + std::to_string(gone) + "-1.tmp";
  fs::create_directories(scratch() / pieces);
  writefile(pieces + "/1.vts", "x");
  writefile(pieces + "/2.vts", "y");
  fs::create_directories(scratch() / nested / "inner");
  writefile(".out.wgstool-" + std::to_string(gone) + "-2.tmp", "a file, not a folder");
  wgstool::removestaletemporaries(scratch() / "out", true);
  EXPECT_EQ(entries(), (std::vector<std::string>{".out.wgstool-" + std::to_string(gone) + "-1.tmp",
                                                 ".out.wgstool-" + std::to_string(gone) + "-2.tmp"}));
}

}  // namespace
