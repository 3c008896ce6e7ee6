// The lint command: finding, reading and reporting scripts.
#include "wgstool/lint.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

#include "geometry/freeformat.h"
#include "geometry/parameters.h"
#include "wgstool/lintrules.h"

namespace wgstool {

namespace {

using gridloftutilities::outputsink;

// Reads each named script, runs the lint rules on its text and prints the findings, then one
// closing line of totals. findscript turns a given name into a script that carries the name which
// opened, and runlint reports under that name. A script that cannot be read is reported and passed
// over, so the others are still checked.
struct script {
  std::string name;
  std::string text;
};

// The script as gridloft's prompt finds it: the name cut to the 132 characters gridloft keeps,
// trailing blanks dropped, then tried as given, with ".dat" and with ".glf". A directory is no
// script. Nothing when none opens; error receives why the last try failed.
std::optional<script> findscript(const std::string& given, std::string& error) {
  std::string fixed;
  gridloftutilities::setfixedtext(fixed, gridloftutilities::filenamelength, given);
  const std::string typed(gridloftutilities::trimmed(fixed));
  error = "no such file";
  // A name holding a null character would be cut short there when the file is opened, and another
  // file read.
  if (typed.empty() || typed.find('\0') != std::string::npos) return std::nullopt;
  for (const char* ending : {"", ".dat", ".glf"}) {
    const std::string name = typed + ending;
    std::error_code ignored;
    // Asked first because some platforms open a directory as a stream without complaint. The
    // reason stays in error if the later endings do not open either.
    if (std::filesystem::is_directory(name, ignored)) {
      error = "is a directory";
      continue;
    }
    std::ifstream in(name, std::ios::binary);
    if (!in) continue;
    std::ostringstream text;
    text << in.rdbuf();
    // Only a read failure counts: an empty file sets the fail state of text, not of in, and comes
    // back as an empty script.
    if (in.bad()) {
      error = std::strerror(errno);
      return std::nullopt;
    }
    return script{name, text.str()};
  }
  return std::nullopt;
}

void writeline(outputsink& out, const std::string& text) {
  out.write(text);
  out.put('\n');
}

std::string counted(std::size_t n) {
  return std::to_string(n) + (n == 1 ? " warning" : " warnings");
}

}  // namespace

// Returns 2 when any script could not be read, even if others gave warnings, otherwise 1 for
// warnings and 0 for none. With quiet the findings are not printed, but they still count in the
// totals and the result.
int runlint(std::span<const std::string> scripts, bool quiet, outputsink& out) {
  bool unreadable = false;
  std::size_t total = 0;
  std::string closing;
  for (const std::string& given : scripts) {
    std::string error;
    const std::optional<script> found = findscript(given, error);
    if (!found) {
      writeline(
          out,
          given + ": error: cannot read the script (tried it as named, with .dat and with .glf): " +
              error);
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
    // Builds the per-script part: two scripts with 2 and 0 warnings end as "2 warnings: a.dat 2,
    // b.glf 0".
    closing += (closing.empty() ? "" : ", ") + found->name + " " + std::to_string(warnings);
  }
  // Empty only when no script was read, and then no totals are printed.
  if (!closing.empty()) writeline(out, counted(total) + ": " + closing);
  out.flush();
  if (unreadable) return 2;
  return total > 0 ? 1 : 0;
}

}  // namespace wgstool
