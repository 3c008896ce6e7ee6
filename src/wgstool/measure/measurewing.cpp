// Chord integrals over straight tapered panels.
#include "wgstool/measure/measurewing.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace wgstool {

namespace {

double degrees(double radians) { return radians * 180.0 / std::numbers::pi; }

double leadinglength(const wingpanel& p) { return std::hypot(p.tip.y - p.root.y, p.tip.z - p.root.z); }

constexpr double none = std::numeric_limits<double>::quiet_NaN();

// The areas and the mean aerodynamic chord, where it stands and the moment reference point.
// The chord runs linearly from cr to ct over a length L: its integral is L (cr + ct) / 2, that
// of its square L (cr^2 + cr ct + ct^2) / 3, and the centroid of the area under it stands at
// (cr + 2 ct) / (3 (cr + ct)) of the way, where for one panel the chord is the mean aerodynamic
// chord.
void chordintegrals(const std::vector<wingpanel>& panels, bool upright, wingmeasures& m) {
  double area = 0, square = 0, y = 0, z = 0, xle = 0;
  for (const wingpanel& p : panels) {
    const double cr = p.root.chord();
    const double ct = p.tip.chord();
    const double dy = std::fabs(p.tip.y - p.root.y);
    const double length = upright ? leadinglength(p) : dy;
    const double a = length * (cr + ct) / 2;
    const double f = cr + ct != 0 ? (cr + 2 * ct) / (3 * (cr + ct)) : 0.5;
    area += a;
    m.panelarea += leadinglength(p) * (cr + ct) / 2;
    m.panelspan += leadinglength(p);
    square += length * (cr * cr + cr * ct + ct * ct) / 3;
    y += a * (p.root.y + f * (p.tip.y - p.root.y));
    z += a * (p.root.z + f * (p.tip.z - p.root.z));
    xle += a * (p.root.xle + f * (p.tip.xle - p.root.xle));
    m.planformarea += (p.mirrored ? 2 : 1) * dy * (cr + ct) / 2;
  }
  m.mac = square / area;
  m.macy = y / area;
  m.macz = z / area;
  m.macxle = xle / area;
  const bool mirrored = std::any_of(panels.begin(), panels.end(), [](const wingpanel& p) { return p.mirrored; });
  m.xref = m.macxle + m.mac / 4;
  m.yref = mirrored ? 0 : m.macy;
  m.zref = m.macz;
}

// The extent in y, tip to tip for a mirrored wing, and the aspect ratios.
void spanandaspect(const std::vector<wingpanel>& panels, wingmeasures& m) {
  double low = std::numeric_limits<double>::infinity();
  double high = -low;
  for (const wingpanel& p : panels) {
    m.coveredspan += (p.mirrored ? 2 : 1) * std::fabs(p.tip.y - p.root.y);
    for (const double s : {p.root.y, p.tip.y}) {
      low = std::min({low, s, p.mirrored ? -s : s});
      high = std::max({high, s, p.mirrored ? -s : s});
    }
  }
  m.span = high - low;
  m.aspectratio = m.planformarea > 0 ? m.span * m.span / m.planformarea : none;
  if (!(m.planformarea > 0)) m.coveredspan = none;
  m.coveredaspectratio = m.planformarea > 0 ? m.coveredspan * m.coveredspan / m.planformarea : none;
  m.panelaspectratio = m.panelarea > 0 ? m.panelspan * m.panelspan / m.panelarea : none;
}

// Root and tip: the stations nearest and farthest from y = 0, or from z = 0 for an upright
// wing; the first found wins a tie, which makes a single panel's root its first line. Then their
// chords, the taper, the sweeps and the dihedral between them.
void rootandtip(const std::vector<wingpanel>& panels, bool upright, wingmeasures& m) {
  std::vector<const wingstation*> stations;
  for (const wingpanel& p : panels) {
    stations.push_back(&p.root);
    stations.push_back(&p.tip);
  }
  const auto distance = [&](const wingstation* s) { return std::fabs(upright ? s->z : s->y); };
  const auto closer = [&](const wingstation* a, const wingstation* b) {
    return distance(a) < distance(b);
  };
  const wingstation& root = **std::min_element(stations.begin(), stations.end(), closer);
  const wingstation& tip = **std::max_element(stations.rbegin(), stations.rend(), closer);
  m.rootchord = root.chord();
  m.tipchord = tip.chord();
  m.taper = m.rootchord != 0 ? m.tipchord / m.rootchord : none;
  const double length = std::hypot(tip.y - root.y, tip.z - root.z);
  const double across = std::fabs(tip.y - root.y);
  const double le = tip.xle - root.xle;
  const double c4 = (tip.xle + tip.chord() / 4) - (root.xle + root.chord() / 4);
  m.lesweep = degrees(std::atan2(le, length));
  m.c4sweep = degrees(std::atan2(c4, length));
  m.lesweepplanform = across > 0 ? degrees(std::atan2(le, across)) : none;
  m.c4sweepplanform = across > 0 ? degrees(std::atan2(c4, across)) : none;
  m.dihedral = degrees(std::atan2(tip.z - root.z, std::fabs(tip.y - root.y)));
}

// The station at `to` on the line through two stations, by its y.
wingstation along(const wingstation& from, const wingstation& through, double to) {
  const double f = (to - from.y) / (through.y - from.y);
  return {from.xle + f * (through.xle - from.xle), from.xte + f * (through.xte - from.xte), to,
          from.z + f * (through.z - from.z)};
}

}  // namespace

std::vector<wingpanel> carriedtosymmetry(std::vector<wingpanel> panels) {
  wingpanel* inner = nullptr;
  wingstation* near = nullptr;
  for (wingpanel& p : panels) {
    if (!(p.tip.y != p.root.y)) continue;  // no extent in y: no line to carry along
    for (wingstation* s : {&p.root, &p.tip}) {
      if (near == nullptr || std::fabs(s->y) < std::fabs(near->y)) {
        inner = &p;
        near = s;
      }
    }
  }
  if (near == nullptr) return {};
  const wingstation& far = near == &inner->root ? inner->tip : inner->root;
  if (near->y != 0) *near = along(far, *near, 0);
  return panels;
}

wingmeasures measurewing(const std::vector<wingpanel>& panels) {
  wingmeasures m;
  if (panels.empty()) return m;
  double reach = 0;
  for (const wingpanel& p : panels) reach += std::fabs(p.tip.y - p.root.y);
  const bool upright = !(reach > 0);
  chordintegrals(panels, upright, m);
  spanandaspect(panels, m);
  rootandtip(panels, upright, m);
  return m;
}

}  // namespace wgstool
