// wgstool check. The networks are read one at a time: each is reported at once, and only its
// four edges and a few figures are kept, so that at the end every edge can be judged against all
// the others (wgs/edgestatus.h) with the tolerance that the smallest panel gives.
#include "wgstool/check/check.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "wgs/abutment.h"
#include "wgs/bounds.h"
#include "wgs/facing.h"
#include "wgs/panelconvexity.h"
#include "wgs/panels.h"
#include "wgs/parallel.h"
#include "wgs/placement.h"
#include "wgs/reader.h"
#include "wgstool/check/checkreport.h"
#include "wgstool/common/filekind.h"
#include "wgstool/common/commandline.h"
#include "wgstool/common/nonfinite.h"
#include "wgstool/common/numbertext.h"

namespace wgstool {

namespace {

using gridloftutilities::outputsink;

// The box of a network's points and its values that are not finite, a run of points to each
// thread. Parts are joined in order, so the result is the one pass would give, down to which
// of 0 and -0 bounds the box.
struct pointscan {
  wgs::bounds box;
  nonfinitevalues bad;
};

pointscan scanpoints(const wgs::network& net) {
  constexpr std::size_t smallestpart = std::size_t{1} << 16;
  const std::size_t points = net.lines() * net.perline();
  const std::size_t parts = std::min<std::size_t>(wgs::defaultthreads(), points / smallestpart + 1);
  std::vector<pointscan> found(parts);
  wgs::inparallel(parts, [&](std::size_t i) {
    const std::size_t first = points * i / parts;
    const std::size_t last = points * (i + 1) / parts;
    found[i].box.addall(net.xyz.data() + 3 * first, last - first);
    found[i].bad = findnonfinitevalues(net, 3 * first, 3 * last);
  });
  pointscan all;
  for (const pointscan& part : found) {
    all.box.add(part.box);
    if (all.bad.count == 0) all.bad = part.bad;
    else all.bad.count += part.bad.count;
  }
  return all;
}

// The findings of a network that reading it gives.
void readfindings(checkednetwork& r, const wgs::network& net, const nonfinitevalues& bad,
                  const std::vector<wgs::panelplace>& crossed) {
  auto& f = r.findings;
  if (net.head.given < wgs::header::valuecount) {
    f.push_back("the header gives " + std::to_string(net.head.given) + " of its " +
                std::to_string(wgs::header::valuecount) +
                " values; the rest take their defaults (no symmetry, no rotation or "
                "translation, scale 1)");
  }
  if (bad.count > 0) {
    f.push_back(counted(bad.count, "value is", "values are") + " not finite, the first " +
                axisname(bad.axis) + " = " + shortreal(bad.value) + " at line " +
                std::to_string(bad.line) + " point " + std::to_string(bad.point));
  }
  if (const std::size_t badheader = nonfiniteheadervalues(net.head); badheader > 0) {
    f.push_back(counted(badheader, "header value is", "header values are") + " not finite");
  }
  if (r.collapsedpanels > 0) {
    const std::size_t panels = (net.lines() - 1) * (net.perline() - 1);
    f.push_back(std::to_string(r.collapsedpanels) + " of " + std::to_string(panels) +
                " panels are collapsed (no area)");
  }
  if (!crossed.empty()) {
    const wgs::panelplace& p = crossed.front();
    f.push_back(counted(crossed.size(), "panel is", "panels are") +
                " not convex (sides crossing or folding over), the first panel row " +
                std::to_string(p.row) + " column " + std::to_string(p.column) + " (points " +
                std::to_string(p.row) + " and " + std::to_string(p.row + 1) + " of lines " +
                std::to_string(p.column) + " and " + std::to_string(p.column + 1) +
                "): a panel code stops on them; move the point that stands across the panel");
  }
  // Names that readers of the file mistake.
  const std::string& name = net.name;
  if (name.find_first_not_of(" \t") == std::string::npos) {
    f.push_back("the name is blank");
  } else if (name.front() == '-') {
    f.push_back("the name " + quoted(name) +
                " is a suffix alone, with nothing before it to say what it belongs to");
  }
  if (name.find('\'') != std::string::npos) {
    f.push_back("the name contains an apostrophe, which ends it for readers that take the name "
                "between apostrophes");
  }
}

// What reading the whole model tells about a network: whether panel codes can take it at all
// and whether it is its own image.
void modelfindings(checkednetwork& r, float tolerance) {
  const wgs::networksurvey& n = r.survey;
  switch (wgs::degenerate(n, tolerance)) {
    case wgs::degeneracy::toofew:
      r.findings.push_back("degenerate: " + counted(static_cast<std::size_t>(n.head.lines), "line", "lines") +
                           " of " + counted(static_cast<std::size_t>(n.head.points), "point", "points") +
                           "; panel codes refuse a network of fewer than 2 lines or 2 points "
                           "per line");
      r.degenerate = true;
      break;
    case wgs::degeneracy::onepoint:
      r.findings.push_back("degenerate: all its points are one point");
      r.degenerate = true;
      break;
    case wgs::degeneracy::oneline:
      r.findings.push_back("degenerate: all its points lie on one straight line");
      r.degenerate = true;
      break;
    case wgs::degeneracy::none:
      break;
  }
  bool local = false;
  if (const int axis = wgs::ownplane(n, tolerance, local); axis >= 0) {
    r.findings.push_back(ownplanewords(axis, local));
    r.inownplane = true;
  }
}

std::string inwardfinding(const wgs::inwardnetwork& w, const std::vector<wgs::networksurvey>& all) {
  if (w.against.empty()) {
    double volume = 0;
    for (std::size_t n : w.component) volume += all[n - 1].volume;
    return "faces inward: into its closed component of networks " + numberlist(w.component) +
           ", whose volume comes out negative (" + shortreal(static_cast<float>(volume)) + ")";
  }
  const bool one = w.against.size() == 1;
  return "faces inward: the edges it shares with " + std::string(one ? "network " : "networks ") +
         numberlist(w.against) + " run the same way as " + (one ? "its" : "theirs") +
         " instead of the opposite way, so its outside is on the side of " +
         (one ? "that network's" : "their") + " inside";
}

// Names used twice, and names that a converter keeping only their first 10 characters would
// make alike.
std::vector<std::string> namefindings(const std::vector<checkednetwork>& records) {
  std::vector<std::string> found;
  std::map<std::string, std::vector<std::size_t>> names;
  std::map<std::string, std::vector<std::size_t>> prefixes;
  for (const checkednetwork& r : records) {
    names[r.survey.name].push_back(r.survey.number);
    prefixes[r.survey.name.substr(0, 10)].push_back(r.survey.number);
  }
  for (const auto& [name, numbers] : names) {
    if (numbers.size() < 2) continue;
    found.push_back("the name " + quoted(name) + " is used by networks " + numberlist(numbers));
  }
  for (const auto& [prefix, numbers] : prefixes) {
    if (names[records[numbers.front() - 1].survey.name].size() == numbers.size()) continue;
    found.push_back("networks " + numberlist(numbers) + " share the first 10 characters of " +
                    "their names, " + quoted(prefix) + ", which is all that some converters keep");
  }
  return found;
}

// A plane of symmetry that the model reaches across: full-span, and the plane is set aside, or
// by so little that it is a half model whose points stray, and the plane stays.
std::string crossingfinding(const wgs::crossing& c, bool fullspan) {
  const bool one = c.networks.size() == 1;
  const std::string who =
      c.local ? "network " + numberlist(c.networks) + " reaches across its local plane of symmetry " +
                    planename(c.axis) + ", which its header asks to image,"
              : "the model reaches across the plane of symmetry " + planename(c.axis) + " that " +
                    (one ? "network " : "networks ") + numberlist(c.networks) +
                    (one ? " asks" : " ask") + " to image,";
  const std::string howfar = " by " + shortreal(c.across) + ", " + shortreal(c.across / c.extent) +
                             " of its extent " + shortreal(c.extent) + " across it, " +
                             (fullspan ? "more" : "no more") + " than the " +
                             shortreal(wgs::fullspanfraction) + " that makes a model full-span: ";
  if (!fullspan) {
    return who + howfar + "it is taken for a half model whose points stray, and the plane closes "
                          "the edges on it";
  }
  return who + howfar + "readers draw " + (one || c.local ? "it" : "them") +
         " twice, overlapping; edges on that plane are judged as if no image were made there";
}

}  // namespace

namespace {

// What reading one network tells, its points then let go.
checkednetwork checknetwork(wgs::network& net) {
  checkednetwork r;
  r.survey = wgs::surveyedges(net);
  wgs::applyplacement(net);
  const auto [box, bad] = scanpoints(net);
  r.survey.box = box;
  r.points = net.lines() * net.perline();
  // A panel is judged by its network's size, which lets a small part be judged by its own
  // scale too.
  const wgs::panelsurvey panels = wgs::surveypanels(net, panelflatness * box.size(), panelflatness);
  r.collapsedpanels = panels.collapsed;
  r.survey.smallestdiameter = panels.smallestdiameter;
  r.survey.volume = panels.volume;
  wgs::measureoffline(r.survey, net);
  r.nonfinite = bad.count + nonfiniteheadervalues(net.head);
  const std::vector<wgs::panelplace> crossed = wgs::nonconvexpanels(net);
  r.nonconvexpanels = crossed.size();
  readfindings(r, net, bad, crossed);
  return r;
}

// The edge of the panel code's numbering that each of a network's edges is (counter-clockwise
// from its first row): the first point of every line, the last line, the last point of every
// line backwards, the first line backwards.
wgs::abutmentnetwork abutmentnetworkof(const wgs::networksurvey& n) {
  wgs::abutmentnetwork a;
  const auto& e = n.edges;
  a.edges[0] = e[wgs::edgeindex(wgs::side::firstcolumn)].points;
  a.edges[1] = e[wgs::edgeindex(wgs::side::lastline)].points;
  a.edges[2].assign(e[wgs::edgeindex(wgs::side::lastcolumn)].points.rbegin(),
                    e[wgs::edgeindex(wgs::side::lastcolumn)].points.rend());
  a.edges[3].assign(e[wgs::edgeindex(wgs::side::firstline)].points.rbegin(),
                    e[wgs::edgeindex(wgs::side::firstline)].points.rend());
  a.smallestdiameter = n.smallestdiameter;
  return a;
}

// The grid's side that a panel-code edge is (abutmentnetworkof), and its name: "column 5
// (panel-code edge 3)".
wgs::side sideofdeck(int deckedge) {
  switch (deckedge) {
    case 1: return wgs::side::firstcolumn;
    case 2: return wgs::side::lastline;
    case 3: return wgs::side::lastcolumn;
    default: return wgs::side::firstline;
  }
}

std::string edgeofdeck(const wgs::networksurvey& n, int deckedge) {
  return wgs::edgename(sideofdeck(deckedge), n.head) + " (panel-code edge " +
         std::to_string(deckedge) + ")";
}

// A stretch of a panel-code edge, points `first` to `last` in the code's order, in the grid's
// terms: the lines of a column, the points of a line, rising.
std::string stretchof(const wgs::networksurvey& n, int deckedge, std::size_t first,
                      std::size_t last) {
  const std::size_t lines = n.edges[wgs::edgeindex(wgs::side::firstcolumn)].points.size();
  const std::size_t points = n.edges[wgs::edgeindex(wgs::side::firstline)].points.size();
  const auto grid = [&](std::size_t k) {
    return deckedge == 3 ? lines + 1 - k : deckedge == 4 ? points + 1 - k : k;
  };
  const std::size_t a = std::min(grid(first), grid(last)), z = std::max(grid(first), grid(last));
  const bool column = deckedge == 1 || deckedge == 3;
  return edgeofdeck(n, deckedge) + ", " + (column ? "lines " : "points ") + std::to_string(a) +
         " to " + std::to_string(z) + ",";
}

// The panel code's abutment analysis over the grid's networks (a deck's wakes are panair's):
// contacts between edges that begin or end inside a panel side stop the code.
void abutmentfindings(checkreport& report, const std::vector<wgs::networksurvey>& surveys) {
  std::vector<wgs::abutmentnetwork> networks;
  networks.reserve(surveys.size());
  // A degenerate network's edges lie on each other; it is named as degenerate already.
  for (std::size_t i = 0; i < surveys.size(); ++i) {
    networks.push_back(report.networks[i].degenerate ? wgs::abutmentnetwork{}
                                                     : abutmentnetworkof(surveys[i]));
  }
  const wgs::abutmentanalysis a = wgs::analyseabutments(networks, report.tolerance.value);
  for (const wgs::badsegment& b : a.bad) {
    if (b.pass != wgs::abutmentpass::runends) continue;
    ++report.counts.badsegments;
    const wgs::networksurvey& s = surveys[b.subject - 1];
    const wgs::networksurvey& o = surveys[b.object - 1];
    std::string f = "its " + stretchof(s, b.subjectedge, b.subjectfirst, b.subjectlast);
    f += " lies along the " + edgeofdeck(o, b.objectedge) + " of network " +
         std::to_string(o.number) + " " + quoted(o.name);
    f += ", but the contact begins or ends at (" + shortreal(b.off.x) + ", " +
         shortreal(b.off.y) + ", " + shortreal(b.off.z);
    f += "), inside one of that edge's panel sides: a panel code stops there (bad object edge ";
    f += "segment); give both edges a point where the contact begins and ends";
    report.networks[b.subject - 1].findings.push_back(std::move(f));
  }
}

// The edges judged against each other, and what that tells about each network.
void judgemodel(checkreport& report, const wgs::tolerancerule& rule) {
  checkcounts& t = report.counts;
  std::vector<wgs::networksurvey> surveys;
  surveys.reserve(report.networks.size());
  for (const checkednetwork& r : report.networks) surveys.push_back(r.survey);
  report.tolerance = wgs::choosetolerance(surveys, rule);
  report.edges = wgs::judgeedges(surveys, report.tolerance.value);
  for (checkednetwork& r : report.networks) {
    modelfindings(r, report.tolerance.value);
    if (r.degenerate) ++t.degenerate;
    if (r.inownplane) ++t.inownplane;
  }
  abutmentfindings(report, surveys);
  for (const wgs::inwardnetwork& w : wgs::inwardfaces(surveys, report.edges, report.tolerance.value)) {
    checkednetwork& r = report.networks[w.network - 1];
    r.findings.push_back(inwardfinding(w, surveys));
    r.inward = true;
    ++t.inward;
  }
}

void modelwidefindings(checkreport& report) {
  report.findings = namefindings(report.networks);
  for (const wgs::crossing& c : report.edges.crossings) report.findings.push_back(crossingfinding(c, true));
  for (const wgs::crossing& c : report.edges.slight) report.findings.push_back(crossingfinding(c, false));
  for (const componentcrossing& c : report.crossings.found) {
    report.findings.push_back(crossingsentence(c, report.networks));
  }
  if (!report.crossings.lookedfor) report.findings.push_back(crossingsnotlookedfor());
}

}  // namespace

std::size_t checkcounts::refused() const {
  return of(wgs::edgestate::gap) + of(wgs::edgestate::partial) + of(wgs::edgestate::free) +
         degenerate + collapsedpanels + inownplane + inward + crossings + nonconvexpanels +
         badsegments;
}

namespace {

// Values not finite, panels not convex and contacts a panel code stops on fail the check; with
// strict, the other faults a panel code cannot take too.
int checkstatus(checkcounts& t, const wgs::modeljudgement& edges, bool strict) {
  for (const auto& network : edges.edges) {
    for (const wgs::edgejudgement& e : network) ++t.edges[wgs::stateindex(e.status)];
  }
  const bool faults = t.refused() > 0;
  const bool stops = t.nonconvexpanels + t.badsegments > 0;
  return t.nonfinite > 0 || stops || (strict && faults) ? exitmalformed : exitsuccess;
}

}  // namespace

namespace {

// The first reading: each network judged alone, its points let go.
void readnetworks(checkreport& report, const checkprogress& progress) {
  wgs::linesource source(report.path);
  wgs::reader reader(source);
  report.title = reader.title();
  if (progress.title) progress.title(report.title);
  checkcounts& t = report.counts;
  wgs::network net;
  while (reader.next(net)) {
    checkednetwork r = checknetwork(net);
    if (progress.network) progress.network(r);
    t.points += r.points;
    t.nonfinite += r.nonfinite;
    t.collapsedpanels += r.collapsedpanels;
    t.nonconvexpanels += r.nonconvexpanels;
    report.networks.push_back(std::move(r));
  }
}

}  // namespace

// The reader of the first reading and its largest network are gone before the crossings are
// looked for, so the second reading does not hold two networks' points at once.
checkreport gathercheck(const std::string& path, const checkoptions& options,
                        const checkprogress& progress) {
  checkreport report;
  report.path = path;
  report.rule = options.tolerance;
  readnetworks(report, progress);
  checkcounts& t = report.counts;
  judgemodel(report, options.tolerance);
  report.crossings = findcrossings(path, report.networks, report.tolerance.value);
  t.crossings = report.crossings.found.size();
  modelwidefindings(report);
  report.status = checkstatus(t, report.edges, options.strict);
  return report;
}

namespace {

int reportcheck(const std::string& path, const checkoptions& options, outputsink& out) {
  if (options.json) {
    const checkreport report = gathercheck(path, options);
    writejsonreport(report, out);
    return report.status;
  }
  checkprogress progress;
  progress.title = [&](const std::string& title) {
    out.write(path + ": " + quoted(title));
    out.endline();
  };
  progress.network = [&](const checkednetwork& n) {
    out.write(networkline(n));
    out.endline();
  };
  const checkreport report = gathercheck(path, options, progress);
  writetextreport(report, out);
  return report.status;
}

}  // namespace

// A script given by mistake is told as such (filekind.h).
int runcheck(const std::string& path, const checkoptions& options, outputsink& out) {
  try {
    return reportcheck(path, options, out);
  } catch (const wgs::malformed& failure) {
    rethrowmalformed(path, failure);
  }
}

}  // namespace wgstool
