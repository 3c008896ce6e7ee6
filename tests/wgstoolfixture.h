// What the wgstool tests share, on the one harness of programrun.h: the running test's folder,
// the example aircraft made there by a real gridloft run, and running the wgstool binary itself
// to see its output and exit status. Everything lives in the test's own folder and goes with it
// when the test ends (kept, with its path printed, when the test failed).
#pragma once

#include <signal.h>
#include <spawn.h>
#include <unistd.h>

#include <filesystem>
#include <regex>
#include <stdexcept>
#include <string>
#include <vector>

#include "programrun.h"

extern char** environ;

namespace wgstooltest {

using result = testrun::programresult;

// The folder of the running test, where wgstool runs.
inline std::filesystem::path scratch() { return testrun::testfolder().path(); }

// What the running test's folder holds, sorted: to see that nothing was left beside an output.
inline std::vector<std::string> entries() { return testrun::testfolder().entries(); }

// One flat network of one panel, a file that wgstool reads and that is not its own output.
inline constexpr const char* plate =
    "plate\n'P'\n1 2 2 0 0 0 0 0 0 0 1 1 1 0\n0 0 0 1 0 0\n0 1 0 1 1 0\n";

inline std::string readfile(const std::filesystem::path& path) { return testrun::readpath(path); }

// Writes a file in the test's folder and gives back its full path.
inline std::string writefile(const std::string& name, const std::string& text) {
  return testrun::testfolder().write(name, text);
}

// gridloft.wgs of tests/data/wingbody.dat: a fuselage with a base, a wing with dihedral and a
// tip cap, a tailplane with a tip cap and a fin on the plane of symmetry; ten networks. Made
// in the folder "aircraft" of the test's folder at the first call in a test; empty when
// gridloft failed.
inline std::string exampleaircraft() {
  const auto dir = scratch() / "aircraft";
  const auto wgs = dir / "gridloft.wgs";
  if (std::filesystem::exists(wgs)) return wgs.string();
  std::filesystem::create_directories(dir);
  std::filesystem::copy_file(std::string(GRIDLOFT_SOURCE_DIR) + "/tests/data/wingbody.dat",
                             dir / "wingbody.dat",
                             std::filesystem::copy_options::overwrite_existing);
  const result r =
      testrun::testfolder().run(GRIDLOFT_BINARY, "", {.input = "wingbody\n", .setup = "cd aircraft"});
  if (r.status != 0) return std::string();
  return wgs.string();
}

// Whether `file` begins with the title line that wgstool writes for the input `name`:
// " Created by wgstool from NAME on HH:MM ddMonYYYY\n", the stamp in the form the dialogue
// tests know from gridloft's own title line.
inline bool haswgstooltitle(const std::string& file, const std::string& name) {
  const std::string start = " Created by wgstool from " + name + " on ";
  if (!file.starts_with(start)) return false;
  static const std::regex stamp("[0-2][0-9]:[0-5][0-9] [ 1-3][0-9][A-Z][a-z][a-z][0-9]{4}\n");
  const std::size_t end = file.find('\n');
  return end != std::string::npos &&
         std::regex_match(file.substr(start.size(), end + 1 - start.size()), stamp);
}

// A WGS file below its title line.
inline std::string belowtitle(const std::string& file) {
  const std::size_t end = file.find('\n');
  return end == std::string::npos ? std::string() : file.substr(end + 1);
}

// Runs "wgstool ARGUMENTS" in the test's folder; the arguments are shell words.
inline result wgstool(const std::string& arguments) {
  return testrun::testfolder().run(WGSTOOL_BINARY, arguments);
}

// Starts wgstool with these arguments, no shell between, for a test that sends it signals:
// SIGINT and SIGTERM at their defaults and no signal blocked, whatever the test runner set.
// Its process id, or -1 when it cannot be started; the caller waits for it.
inline pid_t startwgstool(const std::vector<std::string>& arguments) {
  std::vector<char*> argv{const_cast<char*>(WGSTOOL_BINARY)};
  for (const std::string& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  sigset_t defaults;
  sigemptyset(&defaults);
  for (const int s : {SIGINT, SIGTERM, SIGQUIT, SIGPIPE, SIGALRM, SIGUSR1}) sigaddset(&defaults, s);
  posix_spawnattr_setsigdefault(&attributes, &defaults);
  sigset_t none;
  sigemptyset(&none);
  posix_spawnattr_setsigmask(&attributes, &none);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
  pid_t pid = -1;
  const int failed = posix_spawn(&pid, WGSTOOL_BINARY, nullptr, &attributes, argv.data(), environ);
  posix_spawnattr_destroy(&attributes);
  return failed == 0 ? pid : -1;
}

}  // namespace wgstooltest
