// The pieces of text that wgstool view writes into its page: JSON strings and numbers, float
// arrays in base64, and scripts made safe to stand inside a <script> element.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "geometry/outputsink.h"

namespace wgstool {

// A JSON string with its quotes. Besides what JSON needs escaped, '<', '>' and '&' are written
// as \u escapes, so that no text in the file (a network's name) can end the <script> element
// that holds the JSON.
std::string jsonstring(std::string_view text);

// A float as a JSON number, every digit needed to read it back; null for one that is not finite,
// which JSON has no number for.
std::string jsonnumber(float value);

// The floats as their little-endian IEEE bytes in base64, written as they are encoded, so that
// the output never holds more than a buffer of it. Four characters carry three bytes.
void writebase64(gridloftutilities::outputsink& out, const float* values, std::size_t count);

// A script's text for an inline <script> element: "</script" and "<!--", which would end or
// change the element, written as "<\/script" and "<\!--", which mean the same inside a JavaScript
// string, regular expression or comment, the only places they can stand.
void writescript(gridloftutilities::outputsink& out, std::string_view script);

}  // namespace wgstool
