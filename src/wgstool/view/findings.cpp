// The check's findings for the page: edges matched as wgstool check matches them (with its
// tolerance relative to the model's size), panels judged collapsed by check's test.
#include "wgstool/view/findings.h"

#include <cstddef>

#include "wgs/abutment.h"
#include "wgs/panels.h"

namespace wgstool {

const char* edgekey(wgs::side where) {
  switch (where) {
    case wgs::side::firstline:
      return "first-line";
    case wgs::side::lastline:
      return "last-line";
    case wgs::side::firstcolumn:
      return "first-column";
    case wgs::side::lastcolumn:
      break;
  }
  return "last-column";
}

findingcollector::findingcollector(float relativetolerance) : relative_(relativetolerance) {}

void findingcollector::add(const wgs::network& local, const wgs::network& placed) {
  headers_.push_back(local.head);
  if (local.lines() < 2 || local.perline() < 2) found_.degenerate.push_back(local.number);
  if (local.lines() == 0 || local.perline() == 0) return;
  for (wgs::edge& e : wgs::edgesof(local)) edges_.push_back(std::move(e));

  wgs::bounds box;
  box.addall(placed.xyz.data(), placed.lines() * placed.perline());
  model_.add(box);
  // As check judges them: against the network's own size, which is known now.
  const float size = relative_ * box.size();
  for (std::size_t l = 0; l + 1 < placed.lines(); ++l) {
    for (std::size_t p = 0; p + 1 < placed.perline(); ++p) {
      const wgs::point3 a = placed.at(l, p), b = placed.at(l + 1, p);
      const wgs::point3 c = placed.at(l + 1, p + 1), d = placed.at(l, p + 1);
      if (!(isfinite(a) && isfinite(b) && isfinite(c) && isfinite(d))) continue;
      if (!wgs::collapsedpanel(a, b, c, d, size, relative_)) continue;
      if (found_.panels.size() < mostpanels) found_.panels.push_back({local.number, l, p});
      ++found_.collapsedcount;
    }
  }
}

viewfindings findingcollector::finish() {
  found_.tolerance = relative_ * model_.size();
  const std::vector<wgs::edgestatus> status =
      wgs::classifyedges(edges_, headers_, found_.tolerance);
  for (std::size_t i = 0; i < edges_.size(); ++i) {
    edgefinding f;
    f.network = edges_[i].network;
    f.where = edges_[i].where;
    f.with = status[i].partners;
    // In the order of check's report.
    f.status = status[i].collapsed          ? "collapsed"
               : !status[i].partners.empty() ? "abuts"
               : status[i].inplane           ? "symmetry"
                                             : "free";
    found_.edges.push_back(std::move(f));
  }
  return std::move(found_);
}

}  // namespace wgstool
