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
#include "geometry/workingstorage.h"

namespace gridloftutilities {

namespace {

void writeangletable(outputsink& dbg, std::string_view label, std::span<const float> values) {
  freeline line(dbg);
  if (!label.empty()) line.text(label);
  for (const float value : values) line.real(value);
  line.end();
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

  const std::size_t nstations = static_cast<std::size_t>(p.nfs);
  const std::size_t npoints = static_cast<std::size_t>(p.ntheta) + 1;
  // Arrays around the ring only: the stations are made one at a time, so memory follows one
  // ring however many stations there are.
  std::vector<float> theta(npoints), stheta(npoints), ctheta(npoints);
  std::vector<float> coor(3 * npoints);

  const float xend = p.xnose + p.lbody;
  const pointdistribution fs(p.xnose, xend, nstations);
  fillarray(0.0f, p.asym ? twopi : pi, theta);
  for (std::size_t j = 0; j < npoints; ++j) {
    stheta[j] = std::sin(theta[j]);
    ctheta[j] = std::cos(theta[j]);
  }
  // Only the ends are forced; the cosine of pi/2 in float stays the tiny number it is.
  stheta[npoints - 1] = 0.0f;
  ctheta[0] = 1.0f;
  ctheta[npoints - 1] = p.asym ? 1.0f : -1.0f;

  outputsink& dbg = *files.dbg;
  writeangletable(dbg, "theta", {});
  writeangletable(dbg, "", theta);
  writeangletable(dbg, "stheta", stheta);
  writeangletable(dbg, "ctheta", ctheta);

  outputsink& wgs = *files.wgs;
  const auto points = static_cast<std::int64_t>(npoints);
  beginnetwork(wgs, "", p.nfs, points);
  for (std::size_t i = 0; i < nstations; ++i) {
    const float x = fs[i];
    const float d = x - p.xnose;
    const float r = getbodyradius(d);
    const float yc = getbodyy(d);
    const float zc = getbodyz(d);
    for (std::size_t j = 0; j < npoints; ++j) {
      coor[3 * j] = x;
      coor[3 * j + 1] = yc + r * stheta[j];
      coor[3 * j + 2] = zc + r * ctheta[j];
    }
    writenetworkline(wgs, coor);
  }

  // The base closes the last ring, which coor still holds; with no station there is no ring.
  if (p.makebase && nstations > 0) {
    beginnetwork(wgs, "-BASE", 2, points);
    writenetworkline(wgs, coor);
    const float ycentre = p.yaxis + p.ybase;
    const float zcentre = p.zaxis + p.zbase;
    for (std::size_t j = 0; j < npoints; ++j) {
      coor[3 * j] = fs[nstations - 1];
      coor[3 * j + 1] = ycentre;
      coor[3 * j + 2] = zcentre;
    }
    writenetworkline(wgs, coor);
  }
}

}  // namespace gridloftutilities
