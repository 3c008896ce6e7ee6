// The BODY command.
#include "geometry/createbody.h"

#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

#include "geometry/bodyprofile.h"
#include "geometry/fillarray.h"
#include "geometry/freeformat.h"
#include "geometry/networkwriter.h"
#include "geometry/outputfiles.h"
#include "geometry/parameters.h"
#include "geometry/outputsize.h"
#include "geometry/workingstorage.h"
#include "wgs/gridloftnames.h"

namespace gridloftutilities {

// The suffixes of the networks written here, from the one table of names.
constexpr std::string_view basesuffix = wgs::suffixtext(wgs::namepart::base);

namespace {

void writeangletable(outputsink& dbg, std::string_view label, std::span<const float> values) {
  freeline line(dbg);
  if (!label.empty()) line.text(label);
  for (const float value : values) line.real(value);
  line.end();
}

// The angles of a ring's points and their sines and cosines, a half ring or with ASYM a whole one.
struct ring {
  std::vector<float> theta, stheta, ctheta;
};

ring makering(const geometryparameters& p, std::size_t npoints) {
  ring r{std::vector<float>(npoints), std::vector<float>(npoints), std::vector<float>(npoints)};
  fillarray(0.0f, p.asym ? twopi : pi, r.theta);
  for (std::size_t j = 0; j < npoints; ++j) {
    r.stheta[j] = std::sin(r.theta[j]);
    r.ctheta[j] = std::cos(r.theta[j]);
  }
  // Only the ends are forced; the cosine of pi/2 in float stays the tiny number it is.
  r.stheta[npoints - 1] = 0.0f;
  r.ctheta[0] = 1.0f;
  r.ctheta[npoints - 1] = p.asym ? 1.0f : -1.0f;
  return r;
}

void writeringtables(outputsink& dbg, const ring& r) {
  writeangletable(dbg, "theta", {});
  writeangletable(dbg, "", r.theta);
  writeangletable(dbg, "stheta", r.stheta);
  writeangletable(dbg, "ctheta", r.ctheta);
}

// The body's network, one ring a station; `coor` holds the last ring after it.
void writestations(outputsink& wgs, const geometryparameters& p, const pointdistribution& fs,
                   const ring& r, std::vector<float>& coor) {
  const std::size_t npoints = r.theta.size();
  beginnetwork(wgs, "", p.nfs, static_cast<std::int64_t>(npoints));
  for (std::size_t i = 0; i < fs.size(); ++i) {
    const float x = fs[i];
    const float d = x - p.xnose;
    const float rad = getbodyradius(d);
    const float yc = getbodyy(d);
    const float zc = getbodyz(d);
    for (std::size_t j = 0; j < npoints; ++j) {
      coor[3 * j] = x;
      coor[3 * j + 1] = yc + rad * r.stheta[j];
      coor[3 * j + 2] = zc + rad * r.ctheta[j];
    }
    writenetworkline(wgs, coor);
  }
}

// The base: the last ring, which `coor` holds, and its centre.
void writebase(outputsink& wgs, const geometryparameters& p, const pointdistribution& fs,
               std::vector<float>& coor) {
  const std::size_t npoints = coor.size() / 3;
  beginnetwork(wgs, basesuffix, 2, static_cast<std::int64_t>(npoints));
  writenetworkline(wgs, coor);
  const float ycentre = p.yaxis + p.ybase;
  const float zcentre = p.zaxis + p.zbase;
  for (std::size_t j = 0; j < npoints; ++j) {
    coor[3 * j] = fs[fs.size() - 1];
    coor[3 * j + 1] = ycentre;
    coor[3 * j + 2] = zcentre;
  }
  writenetworkline(wgs, coor);
}

}  // namespace

void createbody() {
  const geometryparameters& p = parameters;
  const std::string_view name = trimmed(p.name);
  // A negative count leaves no ring to build; the body is refused rather than guessed at.
  if (p.nfs < 0 || p.ntheta < 0) {
    consoleline(*files.console, "Body " + std::string(name) +
                                    " not created: NFS and NTHETA must not be negative");
    return;
  }
  consoleline(*files.console, "Creating body network named " + std::string(name));
  takestorage("body", name, "NTHETA " + std::to_string(p.ntheta), bodystorage(p.ntheta));
  takeroom("body", name, bodyoutput(p));

  const std::size_t nstations = static_cast<std::size_t>(p.nfs);
  const std::size_t npoints = static_cast<std::size_t>(p.ntheta) + 1;
  // Arrays around the ring only: the stations are made one at a time, so memory follows one
  // ring however many stations there are.
  const ring around = makering(p, npoints);
  std::vector<float> coor(3 * npoints);
  const pointdistribution fs(p.xnose, p.xnose + p.lbody, nstations);
  writeringtables(*files.dbg, around);
  writestations(*files.wgs, p, fs, around, coor);
  // With no station there is no ring to close.
  if (p.makebase && nstations > 0) writebase(*files.wgs, p, fs, coor);
}

}  // namespace gridloftutilities
