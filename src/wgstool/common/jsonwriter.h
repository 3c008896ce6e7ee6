// A small JSON writer for wgstool's machine-readable reports: objects, arrays, strings and
// numbers built up in a string, commas placed for the caller. Strings are escaped as JSON asks
// (quote, backslash, control characters); bytes that are not UTF-8, as old files' names in other
// code pages may hold, are taken as Latin-1 and written as \u00XX, so the text is always valid.
// Numbers that are not finite have no JSON form and are written as null. Misuse (a value where a
// key belongs, unbalanced ends) is the caller's fault and is not detected.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace wgstool {

class jsonwriter {
 public:
  jsonwriter& beginobject();
  jsonwriter& endobject();
  jsonwriter& beginarray();
  jsonwriter& endarray();
  jsonwriter& key(std::string_view name);
  jsonwriter& string(std::string_view value);
  // The shortest text that reads back as the same float, as the reports' other numbers.
  jsonwriter& number(float value);
  jsonwriter& number(std::size_t value);
  jsonwriter& boolean(bool value);
  jsonwriter& null();

  const std::string& text() const { return out_; }

 private:
  void separate();

  std::string out_;
  std::vector<bool> empty_;  // for each open object or array: nothing in it yet
  bool afterkey_ = false;
};

// value as a JSON string, quotes included.
std::string jsonquoted(std::string_view value);

}  // namespace wgstool
