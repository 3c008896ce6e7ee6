// Reading wgstool's command line: the overview, `help`, and handing the rest to the row of the
// table of subcommands (subcommands.cpp) that the first word names.
#include "wgstool/common/commandline.h"

#include <string_view>
#include <vector>

#include "wgstool/common/subcommand.h"

namespace wgstool {

namespace {

using gridloftutilities::outputsink;

constexpr std::string_view overviewstart =
    "Usage: wgstool COMMAND [ARGUMENTS]\n"
    "Checks, converts and draws geometry files in the WGS wireframe layout, such as the\n"
    "gridloft.wgs that gridloft writes.\n"
    "\n"
    "Commands:\n";
// The table's commands come between these two parts, then `help`.
constexpr std::string_view helpsynopsis = "help [COMMAND]";
constexpr std::string_view helpsummary = "show this text or a command's";
constexpr std::string_view overviewend =
    "\n"
    "'wgstool COMMAND --help' describes a command. Exit status: 0 success, 1 malformed\n"
    "file, failed check or lint warnings, 2 usage error or failed read or write.\n"
    "An output is written under a temporary name and put in place when complete. It is\n"
    "never the input, and an existing file is replaced only when wgstool wrote it, or with\n"
    "--force.\n";

// The column where the overview's summaries begin, after two blanks and a command's synopsis.
constexpr std::size_t summarycolumn = 42;

void overviewline(std::string& text, std::string_view synopsis, std::string_view summary) {
  std::string line = "  " + std::string(synopsis);
  line.append(line.size() < summarycolumn ? summarycolumn - line.size() : 1, ' ');
  text += line + std::string(summary) + "\n";
}

std::string overview() {
  std::string text(overviewstart);
  for (const subcommand& c : subcommands()) {
    overviewline(text, std::string(c.name) + " " + std::string(c.synopsis), c.summary);
  }
  overviewline(text, helpsynopsis, helpsummary);
  return text + std::string(overviewend);
}

bool ishelp(std::string_view a) { return a == "--help" || a == "-h"; }

const subcommand* find(std::string_view name) {
  for (const subcommand& c : subcommands()) {
    if (c.name == name) return &c;
  }
  return nullptr;
}

}  // namespace

void printtext(outputsink& out, std::string_view text) {
  out.write(text);
  out.flush();
}

bool readarguments(std::string_view command, std::span<const std::string> arguments,
                   std::span<const optionshape> options, std::vector<std::string>& files,
                   const std::function<void(std::size_t, const std::string&)>& given) {
  bool help = false;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& a = arguments[i];
    if (ishelp(a)) {
      help = true;
      continue;
    }
    bool known = false;
    for (std::size_t k = 0; k < options.size() && !known; ++k) {
      const optionshape& o = options[k];
      if (a == o.name) {
        known = true;
        if (o.needs.empty()) {
          given(k, std::string());
        } else {
          if (i + 1 == arguments.size()) throw usageerror(a + " needs " + std::string(o.needs));
          given(k, arguments[++i]);
        }
      } else if (o.joined && a.size() > o.name.size() && a.starts_with(o.name) &&
                 a[o.name.size()] == '=') {
        known = true;
        given(k, a.substr(o.name.size() + 1));
      }
    }
    if (known) continue;
    if (a.size() > 1 && a[0] == '-') {
      throw usageerror("wgstool " + std::string(command) + " has no option " + a);
    }
    files.push_back(a);
  }
  return help;
}

void expectfiles(std::string_view command, filecount count, std::size_t given) {
  const std::string name = "wgstool " + std::string(command);
  switch (count) {
    case filecount::one:
      if (given != 1) throw usageerror(name + " takes one file, not " + std::to_string(given));
      break;
    case filecount::inputoutput:
      if (given != 2) {
        throw usageerror(name + " takes an input and an output file, not " + std::to_string(given));
      }
      break;
    case filecount::scripts:
      if (given == 0) throw usageerror(name + " takes one or more scripts");
      break;
  }
}

int run(std::span<const std::string> arguments, outputsink& out) {
  if (arguments.empty()) throw usageerror("no command given");
  const std::string& command = arguments[0];
  if (ishelp(command)) {
    printtext(out, overview());
    return exitsuccess;
  }
  if (command == "help") {
    if (arguments.size() > 2) throw usageerror("help takes at most one command");
    if (arguments.size() == 1 || arguments[1].empty()) {
      printtext(out, overview());
      return exitsuccess;
    }
    const subcommand* topic = find(arguments[1]);
    if (topic == nullptr) throw usageerror("no command " + arguments[1]);
    printtext(out, topic->help());
    return exitsuccess;
  }
  const subcommand* c = find(command);
  if (c == nullptr) throw usageerror("no command " + command);
  return c->run(arguments.subspan(1), out);
}

}  // namespace wgstool
