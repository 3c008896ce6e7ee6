// wgstool measure: one pass over the networks keeps, of each, what measurepass.h says and its
// four edges; the images, the components and their closure are judged once the whole model is
// known, in the steps below.
#include "wgstool/measure/measure.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cmath>
#include <limits>
#include <map>
#include <numbers>

#include "wgs/bounds.h"
#include "wgs/edgestatus.h"
#include "wgs/placement.h"
#include "wgs/reader.h"
#include "wgstool/common/commandline.h"
#include "wgstool/measure/measureclosure.h"
#include "wgstool/measure/measurenames.h"
#include "wgstool/measure/measurepass.h"

namespace wgstool {

namespace {

constexpr const char* axisnames[] = {"x", "y", "z"};
bool validcode(int code) { return code >= wgs::mirrory && code <= wgs::mirrorx; }

std::string quoted(const std::string& s) { return "'" + s + "'"; }

std::string trimmed(const std::string& s) {
  const std::size_t first = s.find_first_not_of(" \t");
  if (first == std::string::npos) return std::string();
  return s.substr(first, s.find_last_not_of(" \t") + 1 - first);
}

// Everything the steps share once the file has been read: what was kept of each network, the
// judgement of its edges, the components it falls into and what its copies add.
struct measuring {
  std::vector<networkpass> networks;
  std::vector<wgs::networksurvey> surveys;
  closure edges;
  std::vector<std::string> order;                            // components, by first network
  std::map<std::string, std::vector<std::size_t>> members;  // indexes into networks
  std::vector<double> volumes;      // each network's share of the volume, its copies counted
  std::vector<int> sectioncopies;   // the copies whose sections add to its own
  std::vector<bool> mirroredy;      // its image in y = 0 is counted
};

// The one pass over the file.
void readmodel(wgs::reader& reader, measuring& m) {
  wgs::network net;
  while (reader.next(net)) {
    wgs::networksurvey survey = wgs::surveyedges(net);
    m.networks.push_back(measurenetwork(net));
    survey.box = m.networks.back().box;
    survey.smallestdiameter = static_cast<float>(m.networks.back().placed.smallestdiameter);
    m.surveys.push_back(std::move(survey));
  }
}

// Components in the order of their first network.
void groupcomponents(measuring& m) {
  for (std::size_t i = 0; i < m.networks.size(); ++i) {
    const std::string& c = m.networks[i].part.component;
    if (m.members.find(c) == m.members.end()) m.order.push_back(c);
    m.members[c].push_back(i);
  }
}

// Whether the network is its component's one surface (a thin panel), images aside.
bool onlysurface(const measuring& m, std::size_t i) {
  const auto& group = m.members.at(m.networks[i].part.component);
  return std::count_if(group.begin(), group.end(), [&](std::size_t j) {
           const partname& p = m.networks[j].part;
           return p.role != part::whole && p.imageof.empty();
         }) == 1;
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
    findings.push_back("network " + std::to_string(k.number) + " " + quoted(k.name) +
                       " lies in its " + (ownlocal ? "local " : "") + "plane of symmetry " +
                       axisnames[own] + " = 0: its image is itself");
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
  return "network " + std::to_string(k.number) + " " + quoted(k.name) + ": " +
         std::to_string(bad.count) + (bad.count == 1 ? " value is" : " values are") +
         " not finite, the first " + axisnames[bad.axis] + " = " + value + " at line " +
         std::to_string(bad.line) + " point " + std::to_string(bad.point) +
         (k.moved ? " where its header places it" : "") +
         "; the panels it is a corner of are left out of every sum";
}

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

// A closing network that abuts the networks of another component of the set is a wall inside
// it (a panel's root cap at a crank): its faces would count once where the volume on either
// side needs them twice over, so the set's volume is not known from its surface.
std::vector<std::string> wallsinside(const measuring& m, const std::string& name,
                                     const std::vector<std::size_t>& set,
                                     const std::vector<bool>& inset) {
  std::vector<std::string> walls;
  for (std::size_t i : set) {
    const networkpass& k = m.networks[i];
    if (k.part.role != part::closing) continue;
    for (const wgs::edgejudgement& j : m.edges.edges[i]) {
      const bool other = std::any_of(j.with.begin(), j.with.end(), [&](const wgs::edgeref& e) {
        return inset[e.network - 1] && m.networks[e.network - 1].part.component != k.part.component;
      });
      if (other) {
        walls.push_back("network " + std::to_string(k.number) + " " + quoted(k.name) +
                        " is a wall inside " + quoted(name));
        break;
      }
    }
  }
  return walls;
}

// Each component of the set is one straight panel; its lower surface, or its only one, gives
// the stations at its ends. A panel is mirrored in y = 0 when its image there is counted, or
// when the file holds that image as a network of its own.
wingmeasures measurewingset(const measuring& m, const std::vector<std::size_t>& set) {
  std::vector<wingpanel> panels;
  std::map<std::string, std::size_t> chosen;
  for (std::size_t i : set) {
    const networkpass& k = m.networks[i];
    if (k.part.role != part::surface || !k.part.imageof.empty()) continue;
    const bool lower = k.name.find("-LOWER") != std::string::npos;
    const auto [at, added] = chosen.try_emplace(k.part.component, panels.size());
    if (added) panels.push_back({k.root, k.tip, m.mirroredy[i]});
    else if (lower) panels[at->second] = {k.root, k.tip, m.mirroredy[i]};
  }
  for (std::size_t i : set) {
    const partname& p = m.networks[i].part;
    if (p.role == part::surface && p.imagey) {
      const auto at = chosen.find(p.component);
      if (at != chosen.end()) panels[at->second].mirrored = true;
    }
  }
  return measurewing(panels);
}

// The body of the set, when its first whole network is a network of stations; its images that
// the file holds as networks of their own add their sections at the same station.
std::optional<bodymeasures> measurebody(const measuring& m, const std::vector<std::size_t>& set) {
  const auto main = std::find_if(set.begin(), set.end(), [&](std::size_t i) {
    return m.networks[i].part.role == part::whole && m.networks[i].part.imageof.empty();
  });
  if (main == set.end()) return std::nullopt;
  const networkpass& k = m.networks[*main];
  if (!k.sections.stations || k.head.lines < 2) return std::nullopt;
  bodymeasures b;
  wgs::bounds all;
  for (std::size_t i : set) all.add(m.networks[i].box);
  b.length = all.empty() ? 0 : double(all.high.x) - all.low.x;
  b.maxsectionarea = k.sections.largest * m.sectioncopies[*main];
  b.maxsectionx = k.sections.x;
  for (std::size_t i : set) {
    const networkpass& image = m.networks[i];
    if (!image.part.imageof.empty() && image.part.imageof == trimmed(k.name) &&
        image.sections.stations && image.sections.x == k.sections.x) {
      b.maxsectionarea += image.sections.largest * m.sectioncopies[i];
    }
  }
  const double diameter = std::sqrt(4 * b.maxsectionarea / std::numbers::pi);
  b.fineness = diameter > 0 ? b.length / diameter : std::numeric_limits<double>::quiet_NaN();
  return b;
}

// Measures a set of networks as one component.
componentmeasure measureset(const measuring& m, const modelmeasure& model, const std::string& name,
                            const std::vector<std::size_t>& set) {
  componentmeasure c;
  c.name = name;
  std::vector<bool> inset(m.networks.size());
  for (std::size_t i : set) inset[i] = true;
  double volume = 0;
  bool sheet = false;
  for (std::size_t i : set) {
    c.networks.push_back(m.networks[i].number);
    c.wettedarea += model.networks[i].wettedarea;
    volume += m.volumes[i];
    sheet = sheet || model.networks[i].sheet;
  }
  c.openedges = openedges(m.edges, m.surveys, inset);
  const std::vector<std::string> walls = wallsinside(m, name, set, inset);
  c.openedges.insert(c.openedges.end(), walls.begin(), walls.end());
  if (c.openedges.empty() && !sheet) c.volume = std::fabs(volume);

  const bool wing = std::any_of(set.begin(), set.end(), [&](std::size_t i) {
    return m.networks[i].part.role == part::surface;
  });
  if (wing) {
    c.kind = componentkind::wing;
    c.wing = measurewingset(m, set);
  } else if ((c.body = measurebody(m, set))) {
    c.kind = componentkind::body;
  }
  return c;
}

void measurecomponents(const measuring& m, modelmeasure& model) {
  for (const std::string& name : m.order) {
    model.components.push_back(measureset(m, model, name, m.members.at(name)));
    const componentmeasure& c = model.components.back();
    if (c.volume) model.volume += *c.volume;
    else ++model.opencomponents;
  }
}

// A wing of several components, by stem or by list.
componentmeasure wingof(const measuring& m, const modelmeasure& model, const std::string& wing,
                        const char* option) {
  std::vector<std::size_t> set;
  std::vector<std::string> panels;
  for (const componentmeasure& c : model.components) {
    if (c.kind != componentkind::wing || !inwing(c.name, wing)) continue;
    panels.push_back(c.name);
    const auto& members = m.members.at(c.name);
    set.insert(set.end(), members.begin(), members.end());
  }
  if (set.empty()) throw usageerror(std::string(option) + " " + wing + " names no wing component");
  std::sort(set.begin(), set.end());
  componentmeasure w = measureset(m, model, wing, set);
  w.panels = panels;
  return w;
}

std::string shortnumber(double v) {
  char text[32];
  const auto r = std::to_chars(text, text + sizeof text, v, std::chars_format::general, 6);
  return std::string(text, r.ptr);
}

}  // namespace

const char* kindname(componentkind kind) {
  switch (kind) {
    case componentkind::wing:
      return "wing";
    case componentkind::body:
      return "body";
    case componentkind::other:
      break;
  }
  return "other";
}

std::string referenceline(const componentmeasure& wing) {
  const wingmeasures& m = *wing.wing;
  return "SREF " + shortnumber(m.planformarea) + " CREF " + shortnumber(m.mac) + " BREF " +
         shortnumber(m.span) + " XREF " + shortnumber(m.xref) + " YREF " + shortnumber(m.yref) +
         " ZREF " + shortnumber(m.zref);
}

modelmeasure measuremodel(const std::string& path, const measureoptions& options) {
  wgs::linesource source(path);
  wgs::reader reader(source);
  modelmeasure model;
  model.file = path;
  model.title = reader.title();
  measuring m;
  readmodel(reader, m);
  m.edges = judgeclosure(m.surveys);
  model.tolerance = m.edges.tolerance;
  model.findings = m.edges.findings;
  groupcomponents(m);
  countnetworks(m, model);
  measurecomponents(m, model);
  for (const std::string& wing : options.wings) model.wings.push_back(wingof(m, model, wing, "--wing"));
  if (!options.reference.empty()) model.reference = wingof(m, model, options.reference, "--reference");
  return model;
}

}  // namespace wgstool
