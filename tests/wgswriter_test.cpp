// The WGS writer: gridloft's record for gridloft's headers, other headers in full and read back
// the same, the number field that re-emits every value it reads unchanged, wgstool's title line,
// and how a file that wgstool wrote is known.
#include "wgstool/export/wgswriter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <regex>
#include <string>
#include <vector>

#include "geometry/pointformat.h"
#include "scriptrun.h"
#include "wgs/freefield.h"
#include "wgs/reader.h"
#include "wgstool/export/formats.h"
#include "wgstool/export/pointfields.h"

namespace {

using gridloftutilities::memorysink;

TEST(wgswriter, WritesGridloftsRecordForGridloftsHeader) {
  memorysink out;
  wgstool::wgswriter writer(out, "Created by gridloft from wing.dat on 14:05 21Nov2020");
  wgs::header head;
  head.lines = 2;
  head.points = 3;
  head.globalsymmetry = 1;
  const std::vector<float> xyz{0, 1, 2, 3, 4, 5, 6, 7, 8, -0.5f, 1e-7f, 123456.0f, 9, 10, 11, 12, 13, 14};
  writer.write("WING-UPPER", head, xyz);
  writer.write("FIN", head, xyz);
  // The expected point fields come from the C library's %13.5E, the header from the fixed
  // layout written out by hand in the test header.
  const std::string points = gridlofttest::fields({0, 1, 2, 3, 4, 5}) + "\n" +
                             gridlofttest::fields({6, 7, 8}) + "\n" +
                             gridlofttest::fields({-0.5f, 1e-7f, 123456.0f, 9, 10, 11}) + "\n" +
                             gridlofttest::fields({12, 13, 14}) + "\n";
  EXPECT_EQ(out.text(), " Created by gridloft from wing.dat on 14:05 21Nov2020\n'WING-UPPER'\n" +
                            gridlofttest::header(1, 2, 3) + points + "'FIN'\n" +
                            gridlofttest::header(2, 2, 3) + points);
}

TEST(wgswriter, WritesOtherHeadersInFullAndTheReaderTakesThemBack) {
  wgs::header head;
  head.lines = 1;
  head.points = 1;
  head.localsymmetry = 2;
  head.rotation = {12.5f, -90, 0.1f};
  head.translation = {1e-3f, -0.0f, 250000};
  head.scale = {2, 0.5f, 1};
  head.globalsymmetry = 3;
  memorysink out;
  wgstool::wgswriter(out, "t").write("A", head, std::vector<float>{1, 2, 3});
  const std::string text = out.text();
  EXPECT_NE(text.find("\n     1     1     1 2    12.5 -90 0.1   0.001 -0 250000   2 0.5 1    3\n"),
            std::string::npos)
      << text;
  wgs::linesource source("written", text);
  wgs::reader reader(source);
  wgs::network net;
  ASSERT_TRUE(reader.next(net));
  EXPECT_EQ(net.head.localsymmetry, 2);
  EXPECT_EQ(net.head.rotation, head.rotation);
  EXPECT_EQ(net.head.translation, head.translation);
  EXPECT_TRUE(std::signbit(net.head.translation[1]));
  EXPECT_EQ(net.head.scale, head.scale);
  EXPECT_EQ(net.head.globalsymmetry, 3);
  EXPECT_EQ(net.head.given, wgs::header::valuecount);
}

// Values that six digits do not hold (points made far from the origin) are written with nine
// significant digits, which read back as the same float, trailing zeros dropped: within the
// field when they fit with a blank before them, after one blank when wider; the WGS reader
// takes every one back exactly. The texts are worked out by hand from each float's binary value.
TEST(wgswriter, ValuesSixDigitsDoNotHoldAreWrittenExactly) {
  struct row {
    float value;
    const char* field;
  };
  const row rows[] = {
      {123456.7f, "   123456.703"},    // 123456.703125
      {-1012.3457f, "   -1012.3457"},  // 1012.345703125: six digits give 1012.35
      // 1112.9157 is held as 9117005 / 8192 = 1112.91564941...
      {1112.9157f, "   1112.91565"},
      {1.5f, "  1.50000E+00"},                   // six digits hold it: gridloft's field
      {0.1f, "  1.00000E-01"},                   // 0.100000001490116: six digits read back as it
      {-1.17549435e-38f, " -1.17549435E-38"},    // the smallest normal float: wider than a field
  };
  std::vector<float> xyz;
  std::string line;
  for (const row& r : rows) {
    xyz.push_back(r.value);
    line += r.field;
  }
  wgs::header head;
  head.lines = 1;
  head.points = 2;
  head.globalsymmetry = 1;
  memorysink out;
  wgstool::wgswriter(out, "t").write("A", head, xyz);
  const std::string text = out.text();
  EXPECT_NE(text.find(line + "\n"), std::string::npos) << text;
  wgs::linesource source("written", text);
  wgs::reader reader(source);
  wgs::network net;
  ASSERT_TRUE(reader.next(net));
  ASSERT_EQ(net.xyz.size(), xyz.size());
  for (std::size_t k = 0; k < xyz.size(); ++k) EXPECT_EQ(net.xyz[k], xyz[k]) << k;
}

// Floats of every magnitude and sign, drawn from their bits, written and read back: each comes
// back as it was, whether six digits hold it or nine are written. A network this large is made
// into text on several threads: the bytes are those of its lines written one after another.
TEST(wgswriter, EveryFloatWrittenReadsBackAsItWas) {
  std::uint32_t bits = 12345;
  std::vector<float> xyz;
  while (xyz.size() < 3 * 24000) {
    bits = bits * 1664525u + 1013904223u;  // a fixed sequence of bit patterns
    float v = 0;
    std::memcpy(&v, &bits, sizeof v);
    if (std::isfinite(v) && std::fabs(v) >= 1.17549435e-38f) xyz.push_back(v);
  }
  wgs::header head;
  head.lines = 120;
  head.points = 200;
  head.globalsymmetry = 1;
  memorysink out;
  wgstool::wgswriter(out, "t").write("A", head, xyz);
  memorysink lines;
  for (std::size_t l = 0; l < 120; ++l) wgstool::writepointline(lines, std::span<const float>(xyz).subspan(l * 600, 600));
  EXPECT_TRUE(out.text().ends_with(lines.text()));
  wgs::linesource source("written", out.text());
  wgs::reader reader(source);
  wgs::network net;
  ASSERT_TRUE(reader.next(net));
  ASSERT_EQ(net.xyz.size(), xyz.size());
  std::size_t wrong = 0;
  for (std::size_t k = 0; k < xyz.size(); ++k) wrong += net.xyz[k] != xyz[k];
  EXPECT_EQ(wrong, 0u);
}

// A field read into a float and written again: for every six-digit value of the decades tried,
// whole (all 900000 digit strings; every eleventh under the sanitizers), of either sign, the
// text that comes back is the text that went in. Six decimal digits survive a float in the range of normal floats (from 1.17549E-38,
// six digits a float always tells apart), which is why a weld leaves the points it does not
// move exactly as they were.
TEST(wgswriter, TheNumberFieldGivesBackEveryValueItReads) {
  const int decades[] = {-38, -5, 0, 1, 2, 37};
#ifdef GRIDLOFT_SANITIZED
  constexpr int stride = 11;  // the sanitizers make each step some twenty times slower
#else
  constexpr int stride = 1;
#endif
  std::size_t tried = 0;
  for (const int decade : decades) {
    for (int mantissa = 100000; mantissa <= 999999; mantissa += stride) {
      if (decade == -38 && mantissa < 117550) continue;  // below the smallest normal float
      for (const char* sign : {"", "-"}) {
        // d.dddddE+xx written out digit by digit: snprintf would take most of the time.
        std::string text = sign;
        text += static_cast<char>('0' + mantissa / 100000);
        text += '.';
        for (int unit = 10000; unit > 0; unit /= 10) text += static_cast<char>('0' + mantissa / unit % 10);
        text += decade < 0 ? "E-" : "E+";
        text += static_cast<char>('0' + std::abs(decade) / 10);
        text += static_cast<char>('0' + std::abs(decade) % 10);
        float value = 0;
        ASSERT_TRUE(wgs::parsereal(text, value)) << text;
        char field[gridloftutilities::pointfieldwidth + 1] = {};
        gridloftutilities::formatpoint(value, field);
        std::string back(field);
        back.erase(0, back.find_first_not_of(' '));
        ASSERT_EQ(back, text);
        ASSERT_EQ(wgstool::asstored(value), value) << text;
        ++tried;
      }
    }
  }
  EXPECT_GT(tried, 10000000u / stride);
}

// The title line: gridloft's form with wgstool's name, the input's name cut where gridloft cuts
// a script's (132 bytes) but never inside a character, and never more than one line. The
// longest title gridloft writes is 1 + 25 + 132 + 4 + 15 = 177 characters (blank, "Created by
// gridloft from ", the name, " on ", the stamp).
TEST(wgswriter, TheTitleLineIsGridloftsFormWithAnyInputName) {
  const std::regex stamp(" on [0-2][0-9]:[0-5][0-9] [ 1-3][0-9][A-Z][a-z][a-z][0-9]{4}");
  const std::string a131(131, 'a');
  const struct {
    std::string input, name;
  } cases[] = {
      {"gridloft.wgs", "gridloft.wgs"},
      {"../runs/wing 2.wgs", "../runs/wing 2.wgs"},
      {std::string(200, 'n'), std::string(132, 'n')},
      {a131 + "b", a131 + "b"},                        // exactly 132 bytes: kept whole
      {a131 + "\xC3\xA9.wgs", a131},                    // an e-acute across the cut: left out
      {"a\nb\r\tc\x7F.wgs", "a?b??c?.wgs"},           // control characters would break the line
  };
  for (const auto& c : cases) {
    const std::string title = wgstool::wgstooltitle(c.input);
    const std::string start = "Created by wgstool from " + c.name;
    EXPECT_EQ(title.substr(0, start.size()), start) << c.input;
    EXPECT_TRUE(std::regex_match(title.substr(std::min(start.size(), title.size())), stamp)) << title;
    EXPECT_LE(1 + title.size(), 177u) << title;
    memorysink out;
    wgstool::wgswriter(out, title);
    EXPECT_EQ(out.text(), " " + title + "\n");
    EXPECT_TRUE(wgstool::ownwgs(out.text())) << "a file of no network is wgstool's too";
  }
}

TEST(wgswriter, KnowsAFileThatWgstoolWroteAndNothingElse) {
  const struct {
    const char* head;
    bool own;
  } cases[] = {
      {" Created by wgstool from gridloft.wgs on 14:05 21Nov2020\n'WING-UPPER'\n"
       "     1     5     5 0    0 0 0   0 0 0   1 1 1    1\n  0.00000E+00",
       true},
      {" Created by wgstool from t.wgs on 14:05  1Nov2020\n'T'\n"
       "     1     1     2 0    12.5 0 0   0 0 0   1 1 1    0\n",
       true},
      {" Created by wgstool from t.wgs on 14:05  1Nov2020\n", true},  // no network
      // gridloft's own file, in the same layout, is not wgstool's.
      {" Created by gridloft from wing.dat on 14:05 21Nov2020\n'WING-UPPER'\n"
       "     1     5     5 0    0 0 0   0 0 0   1 1 1    1\n  0.00000E+00",
       false},
      {" t\n'T'\n     1     1     2 0    12.5 0 0   0 0 0   1 1 1    0\n", false},  // another title
      {"NAME WING\nROOTLE 0\nWING\n", false},                                    // a script
      {"Created by wgstool from t on 14:05 21Nov2020\n'A'\n     1     2     2\n", false},  // no blank
      {" Created by wgstool from t on 14:05 21Nov2020\nA\n     1     2     2\n", false},  // no apostrophes
      {" Created by wgstool from t on 14:05 21Nov2020\n'A'\n1 2 2 0 0 0 0 0 0 0 1 1 1 1\n", false},
      {" Created by wgstool from t on 14:05 21Nov2020\n'A'\n", false},  // a name, no header
      {" Created by wgstool from t on 14:05 21Nov2020", false},          // not even one whole line
      {" Created by wgstoolbox\n'A'\n     1     2     2\n", false},
  };
  for (const auto& c : cases) EXPECT_EQ(wgstool::ownwgs(c.head), c.own) << c.head;
}

}  // namespace
