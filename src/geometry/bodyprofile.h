// The profile of a body of revolution: for a distance x from the nose, the radius of the
// cross-section and the y and z of its centre. A body has a nose, a mid-body of constant radius
// and a tail; its axis may bend near both ends. These read the geometry parameters at each call.
#pragma once

#include <cstdint>

namespace gridloftutilities {

// The profile shapes of nose and tail; every other value is the cone.
enum profileshape : std::int32_t { parabola = 1, fullerparabola = 2, ogive = 3, ellipse = 4 };

// S(u) of shape: 0 at u = 0, 1 at u = 1.
float bodyradius(std::int32_t shape, float u);

float getbodyradius(float x);
float getbodyy(float x);
float getbodyz(float x);
// The radius, and the axis's z offset from zaxis, in one call.
void getbodyradiusandz(float x, float& r, float& z);

}  // namespace gridloftutilities
