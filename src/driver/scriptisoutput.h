// A script that is one of the files the run empties (gridloft.wgs or gridloft.dbg, under any
// name: a link, a path from another folder) would be emptied before it is read, and the grid it
// held lost. The run refuses it before either output is opened.
//
// Contract: only stat and fstat, no file is opened or changed; never throws. An output that does
// not exist yet, or cannot be looked at, is not the script.
#pragma once

#include <cstdio>
#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <string_view>

namespace gridloft {

/// The run's refusal of a script that is one of its outputs; the driver reports it on standard
/// error and ends with exit status 2.
class scriptisoutput : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// The output among `outputs` that is the same file as the open `script` (same device and
/// inode); nothing when none is.
std::optional<std::string_view> outputthatisscript(std::FILE* script,
                                                   std::initializer_list<std::string_view> outputs);

}  // namespace gridloft
