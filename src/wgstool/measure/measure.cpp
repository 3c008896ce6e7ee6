// wgstool measure: one pass over the networks keeps, of each, what measurepass.h says and its
// four edges; the images, the components and their closure are judged once the whole model is
// known.
#include "wgstool/measure/measure.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <map>
#include <numbers>

#include "wgs/bounds.h"
#include "wgs/edgestatus.h"
#include "wgs/placement.h"
#include "wgs/reader.h"
#include "wgstool/common/commandline.h"
#include "wgstool/common/findingwords.h"
#include "wgstool/measure/measureclosure.h"
#include "wgstool/measure/measurenames.h"
#include "wgstool/measure/measurepass.h"

namespace wgstool {

namespace {

bool validcode(int code) { return code >= wgs::mirrory && code <= wgs::mirrorx; }


}  // namespace

std::string referenceline(const componentmeasure& wing) {
  const wingmeasures& m = *wing.wing;
  const auto number = [](double v) {
    char text[32];
    const auto r = std::to_chars(text, text + sizeof text, v, std::chars_format::general, 6);
    return std::string(text, r.ptr);
  };
  return "SREF " + number(m.planformarea) + " CREF " + number(m.mac) + " BREF " + number(m.span);
}

modelmeasure measuremodel(const std::string& path, const measureoptions& options) {
  wgs::linesource source(path);
  wgs::reader reader(source);
  modelmeasure model;
  model.file = path;
  model.title = reader.title();
  const bool fromgridloft = madebygridloft(reader.title());

  std::vector<networkpass> networks;
  std::vector<wgs::networksurvey> surveys;
  wgs::network net;
  while (reader.next(net)) {
    wgs::networksurvey survey = wgs::surveyedges(net);
    networks.push_back(measurenetwork(net, fromgridloft));
    survey.box = networks.back().box;
    survey.smallestdiameter = static_cast<float>(networks.back().placed.smallestdiameter);
    surveys.push_back(std::move(survey));
  }
  const closure edges = judgeclosure(surveys);
  const float tolerance = edges.tolerance;
  model.tolerance = tolerance;
  model.findings = edges.findings;

  // Components in the order of their first network.
  std::vector<std::string> order;
  std::map<std::string, std::vector<std::size_t>> members;  // indexes into networks
  for (std::size_t i = 0; i < networks.size(); ++i) {
    const std::string& c = networks[i].part.component;
    if (members.find(c) == members.end()) order.push_back(c);
    members[c].push_back(i);
  }

  // Per network: the copies counted, its wetted area and its share of the volume.
  std::vector<double> volumes(networks.size());
  std::vector<int> sectioncopies(networks.size());
  std::vector<bool> mirroredy(networks.size());
  for (std::size_t i = 0; i < networks.size(); ++i) {
    const networkpass& k = networks[i];
    networkmeasure m;
    m.number = k.number;
    m.name = k.name;
    m.component = k.part.component;
    const int local = k.head.localsymmetry;
    const int global = k.head.globalsymmetry;
    // A network on the plane of its own image is its image: counted once.
    bool ownlocal = false;
    const int own = wgs::ownplane(surveys[i], tolerance, ownlocal);
    if (own >= 0) {
      model.findings.push_back(networklabel(k.number, k.name) + ": " + ownplanewords(own, ownlocal));
    }
    const bool haslocal = validcode(local) && !edges.crossedlocally[i] && !(own >= 0 && ownlocal);
    const bool hasglobal = validcode(global) &&
                           !edges.crossed[static_cast<std::size_t>(wgs::mirroraxis(global))] &&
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
    area *= globalcopies;
    volume *= globalcopies;
    m.copies = (haslocal ? 2 : 1) * globalcopies;
    sectioncopies[i] = ((haslocal && local != wgs::mirrorx) ? 2 : 1) *
                       ((hasglobal && global != wgs::mirrorx) ? 2 : 1);
    mirroredy[i] = hasglobal && global == wgs::mirrory;
    const auto& group = members[k.part.component];
    const bool singlesurface =
        std::count_if(group.begin(), group.end(), [&](std::size_t j) {
          return networks[j].part.role != part::whole;
        }) == 1;
    m.sheet = k.part.role == part::surface && singlesurface && k.flat;
    m.inside = k.part.role == part::closing && own >= 0 && !ownlocal;
    m.wettedarea = m.inside ? 0 : (m.sheet ? 2 : 1) * area;
    volumes[i] = volume;
    model.wettedarea += m.wettedarea;
    model.networks.push_back(m);
  }

  // Measures a set of networks as one component.
  const auto measureset = [&](const std::string& name, const std::vector<std::size_t>& set) {
    componentmeasure c;
    c.name = name;
    std::vector<bool> inset(networks.size());
    for (std::size_t i : set) inset[i] = true;
    double volume = 0;
    bool sheet = false;
    for (std::size_t i : set) {
      c.networks.push_back(networks[i].number);
      c.wettedarea += model.networks[i].wettedarea;
      volume += volumes[i];
      sheet = sheet || model.networks[i].sheet;
    }
    c.openedges = openedges(edges, surveys, inset);
    // A closing network that abuts the networks of another component of the set is a wall inside
    // it (a panel's root cap at a crank): its faces would count once where the volume on either
    // side needs them twice over, so the set's volume is not known from its surface.
    std::vector<std::string> walls;
    for (std::size_t i : set) {
      if (networks[i].part.role != part::closing) continue;
      for (const wgs::edgejudgement& j : edges.edges[i]) {
        const bool other = std::any_of(j.with.begin(), j.with.end(), [&](const wgs::edgeref& e) {
          return inset[e.network - 1] &&
                 networks[e.network - 1].part.component != networks[i].part.component;
        });
        if (other) {
          walls.push_back(networklabel(networks[i].number, networks[i].name) +
                          " is a wall inside " + quoted(name));
          break;
        }
      }
    }
    c.openedges.insert(c.openedges.end(), walls.begin(), walls.end());
    if (c.openedges.empty() && !sheet) c.volume = std::fabs(volume);

    const auto surface = std::find_if(set.begin(), set.end(), [&](std::size_t i) {
      return networks[i].part.role == part::surface;
    });
    if (surface != set.end()) {
      c.kind = "wing";
      // Each component is one straight panel; its lower surface, or its only one, gives the
      // stations at its ends.
      std::vector<wingpanel> panels;
      std::map<std::string, std::size_t> chosen;
      for (std::size_t i : set) {
        const networkpass& k = networks[i];
        if (k.part.role != part::surface) continue;
        const bool lower = k.name.find("-LOWER") != std::string::npos;
        const auto [at, added] = chosen.try_emplace(k.part.component, panels.size());
        if (added) {
          panels.push_back({k.root, k.tip, mirroredy[i]});
        } else if (lower) {
          panels[at->second] = {k.root, k.tip, mirroredy[i]};
        }
      }
      c.wing = measurewing(panels);
    } else {
      const auto main = std::find_if(set.begin(), set.end(), [&](std::size_t i) {
        return networks[i].part.role == part::whole;
      });
      if (main != set.end() && networks[*main].sections.stations && networks[*main].head.lines >= 2) {
        c.kind = "body";
        bodymeasures b;
        wgs::bounds all;
        for (std::size_t i : set) all.add(networks[i].box);
        b.length = all.empty() ? 0 : double(all.high.x) - all.low.x;
        b.maxsectionarea = networks[*main].sections.largest * sectioncopies[*main];
        b.maxsectionx = networks[*main].sections.x;
        const double diameter = std::sqrt(4 * b.maxsectionarea / std::numbers::pi);
        b.fineness = diameter > 0 ? b.length / diameter : std::numeric_limits<double>::quiet_NaN();
        c.body = b;
      } else {
        c.kind = "other";
      }
    }
    return c;
  };

  for (const std::string& name : order) {
    model.components.push_back(measureset(name, members[name]));
    const componentmeasure& c = model.components.back();
    if (c.volume) model.volume += *c.volume;
    else ++model.opencomponents;
  }

  // Wings of several components, by stem or by list.
  const auto wingof = [&](const std::string& wing, const char* option) {
    std::vector<std::size_t> set;
    std::vector<std::string> panels;
    for (const componentmeasure& c : model.components) {
      if (c.kind != "wing" || !inwing(c.name, wing)) continue;
      panels.push_back(c.name);
      const auto& m = members[c.name];
      set.insert(set.end(), m.begin(), m.end());
    }
    if (set.empty()) throw usageerror(std::string(option) + " " + wing + " names no wing component");
    std::sort(set.begin(), set.end());
    componentmeasure w = measureset(wing, set);
    w.panels = panels;
    return w;
  };
  for (const std::string& wing : options.wings) model.wings.push_back(wingof(wing, "--wing"));
  if (!options.reference.empty()) model.reference = wingof(options.reference, "--reference");
  return model;
}

}  // namespace wgstool
