// The shape of a row of wgstool's table of subcommands, and the frame that carries out a command
// line for a row. A row says everything about its command: the files it takes, its options with
// their help lines, what it writes and how often it reads its input. The usage line, the
// overview's synopsis and the options section of `wgstool NAME --help` are generated from the
// row (commandhelp.h), so they cannot drift apart. For a row that writes an output the frame adds
// --force; before any work it refuses the output when it may not be replaced (mayreplace.h) and
// an input that the command reads twice when it is not a regular file; then it opens the output
// as a temporary that is put in place only when the command commits it. The mapping of failures
// to exit statuses is done once for every command by run() (commandline.h).
//
// A row lists the options its command takes; any other option is refused for that command
// ("wgstool NAME has no option --x", a usageerror), so no command takes another's options by
// accident. Adding an option is one entry in its command's list; adding a command is its row,
// src/wgstool/NAME/NAMErow.cpp, and one line in the list (subcommands.cpp).
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "io/outputsink.h"
#include "wgstool/common/atomicoutput.h"
#include "wgs/failures.h"
#include "wgstool/common/commandline.h"
#include "wgstool/common/filekind.h"
#include "wgstool/common/mayreplace.h"

namespace wgstool {

// How many files a command takes after its name, and what a wrong count says.
enum class filecount {
  one,          // "takes one file, not N"
  inputoutput,  // "takes an input and an output file, not N"
  scripts,      // one or more: "takes one or more scripts"
};

// An option as the usage, the help and the reading of a command line see it.
struct optionshape {
  std::string_view name;  ///< as written on the command line: "--tolerance"
  /// The word for its value in the usage and the help ("T"); empty for a flag.
  std::string_view value = {};
  /// What a missing value is called: "--tolerance needs a value".
  std::string_view needs = {};
  /// The help's lines about it; a line break begins a further line, under the first.
  std::string_view help = {};
  bool joined = false;      ///< --NAME=VALUE is taken too
  bool orprevious = false;  ///< the usage shows it as an alternative to the one before: [A | B]
  bool repeats = false;     ///< may be given again: [--wing STEM]...
  bool needed = false;      ///< the command needs it: the usage shows it without brackets
};

// One option of a command whose settings are a `Settings`: its shape, and `set`, which puts the
// value into the settings (the empty string for a flag) and throws usageerror for a value it
// cannot take.
template <class Settings>
struct option {
  optionshape shape;                                          ///< what the usage and help show
  void (*set)(Settings& settings, const std::string& value);  ///< takes the value given
};

// A flag's `set`: the member becomes true.
template <class Settings, bool Settings::*member>
void turnon(Settings& settings, const std::string&) {
  settings.*member = true;
}

// What the frame must know of a command's files before any work: the output and what wgstool
// writes at its start (and of a folder of pieces beside it), whether the input is read more
// than once, so that it must be a regular file (a pipe or a FIFO cannot be read again), and
// whether the command opens its outputs itself (convert's writers, each of its own layout: a
// folder of pieces, a count written last) rather than writing to the one the frame opens.
struct fileplan {
  std::string output = {};       ///< the file the command writes
  ownheader own = nullptr;       ///< knows the start wgstool writes: may it be replaced?
  std::string folder = {};       ///< a folder of pieces replaced with the output; empty when none
  ownheader ownpiece = nullptr;  ///< the same for each piece of the folder
  bool rereadsinput = false;     ///< the input is read more than once: a regular file only
  bool opensitself = false;      ///< the command opens its outputs; the frame opens none
};

// What a row that writes an output says of it: the help line of its --force, and its plan for
// the files given (the input first, the output second) and the settings (an option may make the
// command read its input once more). The plan throws usageerror for an output it cannot write
// (an extension it does not know).
template <class Settings>
struct writes {
  std::string_view forcehelp;  ///< the help line of the --force the frame adds
  /// The files' plan, from the files given and the settings.
  std::function<fileplan(const std::vector<std::string>& files, const Settings& settings)> plan;
};

// A row's writes whose plan depends on the files alone.
template <class Settings>
writes<Settings> writing(std::string_view forcehelp,
                         fileplan (*plan)(const std::vector<std::string>& files)) {
  return {forcehelp, [plan](const std::vector<std::string>& files, const Settings&) {
            return plan(files);
          }};
}

// The --force that the frame adds to a row that writes.
optionshape forceoption(std::string_view help);

// Before any work: refuses the plan's output as mayreplace() does, and an input that the command
// reads twice when it exists and is not a regular file ("wgstool NAME reads FILE twice, so it
// must be a regular file"). Throws usageerror.
void checkfiles(std::string_view command, const fileplan& plan, const std::string& input,
                bool force);

// Reads the arguments after a command's name, in order: --help or -h anywhere asks for the
// command's help; an option of `options` calls given(its index, its value, "" for a flag); an
// option given a second time that does not repeat, any other word of two characters or more
// that begins with '-' (told the nearest option's name when one is near) and an empty word are
// usageerrors; the rest are the files, returned in order. Returns whether help was asked for.
// Errors come in the order of the arguments (a bad value before an unknown option after it).
bool readarguments(std::string_view command, std::span<const std::string> arguments,
                   std::span<const optionshape> options, std::vector<std::string>& files,
                   const std::function<void(std::size_t, const std::string&)>& given);

// Throws the usageerror for a wrong number of files.
void expectfiles(std::string_view command, filecount count, std::size_t given);

// A row of the table, as makesubcommand() makes it from a command's row.
struct subcommand {
  std::string_view name;             ///< the word after "wgstool"
  std::string_view operands;         ///< the usage's words for the files: "IN.wgs OUT.wgs"
  std::string_view summary;          ///< the overview's line about the command
  std::string (*about)() = nullptr;  ///< the help's text between the usage line and the options
  std::string_view exits = {};       ///< the help's closing paragraph (exit statuses); may be empty
  std::vector<optionshape> options = {};  ///< --force last for a row that writes
  filecount files = filecount::one;       ///< how many files follow the name
  /// Reads the arguments after the name; prints the help, or carries out the command and gives
  /// its exit status.
  std::function<int(std::span<const std::string>, gridloftutilities::outputsink&)> run = {};
};

// "wgstool NAME OPERANDS [OPTIONS...]" of a row, and its whole help text, which ends by naming
// the command's manual, docs/NAME.md.
std::string usage(const subcommand& row);
std::string help(const subcommand& row);

// Prints `text` to `out` and flushes it.
void printtext(gridloftutilities::outputsink& out, std::string_view text);

// Where a command writes: standard output for its report, and the output of its row, opened by
// the frame as a temporary beside its final name; the command writes it whole and commits it
// (atomicoutput.h), and the frame abandons it when the command returns or throws without. No
// output for a row that writes none or opens its outputs itself.
struct commandio {
  gridloftutilities::outputsink& out;  ///< standard output, for the report
  atomicoutput* output = nullptr;      ///< the row's output; null when the frame opens none
};

// The runner of every command: the files in the order given, the settings that its options
// filled, and where it writes.
template <class Settings>
using runner = int (*)(const std::vector<std::string>& files, const Settings& settings,
                       commandio& io);

// A command's row as its folder writes it, each field named: what its help says, the options
// that fill its `Settings` (default-constructed first), how many files it takes, what it writes
// and the runner that gets the files and those settings.
template <class Settings>
struct commandrow {
  std::string_view name;      ///< the word after "wgstool"
  std::string_view operands;  ///< the usage's words for the files: "IN.wgs OUT.wgs"
  std::string_view summary;   ///< the overview's line about the command
  std::string (*about)();     ///< the help's text between the usage line and the options
  std::string_view exits = {};                     ///< the help's closing paragraph; may be empty
  std::span<const option<Settings>> options = {};  ///< in the help's order, --force not among them
  filecount files = filecount::one;                ///< how many files follow the name
  writes<Settings> output = {};                    ///< empty for a command that writes no file
  runner<Settings> run = nullptr;                  ///< carries out the command
};

// A help text that is the same every time, for a row's `about`.
template <const std::string_view& text>
std::string fixedtext() {
  return std::string(text);
}

// The row of the table that carries out a command line for `command`. Pure; the options that
// `command` spans must outlive the table (they are a command's constant array).
template <class Settings>
subcommand makesubcommand(const commandrow<Settings>& command) {
  const std::span<const option<Settings>> options = command.options;
  const writes<Settings> output = command.output;
  const runner<Settings> run = command.run;
  subcommand row{.name = command.name,
                 .operands = command.operands,
                 .summary = command.summary,
                 .about = command.about,
                 .exits = command.exits,
                 .files = command.files};
  for (const option<Settings>& o : options) row.options.push_back(o.shape);
  if (output.plan != nullptr) row.options.push_back(forceoption(output.forcehelp));
  row.run = [row, options, output, run](std::span<const std::string> arguments,
                                        gridloftutilities::outputsink& out) {
    Settings settings;
    bool force = false;
    std::vector<std::string> given;
    const bool wanthelp = readarguments(row.name, arguments, row.options, given,
                                        [&](std::size_t i, const std::string& value) {
                                          if (i < options.size()) {
                                            options[i].set(settings, value);
                                          } else {
                                            force = true;
                                          }
                                        });
    if (wanthelp) {
      printtext(out, help(row));
      return exitsuccess;
    }
    expectfiles(row.name, row.files, given.size());
    commandio io{out};
    std::optional<atomicoutput> file;
    if (output.plan != nullptr) {
      const fileplan plan = output.plan(given, settings);
      checkfiles(row.name, plan, given[0], force);
      if (!plan.opensitself) io.output = &file.emplace(plan.output);
    }
    // A script given by mistake to a command that reads a grid is told as such (filekind.h).
    if (row.files == filecount::scripts) return run(given, settings, io);
    try {
      return run(given, settings, io);
    } catch (const wgs::malformed& failure) {
      rethrowmalformed(given[0], failure);
    }
  };
  return row;
}

// wgstool's subcommands in the overview's order.
const std::vector<subcommand>& subcommands();

}  // namespace wgstool
