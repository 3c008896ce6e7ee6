// Which images --mirror writes: one for each that a header asks for, unless a network of the
// model already stands where the image would.
#include "wgstool/export/mirrorplan.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "wgstoolfixture.h"

namespace {

// A flat network of one panel between two points of the xy plane (or any plane: the corners are
// given whole), with the header's local and global codes and translation.
std::string panel(const std::string& name, int number, const std::string& codes,
                  const std::string& corners) {
  return "'" + name + "'\n" + std::to_string(number) + " 2 2 " + codes + "\n" + corners + "\n";
}

std::size_t images(const wgstool::mirrorplan& plan, std::size_t number) {
  wgs::network net;
  net.number = number;
  return plan.copiesof(net).size() - 1;
}

TEST(mirrorplan, AnImageIsWrittenOnlyWhereTheModelHasNothing) {
  // Header codes: local, rotation, translation, scale, global.
  const std::string half = "0 0 0 0 0 0 0 1 1 1 1";
  const std::string file =
      "t\n" +
      // 1: one side of y = 0 only: its image is wanted.
      panel("WING", 1, half, "0 0 0 1 0 0\n0 2 0 1 2 0") +
      // 2: reaching across y = 0 equally, as a full body does: it is its own image.
      panel("FULL", 2, half, "0 -1 0 1 -1 0\n0 1 0 1 1 0") +
      // 3: in the plane y = 0, as a fin's tip cap: its own image.
      panel("CAP", 3, half, "0 0 0 1 0 0\n0 0 1 1 0 1") +
      // 4 and 5: each the other's image, as a missile's fins are.
      panel("FIN-1", 4, half, "5 1 1 6 1 1\n5 2 2 6 2 2") +
      panel("FIN-2", 5, half, "5 -1 1 6 -1 1\n5 -2 2 6 -2 2") +
      // 6: a wing carried a little through the body: its image is elsewhere but for the overlap.
      panel("THROUGH", 6, half, "0 -0.1 3 1 -0.1 3\n0 5 3 1 5 3") +
      // 7: no symmetry asked.
      panel("ALONE", 7, "0 0 0 0 0 0 0 1 1 1 0", "0 0 5 1 0 5\n0 2 5 1 2 5") +
      // 8: local image in z of a panel about z = 0 in its own axes, moved up by 10: it is its
      // own local image; the global one in y is wanted.
      panel("LOCAL", 8, "2 0 0 0 0 0 10 1 1 1 1", "0 1 -1 1 1 -1\n0 1 1 1 1 1") +
      // 9: a placement agrees to within a thousandth of the size, as a float rotation does.
      panel("NEAR", 9, half, "8 1.0001 0 9 1.0001 0\n8 2 0 9 2 0") +
      panel("NEAR-IMAGE", 10, "0 0 0 0 0 0 0 1 1 1 0", "8 -1 0 9 -1 0\n8 -2 0 9 -2 0");
  wgstooltest::writefile("model.wgs", file);
  const std::string path = (wgstooltest::scratch() / "model.wgs").string();
  const wgstool::mirrorplan plan = wgstool::mirrorplan::of(path);
  const std::size_t expected[] = {1, 0, 0, 0, 0, 1, 0, 1, 0, 0};
  for (std::size_t n = 1; n <= 10; ++n) EXPECT_EQ(images(plan, n), expected[n - 1]) << "network " << n;
  // The local image left out, the global one kept: y to -y after the placement.
  wgs::network local;
  local.number = 8;
  const std::vector<wgs::image> copies = plan.copiesof(local);
  ASSERT_EQ(copies.size(), 2u);
  EXPECT_EQ(copies[1].local, wgs::nosymmetry);
  EXPECT_EQ(copies[1].global, wgs::mirrory);

  // With every global code taken as 0 (convert --symmetry 0), no network asks for an image but
  // the local one, which is itself.
  const wgstool::mirrorplan none = wgstool::mirrorplan::of(path, 0);
  for (std::size_t n = 1; n <= 10; ++n) EXPECT_EQ(images(none, n), 0u) << "network " << n;
  // Without --mirror, the network alone.
  EXPECT_EQ(images(wgstool::mirrorplan(), 1), 0u);
}

}  // namespace
