// The join as its steps: the model read once into bodies (their rings) and components (their end
// lines), the halves of central fins taken whole or as their images where a body needs it, each
// component end judged against the other components (a crank) and the bodies (an end that meets
// neither, by its cap: capclose.h), the report, then the refusal, the joined model or the copy
// with its caps mended, written from a second reading of the same file.
#include "wgstool/join/join.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <optional>
#include <set>
#include <span>

#include "wgs/gridloftnames.h"
#include "wgs/linesource.h"
#include "wgs/placement.h"
#include "wgs/reader.h"
#include "wgstool/common/findingwords.h"
#include "wgstool/common/numbertext.h"
#include "wgstool/common/reportline.h"
#include "wgstool/export/formats.h"
#include "wgstool/join/bodyshape.h"
#include "wgstool/join/bodysplit.h"
#include "wgstool/join/crank.h"
#include "wgstool/join/finimage.h"
#include "wgstool/join/wingcut.h"
#include "wgstool/export/wgswriter.h"
#include "wgstool/join/junction.h"
#include "wgstool/join/noseclose.h"
#include "wgstool/join/surfacesplit.h"
#include "wgstool/join/wingjunction.h"
#include "wgstool/join/mending.h"
#include "wgstool/join/verdict.h"
#include "wgstool/join/wingparts.h"
#include "wgstool/measure/measurenames.h"
#include "wgstool/weld/weldwrite.h"

namespace wgstool {

namespace {

using gridloftutilities::outputsink;

// How far a wing surface's points may stand off its columns' quadratics (wingjunction.h), as a
// fraction of its largest coordinate: gridloft writes six significant digits.
constexpr double rulingtolerance = 1e-5;

struct joinmodel {
  std::vector<bodyshape> bodies;
  std::vector<wingcomponent> components;  // in the order their first network comes
  std::vector<std::size_t> others;        // networks of neither kind
  double size = 0;                        // the largest coordinate, for what counts as one point
  bool placed = false;                    // some network is placed by its header
  std::size_t nonfinite = 0;              // values that are not finite, once placed
  // The first network named as an image that convert --mirror writes ("WING (image y)"): its
  // number and name; 0 when there is none.
  std::size_t image = 0;
  std::string imagename;
  // The input as it was read, so that the second reading, by name, reads that file or none.
  std::optional<wgs::fileidentity> identity;
};

std::vector<wgs::point3> placedpoints(const wgs::network& net) {
  const wgs::placement place(net.head);
  std::vector<wgs::point3> points(net.lines() * net.perline());
  for (std::size_t l = 0; l < net.lines(); ++l) {
    for (std::size_t p = 0; p < net.perline(); ++p) {
      const wgs::point3 q = net.at(l, p);
      points[l * net.perline() + p] = place.identity() ? q : place.apply(q);
    }
  }
  return points;
}

void addwingpart(joinmodel& m, const wingname& w, const wgs::network& net,
                 const std::vector<wgs::point3>& points) {
  auto it = std::find_if(m.components.begin(), m.components.end(),
                         [&](const wingcomponent& c) { return c.name == w.stem; });
  if (it == m.components.end()) {
    wingcomponent fresh;
    fresh.name = w.stem;
    it = m.components.insert(m.components.end(), std::move(fresh));
  }
  if (w.part == wingpart::rootcap || w.part == wingpart::tipcap) {
    it->caps[w.part == wingpart::tipcap].push_back(net.number);
    it->closing[w.part == wingpart::tipcap].push_back(
        {net.number, net.name, net.head, net.lines(), net.perline(), points});
    return;
  }
  const std::size_t n = net.perline();
  wingsurface s{net.number, {points.begin(), points.begin() + static_cast<std::ptrdiff_t>(n)},
                {points.end() - static_cast<std::ptrdiff_t>(n), points.end()},
                net.head.globalsymmetry};
  // Ruled as gridloft makes it, to the digits it writes, or no other wing is joined to it.
  double size = 1;
  for (const wgs::point3& p : points) size = std::max({size, std::fabs(double{p.x}), std::fabs(double{p.y}), std::fabs(double{p.z})});
  if (const std::optional<surfacestations> st = stationsof(points, net.lines(), n, rulingtolerance * size)) {
    s.stations = st->stations;
    if (st->mid > 0) {
      s.mid.assign(points.begin() + static_cast<std::ptrdiff_t>(st->mid * n), points.begin() + static_cast<std::ptrdiff_t>((st->mid + 1) * n));
      s.midat = st->stations[st->mid];
    } else {
      for (std::size_t k = 0; k < n; ++k) s.mid.push_back(along(s.root[k], s.tip[k], 0.5));
    }
  }
  if (w.part == wingpart::upper) {
    it->surfaces.insert(it->surfaces.begin(), std::move(s));
  } else {
    it->surfaces.push_back(std::move(s));
  }
}

joinmodel readmodel(const std::string& input) {
  wgs::linesource source(input);
  wgs::reader reader(source);
  joinmodel m;
  m.identity = source.identity();
  wgs::network net;
  while (reader.next(net)) {
    const std::vector<wgs::point3> points = placedpoints(net);
    m.placed = m.placed || !wgs::placement(net.head).identity();
    for (const wgs::point3& p : points) {
      m.nonfinite += !wgs::isfinite(p);
      if (wgs::isfinite(p)) {
        m.size = std::max({m.size, std::fabs(double{p.x}), std::fabs(double{p.y}),
                           std::fabs(double{p.z})});
      }
    }
    if (m.image == 0 && !componentof(net.name).imageof.empty()) {
      m.image = net.number;
      m.imagename = net.name;
    }
    const std::optional<wingname> w = wingpartof(net.name);
    if (w && net.lines() >= 2 && net.perline() >= 2) {
      addwingpart(m, *w, net, points);
    } else if (std::optional<bodyshape> b = recognisebody(points, net.lines(), net.perline())) {
      b->network = net.number;
      b->name = net.name;
      m.bodies.push_back(std::move(*b));
    } else {
      m.others.push_back(net.number);
    }
  }
  wgs::expectsamefile(source, m.identity);
  return m;
}

// The component whose end line `c`'s end is at a crank (crankline), or nothing.
const wingcomponent* continues(const joinmodel& m, const wingcomponent& c, int end) {
  if (c.surfaces.empty()) return nullptr;
  const std::vector<wgs::point3>& mine = endline(c.surfaces[0], end);
  double chord = 0;
  for (const wgs::point3& p : mine) chord = std::max(chord, wgs::distance(p, mine.front()));
  const double tol = crankgap * chord;
  for (const wingcomponent& d : m.components) {
    if (&d == &c) continue;
    for (const wingsurface& s : d.surfaces) {
      for (int e = 0; e < 2; ++e) {
        if (crankline(mine, endline(s, e), tol)) return &d;
      }
    }
  }
  return nullptr;
}

// The component whose panel's box holds a point of `c`'s end (a pylon under a wing), or nothing.
const wingcomponent* meetswing(const joinmodel& m, const wingcomponent& c, int end, double tol) {
  for (const wingcomponent& d : m.components) {
    if (&d == &c) continue;
    wgs::point3 lo{HUGE_VALF, HUGE_VALF, HUGE_VALF}, hi{-HUGE_VALF, -HUGE_VALF, -HUGE_VALF};
    for (const wingsurface& s : d.surfaces) {
      for (const auto* line : {&s.root, &s.tip}) {
        for (const wgs::point3& p : *line) {
          for (int a = 0; a < 3; ++a) {
            lo[a] = std::min(lo[a], p[a]);
            hi[a] = std::max(hi[a], p[a]);
          }
        }
      }
    }
    for (const wingsurface& s : c.surfaces) {
      for (const wgs::point3& p : endline(s, end)) {
        bool in = true;
        for (int a = 0; a < 3; ++a) in = in && p[a] >= lo[a] - tol && p[a] <= hi[a] + tol;
        if (in) return &d;
      }
    }
  }
  return nullptr;
}

// The items joined by ", ".
std::string joinedlist(const std::vector<std::string>& items) {
  std::string text;
  for (const std::string& item : items) text.append(text.empty() ? "" : ", ").append(item);
  return text;
}

std::string networks(const wingcomponent& c) {
  std::string text;
  for (const wingsurface& s : c.surfaces) {
    if (!s.image) text.append(text.empty() ? "" : ", ").append(std::to_string(s.network));
  }
  for (const auto& caps : c.caps) {
    for (const std::size_t n : caps) text.append(", ").append(std::to_string(n));
  }
  return text;
}


// A junction found: the component, its end and the curve, on a body or on another component's
// surface.
struct joined {
  const wingcomponent* component;
  int end;
  junction where;
  /// On another component's surface: which (an index into the model's components, and into its
  /// surfaces), and each curve point's place in that surface's grid; on a body, nothing.
  std::optional<std::size_t> host = std::nullopt;
  std::size_t hostsurface = 0;
  std::vector<double> u = {}, v = {};
};

// What of the junctions found join cannot yet re-make, or done when it can.
verdict joinable(const joinmodel& m, const std::vector<joined>& junctions) {
  if (m.placed) return verdict::refused("networks placed by their headers are not re-made as yet");
  for (const joined& j : junctions) {
    const std::size_t n = j.component->surfaces.front().root.size();
    for (const wingsurface& s : j.component->surfaces) {
      if (s.root.size() != n) return verdict::refused("the surfaces of " + j.component->name + " differ in points");
    }
    if (j.component->surfaces.size() > 2) return verdict::refused(j.component->name + " has more than two surfaces");
  }
  return {};
}

// A junction's curves, upper and lower, each leading edge first: gridloft's upper surface runs
// from the trailing edge forward, its lower one aft.
curvepair curvesof(const joined& j) {
  const std::size_t n = j.component->surfaces.front().root.size();
  const auto& curve = j.where.curve;
  curvepair c{.name = j.component->name,
              .upper = {curve.begin(), curve.begin() + static_cast<std::ptrdiff_t>(n)},
              .lower = {curve.end() - static_cast<std::ptrdiff_t>(n), curve.end()}};
  if (c.upper.front().x > c.upper.back().x) std::reverse(c.upper.begin(), c.upper.end());
  if (c.lower.front().x > c.lower.back().x) std::reverse(c.lower.begin(), c.lower.end());
  return c;
}

// A body re-made: which of the model's bodies, and its networks.
struct remade {
  const bodyshape* body;
  bodysplit split;
  std::string stem;        // what its networks' names begin with (distinctstem)
  bool closenose = false;  // its open nose closed, in one part a band
};

// What the names of a re-made body's networks begin with: the body's first 6 characters
// (wgs::bodystem), or, when another body re-made before took them or another body's name begins
// with them, its first 5 and a digit, then its first 4 and two, so that no two networks share a
// name within the 10 characters that panel codes keep. `taken` holds the stems in use.
std::string distinctstem(const std::string& name, const std::vector<bodyshape>& bodies,
                         const std::set<std::string>& taken) {
  const std::string first = wgs::bodystem(name);
  const auto free = [&](const std::string& stem) {
    if (taken.contains(stem)) return false;
    return stem == first || std::none_of(bodies.begin(), bodies.end(), [&](const bodyshape& b) {
             return wgs::bodystem(b.name) == stem;
           });
  };
  if (free(first)) return first;
  for (int n = 2; n < 100; ++n) {
    const std::string digits = std::to_string(n);
    const std::string stem = first.substr(0, std::min(first.size(), 6 - digits.size())) + digits;
    if (free(stem)) return stem;
  }
  return first;  // a hundred bodies of one stem: names as they come
}

// A re-made body written in place of its network `net`: the parts that close its nose, when
// asked, then its networks.
void writebody(const remade& body, const wgs::network& net, wgswriter& writer) {
  if (body.closenose) {
    // The nose ring closed in one part a band, each with the ring's centre, so that each
    // meets its band's first line point for point: its own name for the first, STEM-N2 on.
    const ring& first = body.body->rings.front();
    const wgs::point3 centre{static_cast<float>(first.x), static_cast<float>(first.yc),
                             static_cast<float>(first.zc)};
    const auto& firstlines = body.split.firstlines;
    for (std::size_t a = 0; a < firstlines.size(); ++a) {
      wgs::header head = net.head;
      head.lines = 2;
      head.points = static_cast<int>(firstlines[a].size());
      writer.write(a == 0 ? nosename(net.name) : wgs::partname(body.stem, wgs::piecekind::nosepart, a),
                   head, nosenetwork(firstlines[a], centre));
    }
  }
  for (const madenetwork& made : body.split.networks) {
    // The body's symmetry codes carry over to every network made of it.
    wgs::header head = net.head;
    head.lines = made.lines;
    head.points = made.perline;
    writer.write(made.name, head, made.xyz);
  }
}

// A surface that other components' ends meet, re-made around their curves: the plans, in order
// from the root, the components' names in the same order, and the name its pieces are given.
struct hostsplit {
  std::vector<surfaceplan> plans;
  std::vector<std::string> around;
  std::string stem;
  wgs::namepart part = wgs::namepart::lower;
  std::size_t lines = 0;  ///< of the surface
};

// A surface of a joined component cut to its curves (and its image, when join makes one, cut to
// those of the image), then, where another component's end meets it, written in the pieces its
// plan cuts it into; or a cap at a joined end left out. Whether `net` was one of those.
bool writecut(const wgs::network& net, const std::vector<joined>& junctions,
              const std::map<std::size_t, hostsplit>& hosts, wgswriter& writer) {
  bool capped = false, cut = false, imagecut = false;
  std::vector<double> at[2];       // the column fractions of a root and a tip junction
  std::vector<double> imageat[2];  // the same of the network's image, when join makes one
  const wingcomponent* imaged = nullptr;
  for (const joined& j : junctions) {
    const auto& caps = j.component->caps[j.end];
    if (std::find(caps.begin(), caps.end(), net.number) != caps.end()) capped = true;
    const auto& surfaces = j.component->surfaces;
    for (std::size_t i = 0; i < surfaces.size(); ++i) {
      if (surfaces[i].network != net.number) continue;
      const auto first = j.where.lineat.begin() + static_cast<std::ptrdiff_t>(net.perline() * i);
      (surfaces[i].image ? imageat : at)[j.end].assign(first, first + static_cast<std::ptrdiff_t>(net.perline()));
      (surfaces[i].image ? imagecut : cut) = true;
      if (surfaces[i].image) imaged = j.component;
    }
  }
  if (imagecut) {
    wgs::network image = net;
    mirrornetwork(image);
    writer.write(wgs::suffixedas(imaged->name, wgs::namepart::upper), net.head, cutwing(image, imageat[0], imageat[1]));
  }
  const auto host = hosts.find(net.number);
  if (!cut && host == hosts.end()) return capped;
  const std::vector<float> xyz =
      cut ? cutwing(net, at[0], at[1])
          : std::vector<float>(net.xyz.begin(), net.xyz.begin() + static_cast<std::ptrdiff_t>(3 * net.lines() * net.perline()));
  if (host == hosts.end()) {
    writer.write(net.name, net.head, xyz);
    return true;
  }
  const hostsplit& h = host->second;
  for (const madenetwork& made : splitsurface(h.plans, xyz, net.lines(), net.perline(), h.stem, h.part)) {
    wgs::header head = net.head;
    head.lines = made.lines;
    head.points = made.perline;
    writer.write(made.name, head, made.xyz);
  }
  return true;
}

// The base of a re-made body written in parts that close its new last lines, one for each band
// of the body, so that each meets one of them point for point: its own name for the first,
// STEM-B2 and on. Whether `net` was such a base.
bool writebase(const wgs::network& net, const std::vector<remade>& bodies, wgswriter& writer) {
  const auto based = std::find_if(bodies.begin(), bodies.end(), [&](const remade& r) {
    return net.name == wgs::suffixedas(r.body->name, wgs::namepart::base) && net.lines() == 2;
  });
  if (based == bodies.end()) return false;
  const wgs::point3 centre = net.at(1, 0);
  const auto& lastlines = based->split.lastlines;
  for (std::size_t a = 0; a < lastlines.size(); ++a) {
    std::vector<float> xyz;
    for (const wgs::point3& p : lastlines[a]) xyz.insert(xyz.end(), {p.x, p.y, p.z});
    for (std::size_t k = 0; k < lastlines[a].size(); ++k) xyz.insert(xyz.end(), {centre.x, centre.y, centre.z});
    wgs::header head = net.head;
    head.points = static_cast<int>(lastlines[a].size());
    std::string name = a == 0 ? net.name : wgs::partname(based->stem, wgs::piecekind::basepart, a);
    writer.write(name, head, xyz);
  }
  return true;
}

// Reads `input` again and writes the joined model: each body's networks in place of the body
// (after the parts that close its nose, when asked), its base closing the new last lines in
// parts, the components' surfaces cut to their curves at the root, the tip or both, the caps at
// those ends left out (they would lie inside the body), the caps of the other ends and the noses
// of other bodies as `mend` plans them, every other network as it was. Returns the count.
std::size_t writejoined(const std::string& input, atomicoutput& file, const std::vector<joined>& junctions,
                        const std::vector<remade>& bodies, const std::map<std::size_t, hostsplit>& hosts,
                        mending& mend, const std::optional<wgs::fileidentity>& first,
                        const std::set<std::size_t>& imaged) {
  wgs::linesource source(input);
  wgs::expectsamefile(source, first);
  wgs::reader reader(source);
  wgswriter writer(file.sink(), wgstooltitle(input));
  wgs::network net;
  while (reader.next(net)) {
    if (imaged.contains(net.number)) mirrornetwork(net);
    const auto body = std::find_if(bodies.begin(), bodies.end(),
                                   [&](const remade& r) { return r.body->network == net.number; });
    if (body != bodies.end()) {
      writebody(*body, net, writer);
      continue;
    }
    if (mend.write(net, writer)) continue;  // caps of free ends, noses
    if (writecut(net, junctions, hosts, writer) || writebase(net, bodies, writer)) continue;
    writer.write(net.name, net.head,
                 std::span<const float>(net.xyz.data(), 3 * net.lines() * net.perline()));
  }
  wgs::expectsamefile(source, first);
  file.commit();
  return writer.written();
}

// What the judging of every component's ends came to, as the report counts them.
struct endtally {
  std::size_t refused = 0;            /// ends not joined, and components with no surface
  std::size_t atwings = 0;            /// ends left as they are where they meet another wing
  std::vector<std::string> openends;  /// "WING root 2 off TUBE": ends written open
  std::size_t through = 0;            /// components that run through a body, neither end in it
  std::vector<joined> junctions;      /// pointers into the model's components
};

// Why nothing of the model can be joined or copied (points not finite, images of convert
// --mirror), ending with "nothing is written"; done when it can.
verdict unjoinable(const joinmodel& m, const std::string& input) {
  // No junction can be worked out on such a model, nor may it be copied as though sound.
  if (m.nonfinite > 0) {
    return verdict::refused(input + " has " + counted(m.nonfinite, "point", "points") + " not finite, so nothing is written");
  }
  // The images stand apart as networks of their own, every symmetry code 0: joined, one side
  // would be re-made and the other left crossing it.
  if (m.image > 0) {
    return verdict::refused(networklabel(m.image, m.imagename) +
                            " is an image that convert --mirror writes: join the half model, then mirror "
                            "what join writes; nothing is written");
  }
  return {};
}

// The bodies found, a line each after the count of bodies and components.
void reportmodel(const joinmodel& m, const std::string& input, outputsink& out) {
  reportline(out, input + ": " + counted(m.bodies.size(), "body", "bodies") + ", " +
                      counted(m.components.size(), "wing component", "wing components"));
  for (const bodyshape& b : m.bodies) {
    reportline(out, "  body " + b.name + " (network " + std::to_string(b.network) + "): " +
                        counted(b.rings.size(), b.full ? "ring" : "half ring",
                                b.full ? "rings" : "half rings") +
                        ", x " + shortreal(static_cast<float>(b.rings.front().x)) + " to " +
                        shortreal(static_cast<float>(b.rings.back().x)));
  }
}

// Whether an end of `c` meets a body and could be joined to it.
bool meetsbody(const wingcomponent& c, const std::vector<bodyshape>& bodies) {
  for (int end = 0; end < 2; ++end) {
    const endjudgement judged = judgeend(c, end, bodies);
    if (judged.isjoined()) return true;
  }
  return false;
}

// Central fins below a body of half rings, which only their images meet: taken as those (and
// written as those); the networks of the fins replaced.
std::set<std::size_t> imagefins(joinmodel& m, double tol) {
  std::set<std::size_t> imaged;
  if (std::none_of(m.bodies.begin(), m.bodies.end(), [](const bodyshape& b) { return !b.full; })) return imaged;
  for (wingcomponent& c : m.components) {
    if (!belowplane(c, tol) || meetsbody(c, m.bodies)) continue;
    wingcomponent image = imageofcomponent(c);
    if (!meetsbody(image, m.bodies)) continue;
    for (const wingsurface& s : c.surfaces) imaged.insert(s.network);
    for (const auto& caps : c.caps) imaged.insert(caps.begin(), caps.end());
    c = std::move(image);
  }
  return imaged;
}

// Central fins of one half on a body of whole rings: taken with their other half made.
void wholefins(joinmodel& m, double tol) {
  for (wingcomponent& c : m.components) {
    if (!halffin(c, tol)) continue;
    for (int end = 0; end < 2; ++end) {
      const endjudgement judged = judgeend(c, end, m.bodies);
      if (judged.isjoined() && m.bodies[judged.joined.body].full) {
        c = withimage(c);
        break;
      }
    }
  }
}

// How far off the plane y = 0 an end given in it may stand, as a fraction of its chord: gridloft
// tilts the section with the panel's dihedral, half its thickness times the sine of it.
constexpr double tiltedoffplane = 0.05;

// Whether the end of `c`, of a model imaged in y = 0, stands in that plane as gridloft tilts a
// section given there.
bool nearplane(const wingcomponent& c, int end) {
  if (c.surfaces.front().globalsymmetry != wgs::mirrory) return false;
  for (const wingsurface& s : c.surfaces) {
    const std::vector<wgs::point3>& line = endline(s, end);
    double chord = 0;
    for (const wgs::point3& p : line) chord = std::max(chord, wgs::distance(p, line.front()));
    for (const wgs::point3& p : line) {
      if (std::fabs(double{p.y}) > tiltedoffplane * chord) return false;
    }
  }
  return true;
}

// An end that meets no body, judged by its cap: the words for it and, when it is written open
// by the script's choice or short of a body beyond the reach, a record of it in `tally` with how
// far it stands off the body it faces (nearer it than the other end is).
std::string capend(const joinmodel& m, const wingcomponent& c, int end, mending& mend, endtally& tally) {
  const capjudgement cap = judgecap(c, end);
  std::string words = mend.record(cap, end);
  if (cap.verdict != capverdict::open || cap.inplane) return words;
  // Given in the plane of symmetry, where gridloft tilts the section with its dihedral: the
  // image closes it once weld has moved it onto the plane.
  if (nearplane(c, end)) return std::string(endword(end)) + " in the plane of symmetry y = 0 (weld moves its points onto it)";
  std::string what = c.name + " " + endword(end);
  const std::optional<standoff> near = nearestbody(c, end, m.bodies);
  const std::optional<standoff> far = nearestbody(c, 1 - end, m.bodies);
  if (near && (!far || near->distance < far->distance)) {
    const std::string off = shortreal(static_cast<float>(near->distance)) + " off " + m.bodies[near->body].name;
    words.append(", " + off);
    what.append(" " + off);
  }
  tally.openends.push_back(std::move(what));
  return words;
}

// Every end judged once against the bodies and, where it is at no crank and meets no body,
// against the other components' surfaces as they stand once every end that meets a body is cut
// to it; and the pairs of components (lower index first) one of whose ends meets the other's
// surface. An end at a crank, or of a component with no surface, is judged against neither.
struct wingends {
  std::vector<wingcomponent> ascut;
  std::set<std::pair<std::size_t, std::size_t>> partners;
  std::vector<std::array<endjudgement, 2>> body;     ///< [component][end]
  std::vector<std::array<wingendjudgement, 2>> wing;  ///< [component][end]
};

wingends wingendsof(const joinmodel& m) {
  const std::size_t count = m.components.size();
  wingends w{.ascut = m.components, .partners = {}, .body = std::vector<std::array<endjudgement, 2>>(count),
             .wing = std::vector<std::array<wingendjudgement, 2>>(count)};
  const auto judgeable = [&](std::size_t c, int end) {
    const wingcomponent& comp = m.components[c];
    return !comp.surfaces.empty() && !continues(m, comp, end);
  };
  for (std::size_t c = 0; c < count; ++c) {
    for (int end = 0; end < 2; ++end) {
      if (judgeable(c, end)) w.body[c][end] = judgeend(m.components[c], end, m.bodies);
      const endjudgement& judged = w.body[c][end];
      if (!judged.isjoined()) continue;
      std::size_t from = 0;
      for (wingsurface& s : w.ascut[c].surfaces) {
        std::vector<wgs::point3>& line = end == 0 ? s.root : s.tip;
        if (from + line.size() > judged.joined.curve.size()) break;
        std::copy_n(judged.joined.curve.begin() + static_cast<std::ptrdiff_t>(from), line.size(), line.begin());
        from += line.size();
        // Cut, the columns run straight between their new ends (wingcut.h), each station at
        // its fraction of the way.
        for (std::size_t k = 0; k < s.mid.size(); ++k) s.mid[k] = along(s.root[k], s.tip[k], s.midat);
      }
    }
  }
  for (std::size_t c = 0; c < count; ++c) {
    for (int end = 0; end < 2; ++end) {
      if (!judgeable(c, end) || w.body[c][end].isjoined()) continue;
      const wingendjudgement& met = w.wing[c][end] = judgewingend(m.components[c], w.ascut, c, end);
      if (met.isjoined()) w.partners.insert({std::min(c, met.met.host), std::max(c, met.met.host)});
    }
  }
  return w;
}

// The name of surface `s` of `c`: its UPPER when it has two and this is the first, else its LOWER.
std::string surfacename(const wingcomponent& c, std::size_t s) {
  return wgs::suffixedas(c.name, c.surfaces.size() == 2 && s == 0 ? wgs::namepart::upper : wgs::namepart::lower);
}

// One end of component `ci` judged and said: at a crank, joined to a body or to another
// component's surface (into tally.junctions), at another wing, refused, or judged by its cap.
void judgecomponentend(const joinmodel& m, wingends& wings, std::size_t ci, int end, double tol,
                       mending& mend, endtally& tally, outputsink& out) {
  const wingcomponent& c = m.components[ci];
  const std::string word = endword(end);
  // An end at a crank continues the other panel, however near a body it stands.
  if (const wingcomponent* d = continues(m, c, end)) {
    reportline(out, "    " + mend.record(judgecrankcap(c, end, d->name), end, d->name));
    return;
  }
  endjudgement& judged = wings.body[ci][end];
  if (judged.isjoined()) {
    const junction& j = judged.joined;
    reportline(out, "    " + word + " meets body " + m.bodies[j.body].name + ": curve of " +
                        counted(j.curve.size(), "point", "points") + ", length " +
                        shortreal(static_cast<float>(j.length)) + ", chordwise lines cut by up to " +
                        shortreal(static_cast<float>(j.cut)) + ", carried on by up to " +
                        shortreal(static_cast<float>(j.carried)));
    tally.junctions.push_back({.component = &c, .end = end, .where = std::move(judged.joined)});
  } else if (wingendjudgement& met = wings.wing[ci][end]; met.reach) {
    if (!met.reach->done()) {
      ++tally.refused;
      reportline(out, "    " + word + " not joined: " + met.reach->why());
      return;
    }
    const wingcomponent& host = m.components[met.met.host];
    const junction& j = met.met.joined;
    reportline(out, "    " + word + " meets wing " + host.name + ": curve of " +
                        counted(j.curve.size(), "point", "points") + " on " + surfacename(host, met.met.surface) +
                        ", length " + shortreal(static_cast<float>(j.length)) + ", chordwise lines cut by up to " +
                        shortreal(static_cast<float>(j.cut)) + ", carried on by up to " +
                        shortreal(static_cast<float>(j.carried)));
    tally.junctions.push_back({.component = &c, .end = end, .where = std::move(met.met.joined), .host = met.met.host,
                               .hostsurface = met.met.surface, .u = std::move(met.met.u), .v = std::move(met.met.v)});
  } else if (judged.reach) {
    // It reaches a body but cannot be joined to it: said so, whatever wing stands near.
    ++tally.refused;
    reportline(out, "    " + word + " not joined: " + judged.reach->why());
  } else if (const wingcomponent* d = meetswing(m, c, end, tol)) {
    const std::size_t di = static_cast<std::size_t>(d - m.components.data());
    if (wings.partners.contains({std::min(ci, di), std::max(ci, di)})) {
      // The other's end meets this component's surface (a T-tail's tailplane, whose root in
      // the plane of symmetry stands on the fin's tip): this end is its own, judged by its cap.
      reportline(out, "    " + capend(m, c, end, mend, tally));
      return;
    }
    // A wing on a wing that neither meets through one surface is not guessed at: the end is
    // written as it is, and the rest of the model joined.
    ++tally.atwings;
    reportline(out, "    " + word + " not joined: it meets the wing " + d->name + "; left as it is");
  } else {
    reportline(out, "    " + capend(m, c, end, mend, tally));
  }
}

// Every component and its ends judged and said, a component with no surface or running through a
// body refused whole. The tally's junctions point into m.components.
endtally judgecomponents(const joinmodel& m, double tol, mending& mend, outputsink& out) {
  endtally tally;
  wingends wings = wingendsof(m);
  for (std::size_t ci = 0; ci < m.components.size(); ++ci) {
    const wingcomponent& c = m.components[ci];
    reportline(out, "  component " + c.name + " (networks " + networks(c) + ")");
    if (c.surfaces.empty()) {
      reportline(out, "    not joined: it has closing networks but no surface");
      ++tally.refused;
      continue;
    }
    if (const std::optional<std::size_t> body = runsthrough(c, m.bodies)) {
      reportline(out, "    not joined: it runs through the body " + m.bodies[*body].name +
                          ", its root and its tip outside it; give it as a panel on either side, "
                          "each with its root in the body");
      ++tally.through;
      continue;
    }
    for (int end = 0; end < 2; ++end) judgecomponentend(m, wings, ci, end, tol, mend, tally, out);
  }
  return tally;
}

// The ends written open, for the last line: ", 2 ends open (...)", or empty.
std::string openwords(const endtally& tally) {
  if (tally.openends.empty()) return {};
  return ", " + counted(tally.openends.size(), "end", "ends") + " open (" + joinedlist(tally.openends) + ")";
}

// What was found, for the last line: "3 junctions found, 0 ends not joined" and what more counts.
std::string foundwords(const endtally& t) {
  return counted(t.junctions.size(), "junction", "junctions") + " found, " + counted(t.refused, "end", "ends") +
         " not joined" + (t.atwings > 0 ? ", " + counted(t.atwings, "end", "ends") + " left at another wing" : "") +
         openwords(t) +
         (t.through > 0 ? ", " + counted(t.through, "component runs", "components run") + " through a body" : "");
}

// Each body re-made around the components on it, said line by line, and `made` the words for
// the last line; why one cannot be re-made (naming the body), or done. The remade bodies point
// into m.bodies.
verdict remakebodies(const joinmodel& m, const std::vector<joined>& junctions, std::vector<remade>& bodies,
                         std::string& made, outputsink& out) {
  std::set<std::string> stems;  // of the bodies re-made so far
  for (std::size_t b = 0; b < m.bodies.size(); ++b) {
    std::vector<curvepair> curves;
    std::string around;
    for (const joined& j : junctions) {
      if (j.host || j.where.body != b) continue;
      curves.push_back(curvesof(j));
      around.append(around.empty() ? "" : ", ").append(j.component->name);
    }
    if (curves.empty()) continue;
    const bodyshape& body = m.bodies[b];
    bodysplit split = splitbodyaround(body, curves);
    if (!split.outcome.done()) return verdict::refused("the body " + body.name + " is not re-made: " + split.outcome.why());
    made.append(made.empty() ? "" : "; ")
        .append(body.name + " re-made as " + counted(split.networks.size(), "network", "networks") +
                " around " + around);
    reportline(out, "  body " + body.name + " re-made around " + around + ": " +
                        counted(split.networks.size(), "network", "networks") + " and " +
                        counted(split.lastlines.size(), "part", "parts") +
                        " of its base; its points stand off its original panels by up to " +
                        shortreal(static_cast<float>(split.offbody)));
    std::string stem = distinctstem(body.name, m.bodies, stems);
    stems.insert(stem);
    if (stem != wgs::bodystem(body.name)) {
      for (madenetwork& n : split.networks) {
        const std::optional<wgs::piecename> piece = wgs::readpiece(n.name);
        n.name = wgs::bandname(stem, piece->slab, piece->band);
      }
    }
    bodies.push_back({.body = &body, .split = std::move(split), .stem = std::move(stem)});
  }
  return {};
}

// Each surface that other components' ends meet planned as the pieces it is re-made in, said
// line by line, and `made` the words for the last line; why one cannot be (naming it), or done.
verdict planhosts(const joinmodel& m, const std::vector<joined>& junctions, std::map<std::size_t, hostsplit>& hosts,
                  std::string& made, outputsink& out) {
  std::vector<std::size_t> order;  // the surfaces met, as first met
  std::map<std::size_t, std::string> names;
  for (const joined& j : junctions) {
    if (!j.host) continue;
    const wingcomponent& host = m.components[*j.host];
    const wingsurface& s = host.surfaces[j.hostsurface];
    const std::string name = surfacename(host, j.hostsurface);
    // Its plan is made on the surface as the bodies cut it; an end of its own cut to a wing
    // would move the lines the plan stands on.
    if (std::any_of(junctions.begin(), junctions.end(), [&](const joined& o) { return o.host && o.component == &host; })) {
      return verdict::refused("the surface " + name + " is not re-made: an end of " + host.name + " meets another wing");
    }
    std::vector<std::vector<surfacepoint>> curves;
    std::size_t at = 0;
    for (const wingsurface& mine : j.component->surfaces) {
      std::vector<surfacepoint>& curve = curves.emplace_back();
      for (std::size_t k = 0; k < mine.root.size() && at < j.where.curve.size(); ++k, ++at) {
        curve.push_back({.at = j.where.curve[at], .u = j.u[at], .v = j.v[at]});
      }
    }
    surfaceplan plan =
        plansurface(curves, s.stations.size(), s.root.size(), name, thinsheet(*j.component), tiltlines(s));
    if (!plan.outcome.done()) return verdict::refused("the surface " + name + " is not re-made: " + plan.outcome.why());
    if (!hosts.contains(s.network)) {
      order.push_back(s.network);
      names[s.network] = name;
      hosts[s.network] = hostsplit{.plans = {}, .around = {}, .stem = host.name,
                                   .part = host.surfaces.size() == 2 && j.hostsurface == 0 ? wgs::namepart::upper
                                                                                          : wgs::namepart::lower,
                                   .lines = s.stations.size()};
    }
    hosts[s.network].plans.push_back(std::move(plan));
    hosts[s.network].around.push_back(j.component->name);
  }
  for (const std::size_t network : order) {
    hostsplit& h = hosts[network];
    const std::string& name = names[network];
    if (const verdict apart = orderplans(h.plans, h.around); !apart.done()) {
      return verdict::refused("the surface " + name + " is not re-made: " + apart.why());
    }
    const std::string around = joinedlist(h.around);
    const std::size_t pieces = piececount(h.plans, h.lines);
    reportline(out, "  surface " + name + " re-made around " + around + ": " + counted(pieces, "network", "networks"));
    made.append(made.empty() ? "" : "; ").append(name + " re-made as " + counted(pieces, "network", "networks") + " around " + around);
  }
  return {};
}

}  // namespace

fileplan joinfiles(const std::vector<std::string>& files) {
  return {.output = files[1], .own = ownwgs, .rereadsinput = true};
}

int runjoin(const std::string& input, atomicoutput& file, const joinoptions& options,
            outputsink& out) {
  joinmodel m = readmodel(input);
  if (const verdict whole = unjoinable(m, input); !whole.done()) {
    reportline(out, "join: " + whole.why());
    return 1;
  }
  const double tol = ringtolerance * std::max(m.size, 1.0);
  reportmodel(m, input, out);
  const std::set<std::size_t> imaged = imagefins(m, tol);
  wholefins(m, tol);
  mending mend;
  const endtally tally = judgecomponents(m, tol, mend, out);
  const std::string found = foundwords(tally);
  if (tally.refused > 0 || tally.through > 0) {
    reportline(out, "join: " + found + ", so nothing is written");
    return 1;
  }
  if (tally.junctions.empty()) {
    if (options.closenoses) mend.closenoses(m.bodies, {}, tol, out);
    writewelded(input, file, weldmoves{}, [&](const wgs::network& net) { return mend.edit(net); },
                m.identity);
    reportline(out, "join: nothing meets a body" + openwords(tally) + "; the model is written " +
                        (mend.changes() ? "with its ends mended" : "as it was"));
    return 0;
  }
  std::vector<remade> bodies;
  std::string made;
  verdict remaking = joinable(m, tally.junctions);
  std::map<std::size_t, hostsplit> hosts;
  if (remaking.done()) remaking = remakebodies(m, tally.junctions, bodies, made, out);
  if (remaking.done()) remaking = planhosts(m, tally.junctions, hosts, made, out);
  if (!remaking.done()) {
    reportline(out, "join: " + found + "; " + remaking.why() + ", so nothing is written");
    return 1;
  }
  if (options.closenoses) {
    std::vector<std::size_t> networks;
    for (const remade& r : bodies) networks.push_back(r.body->network);
    mend.closenoses(m.bodies, networks, tol, out);
    for (remade& r : bodies) r.closenose = r.body->rings.front().r > tol;
  }
  const std::size_t written = writejoined(input, file, tally.junctions, bodies, hosts, mend, m.identity, imaged);
  reportline(out, "join: " + found + "; " + made + ", " + counted(written, "network", "networks") + " written");
  return 0;
}

}  // namespace wgstool
