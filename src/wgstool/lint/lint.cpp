// The lint command: finding, reading and reporting scripts.
#include "wgstool/lint/lint.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <utility>

#include "driver/findscript.h"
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

// The script gridloft would read for the name given (findscript.h), read whole. Nothing when
// none opens or it cannot be read; error receives why.
std::optional<script> readscript(const std::string& given, std::string& error) {
  const std::optional<gridloft::foundscript> found = gridloft::findscript(given, &error);
  if (!found) return std::nullopt;
  std::string text;
  char block[65536];
  for (;;) {
    const std::size_t got = std::fread(block, 1, sizeof block, found->stream.get());
    text.append(block, got);
    // fread returns less than a full block only at the end of the file or on an error, so a short
    // count ends the loop and ferror below tells the two apart. A script of exactly 65536 bytes
    // takes a second round that appends nothing.
    if (got < sizeof block) break;
  }
  if (std::ferror(found->stream.get())) {
    error = std::strerror(errno);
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
      std::fprintf(stderr,
                   "%s: error: cannot read the script (tried it as named, with .dat and with "
                   ".glf): %s\n",
                   given.c_str(), error.c_str());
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
    // Counted even under quiet, because the closing line and the exit status both depend on it.
    total += warnings;
    // With a.dat holding 1 warning and b.dat 2, closing grows from "a.dat 1" to "a.dat 1, b.dat
    // 2". A script without warnings is listed with 0.
    closing += (closing.empty() ? "" : ", ") + found->name + " " + std::to_string(warnings);
  }
  // closing stays empty only when no script was read, and then there is nothing to sum up.
  if (!closing.empty()) writeline(out, counted(total, "warning", "warnings") + ": " + closing);
  out.flush();
  // An unreadable script outranks warnings: the status is exitfailure even if the other scripts
  // produced some.
  if (unreadable) return exitfailure;
  return total > 0 ? exitmalformed : exitsuccess;
}

}  // namespace wgstool
