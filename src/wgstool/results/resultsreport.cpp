/*
 * Formats a run as text, JSON or CSV from the same data. In all three the moments go through
 * bodyaxes(), the whole run's CL, CD and CY are the solution's own values, and the component
 * forces of text and JSON are turned by windaxes(). stoplines() and flaggedlines() put PANAIR's
 * messages into the model's names for these printers and for the command that calls them.
 * printjson() deals with a stopped run itself, while the other two go straight to the solutions
 * and are called for solved runs.
 */
#include "wgstool/results/resultsreport.h"

#include <cstdio>
#include <sstream>

#include "wgstool/common/jsonwriter.h"
#include "wgstool/common/reportline.h"
#include "wgstool/results/axes.h"

namespace wgstool::results {

namespace {

using gridloftutilities::outputsink;

// PANAIR's table digits: 5 decimals; a value that rounds to zero is written without a sign.
std::string fixed(double v) {
  char text[64];
  std::snprintf(text, sizeof text, "%.5f", v);
  std::string s = text;
  // For example -0.000004 prints as this text, while -0.00001 keeps its sign.
  if (s == "-0.00000") s = "0.00000";
  return s;
}

// The Trefftz line's digits: 6 significant.
std::string significant(double v) {
  char text[64];
  std::snprintf(text, sizeof text, "%.6g", v);
  return text;
}

// Aligns to the right. A text already as wide as the column is not cut; it runs up against its
// neighbour and pushes the rest of the line along.
std::string padded(std::string s, std::size_t width) {
  if (s.size() < width) s.insert(0, width - s.size(), ' ');
  return s;
}

// A line of PANAIR's with each deck name that stands for a longer WGS name followed by it.
std::string inwgswords(const std::string& line, const std::vector<runnetwork>& networks) {
  // Split at white space and joined again with single blanks, so PANAIR's column spacing is lost.
  // A word must equal the deck name in full, so one with a comma attached is left as it is. The
  // first network with that name supplies the WGS name.
  std::istringstream in(line);
  std::string word, out;
  while (in >> word) {
    if (!out.empty()) out += ' ';
    out += word;
    for (const runnetwork& n : networks) {
      if (n.deckname == word && n.name != word) {
        out += " ('" + n.name + "')";
        break;
      }
    }
  }
  return out;
}

// Printed above the tables as the key to their signs and reference lengths, so it has to change
// together with bodyaxes().
const char* axeswords =
    "body axes: x forward, y to the right wing, z down; Cl > 0 right wing down, Cm > 0 nose up,\n"
    "  Cn > 0 nose right. PANAIR's own axes are x aft, z up: its mx and mz are -Cl and -Cn,\n"
    "  its my is Cm (--json and --csv give its values too). Cl and Cn are on area x span,\n"
    "  Cm on area x chord.";

const char* dragwords =
    "CD is PANAIR's integral of the surface pressures; the Trefftz plane's CDi, from the wake's\n"
    "  circulation far behind the model, is the better estimate of induced drag (e its span\n"
    "  efficiency).";

}  // namespace

// The bad segments come first, described by network and edge, followed by PANAIR's own stop lines
// with the WGS names added.
std::vector<std::string> stoplines(const runread& r) {
  std::vector<std::string> lines;
  for (const badsegment& b : r.run.badsegments) {
    lines.push_back("bad object edge segment: " + describe(r.networks, b.subject) + " runs along " +
                    describe(r.networks, b.object) + ", but not edge to edge");
  }
  for (const std::string& s : r.run.stops) lines.push_back(inwgswords(s, r.networks));
  return lines;
}

// Gathers PANAIR's probable errors and then the flagged abutments, one line an abutment with its
// edges separated by semicolons.
std::vector<std::string> flaggedlines(const runread& r) {
  std::vector<std::string> lines;
  for (const std::string& p : r.run.probableerrors) lines.push_back(inwgswords(p, r.networks));
  for (const flaggedabutment& a : r.run.unabutted) {
    std::string text = a.note + " (abutment " + std::to_string(a.number) + "):";
    for (std::size_t k = 0; k < a.edges.size(); ++k) {
      edgestretch e = a.edges[k];
      // The range is cleared on a copy, so the run's data stay as read. With zeros describe()
      // leaves out the lines or points of a model network's edge and gives other networks' edges
      // from end to end.
      e.first = e.last = 0;
      text += (k == 0 ? " " : "; ") + describe(r.networks, e);
    }
    lines.push_back(text);
  }
  return lines;
}

// Expects the solutions of a component in the same order as the run's, since one index s serves
// both. It does not flush; the caller does.
void printtext(outputsink& out, const runread& r) {
  const listing& l = r.run;
  reportline(out, "run: " + r.listingpath + ", deck " + r.deckpath +
                      (r.modelpath.empty() ? std::string(", no WGS model (names as in the deck)")
                                           : ", model " + r.modelpath));
  const referenceset& f = l.reference;
  reportline(out, "references: area " + fixed(f.sref) + ", span " + fixed(f.bref) + " (roll), " +
                      fixed(f.dref) + " (yaw), chord " + fixed(f.cref) + ", moment centre (" + fixed(f.xref) +
                      ", " + fixed(f.yref) + ", " + fixed(f.zref) + ")");
  reportline(out, std::string(l.halfmodel ? "half model: the totals include the image in y = 0"
                                          : "whole model") +
                      (l.zimage ? ", and the image in z = 0" : ""));
  reportline(out, axeswords);
  reportline(out, dragwords);
  reportline(out, "");
  reportline(out, "solution    Mach    alpha     beta        CL        CD        CY        Cl        Cm"
                  "        Cn    Trefftz CL          CDi         e");
  for (const solution& s : l.solutions) {
    const bodycoefficients b = bodyaxes(s.fx, s.fy, s.fz, s.mx, s.my, s.mz);
    std::string line = padded(std::to_string(s.number), 8) + padded(significant(s.mach), 8) +
                       padded(significant(s.alpha), 9) + padded(significant(s.beta), 9);
    // s.cdi goes under CD because it is the integral of the surface pressures; the Trefftz plane's
    // CDi is the separate s.trefftzcdi below.
    for (double v : {s.cl, s.cdi, s.cy, b.roll, b.pitch, b.yaw}) line += padded(fixed(v), 10);
    // Without a Trefftz result the line ends here and its last three columns stay blank.
    if (s.trefftz) {
      line += padded(significant(s.trefftzcl), 14) + padded(significant(s.trefftzcdi), 13) +
              padded(significant(s.efficiency), 10);
    }
    reportline(out, line);
  }
  reportline(out, "");
  reportline(out, std::string("components, the networks PANAIR counts, ") +
                      (l.halfmodel ? "one half as given (the image doubles CL, CD and Cm and cancels CY, Cl and Cn):"
                                   : "as given:"));
  // Starting at 9 and adding 2 to the longest name keeps width above the length of every name
  // printed, "all" included, so the unsigned subtraction in row cannot wrap. A longest name of 12
  // characters gives 14.
  std::size_t width = 9;
  for (const componentforces& c : r.components.components) width = std::max(width, c.name.size() + 2);
  for (std::size_t s = 0; s < l.solutions.size(); ++s) {
    const solution& sol = l.solutions[s];
    // Blanks are added for the part of width beyond 30: a width of 34 adds 4. The test comes first
    // because width is unsigned and a smaller one would wrap to a huge count.
    reportline(out, "  solution " + std::to_string(sol.number) + " (alpha " + significant(sol.alpha) +
                        ", beta " + significant(sol.beta) + ")" + std::string(width > 30 ? width - 30 : 0, ' ') +
                        "        CL        CD        CY        Cl        Cm        Cn      area");
    // Components and totals go through the same conversion, with the angles of the solution being
    // printed, so their rows can be compared column by column.
    const auto row = [&](const std::string& name, const networkforce& n) {
      const windcoefficients w = windaxes(n.fx, n.fy, n.fz, sol.alpha, sol.beta);
      const bodycoefficients b = bodyaxes(n.fx, n.fy, n.fz, n.mx, n.my, n.mz);
      std::string line = "    " + name + std::string(width - name.size(), ' ');
      for (double v : {w.lift, w.drag, w.side, b.roll, b.pitch, b.yaw}) line += padded(fixed(v), 10);
      reportline(out, line + padded(fixed(n.area), 10));
    };
    for (const componentforces& c : r.components.components) row(c.name, c.solutions[s]);
    // There may be fewer totals than solutions; a solution without one gets no "all" row.
    if (s < r.components.totals.size()) row("all", r.components.totals[s]);
  }
  for (const componentforces& c : r.components.components) {
    std::string names;
    for (const std::string& n : c.networks) names += (names.empty() ? "" : ", ") + n;
    reportline(out, "  " + c.name + ": " + names);
  }
  if (!r.components.uncounted.empty()) {
    std::string names;
    for (const std::string& n : r.components.uncounted) names += (names.empty() ? "" : ", ") + n;
    reportline(out, "  not counted in the totals: " + names);
  }
  const std::vector<std::string> flagged = flaggedlines(r);
  if (!flagged.empty()) {
    reportline(out, "");
    reportline(out, "PANAIR's warnings:");
    for (const std::string& f : flagged) reportline(out, "  " + f);
  }
}

namespace {

// Adds its keys to the object the caller has opened and must close. The values stay in PANAIR's
// axes, unlike those of coefficients(). The casts narrow them to float, about 7 significant
// digits.
void panairvalues(jsonwriter& j, const networkforce& n) {
  j.key("area").number(static_cast<float>(n.area));
  j.key("fx").number(static_cast<float>(n.fx)).key("fy").number(static_cast<float>(n.fy));
  j.key("fz").number(static_cast<float>(n.fz)).key("mx").number(static_cast<float>(n.mx));
  j.key("my").number(static_cast<float>(n.my)).key("mz").number(static_cast<float>(n.mz));
}

// Keys differ by case alone: CL is lift and Cl the rolling moment, so a reader of the JSON must
// keep case apart.
void coefficients(jsonwriter& j, const windcoefficients& w, const bodycoefficients& b) {
  j.key("CL").number(static_cast<float>(w.lift)).key("CD").number(static_cast<float>(w.drag));
  j.key("CY").number(static_cast<float>(w.side)).key("Cl").number(static_cast<float>(b.roll));
  j.key("Cm").number(static_cast<float>(b.pitch)).key("Cn").number(static_cast<float>(b.yaw));
}

// An empty list still gives its key with an empty array, so readers need not test for the key.
void strings(jsonwriter& j, const char* key, const std::vector<std::string>& lines) {
  j.key(key).beginarray();
  for (const std::string& s : lines) j.string(s);
  j.endarray();
}

}  // namespace

// The text is built whole in the jsonwriter and written in one go, so an exception while it is
// being built leaves no half document in the output.
void printjson(outputsink& out, const runread& r) {
  const listing& l = r.run;
  jsonwriter j;
  j.beginobject();
  j.key("run").string(r.listingpath).key("deck").string(r.deckpath);
  j.key("model");
  // The key is already written, so a value has to follow; null says that the names are the deck's.
  if (r.modelpath.empty()) {
    j.null();
  } else {
    j.string(r.modelpath);
  }
  j.key("solved").boolean(l.solved);
  // A stopped run ends after its messages and has no references, solutions or components, so
  // readers must look at "solved" before they use those keys.
  if (!l.solved) {
    strings(j, "stopped", stoplines(r));
    strings(j, "warnings", flaggedlines(r));
    j.endobject();
    out.write(j.text());
    out.write("\n");
    out.flush();
    return;
  }
  j.key("halfmodel").boolean(l.halfmodel).key("zimage").boolean(l.zimage);
  const referenceset& f = l.reference;
  j.key("references").beginobject();
  j.key("area").number(static_cast<float>(f.sref)).key("span").number(static_cast<float>(f.bref));
  j.key("chord").number(static_cast<float>(f.cref)).key("yawspan").number(static_cast<float>(f.dref));
  j.key("centre").beginarray().number(static_cast<float>(f.xref)).number(static_cast<float>(f.yref));
  j.number(static_cast<float>(f.zref)).endarray().endobject();
  j.key("axes").string("body: x forward, y right, z down; panair: x aft, y right, z up");
  j.key("solutions").beginarray();
  for (const solution& s : l.solutions) {
    j.beginobject();
    j.key("number").number(static_cast<std::size_t>(s.number));
    j.key("mach").number(static_cast<float>(s.mach)).key("alpha").number(static_cast<float>(s.alpha));
    j.key("beta").number(static_cast<float>(s.beta));
    // The braced values rely on the member order of windcoefficients. They are the solution's own
    // coefficients, so windaxes() is not applied here as it is for components.
    coefficients(j, {s.cl, s.cdi, s.cy}, bodyaxes(s.fx, s.fy, s.fz, s.mx, s.my, s.mz));
    j.key("trefftz");
    if (s.trefftz) {
      j.beginobject().key("CL").number(static_cast<float>(s.trefftzcl));
      j.key("CDi").number(static_cast<float>(s.trefftzcdi)).key("e").number(static_cast<float>(s.efficiency));
      j.endobject();
    } else {
      j.null();
    }
    j.key("panair").beginobject();
    j.key("cl").number(static_cast<float>(s.cl)).key("cdi").number(static_cast<float>(s.cdi));
    j.key("cy").number(static_cast<float>(s.cy));
    // Filled by position, so it depends on the member order of networkforce. The leading 0 is for
    // a member that panairvalues() does not write.
    panairvalues(j, {0, s.area, s.fx, s.fy, s.fz, s.mx, s.my, s.mz});
    j.endobject().endobject();
  }
  j.endarray();
  // Writes one whole object: the coefficients in wind and body axes, with PANAIR's own values
  // nested under "panair". It takes the solution for its alpha and beta, so force and solution
  // must belong to the same index.
  const auto forces = [&](const networkforce& n, const solution& s) {
    j.beginobject();
    coefficients(j, windaxes(n.fx, n.fy, n.fz, s.alpha, s.beta), bodyaxes(n.fx, n.fy, n.fz, n.mx, n.my, n.mz));
    j.key("panair").beginobject();
    panairvalues(j, n);
    j.endobject().endobject();
  };
  j.key("components").beginarray();
  for (const componentforces& c : r.components.components) {
    j.beginobject().key("name").string(c.name);
    strings(j, "networks", c.networks);
    j.key("solutions").beginarray();
    for (std::size_t s = 0; s < l.solutions.size(); ++s) forces(c.solutions[s], l.solutions[s]);
    j.endarray().endobject();
  }
  j.endarray();
  j.key("counted").beginarray();
  // Bounded by both lists, since totals may be missing; with none the array is empty.
  for (std::size_t s = 0; s < l.solutions.size() && s < r.components.totals.size(); ++s) {
    forces(r.components.totals[s], l.solutions[s]);
  }
  j.endarray();
  strings(j, "uncounted", r.components.uncounted);
  strings(j, "warnings", flaggedlines(r));
  j.endobject();
  out.write(j.text());
  out.write("\n");
  out.flush();
}

void printcsv(outputsink& out, const runread& r) {
  // Has 20 columns, which the rows below must fill in the same order: 1 number, 3 flow values, 6
  // coefficients, 3 Trefftz values and 7 PANAIR values.
  reportline(out, "solution,mach,alpha,beta,CL,CD,CY,Cl,Cm,Cn,trefftz_CL,trefftz_CDi,span_efficiency,"
                  "panair_fx,panair_fy,panair_fz,panair_mx,panair_my,panair_mz,area");
  for (const solution& s : r.run.solutions) {
    const bodycoefficients b = bodyaxes(s.fx, s.fy, s.fz, s.mx, s.my, s.mz);
    std::string line = std::to_string(s.number);
    for (const std::string& v : {significant(s.mach), significant(s.alpha), significant(s.beta)}) {
      line.append(",").append(v);
    }
    for (double v : {s.cl, s.cdi, s.cy, b.roll, b.pitch, b.yaw}) line.append(",").append(fixed(v));
    if (s.trefftz) {
      for (double v : {s.trefftzcl, s.trefftzcdi, s.efficiency}) line.append(",").append(significant(v));
    } else {
      // Three empty fields hold the places of the Trefftz values, so panair_fx and the columns
      // after it stay under their headings.
      line += ",,,";
    }
    for (double v : {s.fx, s.fy, s.fz, s.mx, s.my, s.mz, s.area}) line.append(",").append(fixed(v));
    reportline(out, line);
  }
}

}  // namespace wgstool::results
