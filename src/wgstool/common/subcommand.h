// The shape of a row of wgstool's table of subcommands, and the reading of a command line that a
// row drives. A row lists the options its command takes; any other option is refused for that
// command ("wgstool NAME has no option --x", a usageerror), so no command takes another's
// options by accident. Adding an option is one row in its command's list of options; adding a
// command is one row in the table (subcommands.cpp).
#pragma once

#include <cstddef>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "io/outputsink.h"
#include "wgstool/common/commandline.h"

namespace wgstool {

// How many files a command takes after its name, and what a wrong count says.
enum class filecount {
  one,          // "takes one file, not N"
  inputoutput,  // "takes an input and an output file, not N"
  scripts,      // one or more: "takes one or more scripts"
};

// One option of a command whose settings are a `Settings`. A flag when `needs` is empty;
// otherwise the next argument is its value (whatever it looks like), and a missing value is
// "NAME needs NEEDS". With `joined`, --NAME=VALUE is taken too. `set` puts the value into the
// settings; it throws usageerror for a value it cannot take.
template <class Settings>
struct option {
  std::string_view name;
  void (*set)(Settings& settings, const std::string& value);
  std::string_view needs = {};
  bool joined = false;
};

// A flag's `set`: the member becomes true.
template <class Settings, bool Settings::*member>
void turnon(Settings& settings, const std::string&) {
  settings.*member = true;
}

// An option as the reading of a command line sees it, whatever the settings' type.
struct optionshape {
  std::string_view name;
  std::string_view needs;
  bool joined = false;
};

// Reads the arguments after a command's name, in order: --help or -h anywhere asks for the
// command's help; an option of `options` calls given(its index, its value, "" for a flag); any
// other word of two characters or more that begins with '-' is a usageerror; the rest are the
// files, returned in order. Returns whether help was asked for. Errors come in the order of the
// arguments (a bad value before an unknown option after it).
bool readarguments(std::string_view command, std::span<const std::string> arguments,
                   std::span<const optionshape> options, std::vector<std::string>& files,
                   const std::function<void(std::size_t, const std::string&)>& given);

// Throws the usageerror for a wrong number of files.
void expectfiles(std::string_view command, filecount count, std::size_t given);

// A row of the table.
struct subcommand {
  std::string_view name;
  std::string_view synopsis;  // the overview's words after the name: "FILE [OPTIONS]"
  std::string_view summary;   // the overview's line about the command
  std::string (*help)();      // `wgstool NAME --help`
  std::vector<optionshape> options;
  filecount files = filecount::one;
  // Reads the arguments after the name; prints the help, or carries out the command and gives
  // its exit status.
  std::function<int(std::span<const std::string>, gridloftutilities::outputsink&)> run;
};

// Prints `text` to `out` and flushes it.
void printtext(gridloftutilities::outputsink& out, std::string_view text);

// A row for a command whose options fill a `Settings` (default-constructed first) and whose
// `runner` gets the files and those settings.
template <class Settings>
subcommand makesubcommand(
    std::string_view name, std::string_view synopsis, std::string_view summary,
    std::string (*help)(), std::span<const option<Settings>> options, filecount files,
    int (*runner)(const std::vector<std::string>& files, const Settings& settings,
                  gridloftutilities::outputsink& out)) {
  subcommand row{name, synopsis, summary, help, {}, files, {}};
  for (const option<Settings>& o : options) row.options.push_back({o.name, o.needs, o.joined});
  row.run = [name, help, options, files, runner, shapes = row.options](
                std::span<const std::string> arguments, gridloftutilities::outputsink& out) {
    Settings settings;
    std::vector<std::string> given;
    const bool wanthelp = readarguments(name, arguments, shapes, given,
                                        [&](std::size_t i, const std::string& value) {
                                          options[i].set(settings, value);
                                        });
    if (wanthelp) {
      printtext(out, help());
      return exitsuccess;
    }
    expectfiles(name, files, given.size());
    return runner(given, settings, out);
  };
  return row;
}

// wgstool's subcommands in the overview's order.
const std::vector<subcommand>& subcommands();

}  // namespace wgstool
