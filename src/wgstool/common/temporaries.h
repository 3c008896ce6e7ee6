// The names of the temporary files and folders that outputs are written under
// (".NAME.wgstool-PID-N.tmp" beside NAME, atomicoutput.h), and the removal of those that a run
// killed outright (SIGKILL, a power cut) left behind, by the next run that writes the same
// output.
//
// A temporary is stale only when its name has exactly that pattern for that output, the process
// of its PID is gone, and no process holds the lock that every run keeps on its temporary while
// it writes: a PID that a new process has taken keeps its file, and so does the temporary of a
// live run that another PID namespace shows under a PID that is free here.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace wgstool {

// The longest part of an output's name that its temporary's name keeps, so that the temporary's
// name stays within the 255 bytes a file name may have.
constexpr std::size_t temporarystem = 200;

// ".NAME.wgstool-PID-N.tmp" in the folder of `target`, for this process.
std::string temporaryname(const std::filesystem::path& target, unsigned attempt);

// The PID in `name` when it is the name of a temporary of `target`; nothing otherwise.
std::optional<pid_t> temporaryowner(std::string_view name, const std::filesystem::path& target);

// Takes the lock that shows a temporary is being written, on an open descriptor of it (file or
// folder); held until the descriptor is closed. False when another process holds it.
bool locktemporary(int fd);

// Removes the stale temporaries of `target` beside it (files, or folders of plain files when
// `folders`). Never throws; what cannot be removed stays.
void removestaletemporaries(const std::filesystem::path& target, bool folders) noexcept;

}  // namespace wgstool
