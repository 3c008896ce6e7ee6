// The network closing a nose ring, on a half ring of radius 1 about (1, 0, 0.5) made by hand:
// the centre line first when the ring runs as gridloft's do (from the top over +y to the
// bottom), so that it faces forward; the ring first when the ring runs the other way.
#include "wgstool/join/noseclose.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using wgs::point3;

TEST(noseclose, PutsTheLineThatMakesTheNetworkFaceForwardFirst) {
  const point3 centre{1, 0, 0.5f};
  const std::vector<point3> ring{{1, 0, 1.5f}, {1, 1, 0.5f}, {1, 0, -0.5f}};
  const std::vector<float> centreline{1, 0, 0.5f, 1, 0, 0.5f, 1, 0, 0.5f};
  const std::vector<float> ringline{1, 0, 1.5f, 1, 1, 0.5f, 1, 0, -0.5f};
  const std::vector<float> backline{1, 0, -0.5f, 1, 1, 0.5f, 1, 0, 1.5f};
  struct row {
    const char* what;
    std::vector<point3> ring;
    std::vector<float> xyz;
  };
  std::vector<float> forward = centreline;
  forward.insert(forward.end(), ringline.begin(), ringline.end());
  std::vector<float> backward = backline;
  backward.insert(backward.end(), centreline.begin(), centreline.end());
  const row rows[] = {
      {"gridloft's way round", ring, forward},
      {"the other way round", {ring.rbegin(), ring.rend()}, backward},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.what);
    EXPECT_EQ(wgstool::nosenetwork(r.ring, centre), r.xyz);
  }
}

TEST(noseclose, NamesTheNetworkAfterTheBody) {
  EXPECT_EQ(wgstool::nosename("POD"), "POD-NOSE");
  EXPECT_EQ(wgstool::nosename("INLET  "), "INLET-NOSE");
}

}  // namespace
