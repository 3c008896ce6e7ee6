// Fixed-length texts of the geometry parameters.
#include "geometry/parameters.h"

namespace gridloftutilities {

void setfixedtext(std::string& fixed, std::size_t length, std::string_view text) {
  fixed.assign(text.substr(0, length));
  fixed.resize(length, ' ');
}

}  // namespace gridloftutilities
