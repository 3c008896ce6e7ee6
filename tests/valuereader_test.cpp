// Reading integers and reals from value texts: the free-format grammar, its failures, the
// texts that hold no value, and the rounding of decimals to the nearest float.
#include "driver/valuereader.h"

#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <utility>

namespace {

using namespace std::literals;
using gridloft::readfailed;
using gridloft::readok;
using gridloft::readstatus;

// The interpreter hands over the value text padded with blanks to 255 characters.
std::string padded(std::string_view text) {
  std::string result(text);
  if (result.size() < 255) result.resize(255, ' ');
  return result;
}

constexpr std::int32_t untouched = -424242;

struct integercase {
  std::string_view text;
  readstatus status;
  std::int32_t value;  // untouched when the parameter must keep its value
};

constexpr integercase integercases[] = {
    {"8", readok, 8},
    {"+12", readok, 12},
    {"-7", readok, -7},
    {"-0", readok, 0},
    {"0000000000000000000000042", readok, 42},
    {"2147483647", readok, 2147483647},
    {"-2147483648", readok, -2147483647 - 1},
    {"   15", readok, 15},
    // the number ends at a blank, tab, comma, slash or semicolon
    {"8,12", readok, 8},
    {"8/12", readok, 8},
    {"8;12", readok, 8},
    {"8\t12", readok, 8},
    {"8 12", readok, 8},
    {"8 ten", readok, 8},
    // a leading comma or slash: no value, no error
    {",12", readok, untouched},
    {"/", readok, untouched},
    {"  ,5", readok, untouched},
    // repeat prefix: the number after the star is taken
    {"3*7", readok, 7},
    {"0*5", readok, 5},
    {"3*-7", readok, -7},
    {"123456789012345678901234567890*9", readok, 9},
    {"3*", readfailed, untouched},
    {"3*,7", readfailed, untouched},
    {"3* 7", readfailed, untouched},
    {"*5", readfailed, untouched},
    {"+3*5", readfailed, untouched},
    {"x*5", readfailed, untouched},
    {"3*4*5", readfailed, untouched},
    {"3**5", readfailed, untouched},
    // nothing to read
    {"", readfailed, untouched},
    {"   ", readfailed, untouched},
    {"\t5", readfailed, untouched},
    {";5", readfailed, untouched},
    {"  \t5", readfailed, untouched},
    {"+", readfailed, untouched},
    {"-", readfailed, untouched},
    {"-,5", readfailed, untouched},
    // out of range
    {"2147483648", readfailed, untouched},
    {"-2147483649", readfailed, untouched},
    {"99999999999999999999", readfailed, untouched},
    // not an integer
    {"8.0", readfailed, untouched},
    {"8.", readfailed, untouched},
    {"1e3", readfailed, untouched},
    {"1+3", readfailed, untouched},
    {"ten", readfailed, untouched},
    {"12a", readfailed, untouched},
    {"--1", readfailed, untouched},
    {"1-", readfailed, untouched},
    {"0x10", readfailed, untouched},
    {"inf", readfailed, untouched},
    {"1\0"sv, readfailed, untouched},
    {"\0"sv, readfailed, untouched},
    {"5\xff", readfailed, untouched},
    {"\x80", readfailed, untouched},
};

TEST(readinteger, FollowsTheFreeFormatGrammar) {
  for (const integercase& c : integercases) {
    for (const std::string& text : {std::string(c.text), padded(c.text)}) {
      std::int32_t value = untouched;
      EXPECT_EQ(gridloft::readinteger(text, value), c.status) << '"' << text << '"';
      EXPECT_EQ(value, c.value) << '"' << text << '"';
    }
  }
}

constexpr float untouchedreal = -4242.5f;

struct realcase {
  std::string_view text;
  readstatus status;
  float value;  // untouchedreal when the parameter must keep its value
};

constexpr realcase realcases[] = {
    {"10", readok, 10.0f},
    {"1.5E1", readok, 15.0f},
    {"1.5d1", readok, 15.0f},
    {"1.5q1", readok, 15.0f},
    {"1.5D+1", readok, 15.0f},
    {"15e-1", readok, 1.5f},
    {"1.5Q-01", readok, 0.15f},
    {"-2.25", readok, -2.25f},
    {"+0.1", readok, 0.1f},
    {"-0", readok, -0.0f},
    {"-0.0e7", readok, -0.0f},
    {"0e999999999999999999999999", readok, 0.0f},
    {".5", readok, 0.5f},
    {"5.", readok, 5.0f},
    {"1.e5", readok, 1e5f},
    {"-.5e-1", readok, -0.05f},
    {"000000000000000000000000000000.00000000000000000000000000025", readok, 2.5e-28f},
    {"   2.5", readok, 2.5f},
    // an exponent given as a sign and digits without a letter
    {"1.5+3", readok, 1500.0f},
    {"1.5-3", readok, 0.0015f},
    {"2+1", readok, 20.0f},
    // the number ends at a blank, tab, comma, slash or semicolon
    {"8,12", readok, 8.0f},
    {"1.5/2", readok, 1.5f},
    {"1.5;2", readok, 1.5f},
    {"1.5\t2", readok, 1.5f},
    {"1 .5", readok, 1.0f},
    // no value, no error
    {",1.5", readok, untouchedreal},
    {"/", readok, untouchedreal},
    {"  /1", readok, untouchedreal},
    // repeat prefix
    {"2*1.5", readok, 1.5f},
    {"0*-2.5e1", readok, -25.0f},
    {"2*", readfailed, untouchedreal},
    {"2*/", readfailed, untouchedreal},
    {"1.5*2", readfailed, untouchedreal},
    {"*1.5", readfailed, untouchedreal},
    // the words for values that are not finite floats
    {"inf", readfailed, untouchedreal},
    {"+INF", readfailed, untouchedreal},
    {"-Infinity", readfailed, untouchedreal},
    {"nan", readfailed, untouchedreal},
    {"NaN", readfailed, untouchedreal},
    {"-nan", readfailed, untouchedreal},
    {"2*inf", readfailed, untouchedreal},
    {"infin", readfailed, untouchedreal},
    {"infinityx", readfailed, untouchedreal},
    {"nan()", readfailed, untouchedreal},
    {"nan(1)", readfailed, untouchedreal},
    {"i", readfailed, untouchedreal},
    // beyond the largest float: a value no parameter can hold, so a failure
    {"1e39", readfailed, untouchedreal},
    {"-1e39", readfailed, untouchedreal},
    {"1e308", readfailed, untouchedreal},
    {"1e999999999999", readfailed, untouchedreal},
    {"1e99999999999999999999999999999999999999", readfailed, untouchedreal},
    // below the smallest: the nearest zero, which is finite
    {"1e-50", readok, 0.0f},
    {"-1e-50", readok, -0.0f},
    {"1e-999999999999", readok, 0.0f},
    {"-1e-99999999999999999999999999999999999999", readok, -0.0f},
    // nothing to read
    {"", readfailed, untouchedreal},
    {"    ", readfailed, untouchedreal},
    {"\t1.5", readfailed, untouchedreal},
    {";1.5", readfailed, untouchedreal},
    {"+", readfailed, untouchedreal},
    {"-", readfailed, untouchedreal},
    {".", readfailed, untouchedreal},
    {"-.", readfailed, untouchedreal},
    {"+.e5", readfailed, untouchedreal},
    // not in the grammar
    {"ten", readfailed, untouchedreal},
    {"1.5x", readfailed, untouchedreal},
    {"1e", readfailed, untouchedreal},
    {"1e+", readfailed, untouchedreal},
    {"1.5+", readfailed, untouchedreal},
    {"1.5e+-3", readfailed, untouchedreal},
    {"1.5e3.0", readfailed, untouchedreal},
    {"1.5e3e3", readfailed, untouchedreal},
    {"1.5+3e2", readfailed, untouchedreal},
    {"1..5", readfailed, untouchedreal},
    {"1.5.", readfailed, untouchedreal},
    {"e5", readfailed, untouchedreal},
    {"--1", readfailed, untouchedreal},
    {"+-1", readfailed, untouchedreal},
    {"1f", readfailed, untouchedreal},
    {"0x1p3", readfailed, untouchedreal},
    {"0x10", readfailed, untouchedreal},
    {"1,5e", readok, 1.0f},
    {"1.5\0"sv, readfailed, untouchedreal},
    {"\xc2\xbd", readfailed, untouchedreal},
    {"2.5\x80", readfailed, untouchedreal},
};

TEST(readreal, FollowsTheFreeFormatGrammar) {
  for (const realcase& c : realcases) {
    for (const std::string& text : {std::string(c.text), padded(c.text)}) {
      float value = untouchedreal;
      EXPECT_EQ(gridloft::readreal(text, value), c.status) << '"' << text << '"';
      // bit patterns, so that -0 and 0 differ
      EXPECT_EQ(std::bit_cast<std::uint32_t>(value), std::bit_cast<std::uint32_t>(c.value))
          << '"' << text << "\" read " << value << ", expected " << c.value;
    }
  }
}

// Texts converted to the float nearest them, rounding halfway cases to the even neighbour.
struct roundingcase {
  std::string text;
  float value;
};

float readsas(const std::string& text) {
  float value = untouchedreal;
  EXPECT_EQ(gridloft::readreal(text, value), readok) << text;
  return value;
}

void expectall(const std::initializer_list<roundingcase> cases) {
  for (const roundingcase& c : cases)
    EXPECT_EQ(std::bit_cast<std::uint32_t>(readsas(c.text)), std::bit_cast<std::uint32_t>(c.value))
        << c.text << " expected " << std::hexfloat << c.value;
}

// Texts whose nearest float is an infinity: failures that leave the parameter as it was.
void expectoverflow(const std::initializer_list<std::string> texts) {
  for (const std::string& text : texts) {
    float value = untouchedreal;
    EXPECT_EQ(gridloft::readreal(text, value), readfailed) << text.substr(0, 60);
    EXPECT_EQ(value, untouchedreal) << text.substr(0, 60);
  }
}

TEST(readreal, RoundsHalfwayDecimalsToEven) {
  const std::string zeros(300, '0');
  expectall({
      // 1 + 2^-24 lies halfway between 1 and the next float
      {"1.000000059604644775390625", 1.0f},
      {"1.0000000596046447753906249", 1.0f},
      {"1.0000000596046447753906251", 0x1.000002p0f},
      // 1 + 3 * 2^-24 lies halfway between an odd and an even neighbour
      {"1.000000178813934326171875", 0x1.000004p0f},
      {"-1.000000178813934326171875", -0x1.000004p0f},
      // a digit far beyond the halfway point still decides it
      {"1.000000059604644775390625" + zeros + "1", 0x1.000002p0f},
      {"1.000000059604644775390625" + zeros, 1.0f},
      {"0.1", 0x1.99999ap-4f},
  });
}

TEST(readreal, RoundsToSubnormalsAndToZero) {
  const std::string halfmin =  // 2^-150, halfway between zero and the smallest float
      "7.00649232162408535461864791644958065640130970938257885878534141944895541342930300743319"
      "094181060791015625e-46";
  const std::string threehalvesmin =  // 3 * 2^-150, halfway between 2^-149 and 2^-148
      "2.10194769648722560638559437493487419692039291281477365763560242583468662402879090222995"
      "7282543182373046875e-45";
  expectall({
      {"1.4e-45", 0x1p-149f},
      {"-1.4e-45", -0x1p-149f},
      {"1e-40", 0x1.16c2p-133f},
      {halfmin, 0.0f},
      {"-" + halfmin, -0.0f},
      {"7.00649232162408535461864791644958065640130970938257885878534141944895541342930300743319"
       "094181060791015624e-46",
       0.0f},
      {"7.00649232162408535461864791644958065640130970938257885878534141944895541342930300743319"
       "094181060791015626e-46",
       0x1p-149f},
      {threehalvesmin, 0x1p-148f},
      {"1.1754942e-38", 0x1.fffffcp-127f},
      {"1.17549435e-38", FLT_MIN},
  });
}

TEST(readreal, RoundsNearTheLargestFloat) {
  // 2^128 - 2^103 lies halfway between FLT_MAX and 2^128; a tie goes to infinity (even), which
  // no parameter can hold
  expectall({
      {"3.4028235e38", FLT_MAX},
      {"340282356779733661637539395458142568447", FLT_MAX},
      {"340282356779733661637539395458142568447.999999999999999999", FLT_MAX},
      {"-340282356779733661637539395458142568447", -FLT_MAX},
  });
  expectoverflow({"340282356779733661637539395458142568448",
                  "340282356779733661637539395458142568449", "-3.4028236e38"});
}

TEST(readvalue, LongTextsAreReadWholeAndSafely) {
  const std::string blanks(1 << 20, ' ');
  float real = untouchedreal;
  std::int32_t integer = untouched;
  EXPECT_EQ(gridloft::readreal(blanks, real), readfailed);
  EXPECT_EQ(gridloft::readinteger(blanks, integer), readfailed);

  // a million zeros after the point, shifted back by the exponent: exactly one
  expectall({{"0." + std::string(1 << 20, '0') + "1e1048577", 1.0f},
             {std::string(1 << 20, '0') + "7", 7.0f},
             {blanks + "2.5" + blanks, 2.5f}});
  expectoverflow({std::string(1 << 20, '1')});

  const std::string zeroint = std::string(1 << 20, '0') + "42";
  EXPECT_EQ(gridloft::readinteger(zeroint, integer), readok);
  EXPECT_EQ(integer, 42);
  EXPECT_EQ(gridloft::readinteger(std::string(1 << 20, '9'), integer), readfailed);
  EXPECT_EQ(integer, 42);
}

TEST(readvalue, AnyByteIsSafe) {
  // every single byte, and every byte after a digit, in both readers
  for (int b = 0; b < 256; ++b) {
    const char byte = static_cast<char>(b);
    for (const std::string& text : {std::string(1, byte), std::string("7") + byte}) {
      float real = untouchedreal;
      std::int32_t integer = untouched;
      const readstatus realstatus = gridloft::readreal(text, real);
      const readstatus integerstatus = gridloft::readinteger(text, integer);
      const bool ends = std::string_view(" \t,/;").find(byte) != std::string_view::npos;
      const bool digit = byte >= '0' && byte <= '9';
      if (text.size() == 2) {
        EXPECT_EQ(integerstatus, ends || digit ? readok : readfailed) << b;
        EXPECT_EQ(realstatus, ends || digit || byte == '.' ? readok : readfailed) << b;
      } else if (!digit) {
        const readstatus expected = byte == ',' || byte == '/' ? readok : readfailed;
        EXPECT_EQ(integerstatus, expected) << b;
        EXPECT_EQ(realstatus, expected) << b;
        EXPECT_EQ(integer, untouched) << b;
        EXPECT_EQ(real, untouchedreal) << b;
      }
    }
  }
}

}  // namespace
