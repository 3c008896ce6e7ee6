// Planning the images: a first reading takes every network's box as placed and the box of each
// image its header asks for; an image is kept unless a network's box stands where its box does.
#include "wgstool/export/mirrorplan.h"

#include <algorithm>
#include <cmath>

#include "wgs/bounds.h"
#include "wgs/reader.h"

namespace wgstool {

namespace {

bool isimage(const wgs::image& copy) {
  return copy.local != wgs::nosymmetry || copy.global != wgs::nosymmetry;
}

wgs::bounds boxof(const wgs::network& net, const wgs::placement& where, const wgs::image& copy) {
  wgs::bounds box;
  for (std::size_t l = 0; l < net.lines(); ++l) {
    for (std::size_t p = 0; p < net.perline(); ++p) box.add(wgs::place(where, copy, net.at(l, p)));
  }
  return box;
}

// The box after a reflection in the plane of a global code: the reflection of the box.
wgs::bounds reflected(wgs::bounds box, int code) {
  const int a = wgs::mirroraxis(code);
  const float low = box.low[a];
  box.low[a] = -box.high[a];
  box.high[a] = -low;
  return box;
}

bool coincide(const wgs::bounds& a, const wgs::bounds& b, float tolerance) {
  for (int k = 0; k < 3; ++k) {
    if (!(std::fabs(a.low[k] - b.low[k]) <= tolerance)) return false;
    if (!(std::fabs(a.high[k] - b.high[k]) <= tolerance)) return false;
  }
  return true;
}

struct wanted {
  std::size_t network;  // from 0
  wgs::image copy;
  wgs::bounds box;
};

}  // namespace

mirrorplan mirrorplan::of(const std::string& path, int symmetry) {
  wgs::linesource source(path);
  wgs::reader reader(source);
  wgs::network net;
  std::vector<wgs::bounds> boxes;
  std::vector<wanted> asked;
  while (reader.next(net)) {
    if (symmetry >= 0) net.head.globalsymmetry = symmetry;
    const wgs::placement where(net.head);
    const wgs::bounds placed = boxof(net, where, wgs::image{});
    for (const wgs::image& copy : wgs::imagesof(net.head, true)) {
      if (!isimage(copy)) continue;
      // A global image alone is the placed network reflected; a local one is reflected first.
      const wgs::bounds box = copy.local == wgs::nosymmetry ? reflected(placed, copy.global)
                                                            : boxof(net, where, copy);
      asked.push_back({boxes.size(), copy, box});
    }
    boxes.push_back(placed);
  }

  // The networks by the low x of their boxes, so that each image looks at those near it only.
  std::vector<std::size_t> bylowx;
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    if (!boxes[i].empty()) bylowx.push_back(i);
  }
  std::sort(bylowx.begin(), bylowx.end(),
            [&](std::size_t a, std::size_t b) { return boxes[a].low.x < boxes[b].low.x; });

  mirrorplan plan;
  plan.images_.resize(boxes.size());
  std::vector<bool> localthere(boxes.size(), false);
  for (const wanted& w : asked) {
    // The global image of a local image that the model holds is the global image of what holds
    // it: written with that, or already there too. (imagesof gives the local image first.)
    bool there = w.copy.local != wgs::nosymmetry && w.copy.global != wgs::nosymmetry &&
                 localthere[w.network];
    if (!there && !w.box.empty()) {
      float tolerance = coincidentfraction * w.box.size();
      if (!std::isfinite(tolerance)) tolerance = 0;  // a box too large for its size to be a float
      auto at = std::lower_bound(bylowx.begin(), bylowx.end(), w.box.low.x - tolerance,
                                 [&](std::size_t i, float x) { return boxes[i].low.x < x; });
      for (; at != bylowx.end() && boxes[*at].low.x <= w.box.low.x + tolerance && !there; ++at) {
        there = coincide(boxes[*at], w.box, tolerance);
      }
    }
    if (there && w.copy.global == wgs::nosymmetry) localthere[w.network] = true;
    // An image without a box (all its values not finite) is written, so that they are seen.
    if (!there) plan.images_[w.network].push_back(w.copy);
  }
  return plan;
}

std::vector<wgs::image> mirrorplan::copiesof(const wgs::network& net) const {
  std::vector<wgs::image> copies{wgs::image{}};
  if (net.number >= 1 && net.number <= images_.size()) {
    const std::vector<wgs::image>& more = images_[net.number - 1];
    copies.insert(copies.end(), more.begin(), more.end());
  }
  return copies;
}

}  // namespace wgstool
