// gridloft's arguments and its help text.
#include "driver/arguments.h"

namespace gridloft {

// A const at namespace scope is local to its file unless declared extern first, so this definition
// and the next need the header's declarations to be visible to other files.
const std::string_view usageline = "usage: gridloft [SCRIPT] | --help | --version\n";

const std::string_view helptext =
    "usage: gridloft [SCRIPT]\n"
    "       gridloft --help | --version\n"
    "\n"
    "Reads a keyword script of wing panels and bodies of revolution and writes their surface\n"
    "grids to gridloft.wgs, in the WGS wireframe layout, and a listing to gridloft.dbg, both in\n"
    "the current directory. SCRIPT is tried as named, then with .dat, then with .glf appended;\n"
    "without it, or when it does not open, gridloft asks for the name on standard input, and an\n"
    "empty answer ends the run.\n"
    "\n"
    "  --help     this text\n"
    "  --version  the version\n"
    "\n"
    "Exit status: 0 a completed run or an empty answer; 1 gridloft.wgs or gridloft.dbg cannot\n"
    "be created; 2 the end of standard input at the prompt, a failed read or write, a grid too\n"
    "large for memory, or a usage error.\n";

// Goes left to right and returns at the first argument that settles the outcome, so order counts:
// "a --help" asks for help with script still set to "a", while "a b --help" is a usage error at
// "b".
commandline readcommandline(const std::vector<std::string_view>& arguments) {
  commandline line;
  for (const std::string_view argument : arguments) {
    if (argument == "--help" || argument == "-h") {
      line.what = commandline::request::help;
      return line;
    }
    if (argument == "--version") {
      line.what = commandline::request::version;
      return line;
    }
    // Must follow the tests for the known options, which begin with '-' too. A lone "-" also ends
    // here.
    if (argument.starts_with("-")) {
      line.what = commandline::request::usage;
      line.problem = "unknown option '" + std::string(argument) + "'";
      return line;
    }
    // The name goes into the title lines of both files, which a line break would split.
    if (argument.find('\n') != std::string_view::npos) {
      line.what = commandline::request::usage;
      line.problem = "a script's name cannot hold a line break";
      return line;
    }
    // Tests whether a name was given, not whether it has text: an empty argument counts as a
    // script, and a second one after it is refused.
    if (line.script) {
      line.what = commandline::request::usage;
      line.problem = "one script at a time, not '" + *line.script + "' and '" +
                     std::string(argument) + "'";
      return line;
    }
    line.script = std::string(argument);
  }
  // Reached with what still at run; without arguments, script is left unset.
  return line;
}

}  // namespace gridloft
