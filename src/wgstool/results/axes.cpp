/*
 * Converts force and moment coefficients from PANAIR's axes to body and wind axes with plain sign
 * changes and one rotation.
 */
#include "wgstool/results/axes.h"

#include <cmath>
#include <numbers>

namespace wgstool::results {

bodycoefficients bodyaxes(double fx, double fy, double fz, double mx, double my, double mz) {
  return {-fx, fy, -fz, -mx, my, -mz};
}

windcoefficients windaxes(double fx, double fy, double fz, double alpha, double beta) {
  const double a = alpha * std::numbers::pi / 180, b = beta * std::numbers::pi / 180;
  const double ca = std::cos(a), sa = std::sin(a), cb = std::cos(b), sb = std::sin(b);
  windcoefficients w;
  // With both angles 0 drag is fx, lift fz and side fy; at alpha 90 lift becomes -fx.
  w.drag = fx * ca * cb - fy * sb + fz * sa * cb;
  w.lift = -fx * sa + fz * ca;
  w.side = fx * ca * sb + fy * cb + fz * sa * sb;
  return w;
}

}  // namespace wgstool::results
