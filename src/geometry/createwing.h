// The WING command: one straight tapered wing panel between the root and the tip section, written
// as its upper and lower surfaces and, on request, the networks that close its two ends.
#pragma once

namespace gridloftutilities {

// The length of the vector (a, b), scaled so that no square overflows.
float hypot(float a, float b);

// Builds the panel that the geometry parameters describe and appends its networks.
void createwing();

}  // namespace gridloftutilities
