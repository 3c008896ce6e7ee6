// The edit distance by which misspelt commands, options and keywords find their nearest name.
#include "wgstool/common/editdistance.h"

#include <gtest/gtest.h>

namespace {

using wgstool::editdistance;

// Checks a table of word pairs in both argument orders, since an insertion one way is a deletion
// the other and the distance must stay the same.
TEST(editdistance, CountsEachInsertionDeletionSubstitutionAndSwapOnce) {
  struct pair {
    const char* a;
    const char* b;
    std::size_t distance;
  };
  for (const pair& p :
       {pair{"ROOTLE", "ROOTLE", 0}, pair{"rootle", "ROOTLE", 0}, pair{"ROOTLEE", "ROOTLE", 1},
        pair{"ROTLE", "ROOTLE", 1}, pair{"ROOTLX", "ROOTLE", 1}, pair{"ROOTEL", "ROOTLE", 1},
        pair{"SECTONS", "SECTION", 2}, pair{"", "WING", 4}, pair{"WING", "", 4},
        pair{"TIPY", "YTIP", 2}, pair{"BASENETWORK", "BASENET", 4}}) {
    EXPECT_EQ(editdistance(p.a, p.b), p.distance) << p.a << " " << p.b;
    EXPECT_EQ(editdistance(p.b, p.a), p.distance) << p.b << " " << p.a;
  }
}

}  // namespace
