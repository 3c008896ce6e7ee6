// join over generated wing-bodies and missiles, as a user takes them: gridloft, join, weld,
// check, measure. The models come from a seeded generator of the test's own (body profile, half
// or whole rings, wing height, sweep, taper, dihedral, thickness, a tailplane, a fin on top, four
// fins around a whole body), and apart from them models with a wing on a wing (a fin on top and a
// T-tail or a tailplane on the fin's side); what is judged is worked out here, on routes of the
// test's own:
// - join never crashes, and every refusal says why (its last line names the reason);
// - for every model written, check finds no free, gap or partial edge and no crossing (every
//   tip is capped, every base closed, every nose pointed, so nothing is open by choice);
// - no panel join wrote is crossed or folded: the turns at a quadrilateral's corners, in its own
//   plane, are all of one sign;
// - every point join made lies on the original surfaces: a body piece's on the body between the
//   circles of its rings and their panels, a wing's on its original chordwise line, a piece of a
//   surface re-made around another wing's end on the bilinear patches of the original's cells
//   (or on that end's edge, between its junction points);
// - the joined model's volume lies between that of the union of the original solids with the
//   body as its panels and with the body as its circles: the body's volume integrated exactly
//   from its rings, each wing's outside the body and the wings before it by Monte Carlo in the
//   wing's box.
// Every fifth model stands 100 aft of the origin. Counted apart: a tip near a body taken for an
// end that meets it (refused), an end that meets another wing in part (left as it is, crossing
// it: none may be), and a gap that gridloft's own grid has 100 aft (a pointed tail's last
// ring, in six digits); in the models with a wing on a wing, where every end is to be joined, an
// end left as it is at another wing is counted and its model not judged further. The counts are
// printed at the end.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "programrun.h"
#include "wgs/linesource.h"
#include "wgs/reader.h"
#include "wgstoolfixture.h"

namespace {

using namespace wgstooltest;

// ---- A seeded generator, the same on every machine ------------------------------------------

class draws {
 public:
  explicit draws(std::uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ull + 1) {}
  double uniform(double low, double high) {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 7;
    state_ ^= state_ << 17;
    return low + (high - low) * static_cast<double>(state_ >> 11) / 9007199254740992.0;
  }
  int whole(int low, int high) { return low + static_cast<int>(uniform(0, 1) * (high - low + 1)) % (high - low + 1); }
  bool chance(double p) { return uniform(0, 1) < p; }

 private:
  std::uint64_t state_;
};

std::string number(double v) {
  char text[32];
  std::snprintf(text, sizeof text, "%.4f", v);
  return text;
}

struct panelplan {
  std::string name;
  double rootle, rootte, rooty, rootz, tiple, tipte, tipy, tipz, tc;
  int sect, rows, cols;
  double tctip = -1;  // the tip's thickness ratio, when not the root's
};

std::string panelscript(const panelplan& p) {
  return "NAME " + p.name + "\nSECT " + std::to_string(p.sect) + "\nROWS " + std::to_string(p.rows) +
         "\nCOLS " + std::to_string(p.cols) + "\nROOTLE " + number(p.rootle) + "\nROOTTE " +
         number(p.rootte) + "\nROOTY " + number(p.rooty) + "\nROOTZ " + number(p.rootz) + "\nTIPLE " +
         number(p.tiple) + "\nTIPTE " + number(p.tipte) + "\nTIPY " + number(p.tipy) + "\nTIPZ " +
         number(p.tipz) + "\nTCROOT " + number(p.tc) + "\nTCTIP " + number(p.tctip < 0 ? p.tc : p.tctip) + "\nWING\n";
}

// The script moved `aft` along x: the body's nose and every panel's leading and trailing edges.
std::string movedaft(const std::string& script, double aft) {
  std::istringstream in(script);
  std::string line, moved;
  while (std::getline(in, line)) {
    for (const char* key : {"ROOTLE ", "ROOTTE ", "TIPLE ", "TIPTE "}) {
      if (line.starts_with(key)) line = key + number(std::stod(line.substr(std::string(key).size())) + aft);
    }
    moved += line + "\n";
    if (line == "NAME BODY") moved += "XNOSE " + number(aft) + "\n";
  }
  return moved;
}

// One model as `drawer` draws it; every fifth stands 100 aft of the origin, where the points join
// makes need more than six digits to lie on the edges they share.
using drawing = std::string (*)(std::uint64_t seed, std::string& what);
std::string model(drawing drawer, std::uint64_t seed, std::string& what) {
  const std::string script = drawer(seed, what);
  if (seed % 5 != 0) return script;
  what += ", 100 aft";
  return movedaft(script, 100);
}

// A body drawn: its script, and the lengths the components are placed by.
struct bodyplan {
  std::string script;
  double length, radius, nose, tail;
};

bodyplan drawnbody(draws& d, bool whole) {
  const double length = d.uniform(8, 16), radius = d.uniform(0.4, 1.2);
  const double nose = d.uniform(0.12, 0.25) * length, tail = d.uniform(0.15, 0.35) * length;
  const double base = d.chance(0.5) ? d.uniform(0.1, 0.5) * radius : 0;
  // Each draw in a statement of its own: the operands of a + are evaluated in an order the
  // compiler chooses, and the models must be the same whichever builds the test.
  const int shape = d.whole(1, 4);
  const double zbase = d.chance(0.4) ? d.uniform(0, 0.6) * radius : 0;
  const int stations = d.whole(15, 31);
  const int around = whole ? 2 * d.whole(6, 10) : d.whole(6, 12);
  std::string s = "NAME BODY\n" + std::string(whole ? "ASYM\n" : "") + "LBODY " + number(length) +
                  "\nLNOSE " + number(nose) + "\nLTAIL " + number(tail) + "\nRADIUS " + number(radius) +
                  "\nRBASE " + number(base) + "\nSHAPE " + std::to_string(shape) + "\nZBASE " + number(zbase) +
                  "\nNFS " + std::to_string(stations) + "\nNTHETA " + std::to_string(around) + "\n" +
                  (base > 0 ? "BASENET\n" : "") + "BODY\nRIGHTTIP\n";
  return {s, length, radius, nose, tail};
}

// A panel drawn: its root at y = 0 from `le`, of `chord`, at `height`, reaching `span`.
panelplan drawnpanel(draws& d, const std::string& name, double le, double chord, double height, double span) {
  const double sweep = d.uniform(0, 0.8), taper = d.uniform(0.3, 1);
  const double tipchord = chord * taper, dihedral = d.uniform(-0.08, 0.12);
  panelplan p{name, le, le + chord, 0, height, le + sweep * span, le + sweep * span + tipchord, span,
              height + dihedral * span, d.uniform(0.06, 0.14), d.chance(0.5) ? 2 : 5, d.whole(6, 12),
              d.whole(4, 8)};
  return p;
}

// A fin on top of a body of half rings: its root in the plane of symmetry 0.3 radii above the
// axis, near the body's end, its tip at between `spanlow` and `spanhigh` radii.
panelplan drawnfin(draws& d, double length, double radius, double spanlow, double spanhigh) {
  const double fchord = d.uniform(0.08, 0.14) * length;
  const double fle = length - d.uniform(0.03, 0.1) * length - fchord;
  const double fspan = radius * d.uniform(spanlow, spanhigh);
  const double ftip = fle + d.uniform(0.2, 0.8) * fspan;
  panelplan p{"FIN", fle, fle + fchord, 0, 0.3 * radius, ftip, ftip + fchord * d.uniform(0.3, 0.8), 0, fspan,
              0.08, 2, d.whole(6, 10), 4};
  return p;
}

// One model: a body of half rings with a wing, maybe a tailplane and a fin on top; or a whole
// body with four fins around it, or a wing through it.
std::string drawn(std::uint64_t seed, std::string& what) {
  draws d(seed);
  const bool whole = d.chance(0.35);
  const bodyplan b = drawnbody(d, whole);
  const double length = b.length, radius = b.radius;
  std::string s = b.script;
  const double mid0 = b.nose, mid1 = length - b.tail;  // the cylinder
  if (whole && d.chance(0.5)) {
    what = "four fins on a whole body";
    const double chord = d.uniform(0.1, 0.2) * length, le = mid1 - chord * d.uniform(0.2, 0.9);
    const double span = radius * d.uniform(1.5, 3);
    for (int k = 0; k < 4; ++k) {
      const double angle = M_PI / 4 + k * M_PI / 2;  // from the top, through +y
      const double c = std::cos(angle), sn = std::sin(angle), r0 = 0.5 * radius;
      const double sweep = d.uniform(0, 0.6);
      panelplan p{"FIN-" + std::to_string(k + 1), le, le + chord, r0 * sn, r0 * c,
                  le + std::min(sweep * span, 0.7 * chord), le + chord, span * sn, span * c, 0.06, 2, 6, 4};
      s += panelscript(p);
    }
    return s;
  }
  const double height = d.uniform(-0.55, 0.55) * radius;
  const double chord = d.uniform(0.15, 0.3) * length;
  const double le = mid0 + d.uniform(0.05, 0.6) * (mid1 - mid0 - chord);
  s += panelscript(drawnpanel(d, "WING", le, chord, height, radius * d.uniform(3, 7)));
  what = whole ? "a wing through a whole body" : "a wing";
  if (d.chance(0.5)) {
    const double tchord = d.uniform(0.06, 0.12) * length;
    const double tle = length - d.uniform(0.02, 0.1) * length - tchord;
    if (tle > le + chord + 0.05 * length) {
      const double theight = d.uniform(-0.3, 0.4) * radius;
      const double tspan = radius * d.uniform(2, 3.5);
      panelplan p = drawnpanel(d, "TAILPLANE", tle, tchord, theight, tspan);
      p.rootz = std::min(p.rootz, 0.5 * radius);
      s += panelscript(p);
      what += ", a tailplane";
    }
  }
  if (!whole && d.chance(0.5)) {
    s += panelscript(drawnfin(d, length, radius, 1.5, 3));
    what += ", a fin on top";
  }
  return s;
}

// A wing on a wing: a body of half rings with a wing, a fin on top and a tailplane on the fin,
// either a T-tail (its root at y = 0 at the fin's tip, its root chord over the fin's tip chord
// with a margin at either edge, so that the fin's tip lies inside it) or standing on the fin's
// side at its mid-height (its root at y = 0 within the fin's chord there, with a margin from
// either edge). Draws of its own, apart from the other models'.
std::string drawnwingonwing(std::uint64_t seed, std::string& what) {
  draws d(1000003 * seed + 17);
  const bodyplan b = drawnbody(d, false);
  const double length = b.length, radius = b.radius;
  const double mid0 = b.nose, mid1 = length - b.tail;
  const double height = d.uniform(-0.55, 0.55) * radius;
  const double chord = d.uniform(0.15, 0.3) * length;
  const double le = mid0 + d.uniform(0.05, 0.6) * (mid1 - mid0 - chord);
  const panelplan wing = drawnpanel(d, "WING", le, chord, height, radius * d.uniform(3, 7));
  const bool ttail = d.chance(0.5);
  // A tailplane on the side of the fin stands high enough that its root clears the tail cone.
  panelplan fin = ttail ? drawnfin(d, length, radius, 1.5, 3) : drawnfin(d, length, radius, 2.5, 3.5);
  const double finroot = fin.rootz, finspan = fin.tipz - fin.rootz;
  // Where the tailplane's root stands on the fin: a fraction of the way up, its chord there and
  // the margins from its edges.
  const double up = ttail ? 1 : d.uniform(0.5, 0.7);
  const double finle = fin.rootle + up * (fin.tiple - fin.rootle), finte = fin.rootte + up * (fin.tipte - fin.rootte);
  const double local = finte - finle;
  const double ahead = d.uniform(0.12, 0.25) * local, behind = d.uniform(0.12, 0.25) * local;
  const double tspan = radius * d.uniform(2, 3.5);
  panelplan tail = ttail ? drawnpanel(d, "TAILPLANE", finle - ahead, local + ahead + behind, fin.tipz, tspan)
                         : drawnpanel(d, "TAILPLANE", finle + ahead, local - ahead - behind, finroot + up * finspan,
                                      tspan);
  // Thinner toward the tip, as the example transport's fin and tailplane are: the surfaces met
  // then bow a little between their root and tip lines.
  fin.tctip = fin.tc * d.uniform(0.7, 1);
  tail.tctip = tail.tc * d.uniform(0.7, 1);
  what = ttail ? "a wing, a fin and a T-tail" : "a wing, a fin and a tailplane on its side";
  return b.script + panelscript(wing) + panelscript(fin) + panelscript(tail);
}

// ---- Networks read with the project's reader, judged by the test's own geometry --------------

struct v3 {
  double x = 0, y = 0, z = 0;
};
v3 operator-(v3 a, v3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
v3 operator+(v3 a, v3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
v3 operator*(v3 a, double f) { return {a.x * f, a.y * f, a.z * f}; }
double dot(v3 a, v3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
v3 cross(v3 a, v3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
double norm(v3 a) { return std::sqrt(dot(a, a)); }

struct grid {
  std::string name;
  std::size_t lines = 0, perline = 0;
  std::vector<v3> p;
  v3 at(std::size_t l, std::size_t k) const { return p[l * perline + k]; }
};

std::vector<grid> readgrids(const std::string& path) {
  wgs::linesource source(path);
  wgs::reader reader(source);
  wgs::network net;
  std::vector<grid> result;
  while (reader.next(net)) {
    grid g;
    g.name = net.name;
    while (!g.name.empty() && g.name.back() == ' ') g.name.pop_back();
    g.lines = net.lines();
    g.perline = net.perline();
    for (std::size_t l = 0; l < g.lines; ++l) {
      for (std::size_t k = 0; k < g.perline; ++k) {
        const wgs::point3 q = net.at(l, k);
        g.p.push_back({q.x, q.y, q.z});
      }
    }
    result.push_back(std::move(g));
  }
  return result;
}

const grid* named(const std::vector<grid>& grids, const std::string& name) {
  for (const grid& g : grids) {
    if (g.name == name) return &g;
  }
  return nullptr;
}

// A quadrilateral is convex when the turns at its corners, measured about the normal of its own
// plane (the cross product of its diagonals), are all of one sign. A side of no length (a nose or
// a wing's edge) leaves a triangle, which always is; turns too small to tell (three corners on a
// line) count for neither sign.
bool convex(v3 a, v3 b, v3 c, v3 d, double scale) {
  std::vector<v3> corners;
  for (const v3& q : {a, b, c, d}) {
    if (corners.empty() || norm(q - corners.back()) > 1e-7 * scale) corners.push_back(q);
  }
  if (corners.size() > 1 && norm(corners.front() - corners.back()) <= 1e-7 * scale) corners.pop_back();
  if (corners.size() < 4) return true;
  const v3 n = cross(c - a, d - b);
  const double size = norm(n);
  if (!(size > 0)) return false;  // diagonals parallel: folded flat
  int positive = 0, negative = 0;
  for (std::size_t i = 0; i < 4; ++i) {
    const v3 in = corners[i] - corners[(i + 3) % 4], out = corners[(i + 1) % 4] - corners[i];
    const double turn = dot(cross(in, out), n) / size;
    const double small = 1e-6 * norm(in) * norm(out);
    if (turn > small) ++positive;
    if (turn < -small) ++negative;
  }
  return positive == 0 || negative == 0;
}

// The body as its rings: centre, radius and the ring's points, in order of x.
struct ringset {
  std::vector<double> x, yc, zc, r;
  std::vector<std::vector<v3>> points;
  bool whole = false;
  double step = 0;  // the angle between a ring's points
};

ringset ringsof(const grid& body) {
  ringset s;
  const v3 first = body.at(body.lines / 2, 0), last = body.at(body.lines / 2, body.perline - 1);
  s.whole = norm(first - last) < 1e-6 * (1 + norm(first));
  for (std::size_t l = 0; l < body.lines; ++l) {
    const v3 a = body.at(l, 0), m = body.at(l, body.perline - 1);  // top and bottom of half rings
    double yc = a.y, zc = 0.5 * (a.z + m.z);
    if (s.whole) {
      yc = 0;
      zc = 0;
      for (std::size_t k = 0; k + 1 < body.perline; ++k) {
        yc += body.at(l, k).y / static_cast<double>(body.perline - 1);
        zc += body.at(l, k).z / static_cast<double>(body.perline - 1);
      }
    }
    s.x.push_back(a.x);
    s.yc.push_back(yc);
    s.zc.push_back(zc);
    s.r.push_back(std::hypot(a.y - yc, a.z - zc));
    std::vector<v3> ring;
    for (std::size_t k = 0; k < body.perline; ++k) ring.push_back(body.at(l, k));
    s.points.push_back(ring);
  }
  s.step = (s.whole ? 2 * M_PI : M_PI) / static_cast<double>(body.perline - 1);
  return s;
}

// Where x falls between rings: the ring before it and the fraction of the way to the next.
bool between(const ringset& s, double x, std::size_t& i, double& t) {
  if (x < s.x.front() || x > s.x.back()) return false;
  i = static_cast<std::size_t>(std::upper_bound(s.x.begin(), s.x.end(), x) - s.x.begin());
  i = std::clamp<std::size_t>(i, 1, s.x.size() - 1) - 1;
  const double dx = s.x[i + 1] - s.x[i];
  t = dx > 0 ? (x - s.x[i]) / dx : 0;
  return true;
}

// The section of the body's panels at x: its ring points carried linearly from ring to ring,
// closed across the plane of symmetry for half rings; whether (y, z) is inside it.
bool insidepanels(const ringset& s, double x, double y, double z) {
  std::size_t i = 0;
  double t = 0;
  if (!between(s, x, i, t)) return false;
  const std::vector<v3>& a = s.points[i];
  const std::vector<v3>& b = s.points[i + 1];
  bool in = false;
  const std::size_t n = a.size();
  for (std::size_t k = 0; k < n; ++k) {
    const std::size_t j = (k + 1) % n;  // the last back to the first closes the polygon
    const double y0 = a[k].y + t * (b[k].y - a[k].y), z0 = a[k].z + t * (b[k].z - a[k].z);
    const double y1 = a[j].y + t * (b[j].y - a[j].y), z1 = a[j].z + t * (b[j].z - a[j].z);
    if ((z0 > z) != (z1 > z) && y < y0 + (z - z0) * (y1 - y0) / (z1 - z0)) in = !in;
  }
  return in;
}

bool insidecircles(const ringset& s, double x, double y, double z) {
  std::size_t i = 0;
  double t = 0;
  if (!between(s, x, i, t)) return false;
  const double yc = s.yc[i] + t * (s.yc[i + 1] - s.yc[i]), zc = s.zc[i] + t * (s.zc[i + 1] - s.zc[i]);
  const double r = s.r[i] + t * (s.r[i + 1] - s.r[i]);
  return std::hypot(y - yc, z - zc) < r && (s.whole || y >= 0);
}

// The body's volume (of the half for half rings), integrated exactly: between two rings a
// section's area is quadratic in the fraction, so Simpson's rule is exact, for the panels and
// for the circles alike.
void bodyvolumes(const ringset& s, double& panels, double& circles) {
  panels = circles = 0;
  const auto area = [&](std::size_t i, double t) {
    const std::vector<v3>& a = s.points[i];
    const std::vector<v3>& b = s.points[i + 1];
    double twice = 0;
    for (std::size_t k = 0; k < a.size(); ++k) {
      const std::size_t j = (k + 1) % a.size();
      const double y0 = a[k].y + t * (b[k].y - a[k].y), z0 = a[k].z + t * (b[k].z - a[k].z);
      const double y1 = a[j].y + t * (b[j].y - a[j].y), z1 = a[j].z + t * (b[j].z - a[j].z);
      twice += y0 * z1 - y1 * z0;
    }
    return std::fabs(twice) / 2;
  };
  for (std::size_t i = 0; i + 1 < s.x.size(); ++i) {
    const double dx = s.x[i + 1] - s.x[i];
    panels += dx / 6 * (area(i, 0) + 4 * area(i, 0.5) + area(i, 1));
    const double r0 = s.r[i], r1 = s.r[i + 1];
    circles += (s.whole ? 1 : 0.5) * M_PI * dx * (r0 * r0 + r0 * r1 + r1 * r1) / 3;
  }
}

// A wing as the cells between its surfaces: point k of the upper surface faces point n - 1 - k of
// the lower (one surface standing in the plane faces its own image). Each cell is split into
// tetrahedra; a point is inside the wing when it is inside one.
struct wingsolid {
  std::vector<std::array<v3, 4>> tets;
  v3 low{HUGE_VAL, HUGE_VAL, HUGE_VAL}, high{-HUGE_VAL, -HUGE_VAL, -HUGE_VAL};
};

wingsolid solidof(const grid* upper, const grid& lower) {
  wingsolid w;
  const std::size_t n = lower.perline;
  const auto u = [&](std::size_t l, std::size_t k) {
    if (upper) return upper->at(l, k);
    v3 q = lower.at(l, n - 1 - k);
    q.y = -q.y;
    return q;
  };
  for (std::size_t l = 0; l + 1 < lower.lines; ++l) {
    for (std::size_t k = 0; k + 1 < n; ++k) {
      const v3 c[8] = {u(l, k), u(l, k + 1), u(l + 1, k + 1), u(l + 1, k),
                       lower.at(l, n - 1 - k), lower.at(l, n - 2 - k), lower.at(l + 1, n - 2 - k),
                       lower.at(l + 1, n - 1 - k)};
      // Six tetrahedra about the diagonal from corner 0 to corner 6.
      const int split[6][4] = {{0, 1, 2, 6}, {0, 2, 3, 6}, {0, 3, 7, 6}, {0, 7, 4, 6}, {0, 4, 5, 6}, {0, 5, 1, 6}};
      for (const auto& t : split) w.tets.push_back({c[t[0]], c[t[1]], c[t[2]], c[t[3]]});
      for (const v3& q : c) {
        w.low = {std::min(w.low.x, q.x), std::min(w.low.y, q.y), std::min(w.low.z, q.z)};
        w.high = {std::max(w.high.x, q.x), std::max(w.high.y, q.y), std::max(w.high.z, q.z)};
      }
    }
  }
  return w;
}

bool insidetet(const std::array<v3, 4>& t, v3 q) {
  const auto side = [](v3 a, v3 b, v3 c, v3 p) { return dot(cross(b - a, c - a), p - a); };
  const double s0 = side(t[1], t[2], t[3], q), s1 = side(t[0], t[3], t[2], q);
  const double s2 = side(t[0], t[1], t[3], q), s3 = side(t[0], t[2], t[1], q);
  return (s0 >= 0 && s1 >= 0 && s2 >= 0 && s3 >= 0) || (s0 <= 0 && s1 <= 0 && s2 <= 0 && s3 <= 0);
}

bool insidewing(const wingsolid& w, v3 q) {
  return std::any_of(w.tets.begin(), w.tets.end(), [&](const auto& t) { return insidetet(t, q); });
}

// The least distance from q to the bilinear patch of corners p00, p10 (s = 1), p01 (t = 1) and
// p11, over s in [0, 1] and t in [tlow, thigh]: Newton's steps on the squared distance from the
// patch's middle, each kept within those bounds. Any (s, t) it stops at gives a distance no less
// than the least, so a point it finds near is near.
double patchdistance(v3 p00, v3 p10, v3 p01, v3 p11, v3 q, double tlow, double thigh) {
  const v3 b = p10 - p00, c = p01 - p00, d = (p11 - p10) - (p01 - p00);
  const auto at = [&](double s, double t) {
    return v3{p00.x + s * b.x + t * c.x + s * t * d.x, p00.y + s * b.y + t * c.y + s * t * d.y,
              p00.z + s * b.z + t * c.z + s * t * d.z};
  };
  double s = 0.5, t = std::clamp(0.5, tlow, thigh);
  for (int step = 0; step < 12; ++step) {
    const v3 r = at(s, t) - q;
    const v3 ps{b.x + t * d.x, b.y + t * d.y, b.z + t * d.z}, pt{c.x + s * d.x, c.y + s * d.y, c.z + s * d.z};
    const double gs = dot(r, ps), gt = dot(r, pt);
    double hss = dot(ps, ps), hst = dot(ps, pt) + dot(r, d), htt = dot(pt, pt);
    if (hss * htt - hst * hst <= 0) hst = dot(ps, pt);  // not convex here: Gauss-Newton's step
    const double det = hss * htt - hst * hst;
    if (!(det > 0)) break;
    s = std::clamp(s - (htt * gs - hst * gt) / det, 0.0, 1.0);
    t = std::clamp(t - (hss * gt - hst * gs) / det, tlow, thigh);
  }
  return norm(at(s, t) - q);
}

// The least distance from q to a surface network, each cell the bilinear patch of its four
// points; the cells along its first and last lines carried on along its columns (a surface cut
// or carried to a body at an end keeps its points on them), so far as `reach` cells.
double surfacedistance(const grid& g, v3 q, double reach) {
  double least = HUGE_VAL;
  for (std::size_t l = 0; l + 1 < g.lines; ++l) {
    const double tlow = l == 0 ? -reach : 0, thigh = l + 2 == g.lines ? 1 + reach : 1;
    for (std::size_t k = 0; k + 1 < g.perline; ++k) {
      const v3 p00 = g.at(l, k), p10 = g.at(l, k + 1), p01 = g.at(l + 1, k), p11 = g.at(l + 1, k + 1);
      // Skip a cell whose box, carried as far as it reaches and widened by the least so far, misses q.
      v3 low = p00, high = p00;
      for (const v3& c : {p00, p10, p01, p11, p00 + (p01 - p00) * tlow, p10 + (p11 - p10) * tlow,
                          p00 + (p01 - p00) * thigh, p10 + (p11 - p10) * thigh}) {
        low = {std::min(low.x, c.x), std::min(low.y, c.y), std::min(low.z, c.z)};
        high = {std::max(high.x, c.x), std::max(high.y, c.y), std::max(high.z, c.z)};
      }
      const double margin = std::min(least, 1e300);
      if (q.x < low.x - margin || q.y < low.y - margin || q.z < low.z - margin || q.x > high.x + margin ||
          q.y > high.y + margin || q.z > high.z + margin) {
        continue;
      }
      least = std::min(least, patchdistance(p00, p10, p01, p11, q, tlow, thigh));
    }
  }
  return least;
}

// ---- The run of one model --------------------------------------------------------------------

struct tally {
  int models = 0, written = 0, refused = 0, refusedknown = 0;
  int gridloftown = 0;  // written, with a gap of gridloft's own grid left (100 aft)
  int atwing = 0;       // written, an end at another wing left as it is and crossing it
  // Set for models in which every end meets a body or a wing: one left as it is at a wing is
  // then counted here and the model not judged further.
  bool everyendmeets = false;
  int leftatwing = 0;
  std::map<std::string, int> reasons;
  int openedges = 0, crossings = 0, crossedpanels = 0, offsurface = 0, volume = 0;
  double leastratio = HUGE_VAL, mostratio = 0;
  std::vector<std::string> faults;  // a line for each model written with anything wrong
};

// The summary counts of check's last line: "... 3 partial, 0 with a gap, 0 free, ...".
int counted(const std::string& text, const std::string& what) {
  std::smatch m;
  std::string last = text;
  while (!last.empty() && last.back() == '\n') last.pop_back();
  last = last.substr(last.rfind('\n') == std::string::npos ? 0 : last.rfind('\n') + 1);
  if (!std::regex_search(last, m, std::regex("(\\d+) " + what + "[,:]"))) return -1;
  return std::stoi(m[1].str());
}

// What a refusal says: its last line, and the first line naming an end not joined, its numbers
// left out so that alike reasons count together.
std::string reasonof(const std::string& out) {
  std::string last = out;
  while (!last.empty() && last.back() == '\n') last.pop_back();
  last = last.substr(last.rfind('\n') == std::string::npos ? 0 : last.rfind('\n') + 1);
  std::smatch m;
  if (std::regex_search(out, m, std::regex("\\b[a-z]+ not joined: [^\n]*"))) last += " / " + m[0].str();
  return std::regex_replace(last, std::regex("[-0-9.]+(e[-+]?[0-9]+)?"), "#");
}

// A wing surface as a network's name gives it: the component's name and UPPER or LOWER, and the
// number of a piece another wing's end re-made it in (empty for the first, or one never re-made).
struct surfacename {
  std::string surface;  // "FIN-LOWER"
  std::string piece;    // "", "2", "3", ...
};
std::optional<surfacename> surfaceof(const std::string& name) {
  std::smatch m;
  if (!std::regex_match(name, m, std::regex("(.+-(UPPER|LOWER))([1-9][0-9]?)?"))) return std::nullopt;
  return surfacename{m[1].str(), m[3].str()};
}

void runmodel(drawing drawer, std::uint64_t seed, tally& t) {
  std::string what;
  const std::string script = model(drawer, seed, what);
  const std::string folder = "m" + std::to_string(seed);
  SCOPED_TRACE("model " + std::to_string(seed) + " (" + what + "):\n" + script);
  std::filesystem::create_directories(scratch() / folder);
  writefile(folder + "/model.dat", script);
  const result made = testrun::testfolder().rungridloft("model\n", {.setup = "cd " + folder});
  ASSERT_EQ(made.status, 0) << made.out;
  ++t.models;
  const result joined = wgstool("join " + folder + "/gridloft.wgs " + folder + "/joined.wgs");
  ASSERT_TRUE(joined.status == 0 || joined.status == 1) << joined.out << joined.err;
  if (joined.status == 1) {
    ++t.refused;
    // Named: an end "not joined: WHY", or the last line's "; WHY, so nothing is written".
    const std::string reason = reasonof(joined.out + joined.err);
    const bool named = reason.find(" not joined: ") != std::string::npos ||
                       (reason.find("; ") != std::string::npos && reason.find("so nothing is written") != std::string::npos);
    EXPECT_TRUE(named) << joined.out << joined.err;
    ++t.reasons[reason];
    // A tip near a body that it does not meet, taken for an end that must meet it: known, and
    // left to the judgement of which ends join.
    if (reason.find("tip not joined: ") != std::string::npos) {
      ++t.refusedknown;
    } else {
      t.faults.push_back("model " + std::to_string(seed) + " (" + what + ") refused: " + reason);
    }
    return;
  }
  ++t.written;
  if (t.everyendmeets && joined.out.find(" not joined: it meets the wing ") != std::string::npos) {
    ++t.leftatwing;
    t.faults.push_back("model " + std::to_string(seed) + " (" + what + "): an end left as it is at another wing");
    return;
  }
  ASSERT_EQ(wgstool("weld " + folder + "/joined.wgs " + folder + "/welded.wgs").status, 0);
  const result checked = wgstool("check " + folder + "/welded.wgs");
  const int open = counted(checked.out, "partial") + counted(checked.out, "with a gap") + counted(checked.out, "free");
  const int crossing = counted(checked.out, "crossings? of components");
  std::string findings;  // what is wrong with this model, on one line
  if (open != 0 && what.ends_with("100 aft")) {
    // gridloft's own six digits, 100 aft, can leave a ring of a pointed tail open beside its own
    // first line: known when the original has that gap and join's output has no other.
    const result original = wgstool("check " + folder + "/gridloft.wgs");
    std::istringstream lines(checked.out);
    std::string line;
    bool others = false;
    while (std::getline(lines, line)) {
      const bool edge = line.find(": gap of") != std::string::npos || line.find(": partial") != std::string::npos ||
                        line.find(": free") != std::string::npos;
      others = others || (edge && line.find(" beside its own ") == std::string::npos);
    }
    if (!others && original.out.find(" beside its own ") != std::string::npos) {
      ++t.gridloftown;
      return;
    }
  }
  if (open != 0) findings += " open edges " + std::to_string(open) + ";";
  // An end that meets another wing is left as it is, and passes through what it meets: known,
  // and left to the judgement of which ends join.
  const bool atwing = joined.out.find(" not joined: it meets the wing ") != std::string::npos;
  if (crossing != 0 && atwing) {
    ++t.atwing;
  } else if (crossing != 0) {
    findings += " crossings " + std::to_string(crossing) + ";";
  }
  t.openedges += open != 0;
  t.crossings += crossing != 0 && !atwing;

  const std::vector<grid> before = readgrids((scratch() / folder / "gridloft.wgs").string());
  const std::vector<grid> after = readgrids((scratch() / folder / "joined.wgs").string());
  const std::vector<grid> welded = readgrids((scratch() / folder / "welded.wgs").string());
  const grid& body = before.front();
  const ringset rings = ringsof(body);
  const double scale = rings.x.back() - rings.x.front();
  // Crossed or folded panels, in what a user takes on (gridloft's own grid has none: the
  // generator's models are sound).
  const auto crossedin = [&](const std::vector<grid>& grids) {
    int count = 0;
    for (const grid& g : grids) {
      for (std::size_t l = 0; l + 1 < g.lines; ++l) {
        for (std::size_t k = 0; k + 1 < g.perline; ++k) {
          count += !convex(g.at(l, k), g.at(l, k + 1), g.at(l + 1, k + 1), g.at(l + 1, k), scale);
        }
      }
    }
    return count;
  };
  ASSERT_EQ(crossedin(before), 0);
  int crossed = 0;
  for (const grid& g : welded) {
    for (std::size_t l = 0; l + 1 < g.lines; ++l) {
      for (std::size_t k = 0; k + 1 < g.perline; ++k) {
        if (!convex(g.at(l, k), g.at(l, k + 1), g.at(l + 1, k + 1), g.at(l + 1, k), scale)) {
          if (++crossed == 1) {
            findings += " " + g.name + " row " + std::to_string(l + 1) + " column " + std::to_string(k + 1) + " not convex;";
          }
        }
      }
    }
  }
  t.crossedpanels += crossed != 0;
  // Every point join made on the original surfaces.
  const double tolerance = 2e-5 * scale;
  // The surfaces re-made in pieces around another wing's end: those with a numbered piece.
  std::set<std::string> remade;
  for (const grid& g : after) {
    const std::optional<surfacename> n = surfaceof(g.name);
    if (n && !n->piece.empty()) remade.insert(n->surface);
  }
  const auto ispiece = [&](const grid& g) {
    const std::optional<surfacename> n = surfaceof(g.name);
    return n && remade.contains(n->surface);
  };
  // A body piece's line may end between two junction points, on the component's root edge
  // (the straight side of its panel there), where another curve or cut gives the body a line:
  // a surface's first or last line, or with `pieces` any side of a surface's piece (whose root
  // line may be a side). So may a piece's side along another wing's end, on that end's edge.
  const auto onrootedge = [&](v3 q, bool pieces) {
    const auto onside = [&](v3 a, v3 b) {
      const v3 ab = b - a;
      const double f = dot(ab, ab) > 0 ? std::clamp(dot(q - a, ab) / dot(ab, ab), 0.0, 1.0) : 0;
      return norm(q - (a + ab * f)) <= tolerance;
    };
    for (const grid& g : after) {
      if (!surfaceof(g.name) || (!pieces && ispiece(g))) continue;
      for (const std::size_t l : {std::size_t{0}, g.lines - 1}) {
        for (std::size_t k = 0; k + 1 < g.perline; ++k) {
          if (onside(g.at(l, k), g.at(l, k + 1))) return true;
        }
      }
      if (!ispiece(g)) continue;
      for (const std::size_t k : {std::size_t{0}, g.perline - 1}) {
        for (std::size_t l = 0; l + 1 < g.lines; ++l) {
          if (onside(g.at(l, k), g.at(l + 1, k))) return true;
        }
      }
    }
    return false;
  };
  int off = 0;
  for (const grid& g : after) {
    if (g.name.starts_with("BODY-") && !g.name.starts_with("BODY-B")) {
      for (const v3& q : g.p) {
        std::size_t i = 0;
        double f = 0;
        if (!between(rings, q.x, i, f)) {
          ++off;
          continue;
        }
        const double yc = rings.yc[i] + f * (rings.yc[i + 1] - rings.yc[i]);
        const double zc = rings.zc[i] + f * (rings.zc[i + 1] - rings.zc[i]);
        const double r = rings.r[i] + f * (rings.r[i + 1] - rings.r[i]);
        const double d = std::hypot(q.y - yc, q.z - zc);
        if ((d > r + tolerance || d < r * std::cos(rings.step / 2) - tolerance) && !onrootedge(q, true)) {
          if (++off == 1) findings += " " + g.name + " point at x " + std::to_string(q.x) + " off the body by " + std::to_string(d - r) + ";";
        }
      }
    }
    if (ispiece(g)) {
      // A piece of a surface re-made around another wing's end: on the original surface,
      // carried on along its columns past an end the surface was cut or carried at; or, along
      // the curve between junction points, on the other wing's end edge.
      const grid* old = named(before, surfaceof(g.name)->surface);
      ASSERT_NE(old, nullptr) << g.name;
      const double reach = 4;
      // The original is known to gridloft's six digits: join's points lie on the straight
      // columns between its rounded ends, the cells' patches pass through its rounded points.
      double largest = 0;
      for (const v3& q : old->p) largest = std::max({largest, std::fabs(q.x), std::fabs(q.y), std::fabs(q.z)});
      const double rounding = 1e-5 * largest;
      for (std::size_t l = 0; l < g.lines; ++l) {
        for (std::size_t k = 0; k < g.perline; ++k) {
          const double d = surfacedistance(*old, g.at(l, k), reach);
          if (d > tolerance + rounding && !onrootedge(g.at(l, k), false) && ++off == 1) {
            findings += " " + g.name + " line " + std::to_string(l + 1) + " point " + std::to_string(k + 1) + " off the surface it was cut from by " + std::to_string(d) + ";";
          }
        }
      }
    } else if (g.name.ends_with("-UPPER") || g.name.ends_with("-LOWER")) {
      const grid* old = named(before, g.name);
      ASSERT_NE(old, nullptr) << g.name;
      for (std::size_t k = 0; k < g.perline; ++k) {
        const v3 a = old->at(0, k), b = old->at(old->lines - 1, k), dir = b - a;
        for (std::size_t l = 0; l < g.lines; ++l) {
          const v3 q = g.at(l, k);
          // A surface written as it was (a T-tail's tailplane above the fin) has its points
          // as gridloft rounded them, not on the lines between its rounded ends.
          if (g.lines == old->lines && g.perline == old->perline && norm(q - old->at(l, k)) == 0) continue;
          const double d = norm(dir) > 0 ? norm(cross(q - a, dir)) / norm(dir) : norm(q - a);
          if (d > tolerance && ++off == 1) {
            findings += " " + g.name + " line " + std::to_string(l + 1) + " point " + std::to_string(k + 1) + " off its chordwise line by " + std::to_string(d) + ";";
          }
        }
      }
    }
  }
  t.offsurface += off != 0;
  // The volume against the union of the original solids.
  double bodypanels = 0, bodycircles = 0;
  bodyvolumes(rings, bodypanels, bodycircles);
  double winglow = 0, winghigh = 0, noise = 0;
  draws sample(seed + 7777);
  // Wings joined where one meets another make their union: a wing's sample counts only outside
  // every wing counted before it. Wings left crossing each other are each measured whole.
  std::vector<wingsolid> solids;
  for (const grid& g : before) {
    if (!g.name.ends_with("-LOWER")) continue;
    solids.push_back(solidof(named(before, g.name.substr(0, g.name.size() - 6) + "-UPPER"), g));
    const wingsolid& w = solids.back();
    const v3 size = w.high - w.low;
    // A half model's solids on the +y side (one surface in the plane has its image beyond).
    const double ylow = rings.whole ? w.low.y : std::max(0.0, w.low.y);
    const double box = size.x * (w.high.y - ylow) * size.z;
    const int samples = 6000;
    int outsidepanels = 0, outsidecircles = 0;
    for (int k = 0; k < samples; ++k) {
      const v3 q{sample.uniform(w.low.x, w.high.x), sample.uniform(ylow, w.high.y), sample.uniform(w.low.z, w.high.z)};
      if (!insidewing(w, q)) continue;
      const auto inside = [&](const wingsolid& e) { return insidewing(e, q); };
      if (!atwing && std::any_of(solids.begin(), solids.end() - 1, inside)) continue;
      outsidepanels += !insidepanels(rings, q.x, q.y, q.z);
      outsidecircles += !insidecircles(rings, q.x, q.y, q.z);
    }
    const double p = static_cast<double>(outsidepanels) / samples;
    winglow += box * static_cast<double>(outsidecircles) / samples;
    winghigh += box * p;
    noise += box * std::sqrt(p * (1 - p) / samples);
  }
  const double half = rings.whole ? 1 : 2;  // measure counts the images
  const double low = half * (bodypanels + winglow - 4 * noise), high = half * (bodycircles + winghigh + 4 * noise);
  const result measured = wgstool("measure " + folder + "/welded.wgs");
  std::smatch m;
  ASSERT_TRUE(std::regex_search(measured.out, m, std::regex("model: wetted area [-0-9.e+]+, volume ([-0-9.e+]+)")))
      << measured.out;
  const double volume = std::stod(m[1].str());
  const double middle = half * 0.5 * (bodypanels + bodycircles + winglow + winghigh);
  t.leastratio = std::min(t.leastratio, volume / middle);
  t.mostratio = std::max(t.mostratio, volume / middle);
  const bool within = volume >= low && volume <= high;
  t.volume += !within;
  if (!within) findings += " volume " + std::to_string(volume) + " outside " + std::to_string(low) + " to " + std::to_string(high) + ";";
  if (!findings.empty()) t.faults.push_back("model " + std::to_string(seed) + " (" + what + "):" + findings);
}

TEST(joinproperty, GeneratedWingBodiesJoinWholeOrSayWhyNot) {
  tally t;
  const std::uint64_t models = 300;
  for (std::uint64_t seed = 1; seed <= models; ++seed) {
    runmodel(drawn, seed, t);
    if (HasFatalFailure()) return;
  }
  std::printf("%d models: %d written, %d refused (%d for a known reason: a tip near a body taken for an "
              "end that meets it)\n  written with open edges %d, crossings %d, crossed panels %d, points off the "
              "original surfaces %d, volume outside its bounds %d; volume over the middle of its bounds %.4f to %.4f\n",
              t.models, t.written, t.refused, t.refusedknown, t.openedges, t.crossings, t.crossedpanels,
              t.offsurface, t.volume, t.leastratio, t.mostratio);
  std::printf("  written with a gap that gridloft's own grid has 100 aft (a pointed tail's last ring): %d\n", t.gridloftown);
  std::printf("  written with an end at another wing left as it is, crossing it: %d\n", t.atwing);
  for (const auto& [reason, count] : t.reasons) std::printf("  refused %d: %s\n", count, reason.c_str());
  for (const std::string& fault : t.faults) std::printf("  %s\n", fault.c_str());
  EXPECT_GT(t.written, static_cast<int>(models) / 2);
  EXPECT_EQ(t.openedges, 0);
  // None, even where a junction curve turns sharply around the body just ahead of its trailing
  // edge (a tailplane whose root reaches the narrow end of a tail cone, model 211: its last
  // segment sweeps some 28 degrees round the cone in 0.01 of x), where a panel between two lines
  // across the band at their own x would lean over so far that it folds.
  EXPECT_EQ(t.crossedpanels, 0);
  EXPECT_EQ(t.offsurface, 0);
  EXPECT_EQ(t.volume, 0);
  EXPECT_EQ(t.crossings, 0);
  // A root partly in a narrow tail cone and by a wing's box (models 46 and 106) is refused for
  // the body it reaches, never left crossing the wing.
  EXPECT_EQ(t.atwing, 0);
}

// The same judgements over models with a wing on a wing: a T-tail, or a tailplane on the side of
// the fin. Every end of these meets a body or a wing, and every one is to be joined.
TEST(joinproperty, GeneratedWingsOnWingsJoinWholeOrSayWhyNot) {
  tally t;
  t.everyendmeets = true;
  const std::uint64_t models = 120;
  for (std::uint64_t seed = 1; seed <= models; ++seed) {
    runmodel(drawnwingonwing, seed, t);
    if (HasFatalFailure()) return;
  }
  std::printf("%d models: %d written, %d refused (%d for a tip near a body taken for an end that meets it)\n"
              "  written with open edges %d, crossings %d, crossed panels %d, points off the original surfaces "
              "%d, volume outside its bounds %d; volume over the middle of its bounds %.4f to %.4f\n",
              t.models, t.written, t.refused, t.refusedknown, t.openedges, t.crossings, t.crossedpanels,
              t.offsurface, t.volume, t.leastratio, t.mostratio);
  std::printf("  written with a gap that gridloft's own grid has 100 aft (a pointed tail's last ring): %d\n", t.gridloftown);
  std::printf("  written with an end at another wing left as it is (not judged further): %d\n", t.leftatwing);
  for (const auto& [reason, count] : t.reasons) std::printf("  refused %d: %s\n", count, reason.c_str());
  for (const std::string& fault : t.faults) std::printf("  %s\n", fault.c_str());
  EXPECT_GT(t.written, static_cast<int>(models) / 2);
  EXPECT_EQ(t.leftatwing, 0);
  EXPECT_EQ(t.openedges, 0);
  EXPECT_EQ(t.crossedpanels, 0);
  EXPECT_EQ(t.offsurface, 0);
  EXPECT_EQ(t.volume, 0);
  EXPECT_EQ(t.crossings, 0);
}

}  // namespace
