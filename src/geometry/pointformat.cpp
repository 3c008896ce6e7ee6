// The 13-column point number.
// TEMPORARY: this goes through the C library until the integer formatter lands.
#include "geometry/pointformat.h"

#include <cmath>
#include <cstdio>
#include <cstring>

namespace gridloftutilities {

char* formatpoint(float value, char* out) {
  char text[32];
  if (std::isnan(value)) {
    std::snprintf(text, sizeof text, "%13s", "NaN");
  } else if (std::isinf(value)) {
    std::snprintf(text, sizeof text, "%13s", value < 0 ? "-Infinity" : "Infinity");
  } else {
    std::snprintf(text, sizeof text, "%13.5E", static_cast<double>(value));
  }
  std::memcpy(out, text, pointfieldwidth);
  return out + pointfieldwidth;
}

}  // namespace gridloftutilities
