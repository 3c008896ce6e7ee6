// An output that replaces its file only when it is complete: the bytes go to a temporary file
// beside the target (same folder, so the same file system), and commit() renames it into place.
// Until then an earlier file of that name stays as it was; a failure, or an object destroyed
// without commit(), removes the temporary file and leaves nothing behind.
#pragma once

#include <cstdio>
#include <memory>
#include <span>
#include <string>

#include "geometry/outputsink.h"

namespace wgstool {

// Throws usageerror when `output` names the same file as one of `inputs` (the same device and
// inode, whatever the names), before anything is written.
void refusesamefile(const std::string& output, std::span<const std::string> inputs);

class replacement {
 public:
  // Creates the temporary file; throws iofailure when it cannot.
  explicit replacement(std::string path);
  ~replacement();
  replacement(const replacement&) = delete;
  replacement& operator=(const replacement&) = delete;

  // Written bytes are reported under the target's name.
  gridloftutilities::outputsink& sink() { return *sink_; }

  // Writes the rest, puts it on disk and renames it over the target; throws iofailure when any
  // step fails, the temporary file then removed.
  void commit();
  // Removes the temporary file; the target is not touched. Never throws.
  void discard() noexcept;

 private:
  std::string path_;
  std::string temporary_;
  std::FILE* stream_ = nullptr;
  std::unique_ptr<gridloftutilities::filesink> sink_;
};

}  // namespace wgstool
