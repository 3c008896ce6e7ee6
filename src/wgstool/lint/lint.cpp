// The lint command: finding, reading and reporting scripts.
#include "wgstool/lint/lint.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <utility>

#include "driver/findscript.h"
#include "wgs/linesource.h"
#include "wgstool/common/commandline.h"
#include "wgstool/common/numbertext.h"
#include "wgstool/lint/lintrules.h"

namespace wgstool {

namespace {

using gridloftutilities::outputsink;

// name is the one the lookup settled on, perhaps with an extension added, and the report prefixes
// its lines with it rather than with the name the user typed.
struct script {
  std::string name;
  std::string text;
};

// A line longer than this ends the reading, as it ends the WGS reader's: lint's memory follows
// the longest line, and no script needs one of more than the 255 characters gridloft keeps, so
// a longer one (a file of no line feed, /dev/zero) is no script to read to its end.
constexpr std::size_t longestline = wgs::linesource::longestline;

// The script gridloft would read for the name given (findscript.h), read whole. Nothing when
// none opens, it cannot be read or a line is longer than longestline; error receives why, as
// the report says it after the name.
std::optional<script> readscript(const std::string& given, std::string& error) {
  const std::optional<gridloft::foundscript> found = gridloft::findscript(given, &error);
  if (!found) {
    error = "cannot read the script (tried it as named, with .dat and with .glf): " + error;
    return std::nullopt;
  }
  std::string text;
  char block[65536];
  std::size_t linestart = 0;  // where the line being read begins in text
  std::size_t lines = 1;
  for (;;) {
    const std::size_t got = std::fread(block, 1, sizeof block, found->stream.get());
    const std::size_t from = text.size();
    text.append(block, got);
    bool toolong = false;
    for (std::size_t at = text.find('\n', from); at != std::string::npos && !toolong;
         at = text.find('\n', at + 1)) {
      toolong = at - linestart > longestline;
      if (!toolong) {
        linestart = at + 1;
        ++lines;
      }
    }
    if (toolong || text.size() - linestart > longestline) {
      error = "line " + std::to_string(lines) + " of " + found->name +
              " is longer than 64 MiB, which no script needs (gridloft keeps 255 characters of a "
              "line): lint reads no further";
      return std::nullopt;
    }
    if (got < sizeof block) break;
  }
  if (std::ferror(found->stream.get())) {
    error = "cannot read the script (tried it as named, with .dat and with .glf): " +
            std::string(std::strerror(errno));
    return std::nullopt;
  }
  return script{found->name, std::move(text)};
}

void writeline(outputsink& out, const std::string& text) {
  out.write(text);
  out.put('\n');
}

}  // namespace

int runlint(std::span<const std::string> scripts, bool quiet, outputsink& out) {
  bool unreadable = false;
  std::size_t total = 0;
  std::string closing;
  for (const std::string& given : scripts) {
    std::string error;
    const std::optional<script> found = readscript(given, error);
    if (!found) {
      // On standard error, as every command's errors about files; the report goes on.
      std::fprintf(stderr, "%s: error: %s\n", given.c_str(), error.c_str());
      unreadable = true;
      continue;
    }
    const lintresult result = lintscript(found->text);
    if (!quiet) {
      for (const finding& f : result.findings) {
        writeline(out, found->name + ":" + std::to_string(f.line) +
                           (f.warning ? ": warning: " : ": note: ") + f.text);
        for (const lintnote& n : f.notes) {
          writeline(out, found->name + ":" + std::to_string(n.line) + ": note: " + n.text);
        }
      }
    }
    const std::size_t warnings = result.warnings();
    total += warnings;
    closing += (closing.empty() ? "" : ", ") + found->name + " " + std::to_string(warnings);
  }
  if (!closing.empty()) writeline(out, counted(total, "warning", "warnings") + ": " + closing);
  out.flush();
  if (unreadable) return exitfailure;
  return total > 0 ? exitmalformed : exitsuccess;
}

}  // namespace wgstool
