// wgstool measure: one pass over the networks keeps, of each, what measurepass.h says and its
// four edges; the images, the components and their closure are judged once the whole model is
// known, in the steps of measuresteps.h.
#include "wgstool/measure/measure.h"

#include <charconv>
#include <map>

#include "wgs/reader.h"
#include "wgstool/common/commandline.h"
#include "wgstool/measure/measuresteps.h"

namespace wgstool {

namespace {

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

// A body that join re-made is measured as its body: its pieces (piecestem in measurenames.h)
// belong to the component whose name begins with their stem, which the base's first part keeps
// (`FUSELAGE-BASE` beside `FUSELA-1A`), or to the stem itself when none does. A stem of one
// piece alone is a name like any other.
void remadebodies(measuring& m) {
  std::map<std::string, std::vector<std::size_t>> pieces;
  for (std::size_t i = 0; i < m.networks.size(); ++i) {
    const partname& p = m.networks[i].part;
    if (p.role != part::whole) continue;
    const std::string stem = piecestem(p.component);
    if (!stem.empty()) pieces[stem].push_back(i);
  }
  for (const auto& [stem, members] : pieces) {
    if (members.size() < 2) continue;
    std::string body = stem;
    for (const networkpass& k : m.networks) {
      const std::string& c = k.part.component;
      const bool named = stem.size() < 6 ? c == stem : c.compare(0, 6, stem) == 0;
      if (named && piecestem(c).empty()) {
        body = c;
        break;
      }
    }
    for (std::size_t i : members) m.networks[i].part.component = body;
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

const char* referenceareaname(referencearea area) {
  return area == referencearea::gross ? "gross" : "exposed";
}

std::string referenceline(const componentmeasure& wing) {
  const wingmeasures& m = *wing.wing;
  return "SREF " + shortnumber(m.planformarea) + " CREF " + shortnumber(m.mac) + " BREF " +
         shortnumber(m.span) + " XREF " + shortnumber(m.xref) + " YREF " + shortnumber(m.yref) +
         " ZREF " + shortnumber(m.zref);
}

modelmeasure measuremodel(const std::string& path, const measureoptions& options) {
  if (options.area && options.reference.empty()) {
    throw usageerror("--reference-area needs --reference, the wing whose area it is");
  }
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
  remadebodies(m);
  groupcomponents(m);
  countnetworks(m, model);
  measurecomponents(m, model);
  measurejoined(m, model);
  for (const std::string& wing : options.wings) model.wings.push_back(wingof(m, model, wing, "--wing"));
  model.referenceof = options.area.value_or(referencearea::exposed);
  if (!options.reference.empty()) {
    model.reference = wingof(m, model, options.reference, "--reference",
                             model.referenceof == referencearea::gross);
  }
  return model;
}

}  // namespace wgstool
