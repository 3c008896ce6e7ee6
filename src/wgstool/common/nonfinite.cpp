// Counting values that are not finite, and the line about them on standard error.
#include "wgstool/common/nonfinite.h"

#include <cmath>
#include <cstdio>

#include "wgstool/common/commandline.h"
#include "wgstool/common/numbertext.h"

namespace wgstool {

std::size_t countnonfinite(const wgs::network& net) {
  std::size_t count = 0;
  for (const float v : net.xyz) count += std::isfinite(v) ? 0 : 1;
  return count;
}

nonfinitevalues findnonfinitevalues(const wgs::network& net) {
  nonfinitevalues found;
  for (std::size_t i = 0; i < net.xyz.size(); ++i) {
    if (std::isfinite(net.xyz[i])) continue;
    if (found.count++ == 0) {
      found.line = i / 3 / net.perline() + 1;
      found.point = i / 3 % net.perline() + 1;
      found.axis = static_cast<int>(i % 3);
      found.value = net.xyz[i];
    }
  }
  return found;
}

int nonfinitestatus(const std::string& input, std::size_t count, std::string_view fate) {
  if (count == 0) return exitsuccess;
  const std::string what = counted(count, "value that is", "values that are");
  std::fprintf(stderr, "wgstool: %s has %s not finite; %.*s\n", input.c_str(), what.c_str(),
               static_cast<int>(fate.size()), fate.data());
  return exitmalformed;
}

}  // namespace wgstool
