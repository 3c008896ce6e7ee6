/*
 * Adds up network forces by component and over the whole run, one sum for each solution.
 * componentsof() walks the solutions in order, finds or creates the component a network belongs to
 * and adds the network's forces both there and to the totals; networks not among the selected ones
 * only leave their name.
 */
#include "wgstool/results/components.h"

#include <algorithm>

namespace wgstool::results {

namespace {

void add(networkforce& sum, const networkforce& f) {
  sum.area += f.area;
  sum.fx += f.fx;
  sum.fy += f.fy;
  sum.fz += f.fz;
  sum.mx += f.mx;
  sum.my += f.my;
  sum.mz += f.mz;
}

}  // namespace

componenttable componentsof(const listing& run, const std::vector<runnetwork>& networks) {
  componenttable t;
  const std::size_t solutions = run.solutions.size();
  t.totals.assign(solutions, {});
  const auto counted = [&](int n) {
    return std::find(run.selected.begin(), run.selected.end(), n) != run.selected.end();
  };
  const auto componentfor = [&](const std::string& name) -> componentforces& {
    auto c = std::find_if(t.components.begin(), t.components.end(),
                          [&](const componentforces& k) { return k.name == name; });
    if (c != t.components.end()) return *c;
    // Every solution gets a zero sum at once, so c.solutions[s] exists whichever solution the
    // component first appears in.
    t.components.push_back({name, {}, std::vector<networkforce>(solutions)});
    return t.components.back();
  };
  // Shared by all solutions, so a network that recurs in each is named only once.
  std::vector<int> seen;
  for (std::size_t s = 0; s < solutions && s < run.networks.size(); ++s) {
    for (const networkforce& f : run.networks[s]) {
      const bool known = f.network >= 1 && static_cast<std::size_t>(f.network) <= networks.size();
      const std::string name = known ? networks[static_cast<std::size_t>(f.network - 1)].name
                                     : "network " + std::to_string(f.network);
      const bool first = std::find(seen.begin(), seen.end(), f.network) == seen.end();
      if (first) seen.push_back(f.network);
      if (!counted(f.network)) {
        if (first) t.uncounted.push_back(name);
        continue;
      }
      std::string component = known ? networks[static_cast<std::size_t>(f.network - 1)].component : name;
      // A network without a component forms one under its own name.
      if (component.empty()) component = name;
      componentforces& c = componentfor(component);
      if (first) c.networks.push_back(name);
      add(c.solutions[s], f);
      add(t.totals[s], f);
    }
  }
  return t;
}

}  // namespace wgstool::results
