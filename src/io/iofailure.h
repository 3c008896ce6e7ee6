// The one error that ends a run early: a read or write that did not succeed. It carries a report
// that names the file, for standard error; the driver turns it into exit status 2.
#pragma once

#include <stdexcept>
#include <string>

namespace gridloftutilities {

class iofailure : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// "cannot write gridloft.wgs: No space left on device", from the errno of the failed call.
[[nodiscard]] iofailure makeiofailure(const char* what, const std::string& file, int error);

}  // namespace gridloftutilities
