// Reading wgstool's command line: the overview, `help`, handing the rest to the row of the table
// of subcommands (subcommands.cpp) that the first word names, and the one mapping of failures to
// exit statuses.
#include "wgstool/common/commandline.h"

#include <cstdio>
#include <new>
#include <string_view>
#include <vector>

#include "driver/arguments.h"
#include "io/iofailure.h"
#include "wgs/failures.h"
#include "wgstool/common/commandhelp.h"
#include "wgstool/common/subcommand.h"
// editdistance(): a misspelt command is measured as lint measures a misspelt keyword.
#include "wgstool/common/editdistance.h"

namespace wgstool {

namespace {

using gridloftutilities::outputsink;

constexpr std::string_view overviewstart =
    "Usage: wgstool COMMAND [ARGUMENTS]\n"
    "Lints gridloft scripts; checks, welds, measures, converts, draws and views geometry\n"
    "files in the WGS wireframe layout, such as the gridloft.wgs that gridloft writes.\n"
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
    "--force. 'wgstool --version' gives the version.\n";

std::string overview() {
  std::string text(overviewstart);
  for (const subcommand& c : subcommands()) {
    overviewentry(text, usage(c).substr(std::string_view("wgstool ").size()), c.summary);
  }
  overviewentry(text, helpsynopsis, helpsummary);
  return text + std::string(overviewend);
}

bool ishelp(std::string_view a) { return a == "--help" || a == "-h"; }

// The row that `name` names; a usageerror that suggests the nearest command otherwise.
const subcommand& find(const std::string& name) {
  std::vector<std::string_view> names;
  for (const subcommand& c : subcommands()) {
    if (c.name == name) return c;
    names.push_back(c.name);
  }
  const std::string nearest = nearestname(name, names);
  throw usageerror("no command " + name +
                   (nearest.empty() ? std::string() : "; did you mean '" + nearest + "'?"));
}

int carryout(std::span<const std::string> arguments, outputsink& out) {
  if (arguments.empty()) throw usageerror("no command given");
  const std::string& command = arguments[0];
  if (ishelp(command)) {
    printtext(out, overview());
    return exitsuccess;
  }
  if (command == "--version") {
    if (arguments.size() > 1) throw usageerror("--version takes nothing after it");
    // The version of the project, gridloft's and wgstool's alike.
    printtext(out, "wgstool " + std::string(gridloft::version) + "\n");
    return exitsuccess;
  }
  if (command == "help") {
    if (arguments.size() > 2) throw usageerror("help takes at most one command");
    if (arguments.size() == 1 || arguments[1].empty()) {
      printtext(out, overview());
      return exitsuccess;
    }
    printtext(out, help(find(arguments[1])));
    return exitsuccess;
  }
  return find(command).run(arguments.subspan(1), out);
}

// The report so far goes out before the message that ends it; if even that fails, the message
// about the first failure is the one that matters.
void flushquietly(outputsink& out) {
  try {
    out.flush();
  } catch (const gridloftutilities::iofailure&) {
  }
}

// Where a usage error points: the help of the command named, or the overview when none is.
std::string helpfor(std::span<const std::string> arguments) {
  if (!arguments.empty()) {
    for (const subcommand& c : subcommands()) {
      if (c.name == arguments[0]) return "wgstool " + arguments[0] + " --help";
    }
  }
  return "wgstool --help";
}

}  // namespace

std::string nearestname(std::string_view word, std::span<const std::string_view> names) {
  std::size_t best = 3;
  std::string_view nearest;
  for (const std::string_view name : names) {
    const std::size_t d = editdistance(word, name);
    if (d < best && 2 * d < name.size()) {
      best = d;
      nearest = name;
    }
  }
  return std::string(nearest);
}

int run(std::span<const std::string> arguments, outputsink& out) {
  try {
    const int status = carryout(arguments, out);
    out.flush();
    return status;
  } catch (const wgs::malformed& failure) {
    flushquietly(out);
    std::fprintf(stderr, "%s\n", failure.what());
    return exitmalformed;
  } catch (const wgs::readfailure& failure) {
    flushquietly(out);
    std::fprintf(stderr, "wgstool: %s\n", failure.what());
  } catch (const gridloftutilities::iofailure& failure) {
    flushquietly(out);
    std::fprintf(stderr, "wgstool: %s\n", failure.what());
  } catch (const usageerror& failure) {
    flushquietly(out);
    std::fprintf(stderr, "wgstool: %s\nTry '%s'.\n", failure.what(), helpfor(arguments).c_str());
  } catch (const std::bad_alloc&) {
    std::fprintf(stderr, "wgstool: out of memory\n");
  } catch (const std::exception& failure) {
    // A thread that could not start, or another failure of the system's.
    flushquietly(out);
    std::fprintf(stderr, "wgstool: %s\n", failure.what());
  }
  return exitfailure;
}

}  // namespace wgstool
