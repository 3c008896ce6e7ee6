/*
 * Writes computed wing loads and pressure cuts as pictures with CSV tables beside them. The two
 * writers share one pattern: they register the CSV in the caller's outputset, loop over wings or
 * stations and then solutions, and add a point to a plot line and a row to the CSV in the same
 * step. The SVG is registered last, once the plots are complete. The writers do not commit; the
 * caller calls outputset::commit() after all of them have succeeded.
 */
#include "wgstool/results/loadfiles.h"

#include <cstdio>
#include <filesystem>

#include "wgstool/common/mayreplace.h"
#include "wgstool/common/reportline.h"
#include "wgstool/results/axes.h"
#include "wgstool/results/lineplot.h"
#include "wgstool/results/runfault.h"

namespace wgstool::results {

namespace fs = std::filesystem;

atomicoutput& outputset::add(const std::string& path) {
  // Held by pointer so that the reference handed out stays valid when the vector grows: the
  // writers keep their CSV's reference while they add the SVG.
  files_.push_back(std::make_unique<atomicoutput>(path));
  return *files_.back();
}

void outputset::commit() {
  for (auto& f : files_) f->commit();
}

// The headers are both written and compared with by the own...csv() tests, so a changed header
// stops CSVs written earlier from being recognised. Their column order must follow the order of
// the values in the row loops below.
constexpr std::string_view spanloadheader = "wing,solution,alpha,y_low,y_high,y,chord,cl,cl_c_over_cref";
constexpr std::string_view sectionheader = "wing,y,solution,alpha,surface,x,x_over_c,z,cp";

bool ownspanloadcsv(std::string_view head) { return headline(head, 0) == spanloadheader; }
bool ownsectioncsv(std::string_view head) { return headline(head, 0) == sectionheader; }

// The .csv beside an .svg.
std::string csvbeside(const std::string& svg) { return fs::path(svg).replace_extension(".csv").string(); }

namespace {

std::string text(double v) {
  char t[32];
  std::snprintf(t, sizeof t, "%.6g", v);
  return t;
}

}  // namespace

// The lift of a wing's components as PANAIR's network totals give it, on the area.
double panairlift(const runread& r, const std::string& wing, std::size_t s) {
  const solution& sol = r.run.solutions[s];
  double lift = 0;
  for (const componentforces& c : r.components.components) {
    // The name up to its first '-' is compared, or the whole name if it has none, so WING and
    // WING-INBOARD both count for the wing WING.
    if (c.name.substr(0, c.name.find('-')) != wing) continue;
    const networkforce& f = c.solutions[s];
    lift += windaxes(f.fx, f.fy, f.fz, sol.alpha, sol.beta).lift;
  }
  return lift;
}


void writespanloads(const runread& r, const std::vector<wingload>& loads, const std::string& svg, outputset& files) {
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
        // liftperspan is already cl c / cref, so cl is got back by multiplying by cref / chord:
        // 0.5 with cref 10 and chord 8 gives 0.625. A strip of no chord gets 0 instead of a
        // division by zero.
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

void writesections(const runread& r, const surfacepressures& cp,
                   const std::vector<std::pair<std::string, double>>& stations, const std::string& svg,
                   outputset& files) {
  std::vector<plot> plots;
  atomicoutput& csv = files.add(csvbeside(svg));
  reportline(csv.sink(), sectionheader);
  for (const auto& [wing, y] : stations) {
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
        // A side without points would otherwise leave an empty line in the plot.
        if (side->empty()) continue;
        plotline line;
        line.label = std::string(name) + ", alpha " + text(sol.alpha);
        line.dashed = side == &cut.lower;
        for (const sectionpoint& q : *side) {
          // The cut is made once per station; the solutions share its points and differ in the
          // index s into q.cp.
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
  writeplots(files.add(svg).sink(), "Cp sections", plots);
}

}  // namespace wgstool::results
