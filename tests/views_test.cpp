// The view directions and the spacing of axis marks.
#include "wgstool/draw/views.h"

#include <gtest/gtest.h>

#include "wgstool/common/palette.h"

#include <set>

namespace {

TEST(views, AreRightHandedLooksAtTheModel) {
  // right x up points at the viewer: above for the top view, -y for the side view, ahead
  // (-x) for the front view, (-1, 1, 1) for the isometric view.
  const wgs::point3 towards[] = {{0, 0, 1}, {0, -1, 0}, {-1, 0, 0}, {-1, 1, 1}};
  const auto views = wgstool::standardviews();
  for (std::size_t i = 0; i < 4; ++i) {
    const wgs::point3 n = wgs::cross(views[i].right, views[i].up);
    EXPECT_NEAR(wgs::length(n), 1.0f, 1e-6f) << views[i].title;
    EXPECT_NEAR(wgs::dot(n, towards[i]) / wgs::length(towards[i]), 1.0f, 1e-6f) << views[i].title;
    EXPECT_NEAR(wgs::dot(views[i].right, views[i].up), 0.0f, 1e-6f) << views[i].title;
  }
}

TEST(views, MarksStepByOneTwoOrFive) {
  EXPECT_DOUBLE_EQ(wgstool::tickstep(10.6, 6), 2);
  EXPECT_DOUBLE_EQ(wgstool::tickstep(6, 6), 1);
  EXPECT_DOUBLE_EQ(wgstool::tickstep(30, 6), 5);
  EXPECT_DOUBLE_EQ(wgstool::tickstep(0.03, 6), 0.005);
  EXPECT_DOUBLE_EQ(wgstool::tickstep(5000, 6), 1000);
  EXPECT_DOUBLE_EQ(wgstool::tickstep(0, 6), 1) << "a model of no size still gets a scale";
}

TEST(palette, ColoursDifferAndNoneIsTheAxesGrey) {
  std::set<std::string> seen;
  for (std::size_t i = 0; i < 500; ++i) {
    const std::string c = wgstool::networkcolour(i);
    ASSERT_EQ(c.size(), 7u) << c;
    EXPECT_TRUE(seen.insert(c).second) << "colour " << i << " repeats " << c;
    EXPECT_FALSE(c.substr(1, 2) == c.substr(3, 2) && c.substr(3, 2) == c.substr(5, 2)) << c;
  }
}

}  // namespace
