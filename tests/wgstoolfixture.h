// What the wgstool tests share: a scratch folder, the example aircraft made by a real gridloft
// run, and running the wgstool binary itself to see its output and exit status.
#pragma once

#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace wgstooltest {

inline std::filesystem::path scratch() {
  static const std::filesystem::path dir = [] {
    auto d = std::filesystem::temp_directory_path() /
             ("wgstool_tests_" + std::to_string(::getpid()));
    std::filesystem::create_directories(d);
    return d;
  }();
  return dir;
}

inline std::string readfile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

inline std::string writefile(const std::string& name, const std::string& text) {
  const auto path = scratch() / name;
  std::ofstream(path, std::ios::binary) << text;
  return path.string();
}

// gridloft.wgs of tests/data/wingbody.dat: a fuselage with a base, a wing with dihedral and a
// tip cap, a tailplane with a tip cap and a fin on the plane of symmetry; ten networks.
inline std::string exampleaircraft() {
  static const std::string path = [] {
    const auto dir = scratch() / "aircraft";
    std::filesystem::create_directories(dir);
    std::filesystem::copy_file(std::string(GRIDLOFT_SOURCE_DIR) + "/tests/data/wingbody.dat",
                               dir / "wingbody.dat",
                               std::filesystem::copy_options::overwrite_existing);
    const std::string command = "cd '" + dir.string() + "' && echo wingbody | '" GRIDLOFT_BINARY
                                "' > gridloft.console";
    if (std::system(command.c_str()) != 0) return std::string();
    return (dir / "gridloft.wgs").string();
  }();
  return path;
}

struct result {
  int status = -1;
  std::string out;
  std::string err;
};

// Runs "wgstool ARGUMENTS" in the scratch folder.
inline result wgstool(const std::string& arguments) {
  const auto out = scratch() / "run.out";
  const auto err = scratch() / "run.err";
  const std::string command = "cd '" + scratch().string() + "' && '" WGSTOOL_BINARY "' " +
                              arguments + " > '" + out.string() + "' 2> '" + err.string() + "'";
  const int raw = std::system(command.c_str());
  result r;
  r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  r.out = readfile(out);
  r.err = readfile(err);
  return r;
}

}  // namespace wgstooltest
