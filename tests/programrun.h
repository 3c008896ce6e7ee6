// Runs the built gridloft in a fresh temporary directory, answering its prompt from a given text,
// and gives back what it printed, its exit status and the files it left.
#pragma once

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace gridlofttest {

struct programresult {
  int status = -1;
  std::string out;
  std::string err;
};

class rundirectory {
 public:
  rundirectory() {
    std::string pattern = (std::filesystem::temp_directory_path() / "gridloft-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make a directory");
    path_ = pattern;
  }
  ~rundirectory() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  rundirectory(const rundirectory&) = delete;
  rundirectory& operator=(const rundirectory&) = delete;

  const std::filesystem::path& path() const { return path_; }

  void write(const std::string& name, const std::string& text) const {
    std::ofstream(path_ / name, std::ios::binary) << text;
  }
  std::string read(const std::string& name) const {
    std::ifstream in(path_ / name, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }
  bool exists(const std::string& name) const { return std::filesystem::exists(path_ / name); }

  // Runs gridloft here with answers on standard input; environment is put before the command.
  programresult run(const std::string& answers, const std::string& environment = "") const {
    write(".answers", answers);
    const std::string command = "cd '" + path_.string() + "' && " + environment + " '" +
                                GRIDLOFT_BINARY + "' < .answers > .out 2> .err";
    const int wait = std::system(command.c_str());
    programresult result;
    result.status = WIFEXITED(wait) ? WEXITSTATUS(wait) : -1;
    result.out = read(".out");
    result.err = read(".err");
    std::filesystem::remove(path_ / ".answers");
    std::filesystem::remove(path_ / ".out");
    std::filesystem::remove(path_ / ".err");
    return result;
  }

 private:
  std::filesystem::path path_;
};

// The three banner lines and the first prompt that every run begins with.
inline const std::string banner =
    " gridloft - A program to make WGS files.\n"
    " Surface grids of wing panels and bodies of revolution for panel codes.\n"
    " Version 1.0\n";
inline const std::string prompt = " Enter the name of the input file: \n";

}  // namespace gridlofttest
