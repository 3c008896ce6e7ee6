// The text and the JSON form of check's report.
#include "wgstool/check/checkreport.h"

#include <algorithm>

#include "wgstool/common/jsonwriter.h"
#include "wgstool/common/numbertext.h"
#include "wgstool/common/reportline.h"

namespace wgstool {

using gridloftutilities::outputsink;

namespace {

// Puts one axis of a box into words, as "x 0 .. 38" for axis 0 from 0 to 38. It doesn't look
// whether the box is empty, so networkline tests that before calling it.
std::string range(const wgs::bounds& b, int a) {
  return std::string(axisname(a)) + " " + shortreal(b.low[a]) + " .. " + shortreal(b.high[a]);
}

// Networks are numbered from 1 and the judgements stored from 0, so network 3 is read at index 2;
// edgeindex picks the side within it. Nothing is checked here: the reference must name a network
// of this report, and the result lives only as long as the report does.
const wgs::edgejudgement& judgementof(const checkreport& r, const wgs::edgeref& e) {
  return r.edges.edges[e.network - 1][wgs::edgeindex(e.where)];
}

// The heading goes out with the first finding, so a report without findings has no "findings:"
// line at all. Findings of single networks come first, each led by its network's label, then those
// of the whole file, which carry none.
void writefindings(const checkreport& r, outputsink& out) {
  bool heading = false;
  const auto finding = [&](const std::string& f) {
    if (!heading) reportline(out, "findings:");
    heading = true;
    reportline(out, "  " + f);
  };
  for (const checkednetwork& n : r.networks) {
    for (const std::string& f : n.findings) {
      finding(networklabel(n.survey.number, n.survey.name) + ": " + f);
    }
  }
  for (const std::string& f : r.findings) finding(f);
}

// A file without networks has no edges to judge, so not even the tolerance line is written.
void writeedges(const checkreport& r, outputsink& out) {
  if (r.networks.empty()) return;
  reportline(out, "edges (tolerance " + tolerancetext(r.tolerance, r.rule) + "):");
  const edgewording words = wordingof(r);
  for (const checkednetwork& n : r.networks) {
    for (wgs::side s : wgs::allsides) {
      const wgs::edgeref self{n.survey.number, s};
      reportline(out, "  " + words.sentence(self, judgementof(r, self)));
    }
  }
}

// Passed only with nothing a panel code refuses; without --strict such findings leave the exit
// status 0, and the verdict says what they are.
std::string verdict(const checkreport& r) {
  // The status is looked at first, so a run that failed for another reason says "failed" even when
  // nothing was counted as refused. With status 0 and 3 refused findings the result is "not
  // passed", although the exit status is 0.
  if (r.status != 0) return "failed";
  const std::size_t refused = r.counts.refused();
  if (refused == 0) return "passed";
  return "not passed, " + counted(refused, "finding", "findings") +
         " a panel code refuses (--strict fails on them)";
}

// The networks are counted from the list itself, everything else comes from the report's counts.
// The JSON summary holds some counts this line leaves out, such as nonconvex panels and networks
// facing inward.
void writesummary(const checkreport& r, outputsink& out) {
  const checkcounts& t = r.counts;
  reportline(out, std::to_string(r.networks.size()) + " networks, " + std::to_string(t.points) +
                " points, " + std::to_string(t.of(wgs::edgestate::abuts)) + " abutting edges, " +
                std::to_string(t.of(wgs::edgestate::partial)) + " partial, " +
                std::to_string(t.of(wgs::edgestate::gap)) + " with a gap, " +
                std::to_string(t.of(wgs::edgestate::free)) + " free, " +
                std::to_string(t.of(wgs::edgestate::symmetry)) + " in a symmetry plane, " +
                std::to_string(t.of(wgs::edgestate::collapsed)) + " collapsed, " +
                std::to_string(t.degenerate) + " degenerate networks, " +
                std::to_string(t.collapsedpanels) + " collapsed panels, " +
                counted(t.crossings, "crossing", "crossings") + " of components, " +
                counted(t.nonfinite, "value", "values") + " not finite: " +
                verdict(r));
}

// ---- JSON ---------------------------------------------------------------------------------------

void jsontolerance(jsonwriter& j, const wgs::edgetolerance& tol, const wgs::tolerancerule& rule) {
  // The value is the distance in use, the rule what was asked for. They differ in kind for a
  // relative rule: 0.001 gives "relative": 0.001 beside a distance derived from the model. When
  // "capped" is true, the value no longer follows from the rule.
  j.key("tolerance").number(tol.value);
  j.key("tolerance_rule").beginobject();
  j.key(rule.relative ? "relative" : "absolute").number(static_cast<float>(rule.value));
  j.key("capped").boolean(tol.capped);
  j.endobject();
  j.key("smallest_panel_diameter").number(tol.smallestdiameter);
}

// Which keys an edge gets depends on its status and on what was found for it, so a reader must
// take a missing key as "does not apply", not as zero.
void jsonedge(jsonwriter& j, const edgewording& words, const wgs::edgeref& self,
              const wgs::networksurvey& n, const wgs::edgejudgement& e) {
  j.key(wgs::sidename(self.where)).beginobject();
  j.key("status").string(wgs::statename(e.status));
  j.key("name").string(wgs::edgename(self.where, n.head));
  j.key("sentence").string(words.sentence(self, e));
  j.key("points").number(e.points);
  if (!e.with.empty()) {
    j.key("with").beginarray();
    for (const wgs::edgeref& w : e.with) {
      j.beginobject().key("network").number(w.network);
      j.key("edge").string(wgs::sidename(w.where)).endobject();
    }
    j.endarray();
    j.key("partner_points").number(e.partnerpoints);
  }
  if (e.status == wgs::edgestate::abuts) j.key("point_for_point").boolean(e.pointforpoint);
  // Each stretch becomes a pair of its first and last point: points 3 to 7 are written as [3,7].
  const auto stretches = [&](const char* key, const std::vector<wgs::stretch>& list) {
    j.key(key).beginarray();
    for (const wgs::stretch& o : list) j.beginarray().number(o.first).number(o.second).endarray();
    j.endarray();
  };
  // An abutting edge lists its stretches only when part of it is accounted for by a plane; one
  // that abuts on other edges alone needs no list, since its status says it all.
  if (e.status == wgs::edgestate::abuts && !e.onplane.empty()) {
    stretches("on_plane", e.onplane);
    stretches("abutting", e.abutting);
  }
  if (e.status == wgs::edgestate::partial) {
    stretches("open", e.open);
    if (!e.onplane.empty()) stretches("on_plane", e.onplane);
    if (!e.abutting.empty()) stretches("abutting", e.abutting);
    // A negative distance stands for none. The list is left out when it holds no real distance;
    // otherwise null fills the place of a missing one, so that later entries keep their positions:
    // 0.5, -1, 2 becomes [0.5,null,2].
    if (std::any_of(e.openoffplane.begin(), e.openoffplane.end(), [](double d) { return d >= 0; })) {
      j.key("open_off_plane").beginarray();
      for (double d : e.openoffplane) {
        if (d >= 0) j.number(static_cast<float>(d));
        else j.null();
      }
      j.endarray();
    }
  }
  if (e.status == wgs::edgestate::free && e.planegap >= 0) {
    j.key("off_plane").number(static_cast<float>(e.planegap));
  }
  // An edge with status gap carries its distances even if they are zero; a partial one only if its
  // largest is above zero, as its open stretches need not run alongside anything.
  if (e.status == wgs::edgestate::gap || (e.status == wgs::edgestate::partial && e.maxgap > 0)) {
    j.key("max_gap").number(static_cast<float>(e.maxgap));
    j.key("mean_gap").number(static_cast<float>(e.meangap));
  }
  // The plane is named as soon as anything above may refer to one: the status, a stretch on it, or
  // a distance from it. A new key that speaks of the plane needs its condition added here too.
  if (e.status == wgs::edgestate::symmetry || !e.onplane.empty() || e.planegap >= 0 ||
      std::any_of(e.openoffplane.begin(), e.openoffplane.end(), [](double d) { return d >= 0; })) {
    j.key("plane").string(planename(e.planeaxis));
    j.key("local").boolean(e.localplane);
  }
  j.endobject();
}

void jsonnetwork(jsonwriter& j, const checkreport& report, const checkednetwork& r) {
  const wgs::networksurvey& n = r.survey;
  j.beginobject();
  j.key("number").number(n.number);
  j.key("name").string(n.name);
  j.key("label").string(networklabel(n.number, n.name));
  j.key("lines").number(static_cast<std::size_t>(n.head.lines));
  j.key("points").number(static_cast<std::size_t>(n.head.points));
  // An empty box has no corners worth printing, so the key is left out; otherwise it holds the low
  // corner, then the high one.
  if (!n.box.empty()) {
    j.key("box").beginarray();
    for (const wgs::point3& p : {n.box.low, n.box.high}) {
      j.beginarray().number(p.x).number(p.y).number(p.z).endarray();
    }
    j.endarray();
  }
  j.key("degenerate").boolean(r.degenerate);
  j.key("collapsed_panels").number(r.collapsedpanels);
  j.key("edges").beginobject();
  const edgewording words = wordingof(report);
  for (wgs::side s : wgs::allsides) {
    const wgs::edgeref self{n.number, s};
    jsonedge(j, words, self, n, judgementof(report, self));
  }
  j.endobject();
  j.key("findings").beginarray();
  for (const std::string& f : r.findings) j.string(f);
  j.endarray();
  j.endobject();
}

void jsonpoint(jsonwriter& j, const wgs::point3& p) {
  j.beginarray().number(p.x).number(p.y).number(p.z).endarray();
}

// Each pair of components passing through each other, as its finding tells it.
void jsoncrossings(jsonwriter& j, const checkreport& report) {
  // The array is written even when empty. Whether that means no crossings or that none could be
  // looked for is told by "crossings_looked_for" in the summary.
  j.key("crossings").beginarray();
  for (const componentcrossing& c : report.crossings.found) {
    j.beginobject();
    j.key("component").string(c.component);
    j.key("through").string(c.through);
    j.key("network").number(c.network);
    j.key("through_network").number(c.throughnetwork);
    // The key is written alone because jsonpoint supplies only the value; the two calls must stay
    // together.
    j.key("where");
    jsonpoint(j, c.where);
    j.key("box").beginarray();
    jsonpoint(j, c.box.low);
    jsonpoint(j, c.box.high);
    j.endarray();
    j.key("sentence").string(crossingsentence(c, report.networks));
    j.endobject();
  }
  j.endarray();
}

void jsonsummary(jsonwriter& j, const checkreport& report) {
  const checkcounts& t = report.counts;
  j.key("summary").beginobject();
  j.key("networks").number(report.networks.size());
  j.key("points").number(t.points);
  // The keys are the states' own names, so a state added to allstates appears here by itself,
  // while the text summary has to be extended by hand.
  for (wgs::edgestate s : wgs::allstates) j.key(wgs::statename(s)).number(t.of(s));
  j.key("degenerate_networks").number(t.degenerate);
  j.key("networks_in_their_plane").number(t.inownplane);
  j.key("networks_facing_inward").number(t.inward);
  j.key("collapsed_panels").number(t.collapsedpanels);
  j.key("nonconvex_panels").number(t.nonconvexpanels);
  j.key("bad_edge_segments").number(t.badsegments);
  j.key("component_crossings").number(t.crossings);
  j.key("crossings_looked_for").boolean(report.crossings.lookedfor);
  j.key("values_not_finite").number(t.nonfinite);
  // The same test as verdict's "passed", and stricter than the exit status: status 0 with 2
  // refused findings gives false.
  j.key("passed").boolean(report.status == 0 && report.counts.refused() == 0);
  j.endobject();
}

}  // namespace

// The wording looks a network up by its number at the moment a sentence is made, so the report's
// networks must stand in number order, without gaps, from 1.
edgewording wordingof(const checkreport& r) {
  return edgewording([&r](std::size_t number) -> const wgs::networksurvey& {
    return r.networks[number - 1].survey;
  });
}

std::string networkline(const checkednetwork& n) {
  const wgs::networksurvey& s = n.survey;
  std::string text = networklabel(s.number, s.name) + ": " + std::to_string(s.head.lines) +
                     " x " + std::to_string(s.head.points);
  // A network with an empty box ends after its lines and points.
  if (!s.box.empty()) text += ", " + range(s.box, 0) + ", " + range(s.box, 1) + ", " + range(s.box, 2);
  return text;
}

std::string tolerancetext(const wgs::edgetolerance& t, const wgs::tolerancerule& rule) {
  const std::string value = shortreal(t.value);
  // A model without panels has no panel diameter to measure against, so its overall size takes
  // that place in the text.
  const std::string of = t.ofmodelsize ? "the model's size " + shortreal(t.modelsize) +
                                             " (the model has no panels)"
                                       : "the smallest panel diameter " + shortreal(t.smallestdiameter);
  // The cap is tested before the kind of rule, because it overrides either kind. With a smallest
  // diameter of 0.02 and 0.05 asked for, the text reads "0.002: 0.1 of the smallest panel diameter
  // 0.02, the most allowed, instead of 0.05".
  if (t.capped) {
    return value + ": 0.1 of " + of + ", the most allowed, instead of " +
           shortreal(static_cast<float>(t.asked));
  }
  if (rule.relative) return value + ": " + shortreal(static_cast<float>(rule.value)) + " of " + of;
  return value + " as given; " + of;
}

void writetextreport(const checkreport& r, outputsink& out) {
  writefindings(r, out);
  writeedges(r, out);
  writesummary(r, out);
}

// The whole object is built in memory and handed over in a single line at the end, so an exception
// while building leaves no half-written JSON in the output.
void writejsonreport(const checkreport& report, outputsink& out) {
  jsonwriter j;
  j.beginobject();
  j.key("file").string(report.path);
  j.key("title").string(report.title);
  jsontolerance(j, report.tolerance, report.rule);
  j.key("networks").beginarray();
  for (const checkednetwork& r : report.networks) jsonnetwork(j, report, r);
  j.endarray();
  j.key("findings").beginarray();
  for (const std::string& f : report.findings) j.string(f);
  j.endarray();
  jsoncrossings(j, report);
  jsonsummary(j, report);
  j.endobject();
  reportline(out, j.text());
}

}  // namespace wgstool
