// The WING command.
#include "geometry/createwing.h"

#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

#include "geometry/fillarray.h"
#include "geometry/freeformat.h"
#include "geometry/networkwriter.h"
#include "geometry/outputfiles.h"
#include "geometry/parameters.h"
#include "geometry/wingthickness.h"
#include "geometry/outputsize.h"
#include "geometry/workingstorage.h"
#include "wgs/gridloftnames.h"

namespace gridloftutilities {

// The suffixes of the networks written here, from the one table of names.
constexpr std::string_view uppersuffix = wgs::suffixtext(wgs::namepart::upper);
constexpr std::string_view lowersuffix = wgs::suffixtext(wgs::namepart::lower);
constexpr std::string_view rootcapsuffix = wgs::suffixtext(wgs::namepart::rootcap);
constexpr std::string_view tipcapsuffix = wgs::suffixtext(wgs::namepart::tipcap);

float hypot(float a, float b) {
  const float aa = std::fabs(a);
  const float bb = std::fabs(b);
  if (aa == 0.0f && bb == 0.0f) return 0.0f;
  if (aa > bb) {
    const float q = bb / aa;
    return aa * std::sqrt(1.0f + q * q);
  }
  const float q = aa / bb;
  return bb * std::sqrt(1.0f + q * q);
}

namespace {

// The two ruled surfaces of the panel: a point at half-thickness t lies at +t along the normal
// (-s, c) on the upper surface and at -t on the lower.
struct wingsurface {
  std::span<const float> xroot, xtip, troot, ttip;
  pointdistribution eta;
  float rooty, rootz, dy, dz, c, s;

  // The points of station j, upper surface from the trailing edge, lower from the leading edge.
  // The surface is a template parameter so that the loop has no branch in it; each coordinate is
  // still the same float operations in the same order.
  template <bool upper>
  void station(std::size_t j, std::span<float> coor) const {
    const float e = eta[j];
    const float w = 1.0f - e;
    const float yspan = rooty + e * dy;
    const float zspan = rootz + e * dz;
    const std::size_t n = xroot.size();
    for (std::size_t k = 0; k < n; ++k) {
      const std::size_t i = upper ? n - 1 - k : k;
      const float x = e * xtip[i] + w * xroot[i];
      const float t = e * ttip[i] + w * troot[i];
      float* point = &coor[3 * k];
      point[0] = x;
      if constexpr (upper) {
        point[1] = yspan - s * t;
        point[2] = zspan + c * t;
      } else {
        point[1] = yspan + s * t;
        point[2] = zspan - c * t;
      }
    }
  }
};

// A closing network: three lines in the plane of one section, displaced in z only. The first
// line stands at z + first * t, the last at z - first * t.
void writeclosingnetwork(outputsink& wgs, std::string_view suffix, std::span<const float> x,
                         std::span<const float> t, float y, float z, float first,
                         std::span<float> coor) {
  const std::size_t n = x.size();
  beginnetwork(wgs, suffix, 3, static_cast<std::int64_t>(n));
  for (const float sign : {first, 0.0f, -first}) {
    for (std::size_t i = 0; i < n; ++i) {
      coor[3 * i] = x[i];
      coor[3 * i + 1] = y;
      if (sign > 0.0f) {
        coor[3 * i + 2] = z + t[i];
      } else if (sign < 0.0f) {
        coor[3 * i + 2] = z - t[i];
      } else {
        coor[3 * i + 2] = z;
      }
    }
    writenetworkline(wgs, coor);
  }
}

// One surface of the panel as a network, a line a station.
template <bool upper>
void writesurface(outputsink& wgs, std::string_view suffix, const wingsurface& surface,
                  std::vector<float>& coor) {
  const std::size_t nstations = surface.eta.size();
  beginnetwork(wgs, suffix, static_cast<std::int64_t>(nstations),
               static_cast<std::int64_t>(coor.size() / 3));
  for (std::size_t j = 0; j < nstations; ++j) {
    surface.station<upper>(j, coor);
    writenetworkline(wgs, coor);
  }
}

}  // namespace

void createwing() {
  const geometryparameters& p = parameters;
  if (p.rows < 1 || p.cols < 1) return;
  const std::string_view name = trimmed(p.name);
  // Root and tip in one place give no span direction; such a panel is refused rather than
  // written as a grid of NaN.
  if (p.tipy == p.rooty && p.tipz == p.rootz) {
    consoleline(*files.console, "Wing " + std::string(name) +
                                    " not created: root and tip have the same y and z");
    return;
  }
  consoleline(*files.console, "Creating wing network named " + std::string(name));
  takestorage("wing", name, "ROWS " + std::to_string(p.rows), wingstorage(p.rows));
  takeroom("wing", name, wingoutput(p));

  const std::size_t npoints = static_cast<std::size_t>(p.rows) + 1;
  const std::size_t nstations = static_cast<std::size_t>(p.cols) + 1;
  // Arrays along the chord only: the spanwise stations are made one at a time, so memory
  // follows one network line however many stations there are.
  std::vector<float> xroot(npoints), xtip(npoints), troot(npoints), ttip(npoints);
  std::vector<float> coor(3 * npoints);

  fillarray(p.rootle, p.rootte, xroot, p.iroot);
  fillarray(p.tiple, p.tipte, xtip, p.itip);
  const pointdistribution eta(0.0f, 1.0f, nstations, p.ispan);

  const float dy = p.tipy - p.rooty;
  const float dz = p.tipz - p.rootz;
  const float h = hypot(dy, dz);
  const float c = dy / h;
  const float s = dz / h;

  const bool thin = p.tcroot == 0.0f && p.tctip == 0.0f;
  const bool central = p.rooty == 0.0f && p.tipy == 0.0f;
  if (!thin) {
    loadwingthicknessarray(p.sect, xroot, p.tcroot, troot);
    loadwingthicknessarray(p.sect, xtip, p.tctip, ttip);
  }

  const wingsurface surface{xroot, xtip, troot, ttip, eta, p.rooty, p.rootz, dy, dz, c, s};
  outputsink& wgs = *files.wgs;
  if (!thin && !central) writesurface<true>(wgs, uppersuffix, surface, coor);
  writesurface<false>(wgs, lowersuffix, surface, coor);
  if (p.lefttip && !thin && p.rootle < p.rootte) {
    writeclosingnetwork(wgs, rootcapsuffix, xroot, troot, p.rooty, p.rootz, 1.0f, coor);
  }
  if (p.righttip && !thin && p.tiple < p.tipte) {
    writeclosingnetwork(wgs, tipcapsuffix, xtip, ttip, p.tipy, p.tipz, -1.0f, coor);
  }
}

}  // namespace gridloftutilities
