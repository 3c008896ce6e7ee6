// The texts of a WGS file's point values, in the order the reader takes the values, worked out
// by hand from each fixture's text; and the file that no longer holds what the reader found.
#include "wgstool/weld/pointtexts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "wgs/failures.h"

namespace {

// A step: a network's start with its header's value count, or the next values' texts.
struct step {
  int header = -1;                  // beginnetwork(header) when 0 or more
  std::vector<std::string> values;  // else next(values.size()) gives these
};

struct textcase {
  const char* what;
  const char* text;
  std::vector<step> steps;
  bool failslast = false;  // the last step throws malformed
};

const std::vector<textcase> cases = {
    {"a name with numbers, a header on two lines, two network lines on one text line and a third "
     "across two, a comma line and a blank line between networks",
     "title 1 2 3\n'A 1 2'\n1 3\n2 0 0 0\n1 2 3 4 5 6 7 8 9 10 11 12\n13 14\n15 16 17 18\n,\n\n"
     "'B'\n 2 1 1\n1.5-03,2.0 -0\n",
     {{6, {}},
      {-1, {"1", "2", "3", "4", "5", "6"}},
      {-1, {"7", "8", "9", "10", "11", "12"}},
      {-1, {"13", "14", "15", "16", "17", "18"}},
      {3, {}},
      {-1, {"1.5-03", "2.0", "-0"}}}},
    {"CR LF line ends, blank lines before the first name, unquoted names of words",
     "t\r\n\r\n  \r\nWING UPPER\r\n1 1 1\r\n1.2345678 2 3\r\nNEXT ONE\r\n1 1 1\r\n4\t5 6E+00\r\n",
     {{3, {}}, {-1, {"1.2345678", "2", "3"}}, {3, {}}, {-1, {"4", "5", "6E+00"}}}},
    {"fewer values than the reader found", "t\n'A'\n1 1 1\n1 2\n", {{3, {}}, {-1, {"1", "2", "3"}}}, true},
    {"a header longer than the reader found", "t\n'A'\n1 1 1 0\n1 2 3\n", {{3, {}}}, true},
    {"more values after the points than the reader found", "t\n'A'\n1 1 1\n1 2 3 4\n'B'\n1 1 1\n1 2 3\n",
     {{3, {}}, {-1, {"1", "2", "3"}}, {3, {}}}, true},
    {"no further network", "t\n'A'\n1 1 1\n1 2 3\n", {{3, {}}, {-1, {"1", "2", "3"}}, {3, {}}}, true},
};

TEST(pointtexts, AFileEmptiedSinceTheFirstReadingIsMalformed) {
  wgs::linesource source("case.wgs", "");
  EXPECT_THROW(wgstool::pointtexts texts(source), wgs::malformed);
}

TEST(pointtexts, GivesEachValuesTextInTheReadersOrder) {
  for (const textcase& c : cases) {
    wgs::linesource source("case.wgs", c.text);
    wgstool::pointtexts texts(source);
    for (std::size_t i = 0; i < c.steps.size(); ++i) {
      const step& s = c.steps[i];
      const auto run = [&] {
        if (s.header >= 0) {
          texts.beginnetwork(s.header);
          return;
        }
        const auto got = texts.next(s.values.size());
        ASSERT_EQ(got.size(), s.values.size()) << c.what;
        for (std::size_t k = 0; k < got.size(); ++k) EXPECT_EQ(got[k], s.values[k]) << c.what << " step " << i;
      };
      if (c.failslast && i + 1 == c.steps.size()) {
        EXPECT_THROW(run(), wgs::malformed) << c.what;
      } else {
        ASSERT_NO_THROW(run()) << c.what << " step " << i;
      }
    }
  }
}

}  // namespace
