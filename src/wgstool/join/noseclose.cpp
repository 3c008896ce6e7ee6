// The nose ring's closing network: the centre line and the ring, in the order that faces forward.
#include "wgstool/join/noseclose.h"

#include "wgs/dvec.h"
#include "wgs/gridloftnames.h"

namespace wgstool {

std::vector<float> nosenetwork(std::span<const wgs::point3> ring, const wgs::point3& centre) {
  // Each panel is the triangle of the centre and two neighbouring ring points; the sum of their
  // normals (the step to the next line crossed with the step to the next point) looks forward
  // when its x is negative.
  double ahead = 0;
  const wgs::dvec c = wgs::todouble(centre);
  for (std::size_t k = 0; k + 1 < ring.size(); ++k) {
    const wgs::dvec out = wgs::minus(wgs::todouble(ring[k]), c);
    const wgs::dvec on = wgs::minus(wgs::todouble(ring[k + 1]), wgs::todouble(ring[k]));
    ahead -= wgs::crossed(out, on).x;
  }
  std::vector<float> xyz;
  xyz.reserve(6 * ring.size());
  const auto centreline = [&] {
    for (std::size_t k = 0; k < ring.size(); ++k) xyz.insert(xyz.end(), {centre.x, centre.y, centre.z});
  };
  const auto ringline = [&] {
    for (const wgs::point3& p : ring) xyz.insert(xyz.end(), {p.x, p.y, p.z});
  };
  if (ahead >= 0) {
    centreline();
    ringline();
  } else {
    ringline();
    centreline();
  }
  return xyz;
}

std::string nosename(std::string body) {
  while (!body.empty() && body.back() == ' ') body.pop_back();
  return wgs::suffixedas(body, wgs::namepart::nose);
}

}  // namespace wgstool
