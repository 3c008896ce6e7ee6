// The body profile.
#include "geometry/bodyprofile.h"

#include <cmath>

#include "geometry/fillarray.h"
#include "geometry/parameters.h"

namespace gridloftutilities {

namespace {

enum class segment { beforenose, beyondbase, nose, midbody, tail };

// The tests stand in this order, so a zero nose or tail length is never divided by.
segment segmentof(float x) {
  const geometryparameters& p = parameters;
  if (x < 0.0f) return segment::beforenose;
  if (x > p.lbody) return segment::beyondbase;
  if (x < p.lnose) return segment::nose;
  if (x <= p.lbody - p.ltail) return segment::midbody;
  return segment::tail;
}

float nosefraction(float x) { return x / parameters.lnose; }
float tailfraction(float x) { return (parameters.lbody - x) / parameters.ltail; }

// The axis offsets fade quadratically, whatever the profile shape.
float fade(float fraction) {
  const float w = 1.0f - fraction;
  return w * w;
}

float radiusat(segment where, float x) {
  const geometryparameters& p = parameters;
  switch (where) {
    case segment::beforenose:
      return p.rnose;
    case segment::beyondbase:
      return p.rbase;
    case segment::nose:
      return p.rnose + (p.radius - p.rnose) * bodyradius(p.bodyshape, nosefraction(x));
    case segment::midbody:
      return p.radius;
    case segment::tail:
      return p.rbase - (p.rbase - p.radius) * bodyradius(p.bodyshape, tailfraction(x));
  }
  return p.radius;
}

// The axis offset at x, from the offsets at the nose and at the base.
float offsetat(segment where, float x, float atnose, float atbase) {
  switch (where) {
    case segment::beforenose:
      return atnose;
    case segment::beyondbase:
      return atbase;
    case segment::nose:
      return atnose * fade(nosefraction(x));
    case segment::midbody:
      return 0.0f;
    case segment::tail:
      return atbase * fade(tailfraction(x));
  }
  return 0.0f;
}

// The centre coordinate: the axis plus its offset, the mid-body's being the axis itself.
float centreat(segment where, float x, float axis, float atnose, float atbase) {
  if (where == segment::midbody) return axis;
  return axis + offsetat(where, x, atnose, atbase);
}

}  // namespace

float bodyradius(std::int32_t shape, float u) {
  switch (shape) {
    case parabola:
      return u * (2.0f - u);
    case fullerparabola:
      return std::pow(u * (2.0f - u), 0.75f);
    case ogive: {
      // The intermediates are stored in float, as the shape is defined.
      const float rootu = std::sqrt(u);
      const float bracket = 2.0f * (std::asin(rootu) - (1.0f - 2.0f * u) * std::sqrt(u * (1.0f - u)));
      return std::sqrt(bracket / pi);
    }
    case ellipse:
      return std::sqrt(u * (2.0f - u));
    default:
      return u;
  }
}

float getbodyradius(float x) { return radiusat(segmentof(x), x); }

float getbodyy(float x) {
  const geometryparameters& p = parameters;
  return centreat(segmentof(x), x, p.yaxis, p.ynose, p.ybase);
}

float getbodyz(float x) {
  const geometryparameters& p = parameters;
  return centreat(segmentof(x), x, p.zaxis, p.znose, p.zbase);
}

void getbodyradiusandz(float x, float& r, float& z) {
  const segment where = segmentof(x);
  r = radiusat(where, x);
  z = offsetat(where, x, parameters.znose, parameters.zbase);
}

}  // namespace gridloftutilities
