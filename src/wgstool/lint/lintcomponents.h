// What lint says at each WING and BODY, from the parameters the generator reads: values that
// make no sense, panels and bodies skipped, refused or degenerate, cranks and tip networks that
// will not close, components too large, and names that clash or break network names.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "geometry/parameters.h"
#include "wgstool/lint/lintlog.h"

namespace wgstool {

// Lines of the script that the component findings point to; 0 while there is none.
struct scriptlines {
  std::size_t lefttip = 0;   // the first LEFTTIP
  std::size_t righttip = 0;  // the first RIGHTTIP
  std::size_t name = 0;      // the latest NAME
};

// Components beyond this many points are not built: lint does not need their grids, and warns
// about them instead of spending minutes on a mistyped ROWS.
inline constexpr std::int64_t largestbuilt = 1'000'000;

// The points of the surface networks that a WING (keyword 2) or BODY line makes.
std::int64_t pointsof(int keyword, const gridloftutilities::geometryparameters& p);

// A body's angle tables in gridloft.dbg beyond this many bytes (a ring of about 800,000 points)
// are as much a mistake as a grid beyond largestbuilt, and as little worth building.
inline constexpr std::uint64_t largestlisting = 40'000'000;

// Whether lint builds the component a WING (keyword 2) or BODY line makes: its points at most
// largestbuilt and its lines of gridloft.dbg at most largestlisting.
bool worthbuilding(int keyword, const gridloftutilities::geometryparameters& p);

class componentchecks {
 public:
  // Reports into log; lines must be kept up to date by the caller as the script is read.
  componentchecks(lintlog& log, const scriptlines& lines);
  ~componentchecks();
  componentchecks(const componentchecks&) = delete;
  componentchecks& operator=(const componentchecks&) = delete;

  // The findings of a WING or BODY line, in the order of the script.
  void wing(std::size_t line, const gridloftutilities::geometryparameters& p);
  void body(std::size_t line, const gridloftutilities::geometryparameters& p);
  // The findings that need the whole script, at its end.
  void finish();

 private:
  struct state;
  std::unique_ptr<state> state_;
};

}  // namespace wgstool
