// The components of wgstool measure, and the wings of several components asked for: the
// wetted area and volume of a set of networks, whether its edges close it, and its wing or body
// measures.
#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <optional>

#include "wgs/bounds.h"
#include "wgstool/common/commandline.h"
#include "wgstool/measure/measurenames.h"
#include "wgstool/measure/measuresteps.h"

namespace wgstool {

namespace {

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
        walls.push_back(networklabel(k.number, k.name) + " is a wall inside " + quoted(name));
        break;
      }
    }
  }
  return walls;
}

// The surface of a panel that gives the stations at its ends, and the pieces they come from: the
// first piece's first line is its root, the last piece's last line its tip.
struct panelends {
  wingpanel panel;
  bool lower = false;
  std::size_t rootpiece = 0, tippiece = 0;
};

// Each component of the set is one straight panel; its lower surface, or its only one, gives
// the stations at its ends, from its first piece and its last when it is given in pieces. A
// panel is mirrored in y = 0 when its image there is counted, or when the file holds that
// image as a network of its own.
// With `gross`, the panels carried to y = 0 first; nullopt when they cannot be.
std::optional<wingmeasures> measurewingset(const measuring& m, const std::vector<std::size_t>& set,
                                           bool gross) {
  std::vector<panelends> ends;
  std::map<std::string, std::size_t> chosen;
  for (std::size_t i : set) {
    const networkpass& k = m.networks[i];
    if (k.part.role != part::surface || !k.part.imageof.empty()) continue;
    const bool lower = k.part.suffix == wgs::namepart::lower;
    const std::size_t piece = k.part.piece;
    const panelends own{{k.root, k.tip, m.mirroredy[i]}, lower, piece, piece};
    const auto [at, added] = chosen.try_emplace(k.part.component, ends.size());
    if (added) {
      ends.push_back(own);
      continue;
    }
    panelends& e = ends[at->second];
    if (lower && !e.lower) {
      e = own;  // the lower surface's stations, not the upper's
    } else if (lower == e.lower && piece < e.rootpiece) {
      e.panel.root = k.root;
      e.panel.mirrored = m.mirroredy[i];
      e.rootpiece = piece;
    } else if (lower == e.lower && piece > e.tippiece) {
      e.panel.tip = k.tip;
      e.tippiece = piece;
    }
  }
  std::vector<wingpanel> panels;
  for (const panelends& e : ends) panels.push_back(e.panel);
  for (std::size_t i : set) {
    const partname& p = m.networks[i].part;
    if (p.role == part::surface && p.imagey) {
      const auto at = chosen.find(p.component);
      if (at != chosen.end()) panels[at->second].mirrored = true;
    }
  }
  if (gross) {
    panels = carriedtosymmetry(std::move(panels));
    if (panels.empty()) return std::nullopt;
  }
  return measurewing(panels);
}

// The body re-made of several networks of stations (join's pieces): its largest section among
// those at every station of its pieces.
std::optional<bodymeasures> measureremade(const measuring& m, const std::vector<std::size_t>& set) {
  std::vector<const std::vector<linearc>*> pieces;
  int copies = 0;
  for (std::size_t i : set) {
    const networkpass& k = m.networks[i];
    if (k.part.role != part::whole || k.arcs.empty()) continue;
    pieces.push_back(&k.arcs);
    copies = std::max(copies, m.sectioncopies[i]);
  }
  if (pieces.size() < 2) return std::nullopt;
  bodymeasures b;
  b.remade = true;
  wgs::bounds all;
  for (std::size_t i : set) all.add(m.networks[i].box);
  b.length = all.empty() ? 0 : double(all.high.x) - all.low.x;
  for (const auto* arcs : pieces) {
    for (const linearc& a : *arcs) {
      const double area = remadesection(pieces, a.x) * copies;
      if (area > b.maxsectionarea) {
        b.maxsectionarea = area;
        b.maxsectionx = a.x;
      }
    }
  }
  const double diameter = std::sqrt(4 * b.maxsectionarea / std::numbers::pi);
  b.fineness = diameter > 0 ? b.length / diameter : std::numeric_limits<double>::quiet_NaN();
  return b;
}

// The body of the set, when its first whole network is a network of stations; its images that
// the file holds as networks of their own add their sections at the same station. A body of
// several such networks is one that join re-made.
std::optional<bodymeasures> measurebody(const measuring& m, const std::vector<std::size_t>& set) {
  if (auto remade = measureremade(m, set)) return remade;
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
                            const std::vector<std::size_t>& set, bool gross = false) {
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
    c.wing = measurewingset(m, set, gross);
  } else if ((c.body = measurebody(m, set))) {
    c.kind = componentkind::body;
  }
  return c;
}

}  // namespace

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
                        const char* option, bool gross) {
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
  componentmeasure w = measureset(m, model, wing, set, gross);
  if (!w.wing) {
    throw usageerror(std::string(option) + " " + wing +
                     ": a wing without extent in y has no gross area carried to y = 0");
  }
  w.panels = panels;
  return w;
}

}  // namespace wgstool
