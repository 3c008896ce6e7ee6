// Thickness shapes of wing sections.
#include "geometry/wingthickness.h"

#include <algorithm>
#include <cmath>

namespace gridloftutilities {

float wingthickness(std::int32_t sect, float xi) {
  switch (sect) {
    case doublewedge:
      return xi <= 0.5f ? xi : 1.0f - xi;
    case hexagonal:
      // Ramps of slope 1.6 end at 0.48, so the flat top stands 0.02 above them.
      if (xi < 0.3f) return 1.6f * xi;
      if (xi <= 0.7f) return 0.5f;
      return 1.6f * (1.0f - xi);
    case singlewedge:
      return 0.5f * xi;
    case nacafourdigit:
      // Five times the closed-trailing-edge four-digit form, in nested order.
      return 1.4845f * std::sqrt(xi) + xi * (-0.63f + xi * (-1.758f + xi * (1.4215f - 0.518f * xi)));
    default:
      return 2.0f * xi * (1.0f - xi);
  }
}

void loadwingthicknessarray(std::int32_t sect, std::span<const float> x, float ratio,
                            std::span<float> t) {
  const std::size_t n = x.size();
  if (n == 0) return;
  const float chord = x[n - 1] - x[0];
  // !(chord > 0) also catches a chord that is not a number.
  if (sect <= 0 || ratio == 0.0f || !(chord > 0.0f)) {
    std::fill(t.begin(), t.begin() + static_cast<std::ptrdiff_t>(n), 0.0f);
    return;
  }
  for (std::size_t i = 0; i < n; ++i) {
    const float xi = (x[i] - x[0]) / chord;
    t[i] = wingthickness(sect, xi);
  }
  for (std::size_t i = 0; i < n; ++i) t[i] = t[i] * ratio * chord;
}

}  // namespace gridloftutilities
