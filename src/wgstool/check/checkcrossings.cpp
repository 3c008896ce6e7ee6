// The second reading of the file that check makes to find components passing through each
// other. Only pairs of networks of two components whose boxes overlap are tried, and of each
// network only the triangles inside a partner's box are made, so that a wing whose root lies
// in a body keeps the triangles near its root, not its whole surface.
#include "wgstool/check/checkcrossings.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <numeric>
#include <system_error>
#include <utility>

#include "wgs/linesource.h"
#include "wgs/placement.h"
#include "wgs/reader.h"
#include "wgs/surfacecrossing.h"
#include "wgstool/check/check.h"
#include "wgstool/common/findingwords.h"
#include "wgstool/common/numbertext.h"
#include "wgstool/measure/measurenames.h"

namespace wgstool {

namespace {

bool overlap(const wgs::bounds& a, const wgs::bounds& b, float margin) {
  if (a.empty() || b.empty()) return false;
  for (int k = 0; k < 3; ++k) {
    if (a.low[k] > b.high[k] + margin || b.low[k] > a.high[k] + margin) return false;
  }
  return true;
}

// For each network (at number - 1), the networks of other components whose boxes overlap its
// own, found by sorting the boxes along x and sweeping.
std::vector<std::vector<std::size_t>> partners(const std::vector<checkednetwork>& networks,
                                               const std::vector<std::string>& component,
                                               float tolerance) {
  const std::size_t n = networks.size();
  std::vector<std::size_t> order(n);
  std::iota(order.begin(), order.end(), 0);
  const auto box = [&](std::size_t i) -> const wgs::bounds& { return networks[i].survey.box; };
  order.erase(std::remove_if(order.begin(), order.end(), [&](std::size_t i) { return box(i).empty(); }),
              order.end());
  std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return box(a).low.x < box(b).low.x; });
  std::vector<std::vector<std::size_t>> with(n);
  for (std::size_t s = 0; s < order.size(); ++s) {
    const std::size_t a = order[s];
    for (std::size_t t = s + 1; t < order.size() && box(order[t]).low.x <= box(a).high.x + tolerance; ++t) {
      const std::size_t b = order[t];
      if (component[a] == component[b] || !overlap(box(a), box(b), tolerance)) continue;
      with[a].push_back(b);
      with[b].push_back(a);
    }
  }
  for (auto& list : with) std::sort(list.begin(), list.end());
  return with;
}

bool readableagain(const std::string& path) {
  std::error_code error;
  return std::filesystem::is_regular_file(path, error);
}

}  // namespace

crossingsearch findcrossings(const std::string& path, const std::vector<checkednetwork>& networks,
                             float tolerance) {
  crossingsearch search;
  std::vector<std::string> component;
  component.reserve(networks.size());
  for (const checkednetwork& r : networks) component.push_back(componentof(r.survey.name).component);
  const std::vector<std::vector<std::size_t>> with = partners(networks, component, tolerance);
  if (std::all_of(with.begin(), with.end(), [](const auto& list) { return list.empty(); })) return search;
  if (!readableagain(path)) {
    search.lookedfor = false;
    return search;
  }
  // The pairs of components found, by (component of the later network, of the earlier one).
  std::map<std::pair<std::string, std::string>, std::size_t> pairs;
  std::vector<std::vector<wgs::triangle>> kept(networks.size());
  std::vector<wgs::bounds> keptbox(networks.size());
  wgs::linesource source(path);
  wgs::reader reader(source);
  wgs::network net;
  while (reader.next(net)) {
    const std::size_t i = net.number - 1;
    if (i >= networks.size()) break;  // the file grew since the first reading
    wgs::applyplacement(net);
    wgs::bounds later;
    for (std::size_t j : with[i]) {
      if (j > i) {
        later.add(networks[j].survey.box);
        continue;
      }
      if (kept[j].empty()) continue;
      // Only the part of this network near what was kept of the other can cross it.
      const std::vector<wgs::triangle> mine = wgs::trianglesnear(net, keptbox[j], tolerance);
      const wgs::surfacecrossing c = wgs::surfacescross(mine, kept[j], tolerance);
      if (c.pieces == 0) continue;
      const auto key = std::make_pair(component[i], component[j]);
      const auto reversed = std::make_pair(component[j], component[i]);
      auto at = pairs.find(key);
      if (at == pairs.end()) at = pairs.find(reversed);
      if (at == pairs.end()) {
        at = pairs.emplace(key, search.found.size()).first;
        search.found.push_back({component[i], component[j], i + 1, j + 1, c.where, {}});
      }
      search.found[at->second].box.add(c.box);
    }
    if (!later.empty()) {
      kept[i] = wgs::trianglesnear(net, later, tolerance);
      for (const wgs::triangle& t : kept[i]) {
        for (const wgs::point3& p : t) keptbox[i].add(p);
      }
    }
    // A network whose last partner has now been read is let go.
    for (std::size_t j : with[i]) {
      if (j < i && with[j].back() == i) std::vector<wgs::triangle>().swap(kept[j]);
    }
  }
  return search;
}

std::string crossingsentence(const componentcrossing& c, const std::vector<checkednetwork>& networks) {
  const auto label = [&](std::size_t number) {
    return networklabel(number, networks[number - 1].survey.name);
  };
  const auto range = [&](int axis) {
    return std::string(axisname(axis)) + " " + shortreal(c.box.low[axis]) + " .. " +
           shortreal(c.box.high[axis]);
  };
  return "component " + wgstool::quoted(c.component) + " crosses component " + wgstool::quoted(c.through) + ": " +
         label(c.network) + " passes through " + label(c.throughnetwork) + " near x " +
         shortreal(c.where.x) + ", y " + shortreal(c.where.y) + ", z " + shortreal(c.where.z) +
         ", the crossing within " + range(0) + ", " + range(1) + ", " + range(2) +
         "; a part that runs on inside another is no joint (a wing root inside a body leaves the "
         "body's skin running across it and the buried part wetted): a panel code needs it "
         "ended on the other's surface";
}

std::string crossingsnotlookedfor() {
  return "components whose boxes overlap were not tried for crossing each other: the file is "
         "not a regular file, and a crossing needs a second reading";
}

}  // namespace wgstool
