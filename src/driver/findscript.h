// Finding the script that the user names, as gridloft's prompt does. gridloft's prompt loop and
// wgstool lint both call it, so that lint reads the very file gridloft would read.
#pragma once

#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace gridloft {

struct scriptclose {
  void operator()(std::FILE* stream) const { std::fclose(stream); }
};

// A script opened for reading, and the name it opened under.
struct foundscript {
  std::unique_ptr<std::FILE, scriptclose> stream;
  std::string name;
};

// The name that an answer gives: cut to the 132 characters gridloft keeps of a script's name,
// trailing blanks dropped (leading ones are part of the name).
std::string typedscriptname(std::string_view answer);

// Opens the script that `answer` names: typedscriptname(answer) tried as it stands, then with
// ".dat" added, then with ".glf" added; the first that opens for reading is the script, and
// `name` is what was tried. A directory is no script, and neither is a blank name or one with a
// NUL byte in it (the system would see only the part before it).
//
// On failure: nothing, and `whynot` (when given) says why: "is a directory" or the system's
// reason (strerror) for the first try that failed for another reason than a missing file, else
// "no such file". It never throws for a file that is not there; a name it cannot hold throws
// std::bad_alloc.
std::optional<foundscript> findscript(std::string_view answer, std::string* whynot = nullptr);

}  // namespace gridloft
