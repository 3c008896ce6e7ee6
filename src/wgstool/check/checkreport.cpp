// The text and the JSON form of check's report.
#include "wgstool/check/checkreport.h"

#include <algorithm>

#include "wgstool/common/jsonwriter.h"
#include "wgstool/common/numbertext.h"
#include "wgstool/common/reportline.h"

namespace wgstool {

using gridloftutilities::outputsink;

namespace {

constexpr const char* axisnames[] = {"x", "y", "z"};

std::string range(const char* axis, const wgs::bounds& b, int a) {
  return std::string(axis) + " " + shortreal(b.low[a]) + " .. " + shortreal(b.high[a]);
}

struct context {
  const std::vector<checkednetwork>& records;
  std::string edgelabel(const wgs::edgeref& e) const {
    const wgs::networksurvey& n = records[e.network - 1].survey;
    return "network " + std::to_string(e.network) + " " + quoted(n.name) + " " +
           wgs::edgename(e.where, n.head);
  }
  // A partner as the edge's own line names it: "its own column 5" within the network.
  std::string partner(const wgs::edgeref& self, const wgs::edgeref& other) const {
    if (other.network == self.network) {
      return "its own " + wgs::edgename(other.where, records[self.network - 1].survey.head);
    }
    return edgelabel(other);
  }
  std::string partners(const wgs::edgeref& self, const std::vector<wgs::edgeref>& with) const {
    std::string text;
    for (std::size_t k = 0; k < with.size(); ++k) {
      text += (k > 0 ? " and " : "") + partner(self, with[k]);
    }
    return text;
  }
};

std::string stretches(const std::vector<wgs::stretch>& open) {
  std::string text;
  for (std::size_t k = 0; k < open.size(); ++k) {
    text += (k > 0 ? " and " : "") + std::to_string(open[k].first) + ".." +
            std::to_string(open[k].second);
  }
  return text;
}

std::string edgewords(const context& c, const wgs::edgeref& self, const wgs::edgejudgement& j) {
  switch (j.status) {
    case wgs::edgestate::collapsed:
      return "collapsed to a point";
    case wgs::edgestate::abuts: {
      std::string text = "abuts " + c.partners(self, j.with);
      if (j.pointforpoint) return text;
      if (j.with.size() == 1 && j.points != j.partnerpoints) {
        return text + ", " + std::to_string(j.points) + " points against " +
               std::to_string(j.partnerpoints) + ": not point for point";
      }
      return text + ": not point for point";
    }
    case wgs::edgestate::symmetry:
      return std::string("in the ") + (j.localplane ? "local " : "") + "symmetry plane " +
             planename(j.planeaxis);
    case wgs::edgestate::partial:
      return "partial: abuts " + c.partners(self, j.with) + ", open at points " +
             stretches(j.open) +
             (j.maxgap > 0 ? " up to " + shortreal(static_cast<float>(j.maxgap)) + " (mean " +
                                 shortreal(static_cast<float>(j.meangap)) + ") off it"
                           : "");
    case wgs::edgestate::gap:
      return "gap of up to " + shortreal(static_cast<float>(j.maxgap)) + " (mean " +
             shortreal(static_cast<float>(j.meangap)) + ") beside " + c.partners(self, j.with) +
             ": a panel code sees an open edge here";
    case wgs::edgestate::free:
      break;
  }
  return "free";
}

}  // namespace

std::string planename(int axis) { return std::string(axisnames[axis]) + " = 0"; }

std::string count(long long n, const std::string& thing) {
  return std::to_string(n) + " " + thing + (n == 1 ? "" : "s");
}

std::string numberlist(const std::vector<std::size_t>& numbers) {
  std::string list;
  for (std::size_t n : numbers) list += (list.empty() ? "" : ", ") + std::to_string(n);
  return list;
}

std::string networkline(const checkednetwork& n) {
  const wgs::networksurvey& s = n.survey;
  std::string text = "network " + std::to_string(s.number) + " " + quoted(s.name) + ": " +
                     std::to_string(s.head.lines) + " x " + std::to_string(s.head.points);
  if (!s.box.empty()) {
    text += ", " + range("x", s.box, 0) + ", " + range("y", s.box, 1) + ", " + range("z", s.box, 2);
  }
  return text;
}

std::string edgetext(const checkreport& r, std::size_t network, wgs::side where) {
  const context c{r.networks};
  const std::size_t s = static_cast<std::size_t>(
      std::find(wgs::allsides.begin(), wgs::allsides.end(), where) - wgs::allsides.begin());
  return edgewords(c, {network, where}, r.edges.edges[network - 1][s]);
}

std::string tolerancetext(const wgs::edgetolerance& t, const wgs::tolerancerule& rule) {
  const std::string value = shortreal(t.value);
  const std::string of = t.ofmodelsize ? "the model's size " + shortreal(t.modelsize) +
                                             " (the model has no panels)"
                                       : "the smallest panel diameter " + shortreal(t.smallestdiameter);
  if (t.capped) {
    return value + ": 0.1 of " + of + ", the most allowed, instead of " +
           shortreal(static_cast<float>(t.asked));
  }
  if (rule.relative) return value + ": " + shortreal(static_cast<float>(rule.value)) + " of " + of;
  return value + " as given; " + of;
}

void writetextreport(const checkreport& r, outputsink& out) {
  bool heading = false;
  const auto finding = [&](const std::string& f) {
    if (!heading) reportline(out, "findings:");
    heading = true;
    reportline(out, "  " + f);
  };
  for (const checkednetwork& n : r.networks) {
    for (const std::string& f : n.findings) {
      finding("network " + std::to_string(n.survey.number) + " " + quoted(n.survey.name) + ": " + f);
    }
  }
  for (const std::string& f : r.findings) finding(f);

  if (!r.networks.empty()) {
    reportline(out, "edges (tolerance " + tolerancetext(r.tolerance, r.rule) + "):");
    const context c{r.networks};
    for (const checkednetwork& n : r.networks) {
      for (wgs::side s : wgs::allsides) {
        const wgs::edgeref self{n.survey.number, s};
        reportline(out, "  " + c.edgelabel(self) + ": " + edgetext(r, n.survey.number, s));
      }
    }
  }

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
                counted(t.nonfinite, "value", "values") + " not finite: " +
                (r.status == 0 ? "passed" : "failed"));
}

void writejsonreport(const checkreport& report, outputsink& out) {
  const std::string& path = report.path;
  const std::string& title = report.title;
  const std::vector<checkednetwork>& records = report.networks;
  const std::vector<std::string>& findings = report.findings;
  const wgs::edgetolerance& tol = report.tolerance;
  const wgs::tolerancerule& rule = report.rule;
  const wgs::modeljudgement& judged = report.edges;
  const checkcounts& t = report.counts;
  const bool passed = report.status == 0;
  jsonwriter j;
  j.beginobject();
  j.key("file").string(path);
  j.key("title").string(title);
  j.key("tolerance").number(tol.value);
  j.key("tolerance_rule").beginobject();
  j.key(rule.relative ? "relative" : "absolute").number(static_cast<float>(rule.value));
  j.key("capped").boolean(tol.capped);
  j.endobject();
  j.key("smallest_panel_diameter").number(tol.smallestdiameter);
  j.key("networks").beginarray();
  for (std::size_t i = 0; i < records.size(); ++i) {
    const checkednetwork& r = records[i];
    const wgs::networksurvey& n = r.survey;
    j.beginobject();
    j.key("number").number(n.number);
    j.key("name").string(n.name);
    j.key("lines").number(static_cast<std::size_t>(n.head.lines));
    j.key("points").number(static_cast<std::size_t>(n.head.points));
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
    for (std::size_t s = 0; s < 4; ++s) {
      const wgs::edgejudgement& e = judged.edges[i][s];
      j.key(wgs::sidename(wgs::allsides[s])).beginobject();
      j.key("status").string(wgs::statename(e.status));
      j.key("name").string(wgs::edgename(wgs::allsides[s], n.head));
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
      if (e.status == wgs::edgestate::partial) {
        j.key("open").beginarray();
        for (const wgs::stretch& o : e.open) j.beginarray().number(o.first).number(o.second).endarray();
        j.endarray();
      }
      if (e.status == wgs::edgestate::gap || (e.status == wgs::edgestate::partial && e.maxgap > 0)) {
        j.key("max_gap").number(static_cast<float>(e.maxgap));
        j.key("mean_gap").number(static_cast<float>(e.meangap));
      }
      if (e.status == wgs::edgestate::symmetry) {
        j.key("plane").string(planename(e.planeaxis));
        j.key("local").boolean(e.localplane);
      }
      j.endobject();
    }
    j.endobject();
    j.key("findings").beginarray();
    for (const std::string& f : r.findings) j.string(f);
    j.endarray();
    j.endobject();
  }
  j.endarray();
  j.key("findings").beginarray();
  for (const std::string& f : findings) j.string(f);
  j.endarray();
  j.key("summary").beginobject();
  j.key("networks").number(records.size());
  j.key("points").number(t.points);
  for (wgs::edgestate s : {wgs::edgestate::abuts, wgs::edgestate::partial, wgs::edgestate::gap,
                           wgs::edgestate::free, wgs::edgestate::symmetry,
                           wgs::edgestate::collapsed}) {
    j.key(wgs::statename(s)).number(t.of(s));
  }
  j.key("degenerate_networks").number(t.degenerate);
  j.key("collapsed_panels").number(t.collapsedpanels);
  j.key("values_not_finite").number(t.nonfinite);
  j.key("passed").boolean(passed);
  j.endobject();
  j.endobject();
  reportline(out, j.text());
}


}  // namespace wgstool
