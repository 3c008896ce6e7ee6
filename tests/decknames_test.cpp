// Names for the deck: at most 10 characters, unique, no blanks, none that reads as a number.
#include "wgstool/panair/decknames.h"

#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using wgstool::panair::decknames;
using names = std::vector<std::string>;

TEST(decknames, ShortNamesKeepFittingOnesAndGridloftsSuffixes) {
  // Worked by hand: "WING-INBOARD" is cut to leave room for the short suffix.
  const names given{"FUSELAGE",           "WING-INBOARD-UPPER", "WING-INBOARD-LOWER",
                    "WING-INBOARD-TIP(R)", "FIN-UPPER",          "FUSELAGE-BASE",
                    "TAILPLANE-UPPER"};
  const names expected{"FUSELAGE",   "WING-INB-U", "WING-INB-L", "WING-IN-TR",
                       "FIN-UPPER",  "FUSELAGE-B", "TAILPLAN-U"};
  EXPECT_EQ(decknames(given), expected);
}

TEST(decknames, ClashesGetANumberBeforeTheSuffix) {
  // Both stems cut to "WING-INB"; the second gets 2 and loses a character for it. A name that
  // fits is kept even when a later long name would have been cut to it.
  EXPECT_EQ(decknames({"WING-INBOARD-UPPER", "WING-INBOXX-UPPER", "WING-IN2-U"}),
            (names{"WING-INB-U", "WING-IN3-U", "WING-IN2-U"}));
  // The same name twice: the first keeps it.
  EXPECT_EQ(decknames({"PLATE", "PLATE", "PLATE"}), (names{"PLATE", "PLATE2", "PLATE3"}));
}

TEST(decknames, PiecesOfASurfaceKeepTheirNumbersAfterTheShortSuffix) {
  // Worked by hand: the stem is cut to leave room for "-L2", and a clash numbers the stem as
  // for any name; a wake's number after its "-WAKE" stays too; "FIN-LOWER2" fits as it is, and
  // "WING-UPPER1" is no piece (pieces are numbered from 2), so it is cut as a name without a
  // suffix.
  EXPECT_EQ(decknames({"TAILPLANE-LOWER", "TAILPLANE-LOWER2", "TAILPLANE-LOWER3", "TAILPLANX-LOWER2",
                       "FIN-LOWER2", "WING-UPPER2", "TAILPLANE-WAKE12", "WING-UPPER1"}),
            (names{"TAILPLAN-L", "TAILPLA-L2", "TAILPLA-L3", "TAILPL2-L2", "FIN-LOWER2", "WING-U2",
                   "TAILPL-W12", "WING-UPPER"}));
}

TEST(decknames, BlanksNumbersAndEmptyNames) {
  struct namecase {
    const char* given;
    const char* expected;
  };
  const namecase cases[] = {
      {"my wing", "my_wing"},  {"  padded  ", "padded"}, {"101", "N101"},
      {"3.", "N3."},           {"1.0+00", "N1.0+00"},    {"4.6D-01", "N4.6D-01"},
      {"-.5", "N-.5"},         {"1E5X", "1E5X"},         {"", "NET1"},
      {"BODY 1", "BODY_1"},
  };
  for (const namecase& c : cases) {
    EXPECT_EQ(decknames({c.given}), names{c.expected}) << c.given;
  }
}

TEST(decknames, ManyLongNamesStayUniqueAndShort) {
  names given;
  for (int i = 0; i < 150; ++i) given.push_back("A-VERY-LONG-COMPONENT-NAME-UPPER");
  const names result = decknames(given);
  const std::set<std::string> distinct(result.begin(), result.end());
  EXPECT_EQ(distinct.size(), given.size());
  for (const std::string& name : result) {
    EXPECT_LE(name.size(), 10u) << name;
    EXPECT_TRUE(name.ends_with("-U")) << name;
  }
}

}  // namespace
