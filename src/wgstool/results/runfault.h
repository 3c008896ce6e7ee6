// A run that results cannot read: no run in the folder, a listing cut short, a deck or agps that
// is not PANAIR's or not this run's. runresults() reports it as "wgstool: MESSAGE" on standard
// error with exit status 1, having written nothing.
#pragma once

#include <stdexcept>

namespace wgstool::results {

class runfault : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace wgstool::results
