// The last station and its ring, worked out as the body generator works them.
#include "wgstool/lint/bodyend.h"

#include "geometry/bodyprofile.h"
#include "geometry/fillarray.h"

namespace wgstool {

std::optional<lastring> lastringof(const gridloftutilities::geometryparameters& p) {
  if (p.nfs < 2) return std::nullopt;
  const gridloftutilities::pointdistribution fs(p.xnose, p.xnose + p.lbody,
                                                static_cast<std::size_t>(p.nfs));
  const float station = fs[fs.size() - 1];
  const float distance = station - p.xnose;
  return lastring{station, distance, p.lbody, gridloftutilities::getbodyradius(distance),
                  gridloftutilities::getbodyradius(p.lbody)};
}

}  // namespace wgstool
