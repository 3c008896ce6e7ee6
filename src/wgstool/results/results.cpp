// The files of a run found, read and reported.
#include "wgstool/results/results.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>

#include "io/outputsink.h"
#include "wgstool/common/commandline.h"
#include "wgstool/common/reportline.h"
#include "wgstool/common/atomicoutput.h"
#include "wgstool/common/mayreplace.h"
#include "wgstool/export/formats.h"
#include "wgstool/results/agps.h"
#include "wgstool/results/resultsreport.h"
#include "wgstool/results/resultsvtu.h"
#include "wgstool/results/runfiles.h"
#include "wgstool/results/runfault.h"
#include "wgstool/results/axes.h"
#include "wgstool/results/lineplot.h"
#include "wgstool/results/spanload.h"

namespace wgstool {

namespace {

namespace fs = std::filesystem;
using namespace results;

// The agps beside the listing, read and written as the .vtu asked for.
void writevtu(const runread& r, const deckfile& deck, const std::string& path) {
  const surfacepressures cp = readpressures(r, deck);
  atomicoutput file(path);
  writeresultsvtu(file, r.networks, r.run.solutions, cp);
}

constexpr std::string_view spanloadheader = "wing,solution,alpha,y_low,y_high,y,chord,cl,cl_c_over_cref";
constexpr std::string_view sectionheader = "wing,y,solution,alpha,surface,x,x_over_c,z,cp";

bool ownspanloadcsv(std::string_view head) { return headline(head, 0) == spanloadheader; }
bool ownsectioncsv(std::string_view head) { return headline(head, 0) == sectionheader; }

// The .csv beside an .svg.
std::string csvbeside(const std::string& svg) { return fs::path(svg).replace_extension(".csv").string(); }

std::string text(double v) {
  char t[32];
  std::snprintf(t, sizeof t, "%.6g", v);
  return t;
}

// The lift of a wing's components as PANAIR's network totals give it, on the area.
double panairlift(const runread& r, const std::string& wing, std::size_t s) {
  const solution& sol = r.run.solutions[s];
  double lift = 0;
  for (const componentforces& c : r.components.components) {
    if (c.name.substr(0, c.name.find('-')) != wing) continue;
    const networkforce& f = c.solutions[s];
    lift += windaxes(f.fx, f.fy, f.fz, sol.alpha, sol.beta).lift;
  }
  return lift;
}

struct plotfiles {
  std::vector<std::unique_ptr<atomicoutput>> files;
  atomicoutput& add(const std::string& path) {
    files.push_back(std::make_unique<atomicoutput>(path));
    return *files.back();
  }
};

void writespanloads(const runread& r, const std::vector<wingload>& loads, const std::string& svg, plotfiles& files) {
  std::vector<plot> plots;
  atomicoutput& csv = files.add(csvbeside(svg));
  reportline(csv.sink(), spanloadheader);
  for (const wingload& w : loads) {
    plot p;
    p.title = w.wing + ": spanload";
    p.xlabel = "y";
    p.ylabel = "cl c / cref";
    for (std::size_t s = 0; s < w.solutions.size(); ++s) {
      const solution& sol = r.run.solutions[s];
      plotline line;
      line.label = "alpha " + text(sol.alpha) + ", beta " + text(sol.beta);
      for (const strip& t : w.solutions[s]) {
        const double y = (t.ylow + t.yhigh) / 2;
        line.points.push_back({y, t.liftperspan});
        const double cl = t.chord > 0 ? t.liftperspan * r.run.reference.cref / t.chord : 0;
        std::string row = w.wing;
        for (const std::string& v : {std::to_string(sol.number), text(sol.alpha), text(t.ylow), text(t.yhigh), text(y),
                                     text(t.chord), text(cl), text(t.liftperspan)}) {
          row.append(",").append(v);
        }
        reportline(csv.sink(), row);
      }
      p.lines.push_back(std::move(line));
    }
    plots.push_back(std::move(p));
  }
  writeplots(files.add(svg).sink(), "spanloads", plots);
}

void writesections(const runread& r, const surfacepressures& cp, const resultsoptions& options, plotfiles& files) {
  std::vector<plot> plots;
  atomicoutput& csv = files.add(csvbeside(options.sections));
  reportline(csv.sink(), sectionheader);
  for (const auto& [wing, y] : options.stations) {
    section cut;
    if (!sectionat(r.networks, cp, r.run.solutions.size(), wing, y, cut)) {
      throw runfault("no wing " + wing + " with a station at y = " + text(y) + " in " + r.deckpath);
    }
    plot p;
    p.title = wing + " at y = " + text(y) + ": chord " + text(cut.chord);
    p.xlabel = "x / c";
    p.ylabel = "Cp";
    p.yupsidedown = true;
    for (std::size_t s = 0; s < r.run.solutions.size(); ++s) {
      const solution& sol = r.run.solutions[s];
      for (const auto& [name, side] : {std::pair{"upper", &cut.upper}, std::pair{"lower", &cut.lower}}) {
        if (side->empty()) continue;
        plotline line;
        line.label = std::string(name) + ", alpha " + text(sol.alpha);
        line.dashed = side == &cut.lower;
        for (const sectionpoint& q : *side) {
          line.points.push_back({q.xc, q.cp[s]});
          std::string row = wing;
          for (const std::string& v : {text(y), std::to_string(sol.number), text(sol.alpha), std::string(name), text(q.x),
                                       text(q.xc), text(q.z), text(q.cp[s])}) {
            row.append(",").append(v);
          }
          reportline(csv.sink(), row);
        }
        p.lines.push_back(std::move(line));
      }
    }
    plots.push_back(std::move(p));
  }
  writeplots(files.add(options.sections).sink(), "Cp sections", plots);
}

int report(const std::string& run, const resultsoptions& options, gridloftutilities::outputsink& out) {
  const std::string listing = listingof(run);
  if (!options.vtu.empty()) {
    const std::string inputs[] = {listing, agpsbeside(listing)};
    mayreplace(options.vtu, inputs, ownvtu, options.force);
  }
  const std::string inputs[] = {listing, agpsbeside(listing)};
  if (!options.spanload.empty()) {
    mayreplace(options.spanload, inputs, ownplots, options.force);
    mayreplace(csvbeside(options.spanload), inputs, ownspanloadcsv, options.force);
  }
  if (!options.sections.empty()) {
    mayreplace(options.sections, inputs, ownplots, options.force);
    mayreplace(csvbeside(options.sections), inputs, ownsectioncsv, options.force);
  }
  deckfile deck;
  const runread r = readrun(listing, options.deck, options.model, deck);
  if (!r.run.solved) {
    if (options.json) {
      printjson(out, r);
      return exitmalformed;
    }
    reportline(out, r.listingpath + ": the run stopped; PANAIR said:");
    for (const std::string& s : stoplines(r)) reportline(out, "  " + s);
    const std::vector<std::string> flagged = flaggedlines(r);
    if (!flagged.empty()) {
      reportline(out, "and warned:");
      for (const std::string& f : flagged) reportline(out, "  " + f);
    }
    out.flush();
    return exitmalformed;
  }
  // Every file is read and every output made before any is put in place, and the outputs are
  // in place before the report.
  std::vector<wingload> loads;
  plotfiles files;
  if (!options.spanload.empty() || !options.sections.empty()) {
    const surfacepressures cp = readpressures(r, deck);
    if (!options.spanload.empty()) {
      loads = spanloads(r.networks, cp, r.run);
      writespanloads(r, loads, options.spanload, files);
    }
    if (!options.sections.empty()) writesections(r, cp, options, files);
  }
  if (!options.vtu.empty()) writevtu(r, deck, options.vtu);
  for (auto& f : files.files) f->commit();
  if (options.json) {
    printjson(out, r);
  } else if (options.csv) {
    printcsv(out, r);
  } else {
    printtext(out, r);
    for (const wingload& w : loads) {
      for (std::size_t s = 0; s < w.lift.size(); ++s) {
        const double panair = panairlift(r, w.wing, s);
        reportline(out, "spanload " + w.wing + " solution " + std::to_string(r.run.solutions[s].number) +
                            ": lift from the pressures strip by strip " + text(w.lift[s]) +
                            ", from PANAIR's network totals " + text(panair) +
                            (panair != 0 ? " (" + text(100 * (w.lift[s] - panair) / panair) + " %)" : std::string()));
      }
    }
  }
  out.flush();
  return exitsuccess;
}

}  // namespace

int runresults(const std::string& run, const resultsoptions& options, gridloftutilities::outputsink& out) {
  try {
    return report(run, options, out);
  } catch (const runfault& fault) {
    out.flush();
    std::fprintf(stderr, "wgstool: %s\n", fault.what());
    return exitmalformed;
  }
}

}  // namespace wgstool
