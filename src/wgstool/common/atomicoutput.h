// Outputs that are complete or untouched. Every file a wgstool command writes is written to a
// temporary file beside its final name (in the same folder, so on the same file system) and
// renamed into place only when it is complete; a folder of pieces is built beside its final
// name the same way. Whatever ends a run early (a failed write, a full disk, a file-size limit,
// an exception, SIGINT, SIGTERM or SIGHUP) leaves the earlier file or folder of that name as it
// was and removes the temporary one.
//
// Contract for a command that writes outputs:
//   1. Before any work, mayreplace() (mayreplace.h) for every output, so that a file that
//      wgstool did not write is not replaced without --force: the frame does it for the output
//      that a command's row names (subcommand.h).
//   2. Make an atomicoutput (or an atomicfolder) and write through sink().
//   3. commit() when the output is whole. Until then nothing is visible under the final name;
//      the destructor abandons an output that was not committed (as when an exception passes).
// Temporary names begin with a dot and end in ".tmp": ".NAME.wgstool-PID-N.tmp" (NAME cut to
// 200 bytes). A run killed outright leaves its temporary; the next output of the same name
// removes it (temporaries.h says how a stale one is told from a live run's).
//
// On failure: the constructors and commit() throw iofailure naming the final path; after a
// failed commit() the temporary file is gone and the final name is untouched. abandon() never
// throws.
#pragma once

#include <cstdio>
#include <memory>
#include <string>

#include "io/outputsink.h"

namespace wgstool {

class atomicoutput {
 public:
  // Creates the temporary file beside `path`, with the permissions of the file it replaces (or
  // those the umask leaves of 0666). A `path` that is a symbolic link names the file the link
  // points to, which is the one replaced; the link stays.
  explicit atomicoutput(std::string path);
  ~atomicoutput();
  atomicoutput(const atomicoutput&) = delete;
  atomicoutput& operator=(const atomicoutput&) = delete;

  gridloftutilities::outputsink& sink() { return *sink_; }
  // The final name, as given: the name that reports use.
  const std::string& path() const { return path_; }

  // Overwrites bytes already written, at `offset` from the start: a count that is known only at
  // the end. Everything buffered is written first.
  void patch(long offset, const void* bytes, std::size_t size);

  // Writes the rest, puts it on the disk and closes the temporary file; the final name is not
  // touched yet. For an output that must be whole before another is put in place (a .vtm before
  // its folder of pieces). commit() does it when it has not been done.
  void complete();
  // Puts the whole file in place under its final name, replacing what was there.
  void commit();
  // Removes the temporary file; the final name is not touched.
  void abandon() noexcept;

 private:
  std::string path_;       // as given
  std::string target_;     // the file replaced: path_, or what it links to
  std::string temporary_;
  std::FILE* stream_ = nullptr;
  std::unique_ptr<gridloftutilities::filesink> sink_;
  bool completed_ = false;
  int slot_ = -1;          // in the list that the interrupt handler cleans up
};

// A folder of pieces (the .vts grids of a .vtm), built under a temporary name beside its final
// one and put in place whole. Pieces are plain files inside place(); the folder as a whole is
// what is replaced, so no piece of an earlier output is left among the new ones.
class atomicfolder {
 public:
  // Creates the empty temporary folder beside `path`.
  explicit atomicfolder(std::string path);
  ~atomicfolder();
  atomicfolder(const atomicfolder&) = delete;
  atomicfolder& operator=(const atomicfolder&) = delete;

  // Where the pieces go while the folder is built.
  const std::string& place() const { return temporary_; }
  const std::string& path() const { return path_; }

  // Creates a piece `name` inside the temporary folder; the caller closes the sink.
  std::unique_ptr<gridloftutilities::filesink> piece(const std::string& name);

  // Puts the folder in place. An earlier folder of that name is moved aside first and removed
  // after; should the second step fail, it is moved back.
  void commit();
  // Removes the temporary folder and everything in it.
  void abandon() noexcept;

 private:
  std::string path_;
  std::string temporary_;
  int slot_ = -1;
  int lock_ = -1;  // a descriptor of the temporary folder, holding its lock
};

}  // namespace wgstool
