// Header placement (rotation, then translation, then scale) and symmetry images.
#include "wgs/placement.h"

#include <gtest/gtest.h>

namespace {

// The symmetry codes keep the header's defaults. An empty list gives zeros, which suits a rotation
// or translation, but the scale has to be spelled out as ones, or every point would collapse to
// the origin.
wgs::header withplacement(std::array<float, 3> rotation, std::array<float, 3> translation,
                          std::array<float, 3> scale) {
  wgs::header h;
  h.rotation = rotation;
  h.translation = translation;
  h.scale = scale;
  return h;
}

// For turns whose sines and cosines are rounded; results that must be exact are compared with
// EXPECT_EQ instead.
void expectnear(const wgs::point3& a, const wgs::point3& b) {
  EXPECT_NEAR(a.x, b.x, 1e-6f);
  EXPECT_NEAR(a.y, b.y, 1e-6f);
  EXPECT_NEAR(a.z, b.z, 1e-6f);
}

// The comparison is exact on purpose: a cosine of 90 degrees worked out through a rounded pi is
// not quite zero and would leave a small error in the coordinates. About x, y goes to z and z to
// -y, so (1,2,3) becomes (1,-3,2).
TEST(placement, QuarterTurnsAreExactAndRightHanded) {
  const wgs::point3 p{1, 2, 3};
  EXPECT_EQ(wgs::placement(withplacement({90, 0, 0}, {}, {1, 1, 1})).apply(p), (wgs::point3{1, -3, 2}));
  EXPECT_EQ(wgs::placement(withplacement({0, 90, 0}, {}, {1, 1, 1})).apply(p), (wgs::point3{3, 2, -1}));
  EXPECT_EQ(wgs::placement(withplacement({0, 0, 90}, {}, {1, 1, 1})).apply(p), (wgs::point3{-2, 1, 3}));
  // A turn of -270 degrees must end exactly where +90 does.
  EXPECT_EQ(wgs::placement(withplacement({0, 0, -270}, {}, {1, 1, 1})).apply(p), (wgs::point3{-2, 1, 3}));
}

TEST(placement, RotatesAboutXThenYThenZ) {
  // (0,1,0): the x turn takes it to (0,0,1) and the y turn on to (1,0,0); turned about y first
  // it would end at (0,0,1).
  const wgs::placement xy(withplacement({90, 90, 0}, {}, {1, 1, 1}));
  EXPECT_EQ(xy.apply({0, 1, 0}), (wgs::point3{1, 0, 0}));
  // No quarter turn, so y = cos 30 and z = sin 30 are checked within the tolerance.
  const wgs::placement general(withplacement({30, 0, 0}, {}, {1, 1, 1}));
  expectnear(general.apply({0, 1, 0}), {0, 0.8660254f, 0.5f});
}

TEST(placement, TranslatesAfterRotatingAndScalesLast) {
  // The scale multiplies the translation too, x = (0 + 10) * 2 = 20. Scaled first, the point would
  // end at (10,2,0).
  const wgs::placement where(withplacement({0, 0, 90}, {10, 0, 0}, {2, 3, 4}));
  // (1,0,0) turns to (0,1,0), moves to (10,1,0), scales to (20,3,0).
  EXPECT_EQ(where.apply({1, 0, 0}), (wgs::point3{20, 3, 0}));
  EXPECT_FALSE(where.identity());
  EXPECT_TRUE(wgs::placement(wgs::header{}).identity());
}

// The copies come in a fixed order which the indices below rely on: the original, the local image,
// the global image, then both together.
TEST(images, MirrorAddsLocalImagesBeforeAndGlobalAfterThePlacement) {
  wgs::header h = withplacement({}, {0, 5, 0}, {1, 1, 1});
  h.localsymmetry = wgs::mirrorz;
  h.globalsymmetry = wgs::mirrory;
  // Without mirroring, one copy remains although the header asks for both symmetries.
  EXPECT_EQ(wgs::imagesof(h, false).size(), 1u);
  const auto copies = wgs::imagesof(h, true);
  ASSERT_EQ(copies.size(), 4u);
  const wgs::placement where(h);
  const wgs::point3 p{1, 1, 1};
  EXPECT_EQ(wgs::place(where, copies[0], p), (wgs::point3{1, 6, 1}));
  EXPECT_EQ(wgs::place(where, copies[1], p), (wgs::point3{1, 6, -1}));
  // The global image is taken after the translation: y = -(1 + 5), not -1 + 5.
  EXPECT_EQ(wgs::place(where, copies[2], p), (wgs::point3{1, -6, 1}));
  EXPECT_EQ(wgs::place(where, copies[3], p), (wgs::point3{1, -6, -1}));
  // Each reflection reverses the turning order of a panel's corners, so a copy is inverted when it
  // has been reflected once.
  EXPECT_FALSE(copies[0].inverted());
  EXPECT_TRUE(copies[1].inverted());
  EXPECT_TRUE(copies[2].inverted());
  EXPECT_FALSE(copies[3].inverted()) << "two reflections keep the surface's sides";
  EXPECT_EQ(wgs::imagename("WING", copies[2]), "WING (image y)");
}

// The code names the coordinate that changes sign, so mirrorx reflects in the plane x = 0.
TEST(images, CodeThreeMirrorsX) {
  EXPECT_EQ(wgs::reflect({1, 2, 3}, wgs::mirrorx), (wgs::point3{-1, 2, 3}));
  EXPECT_EQ(wgs::reflect({1, 2, 3}, wgs::nosymmetry), (wgs::point3{1, 2, 3}));
}

}  // namespace
