// wgstool check. The networks are read one at a time: each gets its report line at once, and
// only its four edges are kept, so that at the end every edge can be matched against all the
// others.
#include "wgstool/check.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "wgs/abutment.h"
#include "wgs/bounds.h"
#include "wgs/edges.h"
#include "wgs/panels.h"
#include "wgs/parallel.h"
#include "wgs/placement.h"
#include "wgs/reader.h"
#include "wgstool/numbertext.h"

namespace wgstool {

namespace {

using gridloftutilities::outputsink;

void line(outputsink& out, const std::string& text) {
  out.write(text);
  out.endline();
}

std::string range(const char* axis, const wgs::bounds& b, int a) {
  return std::string(axis) + " " + shortreal(b.low[a]) + " .. " + shortreal(b.high[a]);
}

std::string quoted(const std::string& name) { return "'" + name + "'"; }

constexpr const char* axisnames[] = {"x", "y", "z"};

// What check keeps of a network once its points are gone.
struct summary {
  std::string name;
  wgs::header head;
};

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
  const std::size_t parts = std::min<std::size_t>(wgs::defaultthreads(), points / smallestpart + 1);
  std::vector<pointscan> found(parts);
  wgs::inparallel(parts, [&](std::size_t i) {
    const std::size_t first = points * i / parts;
    const std::size_t last = points * (i + 1) / parts;
    found[i].box.addall(net.xyz.data() + 3 * first, last - first);
    found[i].bad = findnonfinite(net, 3 * first, 3 * last);
  });
  pointscan all;
  for (const pointscan& part : found) {
    all.box.add(part.box);
    if (all.bad.count == 0) all.bad = part.bad;
    else all.bad.count += part.bad.count;
  }
  return all;
}

std::size_t nonfiniteheader(const wgs::header& h) {
  std::size_t count = 0;
  for (const auto* group : {&h.rotation, &h.translation, &h.scale}) {
    for (float v : *group) count += std::isfinite(v) ? 0 : 1;
  }
  return count;
}

std::string edgelabel(const wgs::edge& e, const std::vector<summary>& networks) {
  const summary& s = networks[e.network - 1];
  return "network " + std::to_string(e.network) + " " + quoted(s.name) + " " +
         wgs::edgename(e.where, s.head);
}

std::string planename(const wgs::header& h, const wgs::edge& e, float tolerance) {
  const int code = e.globalplane <= tolerance ? h.globalsymmetry : h.localsymmetry;
  const char* which = e.globalplane <= tolerance ? "" : "local ";
  return std::string("in the ") + which + "symmetry plane " + axisnames[wgs::mirroraxis(code)] +
         " = 0";
}

}  // namespace

int runcheck(const std::string& path, const checkoptions& options, outputsink& out) {
  wgs::linesource source(path);
  wgs::reader reader(source);
  line(out, path + ": " + quoted(reader.title()));

  std::vector<summary> networks;
  std::vector<wgs::edge> edges;
  std::vector<std::string> findings;
  std::map<std::string, std::vector<std::size_t>> names;
  wgs::bounds model;
  std::size_t points = 0;
  std::size_t nonfinitecount = 0;
  std::size_t collapsedcount = 0;

  wgs::network net;
  while (reader.next(net)) {
    for (wgs::edge& e : wgs::edgesof(net)) edges.push_back(std::move(e));
    wgs::applyplacement(net);
    const auto [box, bad] = scanpoints(net);
    model.add(box);
    points += net.lines() * net.perline();
    networks.push_back({net.name, net.head});
    names[net.name].push_back(net.number);

    std::string report = "network " + std::to_string(net.number) + " " + quoted(net.name) + ": " +
                         std::to_string(net.head.lines) + " x " + std::to_string(net.head.points);
    if (!box.empty()) {
      report += ", " + range("x", box, 0) + ", " + range("y", box, 1) + ", " + range("z", box, 2);
    }
    line(out, report);

    const std::string who = wgs::describe(net) + ": ";
    if (net.head.given < wgs::header::valuecount) {
      findings.push_back(who + "the header gives " + std::to_string(net.head.given) + " of its " +
                         std::to_string(wgs::header::valuecount) +
                         " values; the rest take their defaults (no symmetry, no rotation or "
                         "translation, scale 1)");
    }
    if (bad.count > 0) {
      findings.push_back(who + std::to_string(bad.count) + " values are not finite, the first " +
                         axisnames[bad.axis] + " = " + shortreal(bad.value) + " at line " +
                         std::to_string(bad.line) + " point " + std::to_string(bad.point));
    }
    if (const std::size_t badheader = nonfiniteheader(net.head); badheader > 0) {
      findings.push_back(who + std::to_string(badheader) + " header values are not finite");
    }
    nonfinitecount += bad.count + nonfiniteheader(net.head);
    // The model's size is known only at the end; a panel is judged by its network's, which lets a
    // small part be judged by its own scale too.
    const std::size_t collapsed =
        wgs::collapsedpanels(net, options.tolerance * box.size(), options.tolerance);
    if (collapsed > 0) {
      const std::size_t panels = (net.lines() - 1) * (net.perline() - 1);
      findings.push_back(who + std::to_string(collapsed) + " of " + std::to_string(panels) +
                         " panels are collapsed (no area)");
    }
    collapsedcount += collapsed;
  }

  for (const auto& [name, numbers] : names) {
    if (numbers.size() < 2) continue;
    std::string list;
    for (std::size_t n : numbers) list += (list.empty() ? "" : ", ") + std::to_string(n);
    findings.push_back("the name " + quoted(name) + " is used by networks " + list);
  }

  const float tolerance = options.tolerance * model.size();
  std::vector<wgs::header> headers;
  for (const summary& s : networks) headers.push_back(s.head);
  const std::vector<wgs::edgestatus> status = wgs::classifyedges(edges, headers, tolerance);
  std::size_t free = 0;
  std::size_t abutting = 0;
  std::vector<std::string> edgelines;
  for (std::size_t i = 0; i < edges.size(); ++i) {
    const wgs::edge& e = edges[i];
    std::string text = edgelabel(e, networks) + ": ";
    if (status[i].collapsed) {
      text += "collapsed to a point";
    } else if (!status[i].partners.empty()) {
      ++abutting;
      text += "abuts ";
      for (std::size_t k = 0; k < status[i].partners.size(); ++k) {
        const wgs::edge& partner = edges[status[i].partners[k]];
        if (k > 0) text += " and ";
        if (partner.network == e.network) {
          text += "its own " + wgs::edgename(partner.where, networks[e.network - 1].head);
        } else {
          text += edgelabel(partner, networks);
        }
      }
    } else if (status[i].inplane) {
      text += planename(networks[e.network - 1].head, e, tolerance);
    } else {
      ++free;
      text += "free";
    }
    edgelines.push_back(text);
  }

  if (!findings.empty()) {
    line(out, "findings:");
    for (const std::string& f : findings) line(out, "  " + f);
  }
  if (!edgelines.empty()) {
    line(out, "edges (tolerance " + shortreal(tolerance) + "):");
    for (const std::string& e : edgelines) line(out, "  " + e);
  }

  const int result = nonfinitecount > 0 || (options.strict && (free > 0 || collapsedcount > 0)) ? 1 : 0;
  line(out, std::to_string(networks.size()) + " networks, " + std::to_string(points) + " points, " +
                std::to_string(abutting) + " abutting edges, " + std::to_string(free) +
                " free edges, " + std::to_string(collapsedcount) + " collapsed panels, " +
                std::to_string(nonfinitecount) + " values not finite: " +
                (result == 0 ? "passed" : "failed"));
  return result;
}

}  // namespace wgstool
