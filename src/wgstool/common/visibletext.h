// Bytes of a file shown in a message so that every one prints as itself or as an escape: a name
// or a word that holds a NUL byte, a control byte or bytes of another code page must neither cut
// the message short nor reach the terminal raw. Valid UTF-8 (as utf8.h tells it) is shown as it is.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace wgstool {

// text with every byte that would not print as itself shown as an escape: NUL as \0, other
// control bytes (tab aside), DEL and bytes that are no valid UTF-8 as \xNN.
std::string visible(std::string_view text);

}  // namespace wgstool
