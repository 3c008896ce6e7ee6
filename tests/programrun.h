// The one way tests run a built program: in a fresh temporary folder of the test's own, with
// its standard input given as text, its exit status, standard output and standard error
// captured. The folder is removed when the test ends; when the test has failed it is kept and
// its path printed, so what the program left can be looked at.
//
//   testrun::tempfolder dir;                           // <tmp>/gridloft_test-XXXXXX/work
//   dir.write("wing.dat", "WING\n");
//   const testrun::programresult r = dir.run(GRIDLOFT_BINARY, "", {.input = "wing\n"});
//   EXPECT_EQ(r.status, 0) << r.err;
//   EXPECT_EQ(dir.read("gridloft.wgs").substr(0, 11), " Created by");
//
// testrun::testfolder() is a folder made at first use in a test and removed when that test
// ends, for helpers that are free functions (see wgstoolfixture.h).
//
// Contract: every folder is made with mkdtemp, so parallel tests never share one. A folder that
// cannot be made, a file that cannot be written and a program that cannot be started fail the
// test (an exception, reported by GoogleTest), never pass silently. The program runs in path();
// its captured streams live beside that folder, not in it, so entries() shows only what the
// test and the program put there.
#pragma once

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace testrun {

struct programresult {
  int status = -1;  // the exit status, 128 + the signal's number when a signal ended it
  std::string out;  // standard output
  std::string err;  // standard error
};

struct runoptions {
  // Standard input of the program.
  std::string_view input = {};
  // Shell commands run before the program starts, such as a limit: "ulimit -v 1048576".
  std::string setup = {};
  // Variables set for the program alone: "TZ='UTC'".
  std::string environment = {};
  // Where standard output goes instead of being captured, such as "/dev/full".
  std::string stdoutpath = {};
};

inline std::string readpath(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

inline void writepath(const std::filesystem::path& path, std::string_view bytes) {
  std::ofstream file(path, std::ios::binary);
  file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  file.close();
  if (!file) throw std::runtime_error("cannot write " + path.string());
}

class tempfolder {
 public:
  // The prefix names the folder in the temporary directory, for whoever finds one kept.
  explicit tempfolder(std::string_view prefix = "gridloft_test") {
    std::string pattern =
        (std::filesystem::temp_directory_path() / (std::string(prefix) + "-XXXXXX")).string();
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make a folder");
    root_ = pattern;
    std::filesystem::create_directory(root_ / "work");
  }
  // Kept when the running test has failed, or is being left by an exception.
  ~tempfolder() {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    if ((test != nullptr && test->result()->Failed()) || std::uncaught_exceptions() > 0) {
      std::fprintf(stderr, "The test's folder is kept: %s\n", path().c_str());
      return;
    }
    std::error_code ignored;
    std::filesystem::remove_all(root_, ignored);
  }
  tempfolder(const tempfolder&) = delete;
  tempfolder& operator=(const tempfolder&) = delete;

  // Where the program runs and the files of the test are.
  std::filesystem::path path() const { return root_ / "work"; }
  std::filesystem::path in(const std::string& name) const { return path() / name; }

  // Writes a file in the folder and gives back its full path.
  std::string write(const std::string& name, std::string_view bytes) const {
    writepath(in(name), bytes);
    return in(name).string();
  }
  // The bytes of a file in the folder; empty when there is none.
  std::string read(const std::string& name) const { return readpath(in(name)); }
  bool exists(const std::string& name) const { return std::filesystem::exists(in(name)); }
  // The names in the folder, sorted.
  std::vector<std::string> entries() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(path())) {
      names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
  }

  // Runs "PROGRAM ARGUMENTS" through the shell in path(); the arguments are shell words.
  programresult run(std::string_view program, const std::string& arguments = "",
                    const runoptions& options = {}) const {
    const auto input = root_ / "stdin";
    const auto output = root_ / "stdout";
    const auto errors = root_ / "stderr";
    writepath(input, options.input);
    std::error_code ignored;
    std::filesystem::remove(output, ignored);
    const std::string out = options.stdoutpath.empty() ? output.string() : options.stdoutpath;
    // Built by appending: g++ 12 sees a false overlap in "text" + std::string at -O3.
    std::string command = "cd '";
    command.append(path().string()).append("' && (");
    if (!options.setup.empty()) command.append(options.setup).append(" && ");
    command.append("exec ");
    if (!options.environment.empty()) command.append("env ").append(options.environment).append(" ");
    command.append("'").append(program).append("' ").append(arguments);
    command.append(") < '").append(input.string()).append("' > '").append(out);
    command.append("' 2> '").append(errors.string()).append("'");
    const int status = std::system(command.c_str());
    if (status == -1) throw std::runtime_error("cannot start a shell for " + command);
    programresult result;
    if (WIFEXITED(status)) result.status = WEXITSTATUS(status);
    if (WIFSIGNALED(status)) result.status = 128 + WTERMSIG(status);
    result.out = readpath(output);
    result.err = readpath(errors);
    return result;
  }

  // gridloft run here, its prompt answered from `answers`.
  programresult rungridloft(std::string_view answers, const runoptions& options = {}) const {
    runoptions withanswers = options;
    withanswers.input = answers;
    return run(GRIDLOFT_BINARY, "", withanswers);
  }

 private:
  std::filesystem::path root_;
};

namespace detail {

// Ends the folder of a test with the test: GoogleTest calls this while the test's result is
// still the current one, so a failed test keeps its folder.
class folderofthetest : public ::testing::EmptyTestEventListener {
 public:
  static folderofthetest& instance() {
    static folderofthetest* const listener = [] {
      auto* made = new folderofthetest;  // the listener list owns it
      ::testing::UnitTest::GetInstance()->listeners().Append(made);
      return made;
    }();
    return *listener;
  }
  tempfolder& folder() {
    if (!folder_) folder_ = std::make_unique<tempfolder>("gridloft_test");
    return *folder_;
  }
  void OnTestEnd(const ::testing::TestInfo&) override { folder_.reset(); }

 private:
  std::unique_ptr<tempfolder> folder_;
};

}  // namespace detail

// The folder of the running test, made at its first use and removed when the test ends.
inline tempfolder& testfolder() { return detail::folderofthetest::instance().folder(); }

}  // namespace testrun

namespace gridlofttest {

// The three banner lines and the first prompt that every run begins with.
inline const std::string banner =
    " gridloft - A program to make WGS files.\n"
    " Surface grids of wing panels and bodies of revolution for panel codes.\n"
    " Version 1.0\n";
inline const std::string prompt = " Enter the name of the input file: \n";

}  // namespace gridlofttest
