// Whether a wgstool command may write an output where it is asked to: it never writes over one of
// its inputs, and it replaces an existing file only when wgstool itself wrote it before, which
// it tells from the file's first bytes (the header wgstool writes for that format), or when the
// user gave --force. The checks run before any work, so a refused command has changed nothing.
//
// The frame of every command (subcommand.h) calls mayreplace() for the output of a row that
// writes one (and mayreplacefolder() for its folder of pieces) before the command reads its
// input; the command then writes through atomicoutput.
//
// On failure: throws usageerror (exit status 2) with a message that names the file, and names
// --force when that would allow it.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

namespace wgstool {

// Recognises the start of a file that wgstool wrote in one format: `head` is the file's first
// `headlength` bytes, or all of a shorter file. It must say no to any file of that format that
// another program wrote, as far as the header can tell.
using ownheader = bool (*)(std::string_view head);
constexpr std::size_t headlength = 4096;

// Refuses `output` when it is the same file (same device and inode) as one of `inputs`, when it
// exists and is not a regular file, and, unless `force`, when it exists and `own` does not
// recognise its start (or it cannot be read to tell). `writer` is the command whose outputs
// `own` recognises ("wgstool panair"), which the refusal names: a file another wgstool command
// wrote (a drawing given as a deck's output) is no more this command's than a stranger's.
void mayreplace(const std::string& output, std::span<const std::string> inputs, ownheader own,
                bool force, std::string_view writer = "wgstool");
// The same for a command of one input.
inline void mayreplace(const std::string& output, const std::string& input, ownheader own,
                       bool force, std::string_view writer = "wgstool") {
  mayreplace(output, std::span(&input, 1), own, force, writer);
}

// The same for a folder of pieces, which is replaced as a whole: refused when one of `inputs`
// lies inside it or it is not a folder, and, unless `force`, when anything in it is not a
// regular file that `ownpiece` recognises.
void mayreplacefolder(const std::string& folder, std::span<const std::string> inputs,
                      ownheader ownpiece, bool force);

// Line `index` (from 0) of `head`, without its line feed; empty beyond the last.
std::string_view headline(std::string_view head, std::size_t index);

}  // namespace wgstool
