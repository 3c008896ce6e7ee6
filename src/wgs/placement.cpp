// Rotation matrices, translation, scale and reflections.
#include "wgs/placement.h"

#include <cmath>
#include <numbers>
#include <string>

namespace wgs {

namespace {

// Cosine and sine of an angle in degrees, exact for multiples of 90 so that a quarter turn moves
// points without leaving rounding dust in the coordinate that should be zero.
void cossin(float degrees, float& c, float& s) {
  const float turns = degrees / 90.0f;
  // The bound keeps std::lround's result in range. Larger angles, infinities and NaN fail it and
  // take the general path below.
  if (turns == std::nearbyint(turns) && std::fabs(turns) < 1e6f) {
    constexpr float cosine[4] = {1, 0, -1, 0};
    constexpr float sine[4] = {0, 1, 0, -1};
    // The remainder of a negative count is negative, so 4 is added and the remainder taken again:
    // -90 degrees gives -1, then 3, hence cosine 0 and sine -1.
    const long quarter = ((std::lround(turns) % 4) + 4) % 4;
    c = cosine[quarter];
    s = sine[quarter];
    return;
  }
  const float radians = degrees * (std::numbers::pi_v<float> / 180.0f);
  c = std::cos(radians);
  s = std::sin(radians);
}

using matrix = std::array<float, 9>;

matrix multiply(const matrix& a, const matrix& b) {
  matrix m{};
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) {
      float sum = 0;
      for (int k = 0; k < 3; ++k) sum += a[3 * i + k] * b[3 * k + j];
      m[3 * i + j] = sum;
    }
  }
  return m;
}

}  // namespace

placement::placement(const header& h) : translation_(h.translation), scale_(h.scale) {
  float c = 0;
  float s = 0;
  // c and s are reused for the three axes, so each matrix has to be built before the next call
  // overwrites them.
  cossin(h.rotation[0], c, s);
  const matrix rx{1, 0, 0, 0, c, -s, 0, s, c};
  cossin(h.rotation[1], c, s);
  const matrix ry{c, 0, s, 0, 1, 0, -s, 0, c};
  cossin(h.rotation[2], c, s);
  const matrix rz{c, -s, 0, s, c, 0, 0, 0, 1};
  // Points are multiplied from the right, so the rightmost factor acts first: x, then y, then z.
  rotation_ = multiply(rz, multiply(ry, rx));
  // Tested on the header's values, not on the matrix: a rotation of 360 degrees does not count as
  // identity, though its matrix is the unit matrix.
  identity_ = h.rotation == std::array<float, 3>{0, 0, 0} &&
              h.translation == std::array<float, 3>{0, 0, 0} &&
              h.scale == std::array<float, 3>{1, 1, 1};
}

point3 placement::apply(const point3& p) const {
  if (identity_) return p;
  const matrix& r = rotation_;
  // The translation is inside the parentheses and so is scaled too: unrotated x = 1 with
  // translation 2 and scale 3 gives 9.
  return {(r[0] * p.x + r[1] * p.y + r[2] * p.z + translation_[0]) * scale_[0],
          (r[3] * p.x + r[4] * p.y + r[5] * p.z + translation_[1]) * scale_[1],
          (r[6] * p.x + r[7] * p.y + r[8] * p.z + translation_[2]) * scale_[2]};
}

point3 reflect(point3 p, int code) {
  if (code != nosymmetry) p[mirroraxis(code)] = -p[mirroraxis(code)];
  return p;
}

std::vector<image> imagesof(const header& h, bool mirror) {
  // The network itself comes first, so the list is never empty; it grows to 2 entries with one
  // code and to 4 with both.
  std::vector<image> copies{image{}};
  if (!mirror) return copies;
  if (h.localsymmetry != nosymmetry) copies.push_back({h.localsymmetry, nosymmetry});
  if (h.globalsymmetry != nosymmetry) {
    copies.push_back({nosymmetry, h.globalsymmetry});
    if (h.localsymmetry != nosymmetry) copies.push_back({h.localsymmetry, h.globalsymmetry});
  }
  return copies;
}

point3 place(const placement& where, const image& copy, const point3& p) {
  // The order matters. With a translation of 5 in y, a point at y = 1 reflected in y lands at 4 as
  // a local image, but at -6 as a global one.
  return reflect(where.apply(reflect(p, copy.local)), copy.global);
}

// The header is not reset here, so a second call would move the points again unless clearplacement
// comes between.
void applyplacement(network& net) {
  const placement where(net.head);
  if (where.identity()) return;
  for (std::size_t l = 0; l < net.lines(); ++l) {
    for (std::size_t p = 0; p < net.perline(); ++p) net.set(l, p, where.apply(net.at(l, p)));
  }
}

void clearplacement(header& h) {
  h.rotation = {0, 0, 0};
  h.translation = {0, 0, 0};
  h.scale = {1, 1, 1};
}

std::string imagename(const std::string& name, const image& copy) {
  constexpr const char* axes[] = {"x", "y", "z"};
  std::string result = name;
  if (copy.local != nosymmetry) result += std::string(" (local image ") + axes[mirroraxis(copy.local)] + ")";
  if (copy.global != nosymmetry) result += std::string(" (image ") + axes[mirroraxis(copy.global)] + ")";
  return result;
}

}  // namespace wgs
