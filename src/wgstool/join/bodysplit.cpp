// Re-making a body of half rings around one junction curve.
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

}  // namespace wgstool
