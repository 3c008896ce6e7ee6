// Re-making a body of half rings around its junction curves: one (splitbody) or several apart
// along it (splitbodyaround).
#include "wgstool/join/bodysplit.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

namespace wgstool {

namespace {

constexpr double pi = std::numbers::pi;

double angleon(const ring& r, const wgs::point3& p) {
  return std::atan2(double{p.y} - r.yc, double{p.z} - r.zc);
}

wgs::point3 ringpoint(const ring& r, double theta) {
  // The top and bottom stay in the ring's plane of symmetry, as gridloft keeps them.
  const double y = theta == 0 || theta == pi ? r.yc : r.yc + r.r * std::sin(theta);
  return {static_cast<float>(r.x), static_cast<float>(y), static_cast<float>(r.zc + r.r * std::cos(theta))};
}

void put(std::vector<float>& xyz, const wgs::point3& p) {
  xyz.push_back(p.x);
  xyz.push_back(p.y);
  xyz.push_back(p.z);
}

// count + 1 points of ring r from angle a to angle b, `exact` standing for the one at `at`
// (0 the first, count the last; another value for none).
void arc(std::vector<float>& xyz, const ring& r, double a, double b, int count, int at,
         const wgs::point3& exact) {
  for (int i = 0; i <= count; ++i) {
    const double theta = i == count ? b : a + (b - a) * i / count;
    put(xyz, i == at ? exact : ringpoint(r, theta));
  }
}

madenetwork made(const std::string& name, int perline, std::vector<float> xyz) {
  madenetwork m{name, static_cast<int>(xyz.size() / 3 / static_cast<std::size_t>(perline)), perline,
                std::move(xyz)};
  return m;
}

// One surface standing on the top of the body, its leading and trailing edges in the plane of
// symmetry: a central fin, of which gridloft writes the half on the positive-y side (its image
// is the other half). The body between the plane and the curve is covered by it, so the body is
// re-made below the curve alone.
bool ontop(const bodyshape& body, const std::vector<wgs::point3>& upper,
           const std::vector<wgs::point3>& lower) {
  if (upper != lower) return false;
  for (const wgs::point3* p : {&upper.front(), &upper.back()}) {
    const std::optional<ring> r = ringat(body, p->x);
    if (!r || angleon(*r, *p) != 0) return false;
  }
  return true;
}

std::string check(const bodyshape& body, const std::vector<wgs::point3>& upper,
                  const std::vector<wgs::point3>& lower) {
  if (body.full) return "the body has whole rings; only a body of half rings is re-made as yet";
  if (upper.size() < 2 || upper.size() != lower.size()) return "its curves do not pair";
  if (!(upper.front() == lower.front())) return "its upper and lower surfaces part at the leading edge";
  if (!(upper.front().x > body.rings.front().x) || !(upper.back().x < body.rings.back().x) ||
      !(lower.back().x < body.rings.back().x)) {
    return "its curve reaches the body's first or last station";
  }
  const bool top = ontop(body, upper, lower);
  for (std::size_t k = 0; k < upper.size(); ++k) {
    if (k > 0 && (!(upper[k].x > upper[k - 1].x) || !(lower[k].x > lower[k - 1].x))) {
      return "its curve does not run aft point after point";
    }
    const double tu = angleon(*ringat(body, upper[k].x), upper[k]);
    const double tl = angleon(*ringat(body, lower[k].x), lower[k]);
    // By the plane of symmetry only a fin standing on the top (ontop) is re-made as yet.
    if ((!(tu > 1e-3) && !(top && tu >= 0)) || !(tl < pi - 1e-3)) {
      return "it meets the body on its plane of symmetry off the top";
    }
    if (tu > tl) return "its upper surface meets the body below its lower";
  }
  return {};
}

}  // namespace

std::string madename(const std::string& body, const char* suffix) {
  return body.substr(0, std::min<std::size_t>(body.size(), 6)) + suffix;
}

bodysplit splitbody(const bodyshape& body, const std::vector<wgs::point3>& upper,
                    const std::vector<wgs::point3>& lower) {
  bodysplit result;
  result.why = check(body, upper, lower);
  if (!result.why.empty()) return result;
  const std::size_t n = upper.size();
  const ring le = *ringat(body, upper.front().x);
  const double thetale = angleon(le, upper.front());
  // As many angular intervals above and below as the body's rings have there on the whole.
  double meanup = 0, meanlow = 0;
  for (std::size_t k = 0; k < n; ++k) {
    meanup += angleon(*ringat(body, upper[k].x), upper[k]) / static_cast<double>(n);
    meanlow += angleon(*ringat(body, lower[k].x), lower[k]) / static_cast<double>(n);
  }
  const double step = pi / static_cast<double>(body.perline - 1);
  const bool top = ontop(body, upper, lower);
  const int above = top ? 0 : std::max(1, static_cast<int>(std::lround(meanup / step)));
  const int below = std::max(1, static_cast<int>(std::lround((pi - meanlow) / step)));

  std::vector<float> aheadup, aheadlow;
  std::vector<ring> stations;
  for (const ring& r : body.rings) {
    if (r.x < le.x) stations.push_back(r);
  }
  stations.push_back(le);
  for (const ring& r : stations) {
    const bool last = r.x == le.x;
    if (!top) arc(aheadup, r, 0, thetale, above, last ? above : -1, upper.front());
    arc(aheadlow, r, thetale, pi, below, last ? 0 : -1, upper.front());
  }
  if (!top) result.networks.push_back(made(madename(body.name, "-FU"), above + 1, std::move(aheadup)));
  result.networks.push_back(made(madename(body.name, "-FL"), below + 1, std::move(aheadlow)));

  std::vector<float> up, low;
  for (std::size_t k = 0; k < n; ++k) {
    const ring ru = *ringat(body, upper[k].x);
    if (!top) arc(up, ru, 0, angleon(ru, upper[k]), above, above, upper[k]);
    const ring rl = *ringat(body, lower[k].x);
    arc(low, rl, angleon(rl, lower[k]), pi, below, 0, lower[k]);
  }
  if (!top) result.networks.push_back(made(madename(body.name, "-U"), above + 1, std::move(up)));
  result.networks.push_back(made(madename(body.name, "-L"), below + 1, std::move(low)));

  // Behind: from the trailing edge's points (one, or two at a blunt trailing edge, with a strip
  // between them behind its base) to the stations behind both.
  const wgs::point3 teu = upper.back(), tel = lower.back();
  const ring ru = *ringat(body, teu.x), rl = *ringat(body, tel.x);
  const double thetau = angleon(ru, teu), thetal = angleon(rl, tel);
  std::vector<ring> behind;
  for (const ring& r : body.rings) {
    if (r.x > std::max(teu.x, tel.x)) behind.push_back(r);
  }
  std::vector<float> aftup, aftmid, aftlow;
  if (!top) arc(aftup, ru, 0, thetau, above, above, teu);
  arc(aftlow, rl, thetal, pi, below, 0, tel);
  const bool blunt = !(teu == tel);
  const int strip = std::max(1, static_cast<int>(std::lround((thetal - thetau) / step)));
  if (blunt) {
    for (int i = 0; i <= strip; ++i) {
      const double t = static_cast<double>(i) / strip;
      const ring r = *ringat(body, teu.x + t * (double{tel.x} - teu.x));
      put(aftmid, i == 0 ? teu : i == strip ? tel : ringpoint(r, thetau + t * (thetal - thetau)));
    }
  }
  for (const ring& r : behind) {
    if (!top) arc(aftup, r, 0, thetau, above, -1, teu);
    if (blunt) arc(aftmid, r, thetau, thetal, strip, -1, teu);
    arc(aftlow, r, thetal, pi, below, -1, tel);
  }
  const auto lastof = [&](const std::vector<float>& xyz, int perline, bool skipfirst) {
    const std::size_t start = xyz.size() - 3 * static_cast<std::size_t>(perline);
    for (std::size_t k = start + (skipfirst ? 3 : 0); k < xyz.size(); k += 3) {
      result.lastring.push_back({xyz[k], xyz[k + 1], xyz[k + 2]});
    }
  };
  if (!top) lastof(aftup, above + 1, false);
  if (blunt) lastof(aftmid, strip + 1, true);
  lastof(aftlow, below + 1, !top);
  result.aft = result.networks.size();
  if (!top) result.networks.push_back(made(madename(body.name, "-AU"), above + 1, std::move(aftup)));
  if (blunt) result.networks.push_back(made(madename(body.name, "-AM"), strip + 1, std::move(aftmid)));
  result.networks.push_back(made(madename(body.name, "-AL"), below + 1, std::move(aftlow)));
  return result;
}

namespace {

// The body between two junction curves or ahead of the first: the stations `at` (the first and
// last ones with the junction points `first` and `last` on them, when given), split along the
// angle that runs linearly in x from `from` to `to`, into a network above and one below.
void stretch(bodysplit& result, const bodyshape& body, const std::string& above,
             const std::string& below, const std::vector<ring>& at, double from, double to,
             int countabove, int countbelow, const wgs::point3* first, const wgs::point3* last) {
  std::vector<float> up, low;
  const double x0 = at.front().x, x1 = at.back().x;
  for (std::size_t i = 0; i < at.size(); ++i) {
    const ring& r = at[i];
    const double theta = i == 0 ? from : i + 1 == at.size() ? to : from + (to - from) * (r.x - x0) / (x1 - x0);
    const wgs::point3* exact = i == 0 ? first : i + 1 == at.size() ? last : nullptr;
    const wgs::point3 none{};
    arc(up, r, 0, theta, countabove, exact ? countabove : -1, exact ? *exact : none);
    arc(low, r, theta, pi, countbelow, exact ? 0 : -1, exact ? *exact : none);
  }
  result.networks.push_back(made(madename(body.name, above.c_str()), countabove + 1, std::move(up)));
  result.networks.push_back(made(madename(body.name, below.c_str()), countbelow + 1, std::move(low)));
}

}  // namespace

bodysplit splitbodyaround(const bodyshape& body, const std::vector<curvepair>& curves) {
  if (curves.size() == 1) return splitbody(body, curves[0].upper, curves[0].lower);
  bodysplit result;
  double meanup = 0, meanlow = 0, count = 0;
  for (std::size_t i = 0; i < curves.size(); ++i) {
    const curvepair& c = curves[i];
    const std::string which = "its component " + std::to_string(i + 1) + " along the body: ";
    result.why = check(body, c.upper, c.lower);
    if (result.why.empty() && ontop(body, c.upper, c.lower)) {
      result.why = "a fin on the top beside other components is not re-made as yet";
    }
    if (result.why.empty() && !(c.upper.back() == c.lower.back())) {
      result.why = "a blunt trailing edge beside other components is not re-made as yet";
    }
    if (result.why.empty() && i > 0 &&
        !(std::max(curves[i - 1].upper.back().x, curves[i - 1].lower.back().x) < c.upper.front().x)) {
      result.why = "it overlaps the one ahead along the body, which is not re-made as yet";
    }
    if (!result.why.empty()) {
      result.why = which + result.why;
      return result;
    }
    for (std::size_t k = 0; k < c.upper.size(); ++k) {
      meanup += angleon(*ringat(body, c.upper[k].x), c.upper[k]);
      meanlow += angleon(*ringat(body, c.lower[k].x), c.lower[k]);
      ++count;
    }
  }
  // One count of intervals above and below for all, as the networks between them share edges.
  const double step = pi / static_cast<double>(body.perline - 1);
  const int above = std::max(1, static_cast<int>(std::lround(meanup / count / step)));
  const int below = std::max(1, static_cast<int>(std::lround((pi - meanlow / count) / step)));
  const auto ringsbetween = [&](double x0, double x1) {
    std::vector<ring> at;
    for (const ring& r : body.rings) {
      if (r.x > x0 && r.x < x1) at.push_back(r);
    }
    return at;
  };
  const auto angleof = [&](const wgs::point3& p) { return angleon(*ringat(body, p.x), p); };

  const wgs::point3& le0 = curves.front().upper.front();
  std::vector<ring> at = ringsbetween(-HUGE_VAL, le0.x);
  at.push_back(*ringat(body, le0.x));
  stretch(result, body, "-FU", "-FL", at, angleof(le0), angleof(le0), above, below, nullptr, &le0);
  for (std::size_t i = 0; i < curves.size(); ++i) {
    const curvepair& c = curves[i];
    std::vector<float> up, low;
    for (std::size_t k = 0; k < c.upper.size(); ++k) {
      const ring ru = *ringat(body, c.upper[k].x);
      arc(up, ru, 0, angleon(ru, c.upper[k]), above, above, c.upper[k]);
      const ring rl = *ringat(body, c.lower[k].x);
      arc(low, rl, angleon(rl, c.lower[k]), pi, below, 0, c.lower[k]);
    }
    const std::string n = std::to_string(i + 1);
    result.networks.push_back(made(madename(body.name, ("-U" + n).c_str()), above + 1, std::move(up)));
    result.networks.push_back(made(madename(body.name, ("-L" + n).c_str()), below + 1, std::move(low)));
    const wgs::point3& te = c.upper.back();
    if (i + 1 < curves.size()) {
      // To the next component's leading edge, split along the line from edge to edge.
      const wgs::point3& le = curves[i + 1].upper.front();
      std::vector<ring> between = {*ringat(body, te.x)};
      for (const ring& r : ringsbetween(te.x, le.x)) between.push_back(r);
      between.push_back(*ringat(body, le.x));
      stretch(result, body, "-V" + n, "-W" + n, between, angleof(te), angleof(le), above, below, &te, &le);
    } else {
      std::vector<ring> behind = {*ringat(body, te.x)};
      for (const ring& r : ringsbetween(te.x, HUGE_VAL)) behind.push_back(r);
      result.aft = result.networks.size();
      stretch(result, body, "-AU", "-AL", behind, angleof(te), angleof(te), above, below, &te, nullptr);
      const madenetwork& au = result.networks[result.networks.size() - 2];
      const madenetwork& al = result.networks.back();
      for (const madenetwork* m : {&au, &al}) {
        const std::size_t start = m->xyz.size() - 3 * static_cast<std::size_t>(m->perline);
        for (std::size_t q = start + (m == &al ? 3 : 0); q < m->xyz.size(); q += 3) {
          result.lastring.push_back({m->xyz[q], m->xyz[q + 1], m->xyz[q + 2]});
        }
      }
    }
  }
  return result;
}

}  // namespace wgstool
