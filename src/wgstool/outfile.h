// An output file of convert and draw: buffered and checked like every output, and removed again
// when the conversion fails, so that no half-written file is left to be taken for a whole one.
#pragma once

#include <cstdio>
#include <memory>
#include <string>

#include "geometry/outputsink.h"

namespace wgstool {

class outfile {
 public:
  // Creates or empties the file; throws iofailure when it cannot.
  explicit outfile(std::string path);
  ~outfile();
  outfile(const outfile&) = delete;
  outfile& operator=(const outfile&) = delete;

  gridloftutilities::outputsink& sink() { return *sink_; }
  const std::string& path() const { return path_; }

  // Overwrites bytes already written, at `offset` from the start: a count that is known only at
  // the end. Everything buffered is written first.
  void patch(long offset, const void* bytes, std::size_t size);

  // Writes the rest and closes the file; throws iofailure when that fails.
  void close();
  // Closes the file without caring how and removes it.
  void discard();

 private:
  std::string path_;
  std::FILE* stream_ = nullptr;
  std::unique_ptr<gridloftutilities::filesink> sink_;
};

}  // namespace wgstool
