// The copies of each network that wgstool measure counts: its symmetry images, placed as the
// headers say, unless it is its own image or the model already reaches across the plane.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "wgs/placement.h"
#include "wgstool/common/numbertext.h"
#include "wgstool/measure/measurenames.h"
#include "wgstool/measure/measuresteps.h"

namespace wgstool {

namespace {

bool validcode(int code) { return code >= wgs::mirrory && code <= wgs::mirrorx; }

// Whether the network is its component's one surface (a thin panel), or a piece of it when it
// is given in pieces (NAME-LOWER, NAME-LOWER2, ...), images aside: no cap, no other surface, no
// other network of the same piece.
bool onlysurface(const measuring& m, std::size_t i) {
  const partname& own = m.networks[i].part;
  const auto& group = m.members.at(own.component);
  return std::all_of(group.begin(), group.end(), [&](std::size_t j) {
    const partname& p = m.networks[j].part;
    if (j == i || p.role == part::whole || !p.imageof.empty()) return true;
    return p.role == part::surface && p.suffix == own.suffix && p.piece != own.piece;
  });
}

// Whether network i is a closing network in the plane y = 0 between its component and the
// component's image, where the file holds that image as networks of their own: the network
// lies in the plane, and it is an image in y or has one in the file. (With images counted from
// the headers the same network is its own image, which wgs::ownplane finds.)
bool insidebetweenimages(const measuring& m, std::size_t i) {
  const networkpass& k = m.networks[i];
  if (k.part.role != part::closing || k.box.empty()) return false;
  const float tolerance = m.edges.tolerance;
  if (!(std::fabs(k.box.low.y) <= tolerance && std::fabs(k.box.high.y) <= tolerance)) return false;
  if (k.part.imagey) return true;
  const std::string name = trimmed(k.name);
  return std::any_of(m.networks.begin(), m.networks.end(), [&](const networkpass& other) {
    return other.part.imagey && other.part.imageof == name;
  });
}

// The copies of network i that count, its wetted area and its share of the volume; a finding
// when it lies in its own plane of symmetry.
networkmeasure countcopies(measuring& m, std::size_t i, std::vector<std::string>& findings) {
  const networkpass& k = m.networks[i];
  networkmeasure n;
  n.number = k.number;
  n.name = k.name;
  n.component = k.part.component;
  const int local = k.head.localsymmetry;
  const int global = k.head.globalsymmetry;
  // A network on the plane of its own image is its image: counted once.
  bool ownlocal = false;
  const int own = wgs::ownplane(m.surveys[i], m.edges.tolerance, ownlocal);
  if (own >= 0) {
    findings.push_back(networklabel(k.number, k.name) + ": " + ownplanewords(own, ownlocal));
  }
  const bool haslocal = validcode(local) && !m.edges.crossedlocally[i] && !(own >= 0 && ownlocal);
  const bool hasglobal = validcode(global) &&
                         !m.edges.crossed[static_cast<std::size_t>(wgs::mirroraxis(global))] &&
                         !(own >= 0 && !ownlocal);
  // A reflection of the placed network in a plane through the origin keeps its area and, its
  // faces turned the other way round, the sign of its volume: the global images repeat the
  // network's own sums and the local image's.
  double area = k.placed.area;
  double volume = k.placed.volume;
  if (haslocal) {
    area += k.localimage.area;
    volume += k.localimage.volume;
  }
  const int globalcopies = hasglobal ? 2 : 1;
  n.copies = (haslocal ? 2 : 1) * globalcopies;
  m.sectioncopies[i] = ((haslocal && local != wgs::mirrorx) ? 2 : 1) *
                       ((hasglobal && global != wgs::mirrorx) ? 2 : 1);
  m.mirroredy[i] = hasglobal && global == wgs::mirrory;
  n.sheet = k.part.role == part::surface && onlysurface(m, i) && k.flat;
  n.inside = (k.part.role == part::closing && own >= 0 && !ownlocal) || insidebetweenimages(m, i);
  n.wettedarea = n.inside ? 0 : (n.sheet ? 2 : 1) * area * globalcopies;
  m.volumes[i] = volume * globalcopies;
  return n;
}

// A network with values that are not finite: where the first stands.
std::string nonfinitefinding(const networkpass& k) {
  const nonfinitevalues& bad = k.nonfinite;
  char value[32];
  std::snprintf(value, sizeof value, "%g", static_cast<double>(bad.value));
  return networklabel(k.number, k.name) + ": " + counted(bad.count, "value is", "values are") +
         " not finite, the first " + axisname(bad.axis) + " = " + value + " at line " +
         std::to_string(bad.line) + " point " + std::to_string(bad.point) +
         (k.moved ? " where its header places it" : "") +
         "; the panels it is a corner of are left out of every sum";
}

}  // namespace

void countnetworks(measuring& m, modelmeasure& model) {
  m.volumes.resize(m.networks.size());
  m.sectioncopies.resize(m.networks.size());
  m.mirroredy.resize(m.networks.size());
  for (std::size_t i = 0; i < m.networks.size(); ++i) {
    if (m.networks[i].nonfinite.count > 0) {
      model.findings.push_back(nonfinitefinding(m.networks[i]));
      model.nonfinite += m.networks[i].nonfinite.count;
    }
    model.networks.push_back(countcopies(m, i, model.findings));
    model.wettedarea += model.networks.back().wettedarea;
  }
}

}  // namespace wgstool
