// The quick readers against std::from_chars: whatever they read must come out bit for bit as
// from_chars reads it, and what from_chars refuses they must leave alone. The exhaustive test
// does the same over the text of every float.
#include "wgs/quickreal.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <random>
#include <string>
#include <string_view>
#include <vector>
#include <system_error>

#include "scriptrun.h"

namespace {

struct reference {
  bool read = false;
  float value = 0;
};

reference fromchars(const std::string& text) {
  reference r;
  const char* last = text.data() + text.size();
  const auto [end, error] = std::from_chars(text.data(), last, r.value);
  r.read = error == std::errc() && end == last;
  return r;
}

// Whether quickreal read the text; a failed expectation if it read it otherwise than from_chars.
bool quickagrees(const std::string& text) {
  float value = 0;
  if (!wgs::quickreal(text.data(), text.data() + text.size(), value)) return false;
  const reference r = fromchars(text);
  EXPECT_TRUE(r.read) << text;
  EXPECT_EQ(std::bit_cast<std::uint32_t>(value), std::bit_cast<std::uint32_t>(r.value)) << text;
  return true;
}

std::string field(float v) {
  char text[32];
  std::snprintf(text, sizeof text, "%13.5E", static_cast<double>(v));
  std::string s = text;
  return s.substr(s.find_first_not_of(' '));
}

TEST(quickfield, ReadsGridloftsFieldAsFromCharsDoes) {
  // A few million floats spread over every binade, the extremes among them.
  std::size_t quick = 0;
  std::size_t tried = 0;
  for (std::uint64_t bits = 0; bits <= UINT32_MAX; bits += 997) {
    const float v = std::bit_cast<float>(static_cast<std::uint32_t>(bits));
    if (!std::isfinite(v)) continue;
    const std::string text = field(v);
    const char* last = text.data() + text.size();
    float got = 0;
    const char* end = wgs::quickfield(text.data(), last, got);
    ++tried;
    // Worked out by hand from the six digits w < 10^6 and the power s = exponent - 5: zero, or
    // s from -11 to 14 (w 5^14 < 2^53) is read quickly; s below -11 or above 22 never is. In
    // between it depends on the digits.
    const int exponent = std::stoi(text.substr(text.size() - 3));
    if (v == 0 || (exponent >= -6 && exponent <= 19)) {
      ASSERT_NE(end, nullptr) << text << " must take the quick way";
    } else if (exponent < -6 || exponent > 27) {
      ASSERT_EQ(end, nullptr) << text << " is beyond the quick way's reach";
    }
    if (end == nullptr) continue;
    ++quick;
    ASSERT_EQ(end, last) << text;
    const reference r = fromchars(text);
    ASSERT_TRUE(r.read) << text;
    ASSERT_EQ(std::bit_cast<std::uint32_t>(got), std::bit_cast<std::uint32_t>(r.value)) << text;
  }
  // Exponents from E-06 to about E+20 are read quickly, a third of all floats, and every
  // coordinate of a model in metres or millimetres; the rest go to from_chars.
  EXPECT_GT(quick, tried / 4);
}

TEST(quickfields, ReadsLinesOfFieldsAsFromCharsDoes) {
  // Lines of one to eight fields of sampled floats from E-05 to E+15, the exponents within its
  // reach, each field through the vector way but the last, which goes word by word.
  std::mt19937 random(7);
  for (int i = 0; i < 200000; ++i) {
    const int count = 1 + i % 8;
    std::string line;
    std::vector<float> expected;
    for (int k = 0; k < count; ++k) {
      float v = 0;
      do {
        v = std::bit_cast<float>(static_cast<std::uint32_t>(random()));
      } while (!std::isfinite(v) || std::fabs(v) < 1e-5f || std::fabs(v) >= 1e16f);
      char text[32];
      std::snprintf(text, sizeof text, "%13.5E", static_cast<double>(v));
      line += text;
      expected.push_back(fromchars(text + std::string_view(text).find_first_not_of(' ')).value);
    }
    float got[8];
    ASSERT_TRUE(wgs::quickfields(line.data(), line.data() + line.size(), got)) << line;
    for (int k = 0; k < count; ++k) {
      ASSERT_EQ(std::bit_cast<std::uint32_t>(got[k]), std::bit_cast<std::uint32_t>(expected[k])) << line;
    }
  }
}

TEST(quickfields, RefusesALineWithAnyOtherField) {
  const std::string good = "  4.00000E+00 -5.00000E-01  3.19156E-04";
  float got[3];
  ASSERT_TRUE(wgs::quickfields(good.data(), good.data() + good.size(), got));
  EXPECT_EQ(got[1], -0.5f);
  // Each place of each field spoilt in turn, in the first field (read by vector) and the last
  // (read word by word); a blank for a digit, a digit for a blank, a letter for the E...
  for (std::size_t at = 0; at < good.size(); ++at) {
    for (char c : {' ', '0', '9', '/', ':', '-', '+', 'E', 'e', 'D', '.', '\0'}) {
      std::string bad = good;
      if (bad[at] == c) continue;
      bad[at] = c;
      // A digit for a digit, a minus or a blank before the digits, 'e' for 'E' or either sign
      // for the exponent's still make a field.
      const std::size_t place = at % wgs::fieldwidth;
      const bool digitplace = place == 2 || (place >= 4 && place <= 8) || place >= 11;
      if ((digitplace && c >= '0' && c <= '9') || (place == 1 && (c == '-' || c == ' ')) || (place == 9 && c == 'e') ||
          (place == 10 && (c == '-' || c == '+'))) {
        continue;
      }
      EXPECT_FALSE(wgs::quickfields(bad.data(), bad.data() + bad.size(), got)) << "'" << bad << "'";
    }
  }
  // Fields of gridloft's width only, and exponents within reach.
  for (const std::string& bad : {std::string(" 4.00000E+00"), std::string("   4.00000E+00"),
                                std::string("  4.00000E-07"), std::string("  4.00000E+16")}) {
    EXPECT_FALSE(wgs::quickfields(bad.data(), bad.data() + bad.size(), got)) << bad;
  }
}

TEST(quickfields, EveryPointLineOfGridloftWithinReachTakesTheQuickWay) {
  // The example transport's geometry file as gridloft writes it. A point line whose fields all
  // have exponents from E-05 to E+15 must be read by the vector way, value for value as
  // from_chars reads it; if the number field changed its width or shape, the reader would fall
  // back to its slow way without a word, and this fails instead. In this file 786 of its 812
  // point lines are such lines (counted from the file's text with a script of its own).
  std::ifstream script(std::string(GRIDLOFT_SOURCE_DIR) + "/examples/wingbody.dat", std::ios::binary);
  const std::string text{std::istreambuf_iterator<char>(script), std::istreambuf_iterator<char>()};
  ASSERT_FALSE(text.empty());
  const std::string wgs = gridlofttest::runscript(text).wgs;
  std::size_t pointlines = 0;
  std::size_t inreach = 0;
  std::size_t start = wgs.find('\n') + 1;  // after the title
  bool afterheader = false;
  while (start < wgs.size()) {
    const std::size_t end = wgs.find('\n', start);
    const std::string line = wgs.substr(start, end - start);
    start = end + 1;
    if (line.starts_with('\'')) {
      afterheader = false;
      continue;
    }
    if (!afterheader) {  // the header line after a name
      afterheader = true;
      continue;
    }
    ++pointlines;
    ASSERT_EQ(line.size() % wgs::fieldwidth, 0u) << line;
    bool reach = true;
    std::vector<float> expected;
    for (std::size_t at = 0; at < line.size(); at += wgs::fieldwidth) {
      const std::string field = line.substr(at, wgs::fieldwidth);
      const int exponent = std::stoi(field.substr(field.size() - 3));
      reach = reach && exponent >= -5 && exponent <= 15;
      expected.push_back(fromchars(field.substr(field.find_first_not_of(' '))).value);
    }
    if (!reach) continue;
    ++inreach;
    float got[6];
    ASSERT_TRUE(wgs::quickfields(line.data(), line.data() + line.size(), got)) << line;
    for (std::size_t k = 0; k < expected.size(); ++k) {
      EXPECT_EQ(std::bit_cast<std::uint32_t>(got[k]), std::bit_cast<std::uint32_t>(expected[k])) << line;
    }
  }
  EXPECT_EQ(pointlines, 812u);
  EXPECT_EQ(inreach, 786u);
}

TEST(quickfield, TakesOnlyItsOwnShape) {
  for (const char* text : {"1.00000E+0", "1.0000E+00", "1,00000E+00", "1.00000D+00", "1.00000E 00",
                           "+1.00000E+00", "--1.00000E+00", "1.0000xE+00", "1.00000E+0x", ""}) {
    const std::string s = text;
    float v = 0;
    EXPECT_EQ(wgs::quickfield(s.data(), s.data() + s.size(), v), nullptr) << s;
  }
  // The field is read inside the given range only, whatever follows it.
  const std::string s = "-2.50000E-01 7";
  float v = 0;
  EXPECT_EQ(wgs::quickfield(s.data(), s.data() + 12, v), s.data() + 12);
  EXPECT_EQ(v, -0.25f);
  EXPECT_EQ(wgs::quickfield(s.data(), s.data() + 11, v), nullptr);
}

TEST(quickreal, AgreesWithFromCharsOnDecimalsOfEveryShape) {
  // Random digit strings of 1 to 22 digits, the point anywhere or nowhere, with and without an
  // exponent: through all of quickreal's ways, and past the limits of each.
  std::mt19937_64 random(20240611);
  std::size_t quick = 0;
  constexpr int cases = 400000;
  for (int i = 0; i < cases; ++i) {
    const int digits = 1 + static_cast<int>(random() % 22);
    std::string text = random() % 2 ? "-" : "";
    const int point = static_cast<int>(random() % static_cast<unsigned>(digits + 2)) - 1;
    const int zeros = random() % 4 == 0 ? static_cast<int>(random() % 12) : 0;
    for (int d = 0; d < digits; ++d) {
      if (d == point) text += '.';
      text += d < zeros ? '0' : static_cast<char>('0' + random() % 10);
    }
    if (point == digits) text += '.';
    if (random() % 3 != 0) {
      text += random() % 2 ? 'E' : 'e';
      const int sign = static_cast<int>(random() % 3);
      if (sign != 0) text += sign == 1 ? '+' : '-';
      text += std::to_string(random() % 40);
    }
    if (quickagrees(text)) ++quick;
  }
  EXPECT_GT(quick, static_cast<std::size_t>(cases / 3));
}

TEST(quickreal, AgreesAtTheLimitsOfExactness) {
  // Just inside and just outside each way's limits, where a slip in a bound would show. Whether
  // the quick way takes a text was worked out by hand from its digits w (at most 19, leading
  // zeros left out) and their power of ten s: w = 0; or w <= 2^24 with s in -10..10; or s in
  // 0..22 with w <= (2^53 - 1) / 5^s; or s in -11..-1 with w < 2^52.
  struct limitcase {
    const char* text;
    bool quick;
  };
  for (const limitcase& c : std::initializer_list<limitcase>{
           {"16777216", true},                  // w = 2^24, s = 0
           {"16777217", true},                  // w = 2^24 + 1 <= 2^53 - 1
           {"16777217e10", true},               // w <= (2^53 - 1) / 5^10 = 922337203
           {"1677721.7e-10", true},             // s = -11, w < 2^52
           {"9007199254740991", true},          // w = 2^53 - 1
           {"9007199254740993", false},         // w = 2^53 + 1
           {"4503599627370495e-11", true},      // w = 2^52 - 1, s = -11
           {"4503599627370497e-11", false},     // w = 2^52 + 1
           {"4503599627370495e-12", false},     // s = -12
           {"1e22", true},                      // w = 1 <= (2^53 - 1) / 5^22 = 3
           {"1e23", false},                     // s = 23
           {"123456789e-11", true},             // w > 2^24, s = -11
           {"123456789e-12", false},            // s = -12
           {"3.4028235e38", false},             // s = 31
           {"3.4028236e38", false},             // beyond the largest float too
           {"1e-45", false},                    // s = -45
           {"7e-46", false},                    // s = -46
           {"0.000000000000000000000000000000000000000000001", false},  // s = -45
           {"1.17549435E-38", false},           // s = -46
           {"-0", true},                        // w = 0
           {"-0.0e-999", true},                 // w = 0, the exponent of no matter
           {"0e999", true},                     // w = 0
           {"9999999999999999999", false},      // 19 digits, w > 2^53 - 1
           {"99999999999999999999", false},     // 20 digits
           {"1.9999999999999999999e0", false},  // 20 digits
           {"0.30000001192092896", false},      // s = -17
           {"8388608.5", true},                 // w = 83886085, s = -1
           {"8388609.5", true},                 // w = 83886095, s = -1
           {"16777217.0000000001", false},      // 18 digits, w > 2^52 at s = -10
       }) {
    EXPECT_EQ(quickagrees(c.text), c.quick) << c.text;
  }
}

TEST(quickreal, LeavesAloneWhatFromCharsRefuses) {
  for (const char* text : {"", "-", ".", "-.", "e5", "1e", "1e+", "1e-", "1E+x", "+1", "1.5-03", "1..5",
                           "1.0x", "--1", "1.5D+02", "inf", "nan", "1e99999", "0x10", " 1", "1 "}) {
    // Every one of these is outside the quick way's grammar (inf and nan, which from_chars
    // takes, among them), so it must refuse them all.
    const std::string s = text;
    float v = 0;
    EXPECT_FALSE(wgs::quickreal(s.data(), s.data() + s.size(), v)) << s;
  }
  // The forms it does take, for the record: they are where its grammar could stray.
  for (const char* text : {"5.", ".5", "-.5", "5.e1", ".5e-1", "007", "1E+05", "1e5"}) {
    EXPECT_TRUE(quickagrees(text)) << text;
  }
}

}  // namespace
