// Telling a script from a WGS grid.
#include "wgstool/common/filekind.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <memory>

#include "parse/keywords.h"
#include "parse/parse.h"

namespace wgstool {

namespace {

// Judges a text by one pass over its first lines, counting those that open with a keyword and
// those made of numbers alone, and then comparing the counts. The rethrowing function applies that
// judgement to the head of a file whose reading failed. It adds its note only for a script; when
// the file cannot be read again or looks like something else, the first failure goes on unchanged.
bool isnumberchar(char c) {
  return (c >= '0' && c <= '9') || c == '.' || c == '+' || c == '-' || c == 'E' || c == 'e' ||
         c == 'D' || c == 'd';
}

// The line holds at least one blank-separated token, each made of digits, signs, points and
// exponent letters only, with a digit.
bool numbersonly(std::string_view line) {
  bool any = false;
  std::size_t at = 0;
  while (at < line.size()) {
    at = line.find_first_not_of(" \t", at);
    if (at == std::string_view::npos) break;
    // The last token has no blank after it, so the search gives npos and the minimum makes it end
    // with the line.
    const std::size_t end = std::min(line.find_first_of(" \t", at), line.size());
    const std::string_view token = line.substr(at, end - at);
    // The digit is asked for separately because "-" or "e" alone would pass the character test.
    if (!std::all_of(token.begin(), token.end(), isnumberchar) ||
        token.find_first_of("0123456789") == std::string_view::npos) {
      return false;
    }
    any = true;
    at = end;
  }
  return any;
}

bool beginswithkeyword(std::string_view line) {
  const std::size_t start = line.find_first_not_of(' ');
  if (start == std::string_view::npos) return false;
  const std::string_view rest = line.substr(start);
  return parse::testkeyword(rest.substr(0, rest.find(' ')), parse::dict) != 0;
}

}  // namespace

filekind lookslike(std::string_view text) {
  text = text.substr(0, filekindbytes);
  std::size_t keywordlines = 0, numberlines = 0, nonblank = 0;
  std::size_t number = 0;
  while (!text.empty() && number < filekindlines) {
    const std::size_t end = std::min(text.find('\n'), text.size());
    std::string_view line = text.substr(0, end);
    // A last line without a newline makes end + 1 larger than what is left, and remove_prefix must
    // not go past the end.
    text.remove_prefix(std::min(end + 1, text.size()));
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    ++number;
    if (beginswithkeyword(line)) ++keywordlines;
    // The title of a grid may be anything, numbers included.
    if (number == 1) continue;
    if (line.find_first_not_of(" \t") != std::string_view::npos) ++nonblank;
    if (numbersonly(line)) ++numberlines;
  }
  if (keywordlines >= 2 && numberlines < keywordlines) return filekind::script;
  // With 5 nonblank lines after the title, 3 number lines are enough (6 >= 5) and 2 are not (4 <
  // 5).
  if (numberlines >= 2 && 2 * numberlines >= nonblank) return filekind::wgs;
  return filekind::unknown;
}

void rethrowmalformed(const std::string& path, const wgs::malformed& failure) {
  struct stat status {};
  // Only a regular file can be opened again from its start; a pipe has already given up its bytes.
  if (stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) throw failure;
  const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"),
                                                              std::fclose);
  if (!file) throw failure;
  std::string head(filekindbytes, '\0');
  head.resize(std::fread(head.data(), 1, head.size(), file.get()));
  if (std::ferror(file.get()) || lookslike(head) != filekind::script) throw failure;
  // The message as the reader gave it, after its "FILE:LINE: ".
  std::string message = failure.what();
  // Told once, however many callers pass it on.
  if (message.find(": note: the file looks like a gridloft script") != std::string::npos) throw failure;
  const std::string prefix = path + ":" + std::to_string(failure.line()) + ": ";
  if (message.starts_with(prefix)) message.erase(0, prefix.size());
  throw wgs::malformed(path, failure.line(),
                       message + "\n" + path +
                           ": note: the file looks like a gridloft script, not a WGS grid: "
                           "'wgstool lint' checks a script, and gridloft makes its grid");
}

}  // namespace wgstool
