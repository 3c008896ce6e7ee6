// The built program under faults and hostile input, end to end: output files that cannot be
// written or created, the end of standard input, scripts with odd bytes, counts that ask for more
// memory than there is, and values that are not finite floats. Each test runs the program in a
// directory of its own and looks at its exit status, its console, its report and its files.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "programrun.h"
#include "wgslayout.h"

namespace {

namespace fs = std::filesystem;

constexpr std::string_view closingmessage = " File gridloft.wgs added to your directory";

using outcome = testrun::programresult;
using runoptions = testrun::runoptions;

std::size_t countof(std::string_view text, std::string_view what) {
  std::size_t count = 0;
  for (std::size_t at = text.find(what); at != std::string_view::npos;
       at = text.find(what, at + what.size())) {
    ++count;
  }
  return count;
}

class faults : public ::testing::Test {
 protected:
  fs::path in(const std::string& name) const { return dir_.in(name); }
  void writefile(const std::string& name, std::string_view bytes) const { dir_.write(name, bytes); }
  std::string readfile(const std::string& name) const { return dir_.read(name); }
  std::vector<std::string> entries() const { return dir_.entries(); }

  // Runs the program in the test's directory with answers on standard input.
  outcome run(std::string_view answers, const runoptions& options = {}) const {
    return dir_.rungridloft(answers, options);
  }

  // A script named script.dat, and a run that answers the prompt with its name.
  outcome runscript(std::string_view script, const runoptions& options = {}) const {
    writefile("script.dat", script);
    return run("script\n", options);
  }

  // The geometry file's records after the title line; fails the test if they are malformed.
  std::string records() const {
    const std::string wgs = readfile("gridloft.wgs");
    EXPECT_TRUE(wgs.starts_with(" Created by gridloft from script.dat on ")) << wgs.substr(0, 80);
    const std::size_t titleend = wgs.find('\n');
    if (titleend == std::string::npos) {
      ADD_FAILURE() << "no title line";
      return {};
    }
    std::string rest = wgs.substr(titleend + 1);
    EXPECT_EQ(wgslayout::fault(rest), "");
    return rest;
  }

  testrun::tempfolder dir_{"gridloft_faults"};
};

// A script whose geometry file outgrows the sinks' buffer, so its writes fail in mid-run.
constexpr std::string_view largewing = "ROWS 400\nCOLS 400\nWING\nNAME LATER\nWING\n";
// The same for the debug listing: the body's angle tables are four long lines.
constexpr std::string_view largebody = "NTHETA 100000\nNFS 2\nBODY\nNAME LATER\nWING\n";
constexpr std::string_view smallscript = "NAME FIN\nTCROOT 0.1\nWING\nBODY\n";

struct fullcase {
  std::string_view file;
  std::string_view script;
};

TEST_F(faults, FullDiskEndsTheRunWithAReportNamingTheFile) {
  for (const fullcase& c : {fullcase{"gridloft.wgs", smallscript},
                            fullcase{"gridloft.wgs", largewing},
                            fullcase{"gridloft.dbg", smallscript},
                            fullcase{"gridloft.dbg", largebody}}) {
    SCOPED_TRACE(std::string(c.file) + " with script " + std::string(c.script));
    std::error_code ignored;
    fs::remove(in("gridloft.wgs"), ignored);
    fs::remove(in("gridloft.dbg"), ignored);
    fs::create_symlink("/dev/full", in(std::string(c.file)));
    const outcome r = runscript(c.script);
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find(c.file), std::string::npos) << r.err;
    EXPECT_EQ(r.out.find(closingmessage), std::string::npos) << r.out;
    // A failure in mid-run ends it there: the later wing is never started.
    EXPECT_EQ(r.out.find("LATER"), std::string::npos) << r.out;
  }
}

TEST_F(faults, FullConsoleEndsTheRunWithAReport) {
  writefile("script.dat", smallscript);
  const outcome r = run("script\n", {.setup = "", .stdoutpath = "/dev/full"});
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.err.find("standard output"), std::string::npos) << r.err;
}

TEST_F(faults, ClosedConsoleStreamsEndTheRunWithAReport) {
  writefile("script.dat", smallscript);
  for (const auto& [setup, stream] : {std::pair{"exec 0<&-", "standard input"},
                                      std::pair{"exec 1>&-", "standard output"}}) {
    SCOPED_TRACE(setup);
    const outcome r = run("script\n", {.setup = setup, .stdoutpath = ""});
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find(stream), std::string::npos) << r.err;
    EXPECT_EQ(entries(), std::vector<std::string>{"script.dat"});
  }
}

TEST_F(faults, GeometryFileThatCannotBeCreated) {
  fs::create_directory(in("gridloft.wgs"));
  const outcome r = runscript(smallscript);
  EXPECT_EQ(r.status, 1);
  EXPECT_TRUE(r.out.ends_with(" Reading from script.dat\n Unable to open output WGS file\n"))
      << r.out;
  EXPECT_FALSE(fs::exists(in("gridloft.dbg")));
}

TEST_F(faults, DebugListingThatCannotBeCreated) {
  fs::create_directory(in("gridloft.dbg"));
  const outcome r = runscript(smallscript);
  EXPECT_EQ(r.status, 1);
  EXPECT_TRUE(r.out.ends_with(" Reading from script.dat\n Unable to open debugging file\n"))
      << r.out;
  // The geometry file holds its title line alone.
  const std::string wgs = readfile("gridloft.wgs");
  EXPECT_TRUE(wgs.starts_with(" Created by gridloft from script.dat on ")) << wgs;
  EXPECT_EQ(countof(wgs, "\n"), 1u) << wgs;
  EXPECT_TRUE(wgs.ends_with("\n"));
}

TEST_F(faults, EndOfInputAtThePromptCreatesNoFile) {
  struct promptcase {
    std::string_view answers;
    std::size_t failedtries;
  };
  // No answer at all, one failed try, and a failed try whose answer has no line ending.
  for (const promptcase& c : {promptcase{"", 0}, promptcase{"nosuch\n", 1},
                              promptcase{"nosuch\nother.dat", 2}}) {
    SCOPED_TRACE(c.answers);
    const outcome r = run(c.answers);
    EXPECT_EQ(r.status, 2);
    EXPECT_FALSE(r.err.empty());
    EXPECT_EQ(countof(r.out, " Unable to open this file.  Try again\n"), c.failedtries);
    EXPECT_TRUE(r.out.ends_with(" Enter the name of the input file: \n")) << r.out;
    EXPECT_TRUE(entries().empty());
  }
}

TEST_F(faults, ScriptNameThatIsADirectory) {
  fs::create_directory(in("wing"));
  outcome r = run("wing\n\n");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(countof(r.out, " Unable to open this file.  Try again\n"), 1u) << r.out;
  EXPECT_EQ(entries(), std::vector<std::string>{"wing"});

  // The next try, with ".dat", still opens.
  writefile("wing.dat", "WING\n");
  r = run("wing\n");
  EXPECT_EQ(r.status, 0);
  EXPECT_NE(r.out.find(" Reading from wing.dat\n"), std::string::npos) << r.out;
}

TEST_F(faults, ScriptThatCannotBeRead) {
  // The kernel opens this file but fails every read at its start.
  const outcome r = run("/proc/self/mem\n");
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.err.find("/proc/self/mem"), std::string::npos) << r.err;
  EXPECT_EQ(r.out.find(closingmessage), std::string::npos) << r.out;
}

struct bytescase {
  std::string_view what;
  std::string script;
  // Lines expected in the geometry file, in the debug listing, and the number of "Error" lines.
  std::vector<std::string> wgslines;
  std::vector<std::string> dbglines;
  std::size_t errors;
};

TEST_F(faults, ScriptsWithOddBytes) {
  using namespace std::string_literals;
  const std::string megabyte = std::string(1u << 20, 'A');
  const std::vector<bytescase> cases = {
      {"a line of a megabyte",
       "NAME " + megabyte + "\nWING\n",
       {"'" + std::string(80, 'A') + "-LOWER'"},
       {" Processing:NAME " + std::string(250, 'A')},
       0},
      {"a value token of a megabyte", "ROWS " + std::string(1u << 20, '1') + "\nWING\n",
       {"     1     5     5" + std::string(wgslayout::headertail)}, {}, 1},
      {"a last line of a megabyte without an ending", "WING\nNAME " + megabyte,
       {"'-LOWER'"}, {" Processing:NAME " + std::string(250, 'A')}, 0},
      {"NUL bytes",
       "NAME A\0B\nROWS\0 2\nROWS 2\0\nWING\n"s,
       {"'A\0B-LOWER'"s, "     1     5     5" + std::string(wgslayout::headertail)},
       {" Processing:ROWS\0 2"s, std::string(11, ' ') + "0  token number for:ROWS\0"s},
       1},
      {"invalid UTF-8", "NAME \xff\xfe\xc3(\x80\nWING\n", {"'\xff\xfe\xc3(\x80-LOWER'"}, {}, 0},
      // A lone carriage return is part of the line, so ROWS reads "2\rCOLS" and fails.
      {"bare carriage returns", "ROWS 2\rCOLS 3\nWING\n",
       {"     1     5     5" + std::string(wgslayout::headertail)},
       {" Processing:ROWS 2\rCOLS 3"}, 1},
      {"carriage return and line feed endings", "ROWS 2\r\nCOLS 3\r\nWING\r\n",
       {"     1     4     3" + std::string(wgslayout::headertail)},
       {" Processing:ROWS 2", " Processing:COLS 3", " Processing:WING"}, 0},
      {"a last line without an ending", "ROWS 2\nWING",
       {"     1     5     3" + std::string(wgslayout::headertail)}, {" Processing:WING"}, 0},
  };
  for (const bytescase& c : cases) {
    SCOPED_TRACE(c.what);
    const outcome r = runscript(c.script);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(r.out.ends_with(std::string(closingmessage) + "\n"));
    EXPECT_EQ(countof(r.out, "\n Error\n"), c.errors) << r.out;
    const std::string wgs = records();
    for (const std::string& line : c.wgslines) {
      EXPECT_EQ(countof("\n" + wgs, "\n" + line + "\n"), 1u) << line;
    }
    const std::string dbg = readfile("gridloft.dbg");
    for (const std::string& line : c.dbglines) {
      EXPECT_NE(dbg.find("\n" + line + "\n"), std::string::npos) << line;
    }
    // Every line of the listing is a free-format line, whatever bytes the script held.
    EXPECT_EQ(countof(dbg, "\n"), countof(dbg, "\n ") + 1);
  }
}

TEST_F(faults, CountsNearTheIntegerLimitEndWithAReport) {
  struct countcase {
    std::string_view setting;
    std::string_view command;
    // Counts of points along a network line ask for memory at once; counts of lines are made
    // one at a time, and are refused for the room of the file system or run into the limit on
    // the file's size instead.
    bool memory;
  };
  for (const countcase& c : {countcase{"ROWS 2147483647", "WING", true},
                             countcase{"COLS 2147483647", "WING", false},
                             countcase{"NFS 2147483647", "BODY", false},
                             countcase{"NTHETA 2147483647", "BODY", true},
                             // Some of the arrays fit and the next one does not.
                             countcase{"ROWS 50000000", "WING", true}}) {
    SCOPED_TRACE(c.setting);
#ifdef GRIDLOFT_SANITIZED
    // The sanitizer runtime needs more address space than a memory limit leaves, and its
    // allocator ends the program on a failed allocation instead of throwing.
    if (c.memory) continue;
#endif
    const std::string script = "NAME FIRST\nWING\nBODY\nNAME HUGE\n" + std::string(c.setting) +
                               "\n" + std::string(c.command) + "\nNAME AFTER\nWING\n";
    // A write beyond the size limit then fails as it would on a full disk, instead of raising
    // the signal that would kill the program.
    const std::string limits = c.memory ? "ulimit -v 1048576" : "ulimit -f 65536 && trap '' XFSZ";
    const outcome r = runscript(script, {.setup = limits, .stdoutpath = ""});
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find(c.memory ? "memory" : "gridloft.wgs"), std::string::npos) << r.err;
    EXPECT_EQ(r.out.find(closingmessage), std::string::npos) << r.out;
    EXPECT_EQ(r.out.find("AFTER"), std::string::npos) << r.out;
    // The networks written before the request stand complete.
    const std::string wgs = readfile("gridloft.wgs");
    const std::size_t titleend = wgs.find('\n') + 1;
    const std::size_t huge = wgs.find("\n'HUGE", titleend);
    const std::string before = wgs.substr(titleend, huge == std::string::npos ? huge : huge + 1 - titleend);
    EXPECT_EQ(wgslayout::fault(before), "");
    EXPECT_TRUE(before.starts_with("'FIRST-LOWER'\n")) << before.substr(0, 40);
    EXPECT_EQ(countof(before, "\n'"), 1u) << "'FIRST-LOWER' and 'FIRST' alone";
    EXPECT_NE(before.find("\n'FIRST'\n"), std::string::npos);
    EXPECT_NE(readfile("gridloft.dbg").find(" Processing:" + std::string(c.setting) + "\n"),
              std::string::npos);
  }
}

TEST_F(faults, FailedWriteBehindTheFormattingEndsTheRunInItsComponent) {
  // FIRST writes 5.3 MiB; the limit of 4.5 MiB fails the buffer handed on last in FIRST, whose
  // write runs while FIRST's end is formatted. The run still ends there, as if that write had
  // been made at once: LATER is never begun, and the file holds what the limit let through.
  const std::string script = "NAME FIRST\nROWS 400\nCOLS 350\nWING\nNAME LATER\nWING\n";
  const outcome r = runscript(script, {.setup = "ulimit -f 9216 && trap '' XFSZ", .stdoutpath = ""});
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.err, "gridloft: cannot write gridloft.wgs: File too large\n");
  EXPECT_TRUE(r.out.ends_with(" Creating wing network named FIRST\n")) << r.out;
  // The shell counts the limit in blocks of 512 bytes.
  EXPECT_EQ(readfile("gridloft.wgs").size(), 9216u * 512u);
  EXPECT_EQ(readfile("gridloft.dbg").find("LATER"), std::string::npos);
}

TEST_F(faults, AScriptThatIsOneOfTheOutputsIsRefusedAndNothingTouched) {
  const outcome first = runscript(smallscript);
  ASSERT_EQ(first.status, 0) << first.err;
  const std::string wgs = readfile("gridloft.wgs");
  const std::string dbg = readfile("gridloft.dbg");
  fs::create_symlink("gridloft.wgs", in("linked.dat"));
  fs::create_hard_link(in("gridloft.dbg"), in("hard"));
  fs::create_directory(in("sub"));
  struct owncase {
    std::string answer;   // at the prompt
    std::string script;   // the name it opens under
    std::string output;   // the output it is
  };
  for (const owncase& c : {owncase{"gridloft.wgs", "gridloft.wgs", "gridloft.wgs"},
                           owncase{"gridloft.dbg", "gridloft.dbg", "gridloft.dbg"},
                           owncase{"linked", "linked.dat", "gridloft.wgs"},
                           owncase{"hard", "hard", "gridloft.dbg"},
                           owncase{"sub/../gridloft.wgs", "sub/../gridloft.wgs", "gridloft.wgs"}}) {
    SCOPED_TRACE(c.answer);
    const outcome r = run(c.answer + "\n");
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err, "gridloft: the script " + c.script + " is " + c.output +
                         ", which the run would empty before reading it; nothing was written\n");
    EXPECT_TRUE(r.out.ends_with(" Reading from " + c.script + "\n")) << r.out;
    EXPECT_EQ(readfile("gridloft.wgs"), wgs);
    EXPECT_EQ(readfile("gridloft.dbg"), dbg);
  }
  // Named on the command line, as the first answer.
  const outcome named = dir_.run(GRIDLOFT_BINARY, "gridloft.wgs");
  EXPECT_EQ(named.status, 2);
  EXPECT_NE(named.err.find("is gridloft.wgs, which the run would empty"), std::string::npos)
      << named.err;
  EXPECT_EQ(readfile("gridloft.wgs"), wgs);
  // The same script read from another folder is not this run's output: it is read.
  const outcome elsewhere = dir_.rungridloft("../gridloft.wgs\n", {.setup = "cd sub"});
  EXPECT_EQ(elsewhere.status, 0) << elsewhere.err;
  EXPECT_EQ(readfile("gridloft.wgs"), wgs);
  EXPECT_TRUE(fs::exists(in("sub/gridloft.wgs")));
}

TEST_F(faults, AFileSizeLimitEndsTheRunWithAReportNotTheSignal) {
  // No trap in the shell: the signal that a write beyond the limit raises is gridloft's own to
  // ignore. Each file in turn is the one that reaches the limit of 16 blocks of 512 bytes.
  for (const fullcase& c : {fullcase{"gridloft.wgs", largewing}, fullcase{"gridloft.dbg", largebody}}) {
    SCOPED_TRACE(c.file);
    const outcome r = runscript(c.script, {.setup = "ulimit -f 16", .stdoutpath = ""});
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err, "gridloft: cannot write " + std::string(c.file) + ": File too large\n");
    EXPECT_EQ(r.out.find(closingmessage), std::string::npos) << r.out;
    EXPECT_EQ(r.out.find("LATER"), std::string::npos) << r.out;
    EXPECT_EQ(readfile(std::string(c.file)).size(), 16u * 512u);
  }
}

TEST_F(faults, OutputBeyondTheFreeSpaceIsRefusedBeforeItIsWritten) {
  struct roomcase {
    std::string_view setting;
    std::string_view command;
    std::string_view needs;
    double bytes;
  };
  // 2^31 rings of 6 points, 237 bytes each; 2^31 + 1 lines of 5 points, 198 bytes each.
  for (const roomcase& c :
       {roomcase{"NFS 2147483647", "BODY", "body HUGE would write 474.0 GiB to gridloft.wgs and 330 bytes to gridloft.dbg", 237.0 * 2147483647},
        roomcase{"COLS 2147483647", "WING", "wing HUGE would write 396.0 GiB to gridloft.wgs", 198.0 * 2147483648.0}}) {
    SCOPED_TRACE(c.setting);
    if (static_cast<double>(fs::space(in(".")).available) > c.bytes) {
      GTEST_SKIP() << "the file system of the test's folder has room for " << c.setting;
    }
    const std::string script = "NAME FIRST\nWING\nBODY\nNAME HUGE\n" + std::string(c.setting) +
                               "\n" + std::string(c.command) + "\nNAME AFTER\nWING\n";
    // Should the refusal not come, the limit on the file's size ends the run instead, with a
    // report that fails the test.
    const outcome r = runscript(script, {.setup = "ulimit -f 65536", .stdoutpath = ""});
    EXPECT_EQ(r.status, 2);
    const std::regex report("gridloft: no room: " + std::regex_replace(std::string(c.needs), std::regex("\\."), "\\.") +
                            ", more than the [0-9]+\\.[0-9] GiB free on their file system\n");
    EXPECT_TRUE(std::regex_match(r.err, report)) << r.err;
    EXPECT_TRUE(r.out.ends_with(" network named HUGE\n")) << r.out;
    const std::string wgs = records();
    EXPECT_NE(wgs.find("\n'FIRST'\n"), std::string::npos);
    EXPECT_EQ(wgs.find("HUGE"), std::string::npos);
  }
}

TEST_F(faults, GridBeyondTheMachinesMemoryIsRefusedBeforeItsStorageIsTaken) {
#ifdef GRIDLOFT_SANITIZED
  GTEST_SKIP() << "the sanitizer runtime cannot run under the address-space limit kept as a "
                  "safety net";
#else
  // Counts are 32-bit, so no grid needs more than 56 GiB; a machine with that much cannot
  // show the refusal.
  const double machine = static_cast<double>(sysconf(_SC_PHYS_PAGES)) *
                         static_cast<double>(sysconf(_SC_PAGESIZE));
  if (machine > 40.0 * (1ull << 30)) GTEST_SKIP() << "the machine has more than 40 GiB";
  struct refusedcase {
    std::string_view setting;
    std::string_view command;
    std::string_view needs;
  };
  // 28 bytes a chordwise point of a wing, 24 a point of a body's ring.
  for (const refusedcase& c :
       {refusedcase{"ROWS 2000000000\nCOLS 2", "WING", "wing HUGE needs 52.2 GiB of working storage for ROWS 2000000000"},
        refusedcase{"ROWS 2147483647", "WING", "wing HUGE needs 56.0 GiB of working storage for ROWS 2147483647"},
        refusedcase{"NTHETA 2147483647", "BODY", "body HUGE needs 48.0 GiB of working storage for NTHETA 2147483647"}}) {
    SCOPED_TRACE(c.setting);
    const std::string script = "NAME FIRST\nWING\nBODY\nNAME HUGE\n" + std::string(c.setting) +
                               "\n" + std::string(c.command) + "\nNAME AFTER\nWING\n";
    // The refusal comes before any allocation. Should it ever fail to, the address-space limit
    // still keeps the machine's memory safe, and the allocation's own failure gives another
    // report, which fails the test.
    const outcome r = runscript(script, {.setup = "ulimit -v 4194304", .stdoutpath = ""});
    EXPECT_EQ(r.status, 2);
    const std::regex report("gridloft: out of memory: " + std::string(c.needs).replace(std::string(c.needs).find('.'), 1, "\\.") +
                            ", more than the [0-9]+\\.[0-9] GiB of physical memory and swap\n");
    EXPECT_TRUE(std::regex_match(r.err, report)) << r.err;
    EXPECT_TRUE(r.out.ends_with(" network named HUGE\n")) << r.out;
    // The networks before it stand whole.
    const std::string wgs = records();
    EXPECT_TRUE(wgs.starts_with("'FIRST-LOWER'\n")) << wgs.substr(0, 40);
    EXPECT_NE(wgs.find("\n'FIRST'\n"), std::string::npos);
    EXPECT_EQ(wgs.find("HUGE"), std::string::npos);
  }
#endif
}

TEST_F(faults, ValuesThatAreNotFiniteFloatsAreErrorsAndNeverReachTheFile) {
  // Every real parameter that reaches the geometry file, with the value it goes back to.
  const std::vector<std::pair<std::string_view, std::string_view>> reals = {
      {"ROOTLE", "0"}, {"ROOTTE", "1"}, {"ROOTY", "0"},  {"ROOTZ", "0"},  {"TIPLE", "0"},
      {"TIPTE", "1"},  {"TIPY", "1"},   {"TIPZ", "0"},   {"TCROOT", "0.1"}, {"TCTIP", "0.1"},
      {"XNOSE", "0"},  {"LBODY", "2"},  {"LNOSE", "1"},  {"LTAIL", "0.5"}, {"RADIUS", "1"},
      {"RNOSE", "0"},  {"RBASE", "0.2"}, {"YAXIS", "0"}, {"ZAXIS", "0"},  {"YNOSE", "0.1"},
      {"ZNOSE", "0.1"}, {"YBASE", "0.1"}, {"ZBASE", "0.1"}};
  // The script with each parameter set to the value in turn, and the same script without those
  // lines: a value that cannot be read leaves the parameter as it was, so the two write the same
  // networks.
  const auto scriptwith = [&reals](std::optional<std::string_view> value) {
    std::string script = "LEFTTIP\nRIGHTTIP\nBASENET\n";
    for (const auto& [keyword, initial] : reals) {
      script += std::string(keyword) + " " + std::string(initial) + "\n";
    }
    const auto set = [&](std::string_view keyword) {
      if (value) script += std::string(keyword) + " " + std::string(*value) + "\n";
    };
    for (const auto& [keyword, initial] : reals) {
      script += "NAME " + std::string(keyword) + "\n";
      set(keyword);
      script += "WING\nBODY\n" + std::string(keyword) + " " + std::string(initial) + "\n";
    }
    script += "ASYM\n";
    set("YNOSE");
    set("RADIUS");
    return script + "BODY\n";
  };
  const auto networks = [this] {
    const std::string wgs = records();
    EXPECT_EQ(wgs.find("NaN"), std::string::npos);
    EXPECT_EQ(wgs.find("Infinity"), std::string::npos);
    return wgs;
  };
  const outcome plain = runscript(scriptwith(std::nullopt));
  ASSERT_EQ(plain.status, 0) << plain.err;
  const std::string expected = networks();
  for (const std::string_view value : {"1e39", "-1e39", "1e308", "3.5e38", "inf", "-Infinity",
                                       "nan", "-NaN", "3*inf"}) {
    SCOPED_TRACE(value);
    const outcome r = runscript(scriptwith(value));
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(r.out.ends_with(std::string(closingmessage) + "\n"));
    EXPECT_EQ(countof(r.out, " Error\n"), reals.size() + 2);
    EXPECT_EQ(networks(), expected);
  }
  // Below the smallest float a value reads as the nearest zero, which is finite: no report.
  const outcome r = runscript(scriptwith("1e-50"));
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(countof(r.out, " Error\n"), 0u);
  networks();
}

}  // namespace
