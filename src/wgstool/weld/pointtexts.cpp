// Tokens of the file in the reader's order: the name line is passed whole, the header's and the
// points' values are counted off the text lines as the reader takes them.
#include "wgstool/weld/pointtexts.h"

#include <algorithm>

#include "wgs/failures.h"

namespace wgstool {

namespace {

// As the reader has it: a line of separators only, commas aside, holds no name.
bool blank(std::string_view line) {
  return std::all_of(line.begin(), line.end(), [](char c) { return wgs::isseparator(c) && c != ','; });
}

// The reader ends a network's points at the first line with a value that is not a number: the
// next network's name.
bool holdsname(std::string_view line) {
  wgs::fields f(line);
  std::string_view token;
  float value = 0;
  while (f.next(token)) {
    if (!wgs::parsereal(token, value)) return true;
  }
  return false;
}

}  // namespace

pointtexts::pointtexts(wgs::linesource& source) : source_(source) {
  std::string_view title;
  if (!source_.next(title)) changed();
}

void pointtexts::changed() const {
  throw wgs::malformed(source_.name(), source_.number(),
                       "the file is not as it was when it was first read; was it changed?");
}

bool pointtexts::nexttoken(std::string_view& token) {
  std::string_view line;
  while (!fields_.next(token)) {
    if (!source_.next(line)) return false;
    fields_ = wgs::fields(line);
  }
  return true;
}

void pointtexts::beginnetwork(int headervalues) {
  std::string_view token;
  if (fields_.next(token)) changed();  // the last network's points end with their line
  std::string_view line;
  do {
    if (!source_.next(line)) changed();
  } while (first_ ? blank(line) : !holdsname(line));
  first_ = false;
  fields_ = wgs::fields(std::string_view());
  for (int i = 0; i < headervalues; ++i) {
    if (!nexttoken(token)) changed();
  }
  if (fields_.next(token)) changed();  // the header ends with its line
}

std::span<const std::string_view> pointtexts::next(std::size_t count) {
  held_.clear();
  ends_.clear();
  std::string_view token;
  for (std::size_t i = 0; i < count; ++i) {
    if (!nexttoken(token)) changed();
    held_ += token;
    ends_.push_back(held_.size());
  }
  views_.clear();
  std::size_t start = 0;
  for (const std::size_t end : ends_) {
    views_.push_back(std::string_view(held_).substr(start, end - start));
    start = end;
  }
  return views_;
}

}  // namespace wgstool
