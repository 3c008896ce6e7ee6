// Re-making a body around its components' junction curves: the split lines, the slabs between
// the components' edges, the bands between the split lines, and a network for each band in each
// slab.
#include "wgstool/join/bodysplit.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <optional>
#include <utility>

#include "wgstool/common/numbertext.h"
#include "wgs/panelconvexity.h"
#include "wgs/parallel.h"
#include "wgs/unionfind.h"
#include "wgstool/join/wingcut.h"

namespace wgstool {

namespace {

constexpr double pi = std::numbers::pi;

// Two stations nearer than this fraction of the body's length (or of the smallest spacing of the
// points that make them, when that is finer) are one: a line is drawn through both rather than a
// sliver of panels between them. Fins set alike around a body meet it at the same x but for the
// last digits.
constexpr double stationmerge = 1e-3;
constexpr double spacingmerge = 0.1;

// How far inside the plane of symmetry (in angle) a component of a body of half rings must meet
// it, unless it stands in the plane.
constexpr double offplane = 1e-3;

double angleon(const ring& r, const wgs::point3& p) {
  return std::atan2(double{p.y} - r.yc, double{p.z} - r.zc);
}

// The angle `a` taken within half a turn of `reference`.
double near(double a, double reference) {
  while (a - reference > pi) a -= 2 * pi;
  while (reference - a > pi) a += 2 * pi;
  return a;
}

wgs::point3 ringpoint(const ring& r, double theta) {
  // The top and bottom stay in the ring's plane of symmetry, as gridloft keeps them.
  const double y = theta == 0 || theta == pi ? r.yc : r.yc + r.r * std::sin(theta);
  return {static_cast<float>(r.x), static_cast<float>(y), static_cast<float>(r.zc + r.r * std::cos(theta))};
}

// A curve point and the x at which it is taken along its curve: its own x where the curve runs
// aft, and where it turns forward for a stretch past its first point, x spread evenly across that
// stretch, so that the lines across the body from its points still follow one another aft. (A
// stretch forward from the leading edge itself is taken apart: forwardhead.)
struct knot {
  wgs::point3 p;
  double x = 0;
};

// How far a curve may turn forward, as a fraction of its length along the body.
constexpr double forwardturn = 0.05;

// A curve's points as knots; empty when it turns forward by more than forwardturn or does not
// run aft again before its end.
std::vector<knot> knotsof(const std::vector<wgs::point3>& curve) {
  std::vector<knot> result;
  const double extent = double{curve.back().x} - curve.front().x;
  for (std::size_t k = 0; k < curve.size(); ++k) result.push_back({curve[k], curve[k].x});
  for (std::size_t k = 1; k < result.size(); ++k) {
    if (result[k].x > result[k - 1].x) continue;
    std::size_t j = k;
    while (j < result.size() && !(result[j].x > result[k - 1].x)) {
      if (result[k - 1].x - result[j].x > forwardturn * extent) return {};
      ++j;
    }
    if (j == result.size()) return {};
    for (std::size_t i = k; i < j; ++i) {
      result[i].x = result[k - 1].x + (result[j].x - result[k - 1].x) * static_cast<double>(i - k + 1) /
                                          static_cast<double>(j - k + 1);
    }
  }
  return result;
}

// Where a curve runs forward from the leading edge for a stretch (a root carried inward to the
// body meets it on its lower surface, a little behind its leading edge, ahead of the edge's x),
// the component covers the body ahead of the leading edge's x: its split line on that side
// leaves the leading edge for the stretch's most forward point, and the line across the band
// beside it at the cut there runs on from that point along the stretch to the leading edge, so
// that no band reaches under the component nor folds back across the stretch. How many points a
// curve's stretch has ahead of its most forward point (the leading edge first): 0 when it runs
// aft at once, or forward to its end or by more than forwardturn of its length along the body
// (which knotsof refuses).
std::size_t forwardhead(const std::vector<wgs::point3>& curve) {
  std::size_t k = 0;
  while (k + 1 < curve.size() && curve[k + 1].x < curve[k].x) ++k;
  const double extent = double{curve.back().x} - curve.front().x;
  if (k + 1 == curve.size() || double{curve.front().x} - curve[k].x > forwardturn * extent) return 0;
  return k;
}

// Where a curve's last segments turn sharply round the body just ahead of its trailing edge (a
// root that reaches the narrow end of a tail cone sweeps round it in a hundredth of its length),
// the panel beside them, between two lines across the band at their own x, leans over so far
// that it folds. Those segments are then the curve's tail: its split line leaves the curve's
// run at the tail's first point, the cut at the trailing edge meets the line there, and the first
// line across the band behind the cut runs from the trailing edge back along the tail to that
// point before it crosses the band, as a stretch forward from a leading edge is taken. How many
// of each curve's last points are its tail, per component (its upper curve, then its lower):
// none but where the split folds without (splitbodyaround).
using tailcounts = std::vector<std::array<std::size_t, 2>>;

// A split line: straight along the body (at one angle) but where it runs along a component's
// curve. A component's line has one run of curve points, from its leading edge to its trailing
// edge; the plane of symmetry of a body of half rings, at the top or bottom, has one for each fin
// standing on it.
// Components one behind another at about one angle (a wing and a tailplane of the same height)
// share their split lines: one run of curve points for each, and between one's trailing edge and
// the next one's leading edge the line runs from the one's angle to the other's, linearly in x.
struct splitline {
  int component = -1;                          // the first component on it; -1: the plane
  std::vector<std::vector<knot>> runs{};       // in order of x, each in order of x
  double ahead = 0;                            // the angle ahead of the first run (the plane's)
  double behind = 0;                           // the angle behind the last
  bool fixed = false;                          // the plane: its angle everywhere off the runs
  std::vector<std::pair<double, double>> ends{};  // each run's angle at its first and last point
  // Each run's stretch ahead of its first point (forwardhead; empty for most), the leading edge
  // first, and where the line leaves its straight course for the run: the leading edge.
  std::vector<std::vector<wgs::point3>> heads{};
  std::vector<knot> starts{};
  // Each run's stretch behind its last point (tailcounts; empty for most), in order along the curve
  // to the trailing edge, and where the line takes its straight course again: the trailing edge.
  std::vector<std::vector<wgs::point3>> tails{};
  std::vector<knot> finishes{};
};

// Where a band stands within a slab: which line bounds it on each side.
struct band {
  std::size_t low = 0, high = 0;  // split lines on its side of lower and of higher angle
  double turn = 0;                // a whole turn added to `high`'s angles across a whole ring's seam
  std::size_t from = 0;           // the first slab it has (a strip begins behind its edge)
  int count = 1;                  // intervals across it
};

// An x at which the body is cut across: a component's leading or trailing edge (or the nose or
// base), with the exact points the split lines of that component take there.
struct cut {
  double x = 0;
  std::vector<std::pair<std::size_t, knot>> own{};
  bool trailing = false;  // some component's trailing edge
  // The stretches (splitline::heads) whose lines begin their runs on this cut: the line across
  // the band beside each, ahead of the cut, runs on along it to the leading edge.
  std::vector<std::pair<std::size_t, std::vector<wgs::point3>>> heads{};
  // The stretches (splitline::tails) whose lines end their runs on this cut: the line across
  // the band beside each, behind the cut, runs on along it from the trailing edge.
  std::vector<std::pair<std::size_t, std::vector<wgs::point3>>> tails{};
};

// Where lines cross a slab: an x, and the curve points that lie on it (none for a station of the
// body's own).
struct station {
  double x = 0;
  std::vector<std::pair<std::size_t, knot>> knots{};
};

// One line across a band: from a point on its low split line to one on its high one.
struct span {
  wgs::point3 a, b;
  double ta = 0, tb = 0;  // their angles
};

// The state of one split: the body and the lines on it.
class splitter {
 public:
  splitter(const bodyshape& body, const std::vector<curvepair>& curves, const tailcounts& tails)
      : body_(body), curves_(curves), tailcounts_(tails) {}

  // The split step by step: the split lines and bands, the cuts, where the cuts cross the curves,
  // whether names tell the networks apart; then the lines across each band in each slab, how
  // many intervals each band's lines have, the networks, and the lines that close the nose and
  // the base.
  bodysplit run() {
    bodysplit result;
    result.outcome = layout();
    if (result.outcome.done()) result.outcome = cuts();
    if (result.outcome.done()) result.outcome = crossings();
    if (result.outcome.done()) result.outcome = nameable();
    if (!result.outcome.done()) return result;
    std::vector<std::vector<std::vector<span>>> spans(bands_.size());  // [band][slab][line]
    result.outcome = spansof(spans);
    if (!result.outcome.done()) return result;
    const double step = (body_.full ? 2 * pi : pi) / static_cast<double>(body_.perline - 1);
    countsof(spans, step);
    const std::vector<std::pair<std::size_t, std::size_t>> pieces = piecesof();
    networksof(result, pieces, spans, step);
    endlinesof(result, pieces);
    foldsof(result, pieces);
    return result;
  }

  /// The curves (component, 0 upper or 1 lower) beside whose last segment the split run last
  /// folds a panel, and whose tail may grow by one more segment; empty when none does.
  const std::vector<std::pair<std::size_t, int>>& folds() const { return folds_; }

 private:
  // Why the slabs and bands are more networks than their names tell apart, or done.
  verdict nameable() const {
    if (cuts_.size() - 1 <= mostslabs && bands_.size() <= mostbands) return {};
    return verdict::refused("its " + counted(cuts_.size() - 1, "slab", "slabs") + " and " +
                            counted(bands_.size(), "band", "bands") +
                            " are more networks than names can tell apart");
  }

  // The lines across each band in each slab (none in a slab ahead of its first), `spans`
  // [band][slab][line]; why two split lines meet or cross, or done.
  verdict spansof(std::vector<std::vector<std::vector<span>>>& spans) {
    for (std::size_t s = 0; s + 1 < cuts_.size(); ++s) {
      const std::vector<std::vector<station>> stations = slabstations(s);
      for (std::size_t b = 0; b < bands_.size(); ++b) {
        spans[b].emplace_back();
        if (s < bands_[b].from) continue;
        std::vector<span>& lines = spans[b].back();
        const knot low0 = boundary(bands_[b].low, s), high0 = boundary(bands_[b].high, s);
        const knot low1 = boundary(bands_[b].low, s + 1), high1 = boundary(bands_[b].high, s + 1);
        lines.push_back(across(b, low0.p, high0.p));
        const std::vector<station>& here = stations[groupof_[b]];
        for (const station& at : here) {
          const wgs::point3 a = sideof(bands_[b].low, at, here, low0, low1);
          const wgs::point3 e = sideof(bands_[b].high, at, here, high0, high1);
          lines.push_back(across(b, a, e));
        }
        lines.push_back(across(b, low1.p, high1.p));
        for (const span& l : lines) {
          if (!(l.tb - l.ta > minimumwidth)) {
            return verdict::refused("the split lines of " + linename(bands_[b].low) + " and " +
                                    linename(bands_[b].high) + " cross on the body near x " +
                                    shortreal(static_cast<float>(l.a.x)));
          }
        }
      }
    }
    return {};
  }

  // Every band's lines are cut in angle no coarser than the body's rings were (`step`), where it
  // is widest: points on a ring's circle no farther apart than its own make a section of no less
  // area than its own polygon (the sine is concave), so the body re-made never holds less
  // than the body did.
  void countsof(const std::vector<std::vector<std::vector<span>>>& spans, double step) {
    for (std::size_t b = 0; b < bands_.size(); ++b) {
      double widest = 0;
      for (const auto& slab : spans[b]) {
        for (const span& l : slab) widest = std::max(widest, l.tb - l.ta);
      }
      bands_[b].count = std::max(1, static_cast<int>(std::ceil(widest / step - 1e-9)));
    }
  }

  // The networks to make, slab after slab and band after band: (slab, band).
  std::vector<std::pair<std::size_t, std::size_t>> piecesof() const {
    std::vector<std::pair<std::size_t, std::size_t>> pieces;
    for (std::size_t s = 0; s + 1 < cuts_.size(); ++s) {
      for (std::size_t b = 0; b < bands_.size(); ++b) {
        if (s >= bands_[b].from) pieces.emplace_back(s, b);
      }
    }
    return pieces;
  }

  // The networks' points, made side by side: a million points of a body take their sines and
  // cosines on every core (each piece writes its own network and its own share of offbody).
  void networksof(bodysplit& result, const std::vector<std::pair<std::size_t, std::size_t>>& pieces,
                  const std::vector<std::vector<std::vector<span>>>& spans, double step) const {
    result.networks.resize(pieces.size());
    std::vector<double> off(pieces.size(), 0);
    wgs::inparallel(pieces.size(), [&](std::size_t k) {
      const auto [s, b] = pieces[k];
      madenetwork& m = result.networks[k];
      // A stretch forward from a leading edge on the next cut (forwardhead) runs on from the end
      // of this piece's last line, on its side; the piece's other lines have as many intervals
      // more, so its last line's points up to the stretch are the next piece's first line's.
      // So a tail on this piece's first cut (tailcounts) runs on to the start of its first line
      // from the trailing edge, on its side (no piece has both: foldsof), and every line of the
      // band from there to the base has as many intervals more, piece after piece, `prior`
      // those of the cuts ahead of this piece's.
      std::vector<wgs::point3> lowhead, highhead, lowtail, hightail;
      int prior = 0;
      for (std::size_t c = 1; c < s; ++c) {
        for (const auto& tail : cuts_[c].tails) {
          if (tail.first == bands_[b].low || tail.first == bands_[b].high) prior += static_cast<int>(tail.second.size());
        }
      }
      for (const auto& [line, head] : cuts_[s + 1].heads) {
        if (line == bands_[b].low) lowhead.insert(lowhead.end(), head.begin(), head.end());
        if (line == bands_[b].high) highhead.insert(highhead.end(), head.rbegin(), head.rend());
      }
      for (const auto& [line, tail] : cuts_[s].tails) {
        if (line == bands_[b].low) lowtail.insert(lowtail.end(), tail.rbegin(), tail.rend());
        if (line == bands_[b].high) hightail.insert(hightail.end(), tail.begin(), tail.end());
      }
      const int more = static_cast<int>(lowhead.size() + highhead.size() + lowtail.size() + hightail.size());
      const std::vector<span>& lines = spans[b][s];
      const auto stretch = [&](const std::vector<wgs::point3>& points) {
        for (const wgs::point3& p : points) put(m.xyz, p), off[k] = std::max(off[k], offpanels(p, step));
      };
      const int tailed = static_cast<int>(lowtail.size() + hightail.size());
      const int count = bands_[b].count + prior;
      for (std::size_t l = 0; l + 1 < lines.size(); ++l) {
        if (l == 0) stretch(lowtail);
        put(m.xyz, lines[l], l == 0 && tailed > 0 ? count : count + more, step, off[k]);
        if (l == 0) stretch(hightail);
      }
      stretch(lowhead);
      put(m.xyz, lines.back(), count + tailed, step, off[k]);
      stretch(highhead);
      m.name = wgs::bandname(wgs::bodystem(body_.name), s, b);
      m.perline = count + more + 1;
      m.lines = static_cast<int>(spans[b][s].size());
    });
    for (const double o : off) result.offbody = std::max(result.offbody, o);
  }

  // The curves beside whose last segment a piece folds the panel on its last line's end there:
  // those of components with a sharp trailing edge ahead of the base, whose run is long enough
  // to give up another point to its tail behind the cut ahead of the trailing edge, and whose
  // tail's piece behind the edge has no stretch forward on its far cut (its first line would
  // then take both). Sets folds_.
  void foldsof(const bodysplit& result, const std::vector<std::pair<std::size_t, std::size_t>>& pieces) {
    const auto point = [](const madenetwork& m, int l, int p) {
      const float* v = m.xyz.data() + 3 * static_cast<std::size_t>(l * m.perline + p);
      return wgs::point3{v[0], v[1], v[2]};
    };
    for (std::size_t i = 0; i < curves_.size(); ++i) {
      const placed& p = placed_[i];
      if (p.onplane || p.blunt || p.te + 1 >= cuts_.size()) continue;
      for (const std::size_t line : {p.low, p.high}) {
        const std::vector<knot>& run = lines_[line].runs[p.run];
        if (run.size() < 3 || !(run[run.size() - 2].x > cuts_[p.te - 1].x)) continue;
        bool folded = false, headed = false;
        for (std::size_t k = 0; k < pieces.size(); ++k) {
          const std::size_t s = pieces[k].first, b = pieces[k].second;
          if (bands_[b].low != line && bands_[b].high != line) continue;
          if (s == p.te) {
            headed = headed || std::any_of(cuts_[s + 1].heads.begin(), cuts_[s + 1].heads.end(), [&](const auto& h) {
              return h.first == bands_[b].low || h.first == bands_[b].high;
            });
          }
          const madenetwork& m = result.networks[k];
          if (s + 1 != p.te || m.lines < 2) continue;
          const int l = m.lines - 2, at = bands_[b].low == line ? 0 : m.perline - 2;
          folded = folded || !wgs::convexpanel(point(m, l, at), point(m, l, at + 1), point(m, l + 1, at + 1), point(m, l + 1, at));
        }
        if (folded && !headed) folds_.emplace_back(i, line == p.low ? p.lowcurve : 1 - p.lowcurve);
      }
    }
  }

  // Each band's first line (of its network in the first slab; a strip behind a blunt trailing
  // edge does not reach the nose) and its last (in the last slab), band after band.
  void endlinesof(bodysplit& result, const std::vector<std::pair<std::size_t, std::size_t>>& pieces) const {
    const auto line = [](const madenetwork& m, int l) {
      std::vector<wgs::point3> points;
      const float* v = m.xyz.data() + 3 * static_cast<std::size_t>(l * m.perline);
      for (int p = 0; p < m.perline; ++p, v += 3) points.push_back({v[0], v[1], v[2]});
      return points;
    };
    for (std::size_t b = 0; b < bands_.size(); ++b) {
      for (std::size_t k = 0; k < pieces.size(); ++k) {
        if (pieces[k].second != b) continue;
        const madenetwork& m = result.networks[k];
        if (pieces[k].first == 0) result.firstlines.push_back(line(m, 0));
        if (pieces[k].first + 2 == cuts_.size()) result.lastlines.push_back(line(m, m.lines - 1));
      }
    }
  }
  // Narrower than this (in angle) a band has closed up: two split lines meet or cross.
  static constexpr double minimumwidth = 1e-6;

  const bodyshape& body_;
  const std::vector<curvepair>& curves_;
  std::vector<splitline> lines_;
  std::vector<band> bands_;
  std::vector<cut> cuts_;
  std::vector<std::size_t> groupof_;  // for the slab at hand, each band's group
  std::vector<std::vector<std::optional<knot>>> oncurve_;  // [line][cut]: see crossings
  double merge_ = 0;                  // stations nearer than this are one
  // Per component: its two split lines (lower and higher angle), its cuts' places in cuts_, and
  // whether it has a blunt trailing edge.
  struct placed {
    std::size_t low = 0, high = 0;
    std::size_t run = 0;  // its runs' place on those lines
    std::size_t le = 0, te = 0;
    bool blunt = false;
    bool onplane = false;  // one surface standing in the plane of a body of half rings
    bool ontop = false;    // and there on the top (else on the bottom)
    int lowcurve = 0;      // the curve its low line runs along: 0 the upper, 1 the lower
  };
  std::vector<placed> placed_;
  // Per component: its upper and its lower curve as knots (knotsof), worked out once, each but
  // for its stretch forward from the leading edge (forwardhead), which is kept beside it.
  std::vector<std::array<std::vector<knot>, 2>> knots_;
  std::vector<std::array<std::vector<wgs::point3>, 2>> heads_;
  // Per component: the tails of its upper and its lower curve (tailcounts), the trailing edge
  // last, each kept from its run.
  const tailcounts& tailcounts_;
  std::vector<std::array<std::vector<wgs::point3>, 2>> tails_;
  std::vector<std::pair<std::size_t, int>> folds_;  // see folds()

  static void put(std::vector<float>& xyz, const wgs::point3& p) {
    xyz.push_back(p.x);
    xyz.push_back(p.y);
    xyz.push_back(p.z);
  }

  // The points of one line across a band: its ends exactly, between them evenly in angle and in x
  // on the rings there.
  // `off` grows to how far they stand off the original panels (offpanels), worked out for the
  // points between the ends from their angles on their ring: they lie on its circle, farthest
  // off where nearest the middle of a panel's side, 1 - cos(step / 2) / cos(d) of the radius.
  void put(std::vector<float>& xyz, const span& l, int count, double step, double& off) const {
    const bool across = l.a.x == l.b.x;  // one ring for the whole line
    const ring same = *ringat(body_, l.a.x);
    double nearest = HUGE_VAL;  // of a point between the ends, from the middle of a panel's side
    for (int i = 0; i <= count; ++i) {
      if (i == 0 || i == count) {
        put(xyz, i == 0 ? l.a : l.b);
        off = std::max(off, offpanels(i == 0 ? l.a : l.b, step));
        continue;
      }
      const double t = static_cast<double>(i) / count;
      const double x = l.a.x + t * (double{l.b.x} - l.a.x);
      const double theta = l.ta + t * (l.tb - l.ta);
      const ring r = across ? same : *ringat(body_, x);
      put(xyz, ringpoint(r, theta));
      const double d = std::fabs(theta - step * std::floor(theta / step) - step / 2);
      if (across) {
        nearest = std::min(nearest, d);
      } else {
        off = std::max(off, r.r * (1 - std::cos(step / 2) / std::cos(d)));
      }
    }
    if (nearest < HUGE_VAL) off = std::max(off, same.r * (1 - std::cos(step / 2) / std::cos(nearest)));
  }

  // How far p stands off the original grid's panels along the radius through it: between the
  // ring points at angles k step, a panel lies r cos(step / 2) / cos(d) from the axis, d the
  // angle from the middle of its side.
  double offpanels(const wgs::point3& p, double step) const {
    const ring r = *ringat(body_, p.x);
    if (!(r.r > 0)) return 0;
    const double theta = angleon(r, p);
    const double d = theta - step * std::floor(theta / step) - step / 2;
    const double panel = r.r * std::cos(step / 2) / std::cos(d);
    return std::fabs(std::hypot(double{p.y} - r.yc, double{p.z} - r.zc) - panel);
  }

  // Where the line at station `at` meets split line `line` on the side of a band that runs from
  // `first` to `last` along it: the line's own junction point there, or its point at the
  // station's x. A station ahead of where this side begins (a cut that meets the curve at one of
  // its points behind the cut's x, while the band's other side has junction points between) ends
  // a little behind that beginning instead, the stations ahead of it spread over the first half
  // of the way to the next station there, in order; and so behind its end. The ends depend on
  // the line and the group's stations alone, so that the bands either side of it share them,
  // and no junction point of the other side is passed by.
  wgs::point3 sideof(std::size_t line, const station& at, const std::vector<station>& stations,
                     const knot& first, const knot& last) const {
    for (const auto& [d, k] : at.knots) {
      if (d == line) return k.p;
    }
    const bool ahead = !(at.x > first.x), behind = !(at.x < last.x);
    if (!ahead && !behind) return pointat(line, at.x);
    std::size_t before = 0, count = 0;  // its place among the stations so placed, and their count
    double next = ahead ? last.x : first.x;  // the nearest station within the side
    for (const station& t : stations) {
      const bool same = ahead ? !(t.x > first.x) : !(t.x < last.x);
      if (same) {
        before += t.x < at.x;
        ++count;
      } else {
        next = ahead ? std::min(next, t.x) : std::max(next, t.x);
      }
    }
    if (ahead) {
      const double f = static_cast<double>(before + 1) / static_cast<double>(count + 1);
      return pointat(line, first.x + 0.5 * f * (next - first.x));
    }
    const double f = static_cast<double>(count - before) / static_cast<double>(count + 1);
    return pointat(line, last.x - 0.5 * f * (last.x - next));
  }

  std::string linename(std::size_t line) const {
    const splitline& d = lines_[line];
    if (d.component >= 0) return curves_[static_cast<std::size_t>(d.component)].name;
    return d.ahead == 0 ? "the top of the body" : "the bottom of the body";
  }

  // The angle of split line `line` at its point p, within half a turn of its own angle.
  double angleat(std::size_t line, const wgs::point3& p) const {
    const splitline& d = lines_[line];
    const ring r = *ringat(body_, p.x);
    if (d.fixed) {
      // The plane, but where a fin standing on it covers the body up to its curve.
      const bool onfin = std::any_of(d.runs.begin(), d.runs.end(), [&](const std::vector<knot>& run) {
        return p.x > run.front().p.x && p.x < run.back().p.x;
      });
      if (!onfin || !(r.r > 0)) return d.ahead;
      return near(angleon(r, p), d.ahead);
    }
    if (!(r.r > 0)) return straightangle(d, p.x);  // a pointed nose or tail
    return near(angleon(r, p), straightangle(d, p.x));
  }

  // The point of split line `line` at x (not one of its curve points): on the chord between two
  // curve points within a run, on the body at the line's angle elsewhere.
  wgs::point3 pointat(std::size_t line, double x) const {
    const splitline& d = lines_[line];
    for (const std::vector<knot>& run : d.runs) {
      if (x > run.back().x) continue;
      if (x < run.front().x) break;
      const auto after = std::lower_bound(run.begin(), run.end(), x,
                                          [](const knot& k, double v) { return k.x < v; });
      if (after->x == x || after == run.begin()) return after->p;
      const knot& a = *(after - 1);
      return along(a.p, after->p, (x - a.x) / (after->x - a.x));
    }
    return ringpoint(*ringat(body_, x), straightangle(d, x));
  }

  // The angle of a split line off its runs at x: the plane's; ahead of the first run and behind
  // the last, the angle of its end there; between two runs, from the one's to the other's.
  static double straightangle(const splitline& d, double x) {
    if (d.fixed || d.runs.empty()) return d.ahead;
    if (x <= d.starts.front().x) return d.ahead;
    for (std::size_t k = 0; k + 1 < d.runs.size(); ++k) {
      const knot& from = d.finishes[k];
      const knot& to = d.starts[k + 1];
      if (x < from.x || x > to.x) continue;
      const double t = (x - from.x) / (to.x - from.x);
      return d.ends[k].second + t * (d.ends[k + 1].first - d.ends[k].second);
    }
    return d.behind;
  }

  // The point of split line `line` on cut c: its own exact point there; where the cut crosses
  // one of its curves, the curve point nearest it (so that no cut ends on a panel side of the
  // component's edge, which would then abut two networks along one side); else its point at the
  // cut's x.
  knot boundary(std::size_t line, std::size_t c) const {
    for (const auto& [d, k] : cuts_[c].own) {
      if (d == line) return k;
    }
    if (oncurve_[line][c]) return *oncurve_[line][c];
    return {pointat(line, cuts_[c].x), cuts_[c].x};
  }

  // Where each cut crosses each curve: its curve point nearest the cut, one after another along
  // the curve and none of its ends (which are its own cuts'). A curve too coarse for the cuts
  // across it is refused.
  verdict crossings() {
    oncurve_.assign(lines_.size(), std::vector<std::optional<knot>>(cuts_.size()));
    for (std::size_t line = 0; line < lines_.size(); ++line) {
      for (const std::vector<knot>& run : lines_[line].runs) {
        std::size_t last = 0;  // the curve point the cut before took
        for (std::size_t c = 0; c < cuts_.size(); ++c) {
          const double x = cuts_[c].x;
          if (!(x > run.front().x) || !(x < run.back().x)) continue;
          const bool own = std::any_of(cuts_[c].own.begin(), cuts_[c].own.end(),
                                       [&](const auto& o) { return o.first == line; });
          if (own) continue;
          // Ahead of a trailing edge the cut takes the first point at or behind it, behind a
          // leading edge the last at or ahead of it, so that the stations of the component's
          // curve beside it fall within the band's reach on this curve too; the nearest point
          // when there is none.
          std::size_t best = 0, nearest = 0;
          for (std::size_t k = std::max<std::size_t>(last + 1, 1); k + 1 < run.size(); ++k) {
            if (nearest == 0 || std::fabs(run[k].x - x) < std::fabs(run[nearest].x - x)) nearest = k;
            if (cuts_[c].trailing ? run[k].x >= x && best == 0 : run[k].x <= x) best = k;
          }
          if (best == 0) best = nearest;
          if (best == 0) {
            return verdict::refused("the curve of " + linename(line) + " has too few points for the " +
                                    "cuts across it at the other components' edges");
          }
          oncurve_[line][c] = run[best];
          last = best;
        }
      }
    }
    return {};
  }

  span across(std::size_t b, const wgs::point3& a, const wgs::point3& p) const {
    return {a, p, angleat(bands_[b].low, a), angleat(bands_[b].high, p) + bands_[b].turn};
  }

  // The stations of slab s strictly between its cuts, for each group of bands that must share
  // them (those meeting along a split line that no component stands on there): each an x and
  // the curve points on it. Sets groupof_ for the slab.
  std::vector<std::vector<station>> slabstations(std::size_t s) {
    const std::size_t groups = groupbands(s);
    std::vector<std::vector<station>> result(groups);
    for (std::size_t g = 0; g < groups; ++g) {
      bool curved = false;  // some band of the group has a curve along this slab
      std::vector<station>& stations = result[g];
      stations = curvestations(g, s, curved);
      const double x0 = cuts_[s].x, x1 = cuts_[s + 1].x;
      if (!curved) {
        // No curve bounds these bands here: the body's own stations. (Where one does, they
        // would put points on its panel sides.)
        for (const ring& r : body_.rings) {
          if (r.x > x0 + merge_ && r.x < x1 - merge_) stations.push_back({.x = r.x});
        }
      }
      // Where a cut crosses a curve of these bands at a curve point off the cut's x, the body's
      // own stations between that point and the cut are none of theirs: each line across a band
      // must lie behind its first and ahead of its last, and the bands must share them. A
      // junction point there is kept (its line ends, on the curve the cut crossed, where the cut
      // meets it), or the component's edge would abut the body on a panel side it passes by.
      double from = -HUGE_VAL, to = HUGE_VAL;
      for (std::size_t b = 0; b < bands_.size(); ++b) {
        if (groupof_[b] != g || s < bands_[b].from) continue;
        for (const std::size_t line : {bands_[b].low, bands_[b].high}) {
          from = std::max(from, boundary(line, s).x);
          to = std::min(to, boundary(line, s + 1).x);
        }
      }
      std::erase_if(stations, [&](const station& t) { return t.knots.empty() && (!(t.x > from) || !(t.x < to)); });
    }
    return result;
  }

  // The bands of slab s in groups that share their stations, groupof_ set to each band's group
  // (numbered from 0 in order of their first band); how many groups there are.
  std::size_t groupbands(std::size_t s) {
    wgs::unionfind groups(bands_.size());
    for (const placed& c : placed_) {
      // Off its components (ahead, between them, behind a sharp trailing edge) a pair of lines
      // is one, so the bands on either side meet along it; behind a blunt edge both meet its
      // strip. Each pair once: for the first component on it.
      if (c.onplane || lines_[c.low].component != static_cast<int>(&c - placed_.data())) continue;
      const bool open = std::any_of(placed_.begin(), placed_.end(), [&](const placed& m) {
        return !m.onplane && m.low == c.low && s >= m.le && s < m.te;
      });
      if (open) continue;
      std::vector<std::size_t> meeting;
      for (std::size_t b = 0; b < bands_.size(); ++b) {
        const band& d = bands_[b];
        if (s < d.from) continue;
        if (d.high == c.low || d.low == c.high || (d.low == c.low && d.high == c.high)) meeting.push_back(b);
      }
      for (std::size_t k = 1; k < meeting.size(); ++k) groups.join(meeting[0], meeting[k]);
    }
    groupof_.assign(bands_.size(), 0);
    std::vector<std::size_t> roots;
    for (std::size_t b = 0; b < bands_.size(); ++b) {
      const std::size_t r = groups.find(b);
      auto it = std::find(roots.begin(), roots.end(), r);
      if (it == roots.end()) it = roots.insert(roots.end(), r);
      groupof_[b] = static_cast<std::size_t>(it - roots.begin());
    }
    return roots.size();
  }

  // The stations through the curve points of group g's lines within slab s (points of two lines
  // nearer than the merging distance share one), in order of x; `curved` set when some line of
  // the group runs along a curve in the slab.
  std::vector<station> curvestations(std::size_t g, std::size_t s, bool& curved) const {
    const double x0 = cuts_[s].x, x1 = cuts_[s + 1].x;
    std::vector<std::pair<knot, std::size_t>> points;  // curve points and their lines
    std::vector<std::size_t> seen;
    for (std::size_t b = 0; b < bands_.size(); ++b) {
      if (groupof_[b] != g || s < bands_[b].from) continue;
      for (const std::size_t line : {bands_[b].low, bands_[b].high}) {
        if (std::find(seen.begin(), seen.end(), line) != seen.end()) continue;
        seen.push_back(line);
        const double from = boundary(line, s).x, to = boundary(line, s + 1).x;
        const splitline& d = lines_[line];
        for (std::size_t r = 0; r < d.runs.size(); ++r) {
          const std::vector<knot>& run = d.runs[r];
          // From where the line leaves its straight course: a stretch forward from a leading
          // edge (forwardhead) lies on the cut's line, not along the slab ahead.
          const double start = d.starts.empty() ? run.front().x : d.starts[r].x;
          const double finish = d.finishes.empty() ? run.back().x : d.finishes[r].x;
          curved = curved || (start < x1 && finish > x0);
          for (const knot& k : run) {
            if (k.x > from && k.x < to) points.emplace_back(k, line);
          }
        }
      }
    }
    std::stable_sort(points.begin(), points.end(), [](const auto& a, const auto& b) { return a.first.x < b.first.x; });
    std::vector<station> stations;
    for (const auto& point : points) {
      const knot& p = point.first;
      const std::size_t line = point.second;
      const bool joins = !stations.empty() && p.x - stations.back().x <= merge_ &&
                         std::none_of(stations.back().knots.begin(), stations.back().knots.end(),
                                      [&](const auto& k) { return k.first == line; });
      if (joins) {
        stations.back().knots.emplace_back(line, p);
      } else {
        stations.push_back({.x = p.x, .knots = {{line, p}}});
      }
    }
    return stations;
  }

  // A component's place around the body: the angle of its leading edge (on a whole ring within
  // one turn from the top).
  struct order {
    double angle;
    std::size_t component;
  };
  // Each component's two curves, the one of lower angle on the whole first, and the range of
  // angles they span.
  struct sides {
    int first = 0;  // 0 the upper curve, 1 the lower: the one of lower angle
    double low = 0, high = 0;  // the angles it spans, within half a turn of its leading edge's
  };
  using chain = std::vector<std::size_t>;  // components one behind another on one pair of lines

  // The split lines and the bands between them, in order of angle around the body; what no
  // layout can follow, or done.
  verdict layout() {
    mergedistance();
    std::vector<order> around;
    std::vector<std::vector<knot>> top, bottom;  // the runs of fins standing in the plane
    if (verdict placing = placecurves(around, top, bottom); !placing.done()) return placing;
    if (verdict apart = finsapart(top, bottom); !apart.done()) return apart;
    if (!body_.full) lines_.push_back({.component = -1, .runs = top, .ahead = 0, .behind = 0, .fixed = true});
    const std::vector<sides> side = sidesof(around);
    const std::vector<chain> chains = chainsof(around, side);
    linesof(chains, around, side);
    if (!body_.full) {
      lines_.push_back({.component = -1, .runs = bottom, .ahead = pi, .behind = pi, .fixed = true});
      for (placed& p : placed_) {
        if (p.onplane) p.low = p.high = p.ontop ? 0 : lines_.size() - 1;
      }
    }
    bandsof(chains);
    return {};
  }

  // The merging distance from the body's length and its rings' spacing (placecurves narrows it
  // to the curves' spacing).
  void mergedistance() {
    const double length = body_.rings.back().x - body_.rings.front().x;
    merge_ = stationmerge * length;
    for (std::size_t k = 1; k < body_.rings.size(); ++k) {
      merge_ = std::min(merge_, spacingmerge * (body_.rings[k].x - body_.rings[k - 1].x));
    }
  }

  // Each component's curves as knots, and where it stands: in the plane of a body of half rings
  // (its run in `top` or `bottom`) or at its angle in `around`.
  verdict placecurves(std::vector<order>& around, std::vector<std::vector<knot>>& top,
                          std::vector<std::vector<knot>>& bottom) {
    placed_.assign(curves_.size(), placed{});
    for (std::size_t i = 0; i < curves_.size(); ++i) {
      const curvepair& c = curves_[i];
      if (verdict knotted = knotcurves(c); !knotted.done()) return verdict::refused("its component " + c.name + ": " + knotted.why());
      const double le = angleon(*ringat(body_, c.upper.front().x), c.upper.front());
      if (const std::optional<bool> up = inplane(c)) {
        (*up ? top : bottom).push_back(knots_[i][0]);
        placed_[i].onplane = true;
        placed_[i].ontop = *up;
        continue;
      }
      if (!body_.full && meetsplane(c)) return verdict::refused("its component " + c.name + " meets the body on its plane of symmetry");
      around.push_back({.angle = body_.full && le < 0 ? le + 2 * pi : le, .component = i});
    }
    return {};
  }

  // One component's curves as knots (and their stretches forward from the leading edge), the
  // merging distance narrowed to their spacing; what no layout can follow in them, or done.
  verdict knotcurves(const curvepair& c) {
    if (verdict checked = checkcurve(c); !checked.done()) return checked;
    // A stretch forward from the leading edge is no part of its curve's run (forwardhead).
    const bool single = c.upper == c.lower;
    heads_.emplace_back();
    knots_.emplace_back();
    for (int k = 0; k < 2; ++k) {
      const std::vector<wgs::point3>& curve = k == 0 ? c.upper : c.lower;
      const auto ahead = static_cast<std::ptrdiff_t>(single ? 0 : forwardhead(curve));
      heads_.back()[k].assign(curve.begin(), curve.begin() + ahead);
      knots_.back()[k] = knotsof({curve.begin() + ahead, curve.end()});
    }
    for (const std::vector<knot>& knots : knots_.back()) {
      if (knots.empty()) return verdict::refused("its curve does not run aft point after point");
      for (std::size_t k = 1; k < knots.size(); ++k) {
        merge_ = std::min(merge_, spacingmerge * (knots[k].x - knots[k - 1].x));
      }
    }
    // A tail is no part of its curve's run either; the run keeps two points at least.
    tails_.emplace_back();
    for (int k = 0; k < 2; ++k) {
      std::vector<knot>& run = knots_.back()[k];
      const std::size_t tail = run.size() < 2 ? 0 : std::min(tailcounts_[knots_.size() - 1][k], run.size() - 2);
      for (auto it = run.end() - static_cast<std::ptrdiff_t>(tail); it != run.end(); ++it) tails_.back()[k].push_back(it->p);
      run.resize(run.size() - tail);
    }
    return {};
  }

  // Whether a component of one surface stands in the plane of a body of half rings (its leading
  // and trailing edges in it, the rest on the positive-y side, as gridloft writes a central fin's
  // half): on the top (true) or the bottom (false); nothing when it does not.
  std::optional<bool> inplane(const curvepair& c) const {
    if (body_.full || !(c.upper == c.lower)) return std::nullopt;
    bool plane = true, up = true;
    for (const wgs::point3& p : c.upper) {
      const ring r = *ringat(body_, p.x);
      const bool end = &p == &c.upper.front() || &p == &c.upper.back();
      plane = plane && (end ? double{p.y} == r.yc : double{p.y} >= r.yc);
      up = up && p.z > r.zc;
    }
    if (!plane) return std::nullopt;
    return up;
  }

  // Whether a curve of a component on a body of half rings comes within offplane of its plane.
  bool meetsplane(const curvepair& c) const {
    for (const auto* curve : {&c.upper, &c.lower}) {
      for (const wgs::point3& p : *curve) {
        const double t = angleon(*ringat(body_, p.x), p);
        if (!(t > offplane && t < pi - offplane)) return true;
      }
    }
    return false;
  }

  // The fins standing in the plane, each run in order of x; why two overlap along the body, or
  // done.
  static verdict finsapart(std::vector<std::vector<knot>>& top, std::vector<std::vector<knot>>& bottom) {
    for (auto* runs : {&top, &bottom}) {
      std::sort(runs->begin(), runs->end(), [](const auto& a, const auto& b) { return a.front().x < b.front().x; });
      for (std::size_t k = 1; k < runs->size(); ++k) {
        if (!((*runs)[k].front().x > (*runs)[k - 1].back().x)) {
          return verdict::refused(std::string("two fins on the ") + (runs == &top ? "top" : "bottom") +
                                  " of the body overlap along it");
        }
      }
    }
    return {};
  }

  // Each component's sides (by component; those in the plane left as they are), and whether its
  // trailing edge is blunt.
  std::vector<sides> sidesof(const std::vector<order>& around) {
    std::vector<sides> side(curves_.size());
    for (const order& o : around) {
      const curvepair& c = curves_[o.component];
      double up = 0, low = 0, least = HUGE_VAL, most = -HUGE_VAL;
      for (const auto* curve : {&c.upper, &c.lower}) {
        for (const wgs::point3& p : *curve) {
          const double a = near(angleon(*ringat(body_, p.x), p), o.angle);
          (curve == &c.upper ? up : low) += a / static_cast<double>(curve->size());
          least = std::min(least, a);
          most = std::max(most, a);
        }
      }
      side[o.component] = {.first = up <= low ? 0 : 1, .low = least, .high = most};
      placed_[o.component].blunt = !(c.upper.back() == c.lower.back());
    }
    return side;
  }

  // Chains: a component whose leading edge's line ahead would run through (or within half a
  // step of the body's angles beside) one ending ahead of it, with a sharp trailing edge, or
  // whose trailing edge's line behind would run so through it, follows it on its split lines,
  // which then neither cross the other nor leave a sliver of a band beside it. Others keep
  // lines of their own, straight to the nose and the base. In order of the first one's angle
  // around the body.
  std::vector<chain> chainsof(const std::vector<order>& around, const std::vector<sides>& side) const {
    std::vector<std::size_t> byx;
    for (const order& o : around) byx.push_back(o.component);
    std::sort(byx.begin(), byx.end(), [&](std::size_t a, std::size_t b) {
      return curves_[a].upper.front().x < curves_[b].upper.front().x;
    });
    std::vector<chain> chains;
    for (const std::size_t b : byx) {
      if (chain* best = followed(chains, b, side)) {
        best->push_back(b);
      } else {
        chains.push_back({b});
      }
    }
    const auto angle = [&](std::size_t c) { return angleof(around, c); };
    std::sort(chains.begin(), chains.end(), [&](const auto& a, const auto& b) { return angle(a.front()) < angle(b.front()); });
    return chains;
  }

  // The chain that component b follows (the one whose last trailing edge is the farthest aft of
  // those it may follow), or null. The pointer is into `chains`, valid while it is not resized.
  chain* followed(std::vector<chain>& chains, std::size_t b, const std::vector<sides>& side) const {
    const double margin = 0.5 * (body_.full ? 2 * pi : pi) / static_cast<double>(body_.perline - 1);
    const double le = curves_[b].upper.front().x;
    chain* best = nullptr;
    for (chain& chain : chains) {
      const std::size_t a = chain.back();
      const double te = std::max(curves_[a].upper.back().x, curves_[a].lower.back().x);
      if (placed_[a].blunt || !(te < le - merge_)) continue;
      const auto within = [&](double angle, const sides& range) {
        const double a = near(angle, range.low);
        return a >= range.low - margin && a <= range.high + margin;
      };
      const double lead = angleon(*ringat(body_, curves_[b].upper.front().x), curves_[b].upper.front());
      const wgs::point3& tail = curves_[a].upper.back();
      const double trail = angleon(*ringat(body_, tail.x), tail);
      if (!within(lead, side[a]) && !within(trail, side[b])) continue;
      if (!best || std::max(curves_[best->back()].upper.back().x, curves_[best->back()].lower.back().x) < te) {
        best = &chain;
      }
    }
    return best;
  }

  static double angleof(const std::vector<order>& around, std::size_t component) {
    return std::find_if(around.begin(), around.end(), [&](const order& o) { return o.component == component; })->angle;
  }

  // Each chain's two split lines, the one of lower angle first, and where its components stand
  // on them.
  void linesof(const std::vector<chain>& chains, const std::vector<order>& around, const std::vector<sides>& side) {
    for (const chain& chain : chains) {
      const double reference = angleof(around, chain.front());
      std::size_t at[2] = {lines_.size(), lines_.size() + 1};
      for (int which = 0; which < 2; ++which) {
        splitline d;
        d.component = static_cast<int>(chain.front());
        for (const std::size_t c : chain) {
          const int curve = which == 0 ? side[c].first : 1 - side[c].first;
          const std::vector<knot>& run = knots_[c][curve];
          const std::vector<wgs::point3>& head = heads_[c][curve];
          d.runs.push_back(run);
          d.heads.push_back(head);
          d.starts.push_back(head.empty() ? run.front() : knot{head.front(), head.front().x});
          const std::vector<wgs::point3>& tail = tails_[c][curve];
          d.tails.push_back(tail);
          d.finishes.push_back(tail.empty() ? run.back() : knot{tail.back(), tail.back().x});
          const wgs::point3& start = d.starts.back().p;
          const wgs::point3& finish = d.finishes.back().p;
          d.ends.emplace_back(near(angleon(*ringat(body_, start.x), start), reference),
                              near(angleon(*ringat(body_, finish.x), finish), reference));
        }
        d.ahead = d.ends.front().first;
        d.behind = d.ends.back().second;
        lines_.push_back(std::move(d));
      }
      for (std::size_t k = 0; k < chain.size(); ++k) {
        placed& pl = placed_[chain[k]];
        pl.low = at[0];
        pl.high = at[1];
        pl.run = k;
        pl.lowcurve = side[chain[k]].first;
      }
    }
  }

  // Bands: from each chain's higher line to the next one's lower, and the strip behind a
  // blunt trailing edge (the last of its chain) between its two lines. A strip's first slab is
  // set with the cuts.
  void bandsof(const std::vector<chain>& chains) {
    const std::size_t n = chains.size();
    if (body_.full) {
      for (std::size_t k = 0; k < n; ++k) {
        const placed& c = placed_[chains[k].back()];
        if (c.blunt) bands_.push_back({.low = c.low, .high = c.high});
        const placed& next = placed_[chains[(k + 1) % n].front()];
        bands_.push_back({.low = c.high, .high = next.low, .turn = k + 1 == n ? 2 * pi : 0});
      }
      return;
    }
    std::size_t previous = 0;
    for (std::size_t k = 0; k < n; ++k) {
      const placed& c = placed_[chains[k].back()];
      bands_.push_back({.low = previous, .high = c.low});
      if (c.blunt) bands_.push_back({.low = c.low, .high = c.high});
      previous = c.high;
    }
    bands_.push_back({.low = previous, .high = lines_.size() - 1});
  }

  // The cuts across the body: the nose, every leading and trailing edge (those nearer than the
  // merging distance taken as one), the base.
  verdict cuts() {
    cuts_.push_back({.x = body_.rings.front().x});
    const std::vector<edgecut> edges = edgesof();
    const double nose = body_.rings.front().x, base = body_.rings.back().x;
    cut last{.x = base};
    std::vector<std::size_t> flush;  // components whose trailing edge is the base's cut
    for (const edgecut& e : edges) {
      const cut& edge = e.at;
      if (edge.trailing && edge.x == base && !placed_[e.component].blunt) {
        // Flush with the base: its split lines end there, on its trailing edge's points.
        last.own.insert(last.own.end(), edge.own.begin(), edge.own.end());
        last.trailing = true;
        flush.push_back(e.component);
        continue;
      }
      if (!(edge.x > nose + merge_) || !(edge.x < base - merge_)) {
        return verdict::refused("its component " + curves_[e.component].name + ": its curve reaches the body's first or last station");
      }
      if (cuts_.size() > 1 && edge.x - cuts_.back().x <= merge_) {
        if (!mergecut(edge)) {
          return verdict::refused("its component " + curves_[e.component].name + " is shorter along the body than its grid can follow");
        }
      } else {
        cuts_.push_back(edge);
      }
      (edge.trailing ? placed_[e.component].te : placed_[e.component].le) = cuts_.size() - 1;
    }
    cuts_.push_back(last);
    for (const std::size_t c : flush) placed_[c].te = cuts_.size() - 1;
    for (band& b : bands_) {
      for (const placed& p : placed_) {
        if (p.blunt && b.low == p.low && b.high == p.high) b.from = p.te;
      }
    }
    return {};
  }

  // An edge's cut taken into the last cut, nearer it than the merging distance; false (the last
  // cut left part changed) when the two have a split line in common, a component too short
  // along the body for its edges to be cuts apart.
  bool mergecut(const cut& edge) {
    for (const auto& own : edge.own) {
      for (const auto& had : cuts_.back().own) {
        if (had.first == own.first) return false;
      }
      cuts_.back().own.push_back(own);
    }
    cuts_.back().heads.insert(cuts_.back().heads.end(), edge.heads.begin(), edge.heads.end());
    cuts_.back().tails.insert(cuts_.back().tails.end(), edge.tails.begin(), edge.tails.end());
    cuts_.back().trailing = cuts_.back().trailing || edge.trailing;
    return true;
  }

  // A leading or trailing edge's cut (`trailing` set for the trailing edge), with its component.
  struct edgecut {
    cut at;                     /// the edge's cut, its points the component's own
    std::size_t component = 0;  /// the component whose edge it is
  };

  // Every component's leading and trailing edge as a cut, in order of x (at one x in the order
  // of the components, each leading edge before its trailing edge).
  std::vector<edgecut> edgesof() const {
    std::vector<edgecut> edges;
    for (std::size_t i = 0; i < curves_.size(); ++i) {
      const curvepair& c = curves_[i];
      const placed& p = placed_[i];
      // The trailing edge's points; each line's run ends on the cut at its last point, short of
      // a tail (tailcounts), the tail kept with the cut.
      const knot teu = p.onplane ? knots_[i][0].back() : lines_[p.low].finishes[p.run];
      const knot tel = p.onplane ? teu : lines_[p.high].finishes[p.run];
      const knot lead{c.upper.front(), c.upper.front().x};
      cut le{.x = lead.x};
      cut te{.x = std::max(teu.x, tel.x), .own = {{p.low, p.onplane ? teu : lines_[p.low].runs[p.run].back()}}, .trailing = true};
      if (p.high != p.low) {
        // Each line's run begins on the cut at its first point, past a stretch forward from the
        // leading edge (forwardhead), the stretch kept with the cut.
        for (const std::size_t line : {p.low, p.high}) {
          le.own.emplace_back(line, lines_[line].runs[p.run].front());
          if (!lines_[line].heads[p.run].empty()) le.heads.emplace_back(line, lines_[line].heads[p.run]);
          if (!lines_[line].tails[p.run].empty()) te.tails.emplace_back(line, lines_[line].tails[p.run]);
        }
        te.own.emplace_back(p.high, lines_[p.high].runs[p.run].back());
      } else {
        le.own.emplace_back(p.low, lead);
      }
      edges.push_back({.at = le, .component = i});
      edges.push_back({.at = te, .component = i});
    }
    std::stable_sort(edges.begin(), edges.end(), [](const edgecut& a, const edgecut& b) { return a.at.x < b.at.x; });
    return edges;
  }

  // What no layout can follow in one component's curves.
  verdict checkcurve(const curvepair& c) const {
    if (c.upper.size() < 2 || c.lower.size() < 2) return verdict::refused("its curves have fewer than two points");
    if (!(c.upper.front() == c.lower.front())) return verdict::refused("its upper and lower surfaces part at the leading edge");
    for (const auto* curve : {&c.upper, &c.lower}) {
      for (const wgs::point3& p : *curve) {
        // A trailing edge may end on the base (a fin flush with it), nothing else may reach it.
        const bool flush = &p == &curve->back() && p.x == body_.rings.back().x;
        if (!(p.x > body_.rings.front().x) || (!(p.x < body_.rings.back().x) && !flush)) {
          return verdict::refused("its curve reaches the body's first or last station");
        }
      }
    }
    return {};
  }
};

// How many panels of the networks are not convex.
std::size_t foldedpanels(const bodysplit& split) {
  std::size_t count = 0;
  for (const madenetwork& m : split.networks) {
    std::vector<wgs::point3> points;
    for (std::size_t k = 0; k + 2 < m.xyz.size(); k += 3) points.push_back({m.xyz[k], m.xyz[k + 1], m.xyz[k + 2]});
    count += wgs::nonconvexpanels(static_cast<std::size_t>(m.perline), static_cast<std::size_t>(m.lines), points).size();
  }
  return count;
}

}  // namespace

bodysplit splitbodyaround(const bodyshape& body, const std::vector<curvepair>& curves) {
  // Most bodies are split once; where a panel beside a curve's last segment folds, that segment
  // joins the curve's tail and the body is split again, as long as each split folds fewer
  // panels than the one before (a fold that no tail mends leaves the curve as it is). A split
  // refused on the way gives way to the one before it.
  tailcounts tails(curves.size(), {0, 0});
  splitter first(body, curves, tails);
  bodysplit result = first.run();
  std::vector<std::pair<std::size_t, int>> folds = result.outcome.done() ? first.folds() : decltype(folds){};
  std::size_t folded = folds.empty() ? 0 : foldedpanels(result);
  while (!folds.empty()) {
    for (const auto& [component, curve] : folds) ++tails[component][static_cast<std::size_t>(curve)];
    splitter again(body, curves, tails);
    bodysplit next = again.run();
    if (!next.outcome.done()) break;
    const std::size_t fewer = foldedpanels(next);
    if (!(fewer < folded)) break;
    result = std::move(next);
    folded = fewer;
    folds = again.folds();
  }
  return result;
}

}  // namespace wgstool
