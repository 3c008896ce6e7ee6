// The coefficients in the axes aerodynamicists use. PANAIR works in x aft, y towards the right
// wing, z up, and prints moments as the right-hand vector r x F in those axes. Body axes are x
// forward, y to the right wing, z down: a half turn about y, so x and z parts change sign and y
// parts keep it. The rolling moment is then positive right wing down, the pitching moment nose
// up (PANAIR's my as it is), the yawing moment nose right.
//
// Wind axes: drag along the free stream, which PANAIR gives as (cos a cos b, -sin b, sin a cos b),
// lift perpendicular to it in the x-z plane, side force completing the right-hand set.
//
// Pure.
#pragma once

namespace wgstool::results {

/// Coefficients in body axes (forces as components, moments about the moment centre).
struct bodycoefficients {
  double cx = 0, cy = 0, cz = 0;  // along x forward, y right, z down
  double roll = 0, pitch = 0, yaw = 0;  // Cl, Cm, Cn
};

/// Lift, drag and side force coefficients.
struct windcoefficients {
  double lift = 0, drag = 0, side = 0;
};

/// PANAIR's fx fy fz mx my mz in body axes.
bodycoefficients bodyaxes(double fx, double fy, double fz, double mx, double my, double mz);

/// PANAIR's fx fy fz turned into wind axes at angle of attack `alpha` and sideslip `beta`
/// (degrees).
windcoefficients windaxes(double fx, double fy, double fz, double alpha, double beta);

}  // namespace wgstool::results
