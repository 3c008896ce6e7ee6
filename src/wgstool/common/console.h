// wgstool's standard output: the report of every command. Like every output of wgstool it is
// complete or untouched where it can be: when standard output is a regular file and a write to
// it fails (a full disk, a file-size limit, whose signal is held off while standard output is
// written), the file is cut back to what it held before the run, so no half of a report (a JSON
// object cut short) is left; a pipe or a terminal keeps what it was given. A failed write throws iofailure naming "standard output", and so does every later
// one: nothing is written after a failure.
#pragma once

#include <sys/types.h>

#include <string_view>

#include "io/outputsink.h"

namespace wgstool {

class console final : public gridloftutilities::outputsink {
 public:
  static constexpr std::size_t capacity = std::size_t{1} << 16;

  // On the file descriptor `fd`, as it is now.
  explicit console(int fd);

 protected:
  void deliver(std::string_view bytes) override;

 private:
  // Cuts a regular file back to where the run began, when nothing else has written to it since.
  void rollback() noexcept;

  int fd_;
  bool regular_ = false;
  off_t start_ = 0;       // where the run's bytes begin in a regular file
  off_t delivered_ = 0;   // how many went there
  bool failed_ = false;
};

}  // namespace wgstool
