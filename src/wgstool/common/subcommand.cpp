// The frame around every command: reading its arguments, its usage and help from its row, and
// the checks of its files before any work.
#include "wgstool/common/subcommand.h"

#include <sys/stat.h>

#include "wgstool/common/commandhelp.h"

namespace wgstool {

namespace {

bool ishelp(std::string_view a) { return a == "--help" || a == "-h"; }

}  // namespace

optionshape forceoption(std::string_view help) {
  return {.name = "--force", .help = help};
}

void checkfiles(std::string_view command, const fileplan& plan, const std::string& input,
                bool force) {
  mayreplace(plan.output, input, plan.own, force, "wgstool " + std::string(command));
  if (!plan.folder.empty()) mayreplacefolder(plan.folder, std::span(&input, 1), plan.ownpiece, force);
  struct stat in {};
  // A missing input is the command's own "cannot open", at its first reading.
  if (plan.rereadsinput && stat(input.c_str(), &in) == 0 && !S_ISREG(in.st_mode)) {
    // Built by appending: g++ 12 sees a false overlap in "text" + std::string at -O3.
    std::string message = "wgstool ";
    message.append(command).append(" reads its input twice, so ").append(input);
    message.append(" must be a regular file, not a pipe, FIFO or device; save it to a file first");
    throw usageerror(message);
  }
}

void printtext(gridloftutilities::outputsink& out, std::string_view text) {
  out.write(text);
  out.flush();
}

std::string usage(const subcommand& row) { return usagewords(row.name, row.operands, row.options); }

std::string help(const subcommand& row) {
  std::string text = "Usage: ";
  text.append(usage(row)).append("\n").append(row.about());
  const std::string options = optionsection(row.options);
  if (!options.empty()) text.append("\n").append(options);
  if (!row.exits.empty()) text.append("\n").append(row.exits);
  // Each command's manual is the page of docs/ named after it; the help stays short.
  text.append("\nManual: docs/").append(row.name).append(".md in the source tree.\n");
  return text;
}

bool readarguments(std::string_view command, std::span<const std::string> arguments,
                   std::span<const optionshape> options, std::vector<std::string>& files,
                   const std::function<void(std::size_t, const std::string&)>& given) {
  bool help = false;
  std::vector<bool> seen(options.size(), false);
  const auto take = [&](std::size_t k, const std::string& written, const std::string& value) {
    if (seen[k] && !options[k].repeats) {
      throw usageerror("wgstool " + std::string(command) + " takes " + std::string(options[k].name) +
                       " once, and " + written + " gives it again");
    }
    seen[k] = true;
    given(k, value);
  };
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
        if (o.value.empty()) {
          take(k, a, std::string());
        } else {
          if (i + 1 == arguments.size()) throw usageerror(a + " needs " + std::string(o.needs));
          ++i;
          take(k, a + " " + arguments[i], arguments[i]);
        }
      } else if (o.joined && a.size() > o.name.size() && a.starts_with(o.name) &&
                 a[o.name.size()] == '=') {
        known = true;
        take(k, a, a.substr(o.name.size() + 1));
      }
    }
    if (known) continue;
    if (a.size() > 1 && a[0] == '-') {
      // A misspelt option is told its nearest one, as a misspelt command is.
      std::vector<std::string_view> names{"--help"};
      for (const optionshape& o : options) names.push_back(o.name);
      const std::string nearest = nearestname(a.substr(0, a.find('=')), names);
      throw usageerror("wgstool " + std::string(command) + " has no option " + a +
                       (nearest.empty() ? std::string() : "; did you mean '" + nearest + "'?"));
    }
    // No file has an empty name; refused here, before any work, rather than at the end of it.
    if (a.empty()) throw usageerror("wgstool " + std::string(command) + " was given an empty file name");
    files.push_back(a);
  }
  return help;
}

// makesubcommand() calls this after the help is dealt with and before it uses given[0], so each
// count must refuse an empty list.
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

}  // namespace wgstool
