// The panair command: settings checked, the grid checked and measured, the deck planned, held
// against the panel code's limits and written.
#include "wgstool/panair/panair.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <set>

#include "wgs/edgestatus.h"
#include "wgs/gridloftnames.h"
#include "wgs/placement.h"
#include "wgs/reader.h"
#include "wgstool/check/check.h"
#include "wgstool/common/atomicoutput.h"
#include "wgstool/common/commandline.h"
#include "wgstool/common/mayreplace.h"
#include "wgstool/common/numbertext.h"
#include "wgstool/common/reportline.h"
#include "wgstool/measure/measure.h"
#include "wgstool/measure/measurenames.h"
#include "wgstool/panair/deckabutment.h"
#include "wgstool/panair/deckfield.h"
#include "wgstool/panair/decklimits.h"
#include "wgstool/panair/deckwriter.h"

namespace wgstool {

namespace {

using gridloftutilities::outputsink;
using panair::boundary;
using panair::deck;
using panair::deckmodel;
using panair::deckplan;
using panair::decktitle;

// A value as the deck holds it: the number its field's text reads as (the panel code reads what
// is written, not what was meant).
double aswritten(double value) {
  const std::optional<std::string> text = panair::fieldtextof(value);
  return text ? std::stod(*text) : value;
}

// A reference length or area, as written: positive (the code takes one at or below 0 as 1).
bool positivewritten(double value) { return aswritten(value) > 0; }

// The settings that need no file to be refused.
void checksettings(const panairoptions& o) {
  const std::size_t cases = o.deck.alpha.size();
  if (cases == 0 || cases > panair::mostcases) {
    throw usageerror("--alpha needs 1 to 4 angles, one a case, not " + std::to_string(cases) +
                     ": the panel code takes at most 4 cases");
  }
  if (!o.deck.beta.empty() && o.deck.beta.size() != cases) {
    throw usageerror("--beta needs one angle for each of the " + std::to_string(cases) +
                     " angles of --alpha, not " + std::to_string(o.deck.beta.size()));
  }
  if (!o.mach) throw usageerror("panair needs --mach M, the free-stream Mach number");
  if (!(*o.mach >= 0 && *o.mach < 1)) {
    throw usageerror("--mach needs a subsonic Mach number, 0 or more and below 1");
  }
  if (!(aswritten(*o.mach) < 1)) {
    throw usageerror("--mach " + *panair::fieldtextof(*o.mach) +
                     " is how the deck would hold it: a Mach number below 1 as written is at "
                     "most 0.9999999");
  }
  for (const auto& [given, option] : {std::pair{o.sref, "--sref"}, {o.bref, "--bref"}, {o.cref, "--cref"}}) {
    if (given && !positivewritten(*given)) {
      throw usageerror(std::string(option) + " needs a positive reference length or area, not " +
                       *panair::fieldtextof(*given) + " as the deck would hold it");
    }
  }
}

// The edge of the deck that a WGS edge is: the first point of every line is the deck's first
// row (edge 1), the last line its last column (edge 2), the last point of every line its last
// row (edge 3), the first line its first column (edge 4).
int deckedgeof(wgs::side s) {
  switch (s) {
    case wgs::side::firstcolumn: return 1;
    case wgs::side::lastline: return 2;
    case wgs::side::lastcolumn: return 3;
    case wgs::side::firstline: return 4;
  }
  return 0;
}


std::string networkname(const wgs::networksurvey& s) {
  return "network " + std::to_string(s.number) + " '" + s.name + "'";
}

std::string edgeof(const wgs::networksurvey& s, wgs::side where) {
  return networkname(s) + " " + wgs::edgename(where, s.head) + " (deck edge " +
         std::to_string(deckedgeof(where)) + ")";
}

// Whether some but not all sides of an edge have no length: the code stops on such an edge.
bool collapsedinpart(const wgs::edge& e, float tolerance) {
  std::size_t zero = 0;
  for (std::size_t k = 1; k < e.points.size(); ++k) {
    if (wgs::distance(e.points[k], e.points[k - 1]) <= tolerance) ++zero;
  }
  return zero > 0 && zero + 1 < e.points.size();
}

// The symmetry of the deck, from the headers and whether the model reaches across the planes.
struct symmetrychoice {
  bool half = false;
  bool zimage = false;
  std::vector<std::string> findings;  // symmetries the code cannot make
  std::vector<std::string> notes;
};

symmetrychoice choosesymmetry(const checkreport& c) {
  symmetrychoice s;
  bool asky = false, askz = false;
  std::vector<std::string> without;
  for (const checkednetwork& n : c.networks) {
    const wgs::header& h = n.survey.head;
    if (h.localsymmetry != wgs::nosymmetry) {
      s.findings.push_back(networkname(n.survey) +
                           " asks for a local symmetry image, which the panel code cannot make: "
                           "write its images out first (wgstool convert with --mirror)");
    }
    if (h.globalsymmetry == wgs::mirrorx) {
      s.findings.push_back(networkname(n.survey) +
                           " asks for an image about x = 0, which the panel code cannot make");
    }
    asky |= h.globalsymmetry == wgs::mirrory;
    askz |= h.globalsymmetry == wgs::mirrorz;
    if (h.globalsymmetry == wgs::nosymmetry) without.push_back(networkname(n.survey));
  }
  bool crossy = false, crossz = false;
  for (const wgs::crossing& x : c.edges.crossings) {
    if (x.local) continue;
    crossy |= x.axis == 1;
    crossz |= x.axis == 2;
  }
  s.half = asky && !crossy;
  s.zimage = askz && !crossz;
  if (asky && crossy) s.notes.push_back("the model reaches across y = 0: a full model, no image");
  if (s.half || s.zimage) {
    for (const std::string& n : without) {
      s.findings.push_back(n + " asks for no image, but the panel code images every network "
                               "of a model with a plane of symmetry");
    }
  }
  return s;
}

// What the preflight finds in the check's judgement that the code would reject or solve
// wrongly, for the networks the deck keeps: faults, and edges left open (which --allow-open
// may let through). A thin sheet's free edges (its leading edge and tip) are expected: its
// doublet strength is meant to vanish there.
struct preflightfindings {
  std::vector<std::string> faults;
  std::vector<std::string> open;
};

preflightfindings preflight(const checkreport& c, const deckplan& plan) {
  preflightfindings result;
  std::vector<std::string>& found = result.faults;
  // A part running on inside another leaves the other's skin across it and itself wetted inside:
  // the code solves that without a word.
  for (const componentcrossing& x : c.crossings.found) {
    if (plan.place[x.network - 1] < 0 || plan.place[x.throughnetwork - 1] < 0) continue;
    found.push_back(crossingsentence(x, c.networks));
  }
  if (!c.crossings.lookedfor) found.push_back(crossingsnotlookedfor());
  for (std::size_t i = 0; i < c.networks.size(); ++i) {
    if (plan.place[i] < 0) continue;
    const checkednetwork& n = c.networks[i];
    const bool sheet = plan.d.networks[static_cast<std::size_t>(plan.place[i])].kt == boundary::thin;
    if (n.degenerate) found.push_back(networkname(n.survey) + " is degenerate: remove it");
    if (n.inward) {
      // The code takes a network's outward side from the order of its points and says nothing
      // when it is the wrong one: the answer is simply wrong.
      for (const std::string& f : n.findings) {
        if (f.starts_with("faces inward")) {
          found.push_back(networkname(n.survey) + " " + f +
                          ", which the panel code solves wrongly without a message: reverse "
                          "the order of its lines (or of the points of each line)");
        }
      }
    }
    for (std::size_t k = 0; k < wgs::allsides.size(); ++k) {
      const wgs::side where = wgs::allsides[k];
      const wgs::edgestate status = c.edges.edges[i][k].status;
      if (collapsedinpart(n.survey.edges[k], c.tolerance.value)) {
        found.push_back(edgeof(n.survey, where) +
                        " is collapsed in part, which the panel code refuses");
      }
      if (status == wgs::edgestate::partial) {
        result.open.push_back(edgeof(n.survey, where) +
                              " abuts other edges over part of its length only: weld it, or join "
                              "a wing root to its body");
      } else if (!sheet && status == wgs::edgestate::gap) {
        result.open.push_back(edgeof(n.survey, where) +
                              " stands off the edge beside it by a gap, which the panel code "
                              "leaves open: weld it");
      } else if (!sheet && status == wgs::edgestate::free) {
        result.open.push_back(edgeof(n.survey, where) +
                              " is free on a thick surface, which the panel code leaves open: "
                              "join a root to its body, close an open end");
      }
    }
  }
  result.open.insert(result.open.end(), plan.open.begin(), plan.open.end());
  return result;
}

// The networks as the deck takes them: placed by their headers, at most as many points as the
// code takes (beyond that they are only counted, so memory stays small for any file).
struct readmodel {
  std::vector<panair::modelnetwork> networks;
  std::size_t points = 0;
};

readmodel readnetworks(const std::string& input, const checkreport& c, bool half, bool zimage) {
  readmodel m;
  wgs::linesource source(input);
  wgs::reader reader(source);
  wgs::network net;
  while (reader.next(net)) {
    m.points += net.lines() * net.perline();
    if (m.points > panair::mostpoints) continue;
    wgs::applyplacement(net);
    bool local = false;
    const checkednetwork& n = c.networks[net.number - 1];
    const int plane = wgs::ownplane(n.survey, c.tolerance.value, local);
    const bool inplane = !local && ((half && plane == 1) || (zimage && plane == 2));
    const auto& edges = c.edges.edges[net.number - 1];
    const bool closed = std::all_of(edges.begin(), edges.end(),
                                    [](const auto& e) { return wgs::closes(e.status); });
    m.networks.push_back({net, inplane, plane == 2 ? 2 : 1, closed});
  }
  return m;
}

// The reference wing's measures, or those given, each in place of the measured one.
struct referencechoice {
  panair::references values;
  std::string from;  // where they come from, for the report
  bool found = false;
};

// The wing whose measures are the references: the one asked for, or the largest in planform,
// panels of one stem (WING-INBOARD, WING-OUTBOARD) taken together as one wing. The stems come
// from the names check read (a wing panel is a component with a surface, as measure takes it),
// so the file is measured once.
std::optional<componentmeasure> referencewing(const std::string& input, const std::string& asked,
                                              const checkreport& check) {
  measureoptions mo;
  if (!asked.empty()) {
    mo.reference = asked;
    return measuremodel(input, mo).reference;
  }
  std::map<std::string, std::set<std::string>> panels;  // stem -> its wing components
  for (const checkednetwork& n : check.networks) {
    const partname p = componentof(n.survey.name);
    if (p.role == part::surface) panels[wgs::wingstem(p.component)].insert(p.component);
  }
  for (const auto& [stem, components] : panels) {
    if (components.size() > 1) mo.wings.push_back(stem);
  }
  const modelmeasure mm = measuremodel(input, mo);
  std::vector<const componentmeasure*> candidates;
  for (const componentmeasure& w : mm.wings) candidates.push_back(&w);
  for (const componentmeasure& c : mm.components) {
    if (c.wing && panels[wgs::wingstem(c.name)].size() <= 1) candidates.push_back(&c);
  }
  const componentmeasure* best = nullptr;
  for (const componentmeasure* c : candidates) {
    if (!(c->wing->planformarea > 0)) continue;
    if (!best || c->wing->planformarea > best->wing->planformarea) best = c;
  }
  if (!best) return std::nullopt;
  return *best;
}

referencechoice choosereferences(const std::string& input, const panairoptions& o,
                                 const checkreport& check) {
  referencechoice r;
  const bool allgiven = o.sref && o.cref && o.bref && o.xref && o.yref && o.zref;
  if (!allgiven) {
    const std::optional<componentmeasure> wing = referencewing(input, o.reference, check);
    if (wing && wing->wing) {
      const wingmeasures& w = *wing->wing;
      r.values = {w.macxle + 0.25 * w.mac, 0, w.macz, w.planformarea, w.span, w.mac};
      r.from = "wing '" + wing->name + "'";
      r.found = true;
    }
  }
  panair::references& v = r.values;
  for (const auto& [given, value] :
       {std::pair{o.sref, &v.area}, {o.bref, &v.span}, {o.cref, &v.chord}, {o.xref, &v.x},
        {o.yref, &v.y}, {o.zref, &v.z}}) {
    if (given) *value = *given;
  }
  if (allgiven) {
    r.from = "the command line";
    r.found = true;
  }
  return r;
}

std::string classname(boundary kt) {
  switch (kt) {
    case boundary::thick: return "class 1, thick surface";
    case boundary::thin: return "class 2, thin lifting sheet";
    case boundary::base: return "class 5, base";
    case boundary::wake: return "class 18, wake";
    case boundary::carryover: return "class 20, carry-over wake between a body and a wing's wake";
  }
  return "";
}

void reportplan(const deckplan& plan, const symmetrychoice& s, const referencechoice& r,
                outputsink& out) {
  reportline(out, std::string("  symmetry: ") +
                      (s.half ? "half model, imaged about y = 0" : "full model, no image in y = 0") +
                      (s.zimage ? "; imaged about z = 0" : ""));
  for (const std::string& n : s.notes) reportline(out, "  note: " + n);
  const panair::references& v = plan.d.reference;
  reportline(out, "  references from " + r.from + ": SREF " + shortreal(float(v.area)) + " BREF " +
                      shortreal(float(v.span)) + " CREF " + shortreal(float(v.chord)) + " XREF " +
                      shortreal(float(v.x)) + " YREF " + shortreal(float(v.y)) + " ZREF " +
                      shortreal(float(v.z)));
  for (std::size_t i = 0; i < plan.d.networks.size(); ++i) {
    const panair::decknetwork& n = plan.d.networks[i];
    reportline(out, "  network " + std::to_string(i + 1) + " '" + n.name + "': " + classname(n.kt) +
                        ", " + std::to_string(n.rows) + " rows x " + std::to_string(n.columns) +
                        " columns");
  }
  for (std::size_t k = 0; k < plan.d.wakes.size(); ++k) {
    const panair::deckwake& w = plan.d.wakes[k];
    reportline(out, "  network " + std::to_string(plan.d.networks.size() + k + 1) + " '" + w.name +
                        "': wake from '" + w.parent + "' edge " +
                        std::to_string(static_cast<int>(w.edge)) + " to x = " +
                        shortreal(float(w.xend)));
  }
  for (const auto& [grid, deckname] : plan.renamed) {
    reportline(out, "  name: '" + grid + "' is '" + deckname + "' in the deck");
  }
  for (const std::string& n : plan.leftout) reportline(out, "  left out: " + n);
  for (const std::string& n : plan.notes) reportline(out, "  note: " + n);
}

}  // namespace

fileplan panairfiles(const std::vector<std::string>& files) {
  return {.output = files[1], .own = ownpanairdeck, .rereadsinput = true};
}

bool ownpanairdeck(std::string_view head) {
  return headline(head, 0) == "$title" && headline(head, 1).starts_with(decktitle);
}

namespace {

// What is learnt of the grid before a deck is planned, and what already stops it.
struct gridfacts {
  checkreport check;
  symmetrychoice symmetry;
  readmodel grid;
  referencechoice reference;
  std::vector<std::string> errors;
};

gridfacts learngrid(const std::string& input, const panairoptions& options) {
  gridfacts g;
  g.check = gathercheck(input, checkoptions{});
  g.symmetry = choosesymmetry(g.check);
  g.errors = g.symmetry.findings;
  if (g.check.counts.nonfinite > 0) {
    g.errors.push_back(counted(g.check.counts.nonfinite, "value is", "values are") +
                       " not finite (wgstool check names them)");
  }
  if (g.symmetry.half && !options.deck.beta.empty()) {
    g.errors.push_back("--beta on a half model: sideslip needs the full model (the panel code "
                       "prints the side force of a half model as zero)");
  }
  // check has counted the points: a grid beyond the code's limit is refused without reading it
  // again for its points and measures, so a huge grid costs about a check.
  if (g.check.counts.points > panair::mostpoints) {
    g.errors.push_back(std::to_string(g.check.counts.points) + " points in the grid, more than the " +
                       std::to_string(panair::mostpoints) +
                       " the panel code takes (use fewer ROWS, COLS, NFS or NTHETA)");
    return g;
  }
  g.grid = readnetworks(input, g.check, g.symmetry.half, g.symmetry.zimage);
  g.reference = choosereferences(input, options, g.check);
  if (!g.reference.found) {
    g.errors.push_back("no wing to take the references from: give --sref, --bref, --cref, "
                       "--xref, --yref and --zref");
  } else {
    const panair::references& v = g.reference.values;
    for (const auto& [value, what] : {std::pair{v.area, "area (--sref)"}, {v.span, "span (--bref)"},
                                      {v.chord, "chord (--cref)"}}) {
      if (!positivewritten(value)) {
        g.errors.push_back(std::string("the reference ") + what + " from " + g.reference.from +
                           " is " + shortreal(static_cast<float>(value)) +
                           " as the deck would hold it: it must be positive (give it)");
      }
    }
  }
  return g;
}

deckplan planof(const std::string& input, gridfacts& g, const panairoptions& options) {
  deckmodel model;
  model.title = g.check.title;
  model.file = input;
  model.networks = std::move(g.grid.networks);
  model.halfmodel = g.symmetry.half;
  model.zimage = g.symmetry.zimage;
  model.reference = g.reference.values;
  model.tolerance = g.check.tolerance.value;
  panair::deckoptions deckoptions = options.deck;
  deckoptions.mach = *options.mach;
  return panair::plandeck(model, deckoptions);
}

// Each deck network's name as the user knows it: the grid's for the networks taken from it,
// the deck's own for the wakes and strips the plan adds.
std::vector<std::string> usernames(const deckplan& plan, const checkreport& c) {
  std::vector<std::string> names;
  for (const panair::decknetwork& n : plan.d.networks) names.push_back(n.name);
  for (std::size_t j = 0; j < plan.place.size() && j < c.networks.size(); ++j) {
    if (plan.place[j] >= 0) names[static_cast<std::size_t>(plan.place[j])] = c.networks[j].survey.name;
  }
  for (const panair::deckwake& w : plan.d.wakes) names.push_back(w.name);
  return names;
}

// The errors on the report, and the closing line when they stop the deck.
int refuse(const std::vector<std::string>& errors, std::string_view after, outputsink& out) {
  for (const std::string& e : errors) reportline(out, "  error: " + e);
  reportline(out,
             "no deck written: " + counted(errors.size(), "error", "errors") + std::string(after));
  return exitmalformed;
}

}  // namespace

int runpanair(const std::string& input, atomicoutput& file, const panairoptions& options,
              outputsink& out) {
  checksettings(options);
  gridfacts g = learngrid(input, options);
  reportline(out, "wgstool panair: " + input + " -> " + file.path());
  if (!g.errors.empty()) return refuse(g.errors, "", out);

  const deckplan plan = planof(input, g, options);
  reportplan(plan, g.symmetry, g.reference, out);
  std::vector<std::string> errors = panair::limitfindings(plan.d);
  errors.insert(errors.end(), plan.errors.begin(), plan.errors.end());
  // The code's abutment analysis and convexity test, over the networks as it will build them:
  // what it stops on is an error like its limits.
  const panair::deckabutment abutment = panair::analysedeck(plan.d, usernames(plan, g.check));
  if (options.deck.datacheck) {
    reportline(out, "  abutment analysis: tolerance " +
                        shortreal(static_cast<float>(abutment.analysis.tolerance)) + ", " +
                        counted(abutment.analysis.runs, "run", "runs") + " of edge sides, " +
                        counted(abutment.findings.size() - abutment.nonconvex,
                                "bad object edge segment", "bad object edge segments") + ", " +
                        counted(abutment.nonconvex, "panel", "panels") + " not convex");
  }
  errors.insert(errors.end(), abutment.findings.begin(), abutment.findings.end());
  const preflightfindings found = preflight(g.check, plan);
  errors.insert(errors.end(), found.faults.begin(), found.faults.end());
  // --allow-open makes the open edges warnings, and nothing else.
  if (options.allowopen) {
    for (const std::string& e : found.open) reportline(out, "  warning: " + e);
  }
  if (!errors.empty() || (!options.allowopen && !found.open.empty())) {
    const bool onlyopen = errors.empty();
    if (!options.allowopen) errors.insert(errors.end(), found.open.begin(), found.open.end());
    return refuse(errors, onlyopen ? " (--allow-open writes it with the open edges as warnings)" : "",
                  out);
  }
  try {
    panair::writedeck(plan.d, file.sink());
  } catch (const panair::nonfinitevalue& failure) {
    return refuse({failure.what()}, "", out);
  }
  file.commit();
  const std::string warnings =
      found.open.empty() ? "" : ", " + counted(found.open.size(), "warning", "warnings");
  reportline(out, "wrote " + file.path() + ": " +
                      counted(plan.d.networks.size(), "network", "networks") + " and " +
                      counted(plan.d.wakes.size(), "wake", "wakes") + ", " +
                      counted(plan.d.alpha.size(), "case", "cases") + warnings);
  return exitsuccess;
}

}  // namespace wgstool
