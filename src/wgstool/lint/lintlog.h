// The findings of one script as lint gathers them, where each parameter was last set (for the
// notes that point there), and the way values and words are shown in messages.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "geometry/parameters.h"
#include "wgstool/common/findingwords.h"
#include "wgstool/lint/lintrules.h"

namespace wgstool {

// A float as short as it reads back (0.12, 12, 1e+30); an integer; a double by printf format.
std::string shown(float value);
std::string shown(std::int32_t value);
std::string shown(double value, const char* format);

class lintlog {
 public:
  explicit lintlog(std::vector<finding>& findings) : findings_(findings) {}

  // A new finding at line; notes may be added to it until the next one.
  finding& report(std::size_t line, std::string text, bool warning = true);

  // Takes back the latest finding if the same text with the same notes was told before.
  // Values carry over from one component to the next, so a value wrong for one is usually wrong
  // for the next as well; it is told at the first.
  void forgetrepeat();

  template <class T>
  void setat(T gridloftutilities::geometryparameters::*member, std::size_t line) {
    lines_[&(names_.*member)] = line;
  }
  // Adds "NAME set here" at the line that last set the parameter, if a line did.
  template <class T>
  void notesetat(finding& f, T gridloftutilities::geometryparameters::*member,
                 std::string_view name) const {
    const auto at = lines_.find(&(names_.*member));
    if (at != lines_.end()) f.notes.push_back({at->second, std::string(name) + " set here"});
  }

 private:
  std::vector<finding>& findings_;
  std::set<std::string> told_;
  // Only its members' addresses are used: they stand for the parameters in lines_.
  gridloftutilities::geometryparameters names_;
  std::map<const void*, std::size_t> lines_;
};

}  // namespace wgstool
