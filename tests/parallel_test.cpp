// The worker pool: every part run once, jobs inside parts, a part that throws, the signals its
// threads hold back; and through the built wgstool, a failing part, a thread that cannot start
// and an interrupt while the workers run.
#include "wgs/parallel.h"

#include <gtest/gtest.h>
#include <pthread.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <mutex>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "wgstoolfixture.h"

namespace {

namespace fs = std::filesystem;
using wgstooltest::entries;
using wgstooltest::readfile;
using wgstooltest::scratch;
using wgstooltest::startwgstool;
using wgstooltest::wgstool;
using wgstooltest::writefile;

TEST(parallel, RunsEveryPartOnceAndJobsInsideParts) {
  for (const std::size_t parts : {2u, 3u, 64u, 1000u}) {
    std::vector<std::atomic<int>> runs(parts * 8);
    wgs::inparallel(parts, [&](std::size_t i) {
      // Each part splits its own work too, as a pass inside a pass does.
      wgs::inparallel(8, [&](std::size_t j) { runs[i * 8 + j].fetch_add(1); });
    });
    for (std::size_t k = 0; k < runs.size(); ++k) ASSERT_EQ(runs[k].load(), 1) << parts << " parts, slot " << k;
  }
}

TEST(parallel, APartThatThrowsReachesTheCallerOnceNoPartRunsAnyMore) {
  for (const std::size_t thrower : {0u, 5u, 63u}) {
    std::atomic<int> running{0};
    std::atomic<int> begun{0};
    try {
      // The part throws at once, while the others it shares the job with are asleep in theirs.
      wgs::inparallel(64, [&](std::size_t i) {
        begun.fetch_add(1);
        if (i == thrower) throw std::runtime_error("part " + std::to_string(i));
        running.fetch_add(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        running.fetch_sub(1);
      });
      ADD_FAILURE() << "part " << thrower << " threw, the job did not";
    } catch (const std::runtime_error& failure) {
      EXPECT_EQ(std::string(failure.what()), "part " + std::to_string(thrower));
      // Checked while the closure's frame is already gone: a part still running would be read
      // here as a count above 0 (and by the sanitizers as a use after its end).
      EXPECT_EQ(running.load(), 0);
    }
    EXPECT_EQ(running.load(), 0);
    if (thrower == 0) {
      EXPECT_LT(begun.load(), 64) << "parts after a failure are skipped";
    }
  }
}

TEST(parallel, WorkersHoldBackTheSignalsThatEndARun) {
  if (wgs::defaultthreads() < 2) GTEST_SKIP() << "one core: the caller runs every part";
  const std::thread::id caller = std::this_thread::get_id();
  std::mutex guard;
  std::set<std::thread::id> workers;
  std::vector<int> unblocked;
  wgs::inparallel(256, [&](std::size_t) {
    std::this_thread::sleep_for(std::chrono::microseconds(500));
    if (std::this_thread::get_id() == caller) return;
    sigset_t mask;
    pthread_sigmask(SIG_SETMASK, nullptr, &mask);
    const std::lock_guard<std::mutex> lock(guard);
    workers.insert(std::this_thread::get_id());
    for (const int s : {SIGINT, SIGTERM, SIGHUP, SIGXFSZ, SIGPIPE, SIGUSR1}) {
      if (sigismember(&mask, s) != 1) unblocked.push_back(s);
    }
  });
  EXPECT_FALSE(workers.empty()) << "no part ran on a worker";
  EXPECT_TRUE(unblocked.empty()) << "a worker takes signal " << unblocked.front();
}

TEST(parallel, AThreadStartedForTheProgramHoldsBackSignalsAndTheCallerKeepsItsOwn) {
  sigset_t before;
  pthread_sigmask(SIG_SETMASK, nullptr, &before);
  int blocked = -1;
  int fault = -1;
  std::thread t = wgs::startthread([&] {
    sigset_t mask;
    pthread_sigmask(SIG_SETMASK, nullptr, &mask);
    blocked = sigismember(&mask, SIGTERM);
    fault = sigismember(&mask, SIGSEGV);
  });
  t.join();
  EXPECT_EQ(blocked, 1);
  EXPECT_EQ(fault, 0) << "a fault of the thread's own must reach it";
  sigset_t after;
  pthread_sigmask(SIG_SETMASK, nullptr, &after);
  EXPECT_EQ(sigismember(&after, SIGTERM), sigismember(&before, SIGTERM));
}

// A wing of 600 x 600 intervals: 28 MB of WGS text, read in parallel parts.
std::string bigwing() {
  writefile("big.dat", "NAME BIG\nROWS 600\nCOLS 600\nTCROOT 0.1\nTCTIP 0.1\nWING\n");
  EXPECT_EQ(testrun::testfolder().rungridloft("big\n").status, 0);
  return (scratch() / "gridloft.wgs").string();
}

TEST(parallel, APartThatFailsInTheProgramIsReportedAndExitsTwo) {
  const std::string big = bigwing();
  writefile("old.stl", "old output");
  // The first part of all, and one well into the reading, most likely on a worker.
  for (const char* part : {"1", "40"}) {
    for (const std::string& command : {"check " + big, "convert " + big + " old.stl --force"}) {
      const testrun::programresult r = testrun::testfolder().run(
          WGSTOOL_BINARY, command, {.environment = std::string("WGSTOOL_FAILPART=") + part});
      EXPECT_EQ(r.status, 2) << command << " part " << part << ": " << r.err;
      EXPECT_EQ(r.err, "wgstool: a part failed, as WGSTOOL_FAILPART asked\n") << command;
    }
  }
  EXPECT_EQ(readfile(scratch() / "old.stl"), "old output");
  EXPECT_EQ(entries(), (std::vector<std::string>{"big.dat", "gridloft.dbg", "gridloft.wgs", "old.stl"}));
}

TEST(parallel, AThreadThatCannotStartIsAClearError) {
#if defined(GRIDLOFT_SANITIZED)
  GTEST_SKIP() << "the sanitizers need more address space than the limit leaves";
#endif
  if (wgs::defaultthreads() < 2) GTEST_SKIP() << "one core: no thread is started";
  const std::string big = bigwing();
  // Each thread's stack is as large as the stack limit, and the address space holds one or two.
  const testrun::programresult r =
      testrun::testfolder().run(WGSTOOL_BINARY, "check " + big, {.setup = "ulimit -s 1000000 && ulimit -v 3000000"});
  EXPECT_EQ(r.status, 2) << r.err;
  EXPECT_EQ(r.err.substr(0, 32), "wgstool: cannot start a thread: ") << r.err;
}


std::size_t threadsof(pid_t pid) {
  std::error_code error;
  std::size_t n = 0;
  for (fs::directory_iterator t("/proc/" + std::to_string(pid) + "/task", error), end; !error && t != end; t.increment(error)) ++n;
  return n;
}

bool temporarypresent() {
  for (const std::string& name : entries()) {
    if (name.starts_with(".") && name.ends_with(".tmp")) return true;
  }
  return false;
}

TEST(parallel, AnInterruptWhileWorkersRunLeavesTheOldOutputAndNoTemporary) {
  if (wgs::defaultthreads() < 2) GTEST_SKIP() << "one core: no worker runs";
  const std::string big = bigwing();
  for (const int signal : {SIGINT, SIGTERM}) {
    // At the first sight of the temporary and workers, and once the run is well on.
    for (const int later : {0, 30}) {
      writefile("model.obj", "old output");
      const std::vector<std::string> before = entries();
      const pid_t pid = startwgstool({"convert", big, (scratch() / "model.obj").string(), "--mirror", "--force"});
      ASSERT_GT(pid, 0);
      const auto giveup = std::chrono::steady_clock::now() + std::chrono::seconds(20);
      bool seen = false;
      bool ended = false;
      int status = 0;
      while (!(seen = temporarypresent() && threadsof(pid) > 1) &&
             !(ended = waitpid(pid, &status, WNOHANG) == pid) && std::chrono::steady_clock::now() < giveup) {
        std::this_thread::sleep_for(std::chrono::microseconds(100));
      }
      if (!ended) {
        std::this_thread::sleep_for(std::chrono::milliseconds(later));
        kill(pid, seen ? signal : SIGKILL);
        waitpid(pid, &status, 0);
      }
      ASSERT_TRUE(seen) << "no temporary and workers were seen while the run lasted";
      EXPECT_EQ(entries(), before) << signal << ": a temporary was left";
      const std::string left = readfile(scratch() / "model.obj");
      if (left == "old output") {
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal) << signal << ": status " << status;
      } else {
        // On a loaded machine the run may reach its rename (over which signals wait) before the
        // signal is sent: the output is then the new one, and it must be whole.
        ASSERT_EQ(wgstool("convert " + big + " " + (scratch() / "model.obj").string() + " --mirror").status, 0);
        EXPECT_EQ(left, readfile(scratch() / "model.obj")) << signal << ": neither the old output nor a whole one";
      }
    }
  }
}

}  // namespace
