// wgstool check. The networks are read one at a time: each gets its report line at once, and
// only its four edges and a few figures are kept, so that at the end every edge can be judged
// against all the others (wgs/edgestatus.h) with the tolerance that the smallest panel gives.
#include "wgstool/check.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "wgs/bounds.h"
#include "wgs/edges.h"
#include "wgs/panels.h"
#include "wgs/parallel.h"
#include "wgs/placement.h"
#include "wgs/reader.h"
#include "wgstool/jsonwriter.h"
#include "wgstool/numbertext.h"

namespace wgstool {

namespace {

using gridloftutilities::outputsink;

void line(outputsink& out, const std::string& text) {
  out.write(text);
  out.endline();
}

// One axis of a box as text, such as "x 0 .. 12.5". The axis is passed twice, as a name and as an
// index from 0 to 2, and the two must agree. An empty box has no limits worth printing, so
// runcheck tests for that before it calls this.
std::string range(const char* axis, const wgs::bounds& b, int a) {
  return std::string(axis) + " " + shortreal(b.low[a]) + " .. " + shortreal(b.high[a]);
}

std::string quoted(const std::string& name) { return "'" + name + "'"; }

// Indexed by axis number, 0 to 2. A negative axis, which ownplane gives when there is no plane,
// must be sorted out before it gets here.
constexpr const char* axisnames[] = {"x", "y", "z"};

std::string planename(int axis) { return std::string(axisnames[axis]) + " = 0"; }

// "1 line", "3 lines".
std::string count(long long n, const std::string& thing) {
  return std::to_string(n) + " " + thing + (n == 1 ? "" : "s");
}

std::string numberlist(const std::vector<std::size_t>& numbers) {
  std::string list;
  // The separator depends on whether anything has been written yet, which works because the text
  // of a number is at least one character. Numbers 2, 5 and 7 give "2, 5, 7".
  for (std::size_t n : numbers) list += (list.empty() ? "" : ", ") + std::to_string(n);
  return list;
}

// What check keeps of a network once its points are gone.
struct record {
  // Its box is empty of meaning until runcheck puts in the box of the placed points. The survey's
  // number counts from 1, and records are kept in that order, so network n is found at records[n -
  // 1].
  wgs::networksurvey survey;
  std::size_t points = 0;
  std::vector<std::string> findings;  // without the network's name before them
  // Values of the points and of the header together, whereas the findings report the two
  // separately.
  std::size_t nonfinite = 0;
  std::size_t collapsedpanels = 0;
  // Set by modelfindings, so it says nothing until the tolerance for the whole model is known.
  bool degenerate = false;
};

// How many values are not finite and where the first one is. Line and point count from 1, as the
// report shows them, and axis from 0. When count is 0 the other members mean nothing.
struct nonfinite {
  std::size_t count = 0;
  std::size_t line = 0;
  std::size_t point = 0;
  int axis = 0;
  float value = 0;
};

// Values [first, last) of the network's list.
nonfinite findnonfinite(const wgs::network& net, std::size_t first, std::size_t last) {
  nonfinite found;
  for (std::size_t i = first; i < last; ++i) {
    if (std::isfinite(net.xyz[i])) continue;
    // The count goes up for every bad value, but the place and the value are stored only while it
    // was still 0, so they describe the first one.
    if (found.count++ == 0) {
      found.line = i / 3 / net.perline() + 1;
      found.point = i / 3 % net.perline() + 1;
      found.axis = static_cast<int>(i % 3);
      found.value = net.xyz[i];
    }
  }
  return found;
}

// The box of a network's points and its values that are not finite, a run of points to each
// thread. Parts are joined in order, so the result is the one pass would give, down to which
// of 0 and -0 bounds the box.
struct pointscan {
  wgs::bounds box;
  nonfinite bad;
};

pointscan scanpoints(const wgs::network& net) {
  constexpr std::size_t smallestpart = std::size_t{1} << 16;
  const std::size_t points = net.lines() * net.perline();
  // Fewer than 65536 points stay in one part, so that small networks are not split up; 200000
  // points give at most 200000 / 65536 + 1 = 4 parts. The added 1 also keeps a network without
  // points from asking for no parts.
  const std::size_t parts = std::min<std::size_t>(wgs::defaultthreads(), points / smallestpart + 1);
  std::vector<pointscan> found(parts);
  wgs::inparallel(parts, [&](std::size_t i) {
    // Multiplying before dividing makes each part end where the next begins, with no remainder to
    // hand out: 10 points in 3 parts give 0 to 3, 3 to 6 and 6 to 10. Each part writes only its
    // own element of found, so the threads need no lock.
    const std::size_t first = points * i / parts;
    const std::size_t last = points * (i + 1) / parts;
    // addall is given a number of points, while findnonfinite on the next line takes indexes of
    // values, three to a point.
    found[i].box.addall(net.xyz.data() + 3 * first, last - first);
    found[i].bad = findnonfinite(net, 3 * first, 3 * last);
  });
  pointscan all;
  for (const pointscan& part : found) {
    all.box.add(part.box);
    // The first part with a bad value supplies the whole record, and later ones add only their
    // counts. No place has to be shifted, since findnonfinite works with indexes into the whole
    // list even when it scans a part.
    if (all.bad.count == 0) all.bad = part.bad;
    else all.bad.count += part.bad.count;
  }
  return all;
}

// Counts NaN and infinity among the rotation, translation and scale values. The caller adds the
// result to the network's total, so a bad header fails the check just as a bad point does.
std::size_t nonfiniteheader(const wgs::header& h) {
  std::size_t count = 0;
  for (const auto* group : {&h.rotation, &h.translation, &h.scale}) {
    for (float v : *group) count += std::isfinite(v) ? 0 : 1;
  }
  return count;
}

// The findings of a network that reading it gives.
void readfindings(record& r, const wgs::network& net, const nonfinite& bad) {
  auto& f = r.findings;
  if (net.head.given < wgs::header::valuecount) {
    f.push_back("the header gives " + std::to_string(net.head.given) + " of its " +
                std::to_string(wgs::header::valuecount) +
                " values; the rest take their defaults (no symmetry, no rotation or "
                "translation, scale 1)");
  }
  if (bad.count > 0) {
    f.push_back(std::to_string(bad.count) + " values are not finite, the first " +
                axisnames[bad.axis] + " = " + shortreal(bad.value) + " at line " +
                std::to_string(bad.line) + " point " + std::to_string(bad.point));
  }
  if (const std::size_t badheader = nonfiniteheader(net.head); badheader > 0) {
    f.push_back(std::to_string(badheader) + " header values are not finite");
  }
  if (r.collapsedpanels > 0) {
    // Reached only when a panel was found collapsed, so there are at least 2 lines of 2 points and
    // neither subtraction can wrap below zero. A network of 5 lines by 9 points has 4 x 8 = 32
    // panels.
    const std::size_t panels = (net.lines() - 1) * (net.perline() - 1);
    f.push_back(std::to_string(r.collapsedpanels) + " of " + std::to_string(panels) +
                " panels are collapsed (no area)");
  }
  // Names that readers of the file mistake.
  const std::string& name = net.name;
  // This test also catches an empty name, for which find_first_not_of gives npos too. It has to
  // come first, because front() in the next branch needs at least one character.
  if (name.find_first_not_of(" \t") == std::string::npos) {
    f.push_back("the name is blank");
  } else if (name.front() == '-') {
    f.push_back("the name " + quoted(name) +
                " is a suffix alone, with nothing before it to say what it belongs to");
  }
  // Not part of the chain above: a name that begins with a hyphen can hold an apostrophe as well,
  // and then both findings are given.
  if (name.find('\'') != std::string::npos) {
    f.push_back("the name contains an apostrophe, which ends it for readers that take the name "
                "between apostrophes");
  }
}

// What reading the whole model tells about a network: whether panel codes can take it at all
// and whether it is its own image.
void modelfindings(record& r, float tolerance) {
  const wgs::networksurvey& n = r.survey;
  // The three degenerate cases exclude each other, so a network gets one such finding at most. The
  // flag set with each is what runcheck counts, and that count is a fault in strict mode.
  switch (wgs::degenerate(n, tolerance)) {
    case wgs::degeneracy::toofew:
      r.findings.push_back("degenerate: " + count(n.head.lines, "line") + " of " +
                           count(n.head.points, "point") +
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
  // A negative axis means that the network lies in no plane of symmetry of its own; local is
  // filled in by the call and is read only when there is one. This finding leaves the flag and the
  // result of the check alone.
  if (const int axis = wgs::ownplane(n, tolerance, local); axis >= 0) {
    r.findings.push_back(std::string("lies entirely in its own ") + (local ? "local " : "") +
                         "plane of symmetry " + planename(axis) + ": its image is itself");
  }
}

// Names used twice, and names that a converter keeping only their first 10 characters would
// make alike.
std::vector<std::string> namefindings(const std::vector<record>& records) {
  std::vector<std::string> found;
  std::map<std::string, std::vector<std::size_t>> names;
  std::map<std::string, std::vector<std::size_t>> prefixes;
  for (const record& r : records) {
    names[r.survey.name].push_back(r.survey.number);
    // A name shorter than 10 characters is its own prefix, since substr stops at the end of the
    // string.
    prefixes[r.survey.name.substr(0, 10)].push_back(r.survey.number);
  }
  for (const auto& [name, numbers] : names) {
    if (numbers.size() < 2) continue;
    found.push_back("the name " + quoted(name) + " is used by networks " + numberlist(numbers));
  }
  for (const auto& [prefix, numbers] : prefixes) {
    // When as many networks bear the first one's full name as share the prefix, they all have the
    // same name, and the loop above has reported them; a group of one drops out the same way.
    // "fuselage-nose" and "fuselage-neck" share "fuselage-n": the group has 2 members but the
    // first name only 1, so they are reported.
    if (names[records[numbers.front() - 1].survey.name].size() == numbers.size()) continue;
    found.push_back("networks " + numberlist(numbers) + " share the first 10 characters of " +
                    "their names, " + quoted(prefix) + ", which is all that some converters keep");
  }
  return found;
}

std::string crossingfinding(const wgs::crossing& c) {
  if (c.local) {
    return "network " + numberlist(c.networks) + " reaches across its local plane of symmetry " +
           planename(c.axis) + ", which its header asks to image: readers draw it twice, " +
           "overlapping; edges on that plane are judged as if no image were made there";
  }
  const bool one = c.networks.size() == 1;
  return "the model reaches across the plane of symmetry " + planename(c.axis) + " that " +
         (one ? "network " : "networks ") + numberlist(c.networks) + (one ? " asks" : " ask") +
         " to image: readers draw " + (one ? "it" : "them") +
         " twice, overlapping; edges on that plane are judged as if no image were made there";
}

// Says what the tolerance is and where it comes from. The capped case goes first because it can
// apply to either kind of rule, and then the value asked for is no longer the one in use. The
// figure 0.1 is written out in the text, not taken from t, so it has to agree with the limit that
// choosetolerance applies.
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

// Turns edge references into words. It holds only a reference to the records, so it must not
// outlive them, and they must be complete and in file order, since a network's number less 1 is
// used as the index.
struct context {
  const std::vector<record>& records;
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

// Joins the open runs of points of an edge: runs 1 to 4 and 9 to 12 give "1..4 and 9..12".
std::string stretches(const std::vector<wgs::stretch>& open) {
  std::string text;
  for (std::size_t k = 0; k < open.size(); ++k) {
    text += (k > 0 ? " and " : "") + std::to_string(open[k].first) + ".." +
            std::to_string(open[k].second);
  }
  return text;
}

// Every state but free returns from within the switch; free leaves it for the last return. A new
// state needs a case of its own, or its edges would be printed as free.
std::string edgetext(const context& c, const wgs::edgeref& self, const wgs::edgejudgement& j) {
  switch (j.status) {
    case wgs::edgestate::collapsed:
      return "collapsed to a point";
    case wgs::edgestate::abuts: {
      std::string text = "abuts " + c.partners(self, j.with);
      if (j.pointforpoint) return text;
      // The two counts are shown only when there is one partner and they differ, for then they
      // explain the mismatch. An edge can also fail to match point for point with equal counts,
      // and with several partners there is no single count to set against its own.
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
             stretches(j.open);
    case wgs::edgestate::gap:
      return "gap of up to " + shortreal(static_cast<float>(j.maxgap)) + " (mean " +
             shortreal(static_cast<float>(j.meangap)) + ") beside " + c.partners(self, j.with) +
             ": a panel code sees an open edge here";
    case wgs::edgestate::free:
      break;
  }
  return "free";
}

// Totals over the whole model. The array is indexed by the number of the edgestate without a
// check, so its size has to grow with that enumeration.
struct tally {
  std::array<std::size_t, 6> edges{};  // by edgestate
  std::size_t points = 0;
  std::size_t nonfinite = 0;
  std::size_t collapsedpanels = 0;
  std::size_t degenerate = 0;
  std::size_t of(wgs::edgestate s) const { return edges[static_cast<std::size_t>(s)]; }
};

// Builds the whole document in memory and writes it as one line at the end. Keys that apply only
// to some networks or edges, such as the box, the partners, the open stretches and the gaps, are
// left out where they do not apply, so a reader of the output must treat them as optional.
void writejson(outputsink& out, const std::string& path, const std::string& title,
               const std::vector<record>& records, const std::vector<std::string>& findings,
               const wgs::edgetolerance& tol, const wgs::tolerancerule& rule,
               const wgs::modeljudgement& judged, const tally& t, bool passed) {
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
    const record& r = records[i];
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
      // Row i belongs to record i and column s to allsides[s]. This holds because runcheck hands
      // the surveys to judgeedges in the order of the records.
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
      if (e.status == wgs::edgestate::gap) {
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
  // The states are listed by hand in the order the summary shows them, so a new one has to be
  // added here as well as to the tally.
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
  line(out, j.text());
}

}  // namespace

// Returns 0 when the check passes and 1 when it fails. Reading comes first, then the tolerance,
// which needs all networks, then the judgement of edges, and last the findings that depend on
// both. Nothing is caught here: if reading throws, the text report already has its lines up to
// that point, while the JSON form has written nothing.
int runcheck(const std::string& path, const checkoptions& options, outputsink& out) {
  wgs::linesource source(path);
  wgs::reader reader(source);
  const bool text = !options.json;
  if (text) line(out, path + ": " + quoted(reader.title()));

  std::vector<record> records;
  tally t;
  wgs::network net;
  while (reader.next(net)) {
    record r;
    // The edges are surveyed from the network as it was read, before applyplacement works on it.
    // The box, the panels and measureoffline all come after and use the network as placed, so
    // these calls cannot be moved freely.
    r.survey = wgs::surveyedges(net);
    wgs::applyplacement(net);
    const auto [box, bad] = scanpoints(net);
    r.survey.box = box;
    r.points = net.lines() * net.perline();
    // A panel is judged by its network's size, which lets a small part be judged by its own
    // scale too.
    const wgs::panelsurvey panels =
        wgs::surveypanels(net, panelflatness * box.size(), panelflatness);
    r.collapsedpanels = panels.collapsed;
    r.survey.smallestdiameter = panels.smallestdiameter;
    wgs::measureoffline(r.survey, net);
    r.nonfinite = bad.count + nonfiniteheader(net.head);
    readfindings(r, net, bad);

    if (text) {
      std::string report = wgs::describe(net) + ": " + std::to_string(net.head.lines) + " x " +
                           std::to_string(net.head.points);
      if (!box.empty()) {
        report += ", " + range("x", box, 0) + ", " + range("y", box, 1) + ", " + range("z", box, 2);
      }
      line(out, report);
    }
    t.points += r.points;
    t.nonfinite += r.nonfinite;
    t.collapsedpanels += r.collapsedpanels;
    records.push_back(std::move(r));
  }

  std::vector<wgs::networksurvey> surveys;
  surveys.reserve(records.size());
  for (const record& r : records) surveys.push_back(r.survey);
  const wgs::edgetolerance tol = wgs::choosetolerance(surveys, options.tolerance);
  const wgs::modeljudgement judged = wgs::judgeedges(surveys, tol.value);
  // The copies of all edges are dropped once they are judged. The judgement is used down to the
  // end of the function, so it must not refer to anything inside the surveys.
  surveys.clear();

  // Has to follow the choice of the tolerance, and has to come before the faults are added up,
  // because the degenerate networks are counted here.
  for (record& r : records) {
    modelfindings(r, tol.value);
    if (r.degenerate) ++t.degenerate;
  }
  std::vector<std::string> findings = namefindings(records);
  for (const wgs::crossing& c : judged.crossings) findings.push_back(crossingfinding(c));

  for (const auto& edges : judged.edges) {
    for (const wgs::edgejudgement& e : edges) ++t.edges[static_cast<std::size_t>(e.status)];
  }
  // Edges that abut, lie in a symmetry plane or are collapsed are no faults, even when an abutting
  // edge does not match point for point. Findings about names or crossings do not count either.
  const bool faults = t.of(wgs::edgestate::gap) + t.of(wgs::edgestate::partial) +
                          t.of(wgs::edgestate::free) + t.degenerate + t.collapsedpanels >
                      0;
  // Values that are not finite fail the check in either mode, the faults only in strict mode. A
  // model with 3 free edges and nothing else wrong gives 0 normally and 1 when strict; a single
  // NaN gives 1 both times.
  const int result = t.nonfinite > 0 || (options.strict && faults) ? 1 : 0;

  if (!text) {
    writejson(out, path, reader.title(), records, findings, tol, options.tolerance, judged, t,
              result == 0);
    return result;
  }

  bool heading = false;
  // The heading is written just before the first finding, whether it concerns a network or the
  // model, so a model without findings gets no heading.
  const auto finding = [&](const std::string& f) {
    if (!heading) line(out, "findings:");
    heading = true;
    line(out, "  " + f);
  };
  for (const record& r : records) {
    for (const std::string& f : r.findings) {
      finding("network " + std::to_string(r.survey.number) + " " + quoted(r.survey.name) + ": " + f);
    }
  }
  for (const std::string& f : findings) finding(f);

  // A file without networks has no edges to list, but still gets the summary line below, with
  // every count 0 and the word "passed".
  if (!records.empty()) {
    line(out, "edges (tolerance " + tolerancetext(tol, options.tolerance) + "):");
    const context c{records};
    for (std::size_t i = 0; i < records.size(); ++i) {
      for (std::size_t s = 0; s < 4; ++s) {
        const wgs::edgeref self{records[i].survey.number, wgs::allsides[s]};
        line(out, "  " + c.edgelabel(self) + ": " + edgetext(c, self, judged.edges[i][s]));
      }
    }
  }

  line(out, std::to_string(records.size()) + " networks, " + std::to_string(t.points) +
                " points, " + std::to_string(t.of(wgs::edgestate::abuts)) + " abutting edges, " +
                std::to_string(t.of(wgs::edgestate::partial)) + " partial, " +
                std::to_string(t.of(wgs::edgestate::gap)) + " with a gap, " +
                std::to_string(t.of(wgs::edgestate::free)) + " free, " +
                std::to_string(t.of(wgs::edgestate::symmetry)) + " in a symmetry plane, " +
                std::to_string(t.of(wgs::edgestate::collapsed)) + " collapsed, " +
                std::to_string(t.degenerate) + " degenerate networks, " +
                std::to_string(t.collapsedpanels) + " collapsed panels, " +
                std::to_string(t.nonfinite) + " values not finite: " +
                (result == 0 ? "passed" : "failed"));
  return result;
}

}  // namespace wgstool
