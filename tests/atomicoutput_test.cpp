// Outputs that are complete or untouched, through the built wgstool: a run that fails while it
// writes (a file-size limit, with SIGXFSZ ignored or not) or is interrupted leaves the earlier
// output of that name byte for byte as it was and no temporary file or folder behind.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "wgstoolfixture.h"

namespace {

namespace fs = std::filesystem;
using wgstooltest::entries;
using wgstooltest::exampleaircraft;
using wgstooltest::plate;
using wgstooltest::readfile;
using wgstooltest::scratch;
using wgstooltest::startwgstool;
using wgstooltest::wgstool;
using wgstooltest::writefile;

// Every file of an output: the file, and for a .vtm the pieces in its folder.
std::vector<std::string> outputbytes(const std::string& out) {
  std::vector<std::string> bytes{readfile(scratch() / out)};
  if (out.ends_with(".vtm")) {
    for (const auto& e : fs::directory_iterator(scratch() / fs::path(out).stem())) {
      bytes.push_back(e.path().filename().string() + ":" + readfile(e.path()));
    }
  }
  return bytes;
}

std::string command(const std::string& output) {
  return output.ends_with(".svg") ? "draw " : "convert ";
}

TEST(atomicoutput, AWriteBeyondTheFileSizeLimitLeavesTheEarlierOutputAsItWas) {
  const std::string aircraft = exampleaircraft();
  writefile("plate.wgs", plate);
  // The limit (4 blocks of 512 bytes) is above every output of the plate and below every
  // output of the aircraft and each of its .vtm pieces.
  const struct {
    const char* setup;
    int status;
  } limits[] = {{"trap '' XFSZ && ulimit -f 4", 2},  // the write fails: EFBIG
                {"ulimit -f 4", 2}};                 // the same: wgstool ignores the signal
  for (const std::string out : {"model.tec", "model.stl", "model.vtm", "model.xyz", "model.svg"}) {
    ASSERT_EQ(wgstool(command(out) + "plate.wgs " + out).status, 0) << out;
    const std::vector<std::string> earlier = outputbytes(out);
    const std::vector<std::string> before = entries();
    for (const auto& limit : limits) {
      const auto r = testrun::testfolder().run(WGSTOOL_BINARY, command(out) + aircraft + " " + out + " --mirror",
                                               {.setup = limit.setup});
      EXPECT_EQ(r.status, limit.status) << out << " " << limit.setup << ": " << r.err;
      EXPECT_NE(r.err.find(": File too large"), std::string::npos) << r.err;
      EXPECT_NE(r.err.find("wgstool: cannot write model"), std::string::npos) << r.err;
      EXPECT_EQ(outputbytes(out), earlier) << out << " " << limit.setup;
      EXPECT_EQ(entries(), before) << out << " " << limit.setup << ": a temporary was left";
    }
  }
}

TEST(atomicoutput, JoinUnderAFileSizeLimitReportsTheFailedWrite) {
  const std::string aircraft = exampleaircraft();
  const std::vector<std::string> before = entries();
  const auto r = testrun::testfolder().run(WGSTOOL_BINARY, "join " + aircraft + " joined.wgs",
                                           {.setup = "ulimit -f 4"});
  EXPECT_EQ(r.status, 2) << r.err;
  EXPECT_NE(r.err.find("wgstool: cannot write joined.wgs"), std::string::npos) << r.err;
  EXPECT_NE(r.err.find(": File too large"), std::string::npos) << r.err;
  EXPECT_EQ(entries(), before) << "joined.wgs or a temporary was left";
}

TEST(atomicoutput, ALinkAsTheOutputIsFollowedToTheFileItNamesWhetherThereOrNot) {
  writefile("plate.wgs", plate);
  ASSERT_EQ(wgstool("weld plate.wgs plain.wgs").status, 0);
  const std::string welded = readfile(scratch() / "plain.wgs");
  fs::create_directory(scratch() / "sub");
  // A link to nothing yet, a link to that link, and an absolute link to a file that exists.
  fs::create_symlink("sub/target.wgs", scratch() / "dangling.wgs");
  fs::create_symlink("dangling.wgs", scratch() / "chain.wgs");
  writefile("sub/made.wgs", welded);
  fs::create_symlink(scratch() / "sub" / "made.wgs", scratch() / "absolute.wgs");
  for (const auto& [link, target] : {std::pair{"dangling.wgs", "sub/target.wgs"},
                                     std::pair{"chain.wgs", "sub/target.wgs"},
                                     std::pair{"absolute.wgs", "sub/made.wgs"}}) {
    SCOPED_TRACE(link);
    const auto r = wgstool(std::string("weld plate.wgs ") + link);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(scratch() / link))) << "the link stays";
    EXPECT_EQ(readfile(scratch() / target), welded);
    fs::remove(scratch() / "sub" / "target.wgs");
  }
  EXPECT_EQ(entries(), (std::vector<std::string>{"absolute.wgs", "chain.wgs", "dangling.wgs",
                                                 "plain.wgs", "plate.wgs", "sub"}));
}

TEST(atomicoutput, AnOutputWithANameOfTheLongestLengthGetsATemporaryToo) {
  // 255 bytes is the most a file name may have; the temporary's name must fit as well.
  writefile("plate.wgs", plate);
  const std::string out = std::string(251, 'n') + ".tec";
  for (int run = 0; run < 2; ++run) {
    const auto r = wgstool("convert plate.wgs " + out);
    EXPECT_EQ(r.status, 0) << r.err;
  }
  EXPECT_EQ(entries(), (std::vector<std::string>{out, "plate.wgs"}));
}


bool temporarypresent() {
  for (const std::string& name : entries()) {
    if (name.starts_with(".") && name.ends_with(".tmp")) return true;
  }
  return false;
}

TEST(atomicoutput, ASignalThatEndsTheRunLeavesTheEarlierOutputAndNoTemporary) {
  // A wing of 600 x 600 intervals: 28 MB of WGS text, long enough in the converting to be
  // interrupted once its temporary output is there.
  writefile("big.dat", "NAME BIG\nROWS 600\nCOLS 600\nTCROOT 0.1\nTCTIP 0.1\nWING\n");
  ASSERT_EQ(testrun::testfolder().rungridloft("big\n").status, 0);
  const std::string big = (scratch() / "gridloft.wgs").string();
  writefile("plate.wgs", plate);
  // Every signal a terminal, a shell, a closed pipe or a script may send to end a run.
  const struct {
    std::string out;
    int signal;
  } cases[] = {{"model.vtk", SIGINT},  {"model.vtm", SIGINT},  {"model.vtk", SIGQUIT},
               {"model.vtk", SIGUSR1}, {"model.vtk", SIGALRM}, {"model.vtm", SIGPIPE}};
  for (const auto& [out, signal] : cases) {
    SCOPED_TRACE(strsignal(signal));
    ASSERT_EQ(wgstool("convert plate.wgs " + out).status, 0) << out;
    const std::vector<std::string> earlier = outputbytes(out);
    const std::vector<std::string> before = entries();
    const pid_t pid = startwgstool({"convert", big, (scratch() / out).string(), "--mirror"});
    ASSERT_GT(pid, 0);
    const auto giveup = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    bool seen = false;
    bool ended = false;
    int status = 0;
    while (!(seen = temporarypresent()) && !(ended = waitpid(pid, &status, WNOHANG) == pid) &&
           std::chrono::steady_clock::now() < giveup) {
      std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    if (!ended) {
      kill(pid, seen ? signal : SIGKILL);
      waitpid(pid, &status, 0);
    }
    ASSERT_TRUE(seen) << out << ": no temporary output was seen while the run lasted";
    EXPECT_EQ(entries(), before) << out << ": a temporary was left";
    const std::vector<std::string> left = outputbytes(out);
    if (left == earlier) {
      EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal) << out << ": status " << status;
    } else {
      // On a loaded machine this test may be held up between seeing the temporary and sending
      // the signal long enough for the run to reach its rename, over which the signal waits:
      // the output is then the new one, and it must be whole, as a run left alone writes it.
      ASSERT_EQ(wgstool("convert " + big + " " + (scratch() / out).string() + " --mirror").status, 0);
      EXPECT_EQ(left, outputbytes(out)) << out << ": neither the earlier output nor a whole one";
    }
  }
}

// SIGKILL cannot be caught, so the killed run's temporary stays; the next run that writes the
// same output removes it, and leaves the temporary of a live process (PID 1) alone.
TEST(atomicoutput, AKilledRunsTemporaryIsRemovedByTheNextRunOfTheSameOutput) {
  writefile("big.dat", "NAME BIG\nROWS 600\nCOLS 600\nTCROOT 0.1\nTCTIP 0.1\nWING\n");
  ASSERT_EQ(testrun::testfolder().rungridloft("big\n").status, 0);
  const std::string big = (scratch() / "gridloft.wgs").string();
  writefile("plate.wgs", plate);
  const std::string live = ".model.tec.wgstool-1-0.tmp";
  writefile(live, "a live run's");
  const std::vector<std::string> before = entries();
  const pid_t pid = startwgstool({"convert", big, (scratch() / "model.tec").string(), "--mirror"});
  ASSERT_GT(pid, 0);
  const std::string left = ".model.tec.wgstool-" + std::to_string(pid) + "-0.tmp";
  const auto giveup = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (!fs::exists(scratch() / left) && std::chrono::steady_clock::now() < giveup) {
    std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
  kill(pid, SIGKILL);
  int status = 0;
  waitpid(pid, &status, 0);
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the run ended first";
  ASSERT_TRUE(fs::exists(scratch() / left));

  const auto next = wgstool("convert plate.wgs model.tec");
  EXPECT_EQ(next.status, 0) << next.err;
  std::vector<std::string> after = before;
  after.push_back("model.tec");
  std::sort(after.begin(), after.end());
  EXPECT_EQ(entries(), after);
}

}  // namespace
