// Collapsed panels, judged as check judges them: against the network's own size and flatness.
#include "wgstool/view/findings.h"

#include "wgs/bounds.h"
#include "wgs/panels.h"
#include "wgstool/check/check.h"

namespace wgstool {

void findcollapsedpanels(const wgs::network& placed, std::vector<panelfinding>& found) {
  wgs::bounds box;
  box.addall(placed.xyz.data(), placed.lines() * placed.perline());
  const float size = panelflatness * box.size();
  for (std::size_t l = 0; l + 1 < placed.lines(); ++l) {
    for (std::size_t p = 0; p + 1 < placed.perline(); ++p) {
      if (found.size() >= mostmarkedpanels) return;
      const wgs::point3 a = placed.at(l, p), b = placed.at(l + 1, p);
      const wgs::point3 c = placed.at(l + 1, p + 1), d = placed.at(l, p + 1);
      // As check counts them: a panel with a corner that is not finite is reported as such.
      if (!(isfinite(a) && isfinite(b) && isfinite(c) && isfinite(d))) continue;
      if (wgs::collapsedpanel(a, b, c, d, size, panelflatness)) found.push_back({placed.number, l, p});
    }
  }
}

}  // namespace wgstool
