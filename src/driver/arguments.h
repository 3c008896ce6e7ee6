// gridloft's arguments: nothing (ask for the script at the prompt), the script's name,
// --help or --version.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace gridloft {

inline constexpr std::string_view version = "1.0";

struct commandline {
  enum class request { run, help, version, usage };
  request what = request::run;
  // The name given for the script, taken as the first answer to the prompt; none without one.
  std::optional<std::string> script;
  // For a usage error, what is wrong: "unknown option '-x'".
  std::string problem;
};

// Reads the arguments after the program's name. An argument that begins with '-' is an option
// (a script whose name begins so is named ./-name); more than one script, or a name with a line
// break, is a usage error.
commandline readcommandline(const std::vector<std::string_view>& arguments);

// The text of --help, and the usage line that a usage error ends with.
extern const std::string_view helptext;
extern const std::string_view usageline;

}  // namespace gridloft
