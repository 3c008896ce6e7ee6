// The 13-column point number on the values where a formatter goes wrong: ties at the sixth
// digit, rounding that carries into the exponent, the ends of the float range, and the values
// that are not numbers.
#include "geometry/pointformat.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

namespace {

using gridloftutilities::formatpoint;
using gridloftutilities::pointfieldwidth;

// The field for value, written into a larger buffer whose other bytes must stay untouched.
std::string field(float value) {
  std::string buffer(pointfieldwidth + 8, '#');
  char* end = formatpoint(value, buffer.data() + 4);
  EXPECT_EQ(end, buffer.data() + 4 + pointfieldwidth) << "the field is 13 characters";
  EXPECT_EQ(buffer.substr(0, 4), "####");
  EXPECT_EQ(buffer.substr(4 + pointfieldwidth), "####");
  return buffer.substr(4, pointfieldwidth);
}

float frombits(std::uint32_t bits) { return std::bit_cast<float>(bits); }

struct hardvalue {
  const char* what;
  float value;
  const char* text;
};

void PrintTo(const hardvalue& h, std::ostream* os) { *os << h.what; }

class formatpointvalues : public testing::TestWithParam<hardvalue> {};

TEST_P(formatpointvalues, WritesTheRoundedValueRightAligned) {
  EXPECT_EQ(field(GetParam().value), GetParam().text) << GetParam().what;
}

// Every value here is exact in float; the texts follow from its exact binary value.
INSTANTIATE_TEST_SUITE_P(
    simple, formatpointvalues,
    testing::Values(hardvalue{"one", 1.0f, "  1.00000E+00"}, hardvalue{"half", 0.5f, "  5.00000E-01"},
                    hardvalue{"minus half", -0.5f, " -5.00000E-01"},
                    hardvalue{"ten", 10.0f, "  1.00000E+01"},
                    hardvalue{"zero", 0.0f, "  0.00000E+00"},
                    hardvalue{"negative zero", -0.0f, " -0.00000E+00"},
                    hardvalue{"binary fraction", 0.3f, "  3.00000E-01"},
                    hardvalue{"seven digits", 3.0f / 7.0f, "  4.28571E-01"},
                    hardvalue{"two to the 24", 16777216.0f, "  1.67772E+07"}));

// Exact ties at the sixth digit go to the even digit; a hair past a tie decides it.
INSTANTIATE_TEST_SUITE_P(
    ties, formatpointvalues,
    testing::Values(hardvalue{"tie up to even", 1.234375f, "  1.23438E+00"},
                    hardvalue{"tie kept at even", 12345.25f, "  1.23452E+04"},
                    hardvalue{"tie up to even below 10^6", 12345.75f, "  1.23458E+04"},
                    hardvalue{"tie down to zero", 100000.5f, "  1.00000E+05"},
                    hardvalue{"tie up from one", 100001.5f, "  1.00002E+05"},
                    hardvalue{"tie kept, six digits before the point", 123456.5f, "  1.23456E+05"},
                    hardvalue{"tie of an integer kept", 1234565.0f, "  1.23456E+06"},
                    hardvalue{"just above a tie", 1234565.125f, "  1.23457E+06"},
                    hardvalue{"tie of an integer up", 1234575.0f, "  1.23458E+06"},
                    hardvalue{"just below a tie", 1234574.875f, "  1.23457E+06"},
                    hardvalue{"tie above 10^7 kept", 12345650.0f, "  1.23456E+07"},
                    hardvalue{"tie above 10^7 up", 12345750.0f, "  1.23458E+07"},
                    hardvalue{"negative tie", -1.234375f, " -1.23438E+00"}));

// Rounding up from 9.99999x carries into the exponent.
INSTANTIATE_TEST_SUITE_P(
    carries, formatpointvalues,
    testing::Values(hardvalue{"just below ten", 9.999996185302734375f, "  1.00000E+01"},
                    hardvalue{"negative, just below ten", -9.999996185302734375f, " -1.00000E+01"},
                    hardvalue{"not far enough to carry", 9.9999942779541015625f, "  9.99999E+00"},
                    hardvalue{"tie carrying", 999999.5f, "  1.00000E+06"},
                    hardvalue{"tie carrying above 10^6", 9999995.0f, "  1.00000E+07"},
                    hardvalue{"float nearest 1e38", 1e38f, "  1.00000E+38"},
                    hardvalue{"float nearest 1e-38", 1e-38f, "  1.00000E-38"},
                    hardvalue{"float nearest 1e-5", 1e-5f, "  1.00000E-05"}));

// Powers of ten that float holds exactly, or misses, on either side of 1.
INSTANTIATE_TEST_SUITE_P(
    tenpowers, formatpointvalues,
    testing::Values(hardvalue{"1e10 is exact", 1e10f, "  1.00000E+10"},
                    hardvalue{"1e30 is a little above", 1e30f, "  1.00000E+30"},
                    hardvalue{"0.1 is a little above", 0.1f, "  1.00000E-01"},
                    hardvalue{"1e6", 1e6f, "  1.00000E+06"},
                    hardvalue{"1e5", 1e5f, "  1.00000E+05"}));

// The ends of the range: subnormals, the smallest normal, the largest float.
INSTANTIATE_TEST_SUITE_P(
    range, formatpointvalues,
    testing::Values(
        hardvalue{"smallest subnormal", std::numeric_limits<float>::denorm_min(), "  1.40130E-45"},
        hardvalue{"negative smallest subnormal", -std::numeric_limits<float>::denorm_min(),
                  " -1.40130E-45"},
        hardvalue{"largest subnormal", frombits(0x007fffffu), "  1.17549E-38"},
        hardvalue{"a negative subnormal", -1e-40f, " -9.99995E-41"},
        hardvalue{"smallest normal", std::numeric_limits<float>::min(), "  1.17549E-38"},
        hardvalue{"largest float", std::numeric_limits<float>::max(), "  3.40282E+38"},
        hardvalue{"most negative float", std::numeric_limits<float>::lowest(), " -3.40282E+38"}));

// Not a number, whatever its sign and payload, and the infinities.
INSTANTIATE_TEST_SUITE_P(
    nonfinite, formatpointvalues,
    testing::Values(hardvalue{"quiet NaN", frombits(0x7fc00000u), "          NaN"},
                    hardvalue{"NaN with the sign bit", frombits(0xffc00000u), "          NaN"},
                    hardvalue{"signalling NaN", frombits(0x7f800001u), "          NaN"},
                    hardvalue{"all bits set", frombits(0xffffffffu), "          NaN"},
                    hardvalue{"infinity", std::numeric_limits<float>::infinity(), "     Infinity"},
                    hardvalue{"minus infinity", -std::numeric_limits<float>::infinity(),
                              "    -Infinity"}));

// A quick run's stand-in for the exhaustive check: a prime stride through all bit patterns meets
// every binade and every digit position, against the C library's correctly rounded conversion.
TEST(formatpoint, AgreesWithTheCLibraryOnASpreadOfBitPatterns) {
  constexpr std::uint64_t stride = 20011;
  int mismatches = 0;
  for (std::uint64_t bits = 0; bits < (std::uint64_t{1} << 32) && mismatches < 5; bits += stride) {
    const float value = frombits(static_cast<std::uint32_t>(bits));
    if (value - value != 0.0f) continue;  // not finite: the table above covers these
    char expected[32];
    std::snprintf(expected, sizeof expected, "%13.5E", static_cast<double>(value));
    const std::string actual = field(value);
    if (actual != expected) {
      ++mismatches;
      ADD_FAILURE() << "bit pattern " << std::hex << bits << ": expected \"" << expected
                    << "\", got \"" << actual << "\"";
    }
  }
}

// The point lines by both paths of the field, against texts made one field at a time by the C
// library: six fields to a line, every line ended, nothing written past the room asked for.
class formatpointlinespaths : public testing::TestWithParam<gridloftutilities::fieldpath> {
 protected:
  void SetUp() override {
    if (GetParam() == gridloftutilities::fieldpath::vector &&
        gridloftutilities::fastestfieldpath() != GetParam()) {
      GTEST_SKIP() << "no AVX2 on this processor";
    }
  }

  static std::string reference(float value) {
    char text[32];
    if (value != value) return "          NaN";
    if (value - value != 0.0f) return value < 0 ? "    -Infinity" : "     Infinity";
    std::snprintf(text, sizeof text, "%13.5E", static_cast<double>(value));
    return text;
  }

  static std::string expectedlines(const std::vector<float>& values) {
    std::string text;
    for (std::size_t i = 0; i < values.size(); ++i) {
      text += reference(values[i]);
      if (i % 6 == 5 || i + 1 == values.size()) text += '\n';
    }
    return text;
  }

  std::string lines(const std::vector<float>& values) {
    const std::size_t room = gridloftutilities::pointlinesroom(values.size());
    std::string buffer(room + 8, '#');
    const char* end = gridloftutilities::formatpointlines(values, buffer.data(), GetParam());
    EXPECT_EQ(buffer.substr(room), "########") << "written past the room";
    return buffer.substr(0, static_cast<std::size_t>(end - buffer.data()));
  }
};

// The vector field covers whole groups of four lines (24 numbers); the counts around them take
// the groups and then a tail of whole and short lines.
TEST_P(formatpointlinespaths, EndsEveryLineWhateverTheCount) {
  for (const std::size_t count : {0u, 1u, 5u, 6u, 7u, 23u, 24u, 25u, 30u, 47u, 48u, 53u, 96u}) {
    std::vector<float> values;
    for (std::size_t i = 0; i < count; ++i) {
      values.push_back(static_cast<float>(i) * 0.37f - 4.0f);
    }
    EXPECT_EQ(lines(values), expectedlines(values)) << count << " values";
  }
}

// Each hard value at every place of a group, among ordinary coordinates: values the vector does
// not cover are rewritten in place, and must disturb neither their neighbours nor the line ends.
TEST_P(formatpointlinespaths, WritesHardValuesAtEveryPlaceOfAGroup) {
  const float hard[] = {0.0f,
                        -0.0f,
                        1.234375f,
                        999999.5f,
                        9.999996185302734375f,
                        1e6f,
                        99999.99f,
                        1e-12f,
                        9.99999e-13f,
                        -1.0000001e-12f,
                        1e-5f,
                        1e-6f,
                        9.9999994e-7f,
                        1e-7f,
                        1234565.0f,
                        std::numeric_limits<float>::denorm_min(),
                        std::numeric_limits<float>::min(),
                        std::numeric_limits<float>::max(),
                        std::numeric_limits<float>::infinity(),
                        -std::numeric_limits<float>::infinity(),
                        frombits(0x7fc00000u)};
  for (const float value : hard) {
    for (std::size_t place = 0; place < 24; ++place) {
      std::vector<float> values(48, -2.75f);
      values[place] = value;
      values[24 + (place * 7) % 24] = value;
      ASSERT_EQ(lines(values), expectedlines(values)) << "value " << reference(value) << " at " << place;
    }
  }
}

// Runs of consecutive bit patterns from a prime stride through all of them: the lanes of one
// group mix binades, signs, and values in and out of the vector's range.
TEST_P(formatpointlinespaths, AgreesWithTheCLibraryOnGroupsOfBitPatterns) {
  constexpr std::uint64_t stride = 1000003;
  std::vector<float> values;
  for (std::uint64_t start = 0; start < (std::uint64_t{1} << 32); start += stride) {
    for (std::uint32_t k = 0; k < 24; ++k) {
      values.push_back(frombits(static_cast<std::uint32_t>(start) + k * 0x00100101u));
    }
  }
  const std::string expected = expectedlines(values);
  const std::string actual = lines(values);
  ASSERT_EQ(actual.size(), expected.size());
  for (std::size_t line = 0; line * 79 < expected.size(); ++line) {
    ASSERT_EQ(actual.substr(line * 79, 79), expected.substr(line * 79, 79)) << "line " << line;
  }
}

INSTANTIATE_TEST_SUITE_P(paths, formatpointlinespaths,
                         testing::Values(gridloftutilities::fieldpath::scalar,
                                         gridloftutilities::fieldpath::vector),
                         [](const auto& info) {
                           return info.param == gridloftutilities::fieldpath::scalar ? "scalar"
                                                                                     : "vector";
                         });

}  // namespace
