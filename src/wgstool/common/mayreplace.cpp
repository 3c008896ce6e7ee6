// The checks before an output is written: not an input, and not a file someone else wrote.
#include "wgstool/common/mayreplace.h"

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <system_error>

#include "wgstool/common/commandline.h"

namespace wgstool {

namespace {

namespace fs = std::filesystem;

// A file that cannot be opened comes back as empty text with `readable` false, so an empty file
// can still be told from an unreadable one.
std::string readhead(const fs::path& file, bool& readable) {
  std::ifstream in(file, std::ios::binary);
  std::string head(headlength, '\0');
  in.read(head.data(), static_cast<std::streamsize>(head.size()));
  // A file shorter than headlength ends the read with both eof and fail set, so eof counts as
  // success; gcount then trims the unused zeros.
  readable = in.good() || in.eof();
  head.resize(static_cast<std::size_t>(in.gcount()));
  return head;
}

bool recognised(const fs::path& file, ownheader own) {
  bool readable = false;
  const std::string head = readhead(file, readable);
  return readable && own(head);
}

[[noreturn]] void refusenotours(const std::string& what, std::string_view writer = "wgstool") {
  throw usageerror(what + " exists and was not written by " + std::string(writer) +
                   "; give --force to replace it");
}

}  // namespace

// Each step drops one line from the front: for "a\nb", index 1 removes two bytes and gives "b",
// while index 2 finds no further line feed and gives empty.
std::string_view headline(std::string_view head, std::size_t index) {
  for (; index > 0; --index) {
    const std::size_t end = head.find('\n');
    if (end == std::string_view::npos) return {};
    head.remove_prefix(end + 1);
  }
  return head.substr(0, head.find('\n'));
}

void mayreplace(const std::string& output, std::span<const std::string> inputs, ownheader own,
                bool force, std::string_view writer) {
  struct stat out {};
  if (stat(output.c_str(), &out) != 0) return;  // nothing there to lose
  // This comes before `force` is looked at, so --force never lets an output replace its input.
  // Device and inode also match an input reached by another path or through a link.
  for (const std::string& input : inputs) {
    struct stat in {};
    if (stat(input.c_str(), &in) == 0 && in.st_dev == out.st_dev && in.st_ino == out.st_ino) {
      throw usageerror(output + " is the same file as the input " + input +
                       "; write the output to another file");
    }
  }
  if (!S_ISREG(out.st_mode)) throw usageerror(output + " exists and is not a regular file");
  if (!force && !recognised(output, own)) refusenotours(output, writer);
}

void mayreplacefolder(const std::string& folder, std::span<const std::string> inputs,
                      ownheader ownpiece, bool force) {
  std::error_code error;
  const fs::file_status status = fs::status(folder, error);
  if (!fs::exists(status)) return;
  if (!fs::is_directory(status)) throw usageerror(folder + " exists and is not a folder");
  // Both sides are resolved to canonical paths, since the walk below compares them as text and
  // would miss a link or "..".
  const fs::path inside = fs::canonical(folder, error);
  for (const std::string& input : inputs) {
    const fs::path where = fs::weakly_canonical(input, error);
    if (error) continue;
    // For folder /a/out and input /a/out/sub/m.wgs the walk tries /a/out/sub, then matches /a/out.
    for (fs::path up = where.parent_path(); !up.empty(); up = up.parent_path()) {
      if (up == inside) {
        throw usageerror(folder + " holds the input " + input +
                         " and would be replaced; write the output elsewhere");
      }
      // The root's parent is the root itself, so without this the walk would not end.
      if (up == up.root_path()) break;
    }
  }
  if (force) return;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
    if (!entry.is_regular_file(error) || !recognised(entry.path(), ownpiece)) {
      throw usageerror(entry.path().string() + " was not written by wgstool, and the folder " +
                       folder + " is replaced as a whole; give --force to replace it");
    }
  }
  // A folder that cannot be opened gives no entries, so the loop passes nothing; an empty folder
  // leaves no error and is accepted.
  if (error) refusenotours(folder);
}

}  // namespace wgstool
