// The pieces of text that wgstool view writes into its page: float arrays in base64, and JSON
// and scripts made safe to stand inside a <script> element.
#pragma once

#include <cstddef>
#include <string_view>

#include "io/outputsink.h"

namespace wgstool {

// JSON text for a <script type="application/json"> element: '<', '>' and '&' written as \u
// escapes, which JSON reads as the same characters, so that no string in it (a network's name)
// can end the element.
void writejson(gridloftutilities::outputsink& out, std::string_view json);

// The floats as their little-endian IEEE bytes in base64, written as they are encoded, so that
// the output never holds more than a buffer of it. Four characters carry three bytes.
void writebase64(gridloftutilities::outputsink& out, const float* values, std::size_t count);

// A script's text for an inline <script> element: "</script" and "<!--", which would end or
// change the element, written as "<\/script" and "<\!--", which mean the same inside a JavaScript
// string, regular expression or comment, the only places they can stand.
void writescript(gridloftutilities::outputsink& out, std::string_view script);

}  // namespace wgstool
