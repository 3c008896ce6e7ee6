// What the wgstool tests share, on the one harness of programrun.h: the running test's folder,
// the example aircraft made there by a real gridloft run, and running the wgstool binary itself
// to see its output and exit status. Everything lives in the test's own folder and goes with it
// when the test ends (kept, with its path printed, when the test failed).
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

#include "programrun.h"

namespace wgstooltest {

using result = testrun::programresult;

// The folder of the running test, where wgstool runs.
inline std::filesystem::path scratch() { return testrun::testfolder().path(); }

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

// Runs "wgstool ARGUMENTS" in the test's folder; the arguments are shell words.
inline result wgstool(const std::string& arguments) {
  return testrun::testfolder().run(WGSTOOL_BINARY, arguments);
}

}  // namespace wgstooltest
