// Gathering lint's findings.
#include "wgstool/lint/lintlog.h"

#include <charconv>
#include <cstdio>

#include "wgstool/lint/lintbytes.h"

namespace wgstool {

// to_chars writes no terminating zero, so the string has to end at written.ptr.
std::string shown(float value) {
  char text[32];
  const auto written = std::to_chars(text, text + sizeof text, value);
  return std::string(text, written.ptr);
}

std::string shown(std::int32_t value) { return std::to_string(value); }

std::string shown(double value, const char* format) {
  char text[32];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

// The reference points into the vector, so another report may move the finding and leave it
// dangling.
finding& lintlog::report(std::size_t line, std::string text, bool warning) {
  findings_.push_back({line, warning, std::move(text), {}});
  return findings_.back();
}

// Call it after the notes are added, since they are part of the key; the finding's own line is
// not.
void lintlog::forgetrepeat() {
  const finding& f = findings_.back();
  std::string key = f.text;
  for (const lintnote& n : f.notes) {
    key += '\n';
    key += std::to_string(n.line);
    key += n.text;
  }
  if (!told_.insert(key).second) findings_.pop_back();
}

}  // namespace wgstool
