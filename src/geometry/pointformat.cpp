// The 13-column point number, made from the float's bits with integer arithmetic.
//
// A finite nonzero float is m * 2^e with m below 2^24. Its decimal exponent E follows from the
// position of its leading bit and one comparison with a power of ten. The six digits are then
// v / 10^(E-5) rounded to an integer, the remainder deciding exactly, ties to even:
// - below 10^6 the quotient is m * 5^j / 2^s, so the bits shifted out are the remainder;
// - from 10^6 up it is (m * 2^a) / (5^k * 2^b), estimated in double and corrected against the
//   exact remainder.
// The largest intermediate, m * 5^j for the smallest normal floats, stays below 2^127.
#include "geometry/pointformat.h"

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

namespace gridloftutilities {

namespace {

__extension__ typedef unsigned __int128 uint128;

constexpr int lowesttenpower = -45;

// 10^-45 .. 10^39, each the double nearest to it.
constexpr std::array<double, 85> tenpowers = {
    1e-45, 1e-44, 1e-43, 1e-42, 1e-41, 1e-40, 1e-39, 1e-38,  //
    1e-37, 1e-36, 1e-35, 1e-34, 1e-33, 1e-32, 1e-31, 1e-30,  //
    1e-29, 1e-28, 1e-27, 1e-26, 1e-25, 1e-24, 1e-23, 1e-22,  //
    1e-21, 1e-20, 1e-19, 1e-18, 1e-17, 1e-16, 1e-15, 1e-14,  //
    1e-13, 1e-12, 1e-11, 1e-10, 1e-9,  1e-8,  1e-7,  1e-6,   //
    1e-5,  1e-4,  1e-3,  1e-2,  1e-1,  1e0,   1e1,   1e2,    //
    1e3,   1e4,   1e5,   1e6,   1e7,   1e8,   1e9,   1e10,   //
    1e11,  1e12,  1e13,  1e14,  1e15,  1e16,  1e17,  1e18,   //
    1e19,  1e20,  1e21,  1e22,  1e23,  1e24,  1e25,  1e26,   //
    1e27,  1e28,  1e29,  1e30,  1e31,  1e32,  1e33,  1e34,   //
    1e35,  1e36,  1e37,  1e38,  1e39,
};

constexpr double tenpower(int n) { return tenpowers[static_cast<std::size_t>(n - lowesttenpower)]; }

// A float compared with the double nearest to 10^n compares as with 10^n itself, unless it
// equals that double: no double lies strictly between the two. 10^0 .. 10^22 are doubles; for
// every other power the nearest double must not be a float.
constexpr bool tenpowerscompareexactly() {
  for (int n = lowesttenpower; n <= 38; ++n) {
    if (n >= 0 && n <= 22) continue;
    const double p = tenpower(n);
    if (static_cast<double>(static_cast<float>(p)) == p) return false;
  }
  return true;
}
static_assert(tenpowerscompareexactly());

constexpr int highestfivepower = 50;  // j = 5 - E for E = -45

constexpr std::array<uint128, highestfivepower + 1> fivepowers = [] {
  std::array<uint128, highestfivepower + 1> table{};
  uint128 p = 1;
  for (uint128& entry : table) {
    entry = p;
    p *= 5;
  }
  return table;
}();

// m * 5^j stays within 64 bits up to this j.
constexpr int narrowfivepower = 17;
static_assert(fivepowers[narrowfivepower] * (uint128{1} << 24) < (uint128{1} << 64));

// floor(p * log10(2)) for the leading-bit positions of floats, without floating point.
constexpr int floorlog10pow2(int p) { return (p * 78913) >> 18; }

constexpr bool floorlog10pow2holds() {
  // log10(2) to 14 decimals; no multiple p * log10(2) in this range comes that close to an integer.
  constexpr std::int64_t log10two = 30102999566398;
  constexpr std::int64_t scale = 100000000000000;
  for (int p = -149; p <= 127; ++p) {
    const std::int64_t scaled = p * log10two;
    const std::int64_t floor = scaled >= 0 ? scaled / scale : -((-scaled + scale - 1) / scale);
    if (floorlog10pow2(p) != floor) return false;
  }
  return true;
}
static_assert(floorlog10pow2holds());

constexpr std::array<char, 200> digitpairs = [] {
  std::array<char, 200> table{};
  for (std::size_t i = 0; i < 100; ++i) {
    table[2 * i] = static_cast<char>('0' + i / 10);
    table[2 * i + 1] = static_cast<char>('0' + i % 10);
  }
  return table;
}();

// a / 2^shift rounded to an integer, ties to even; a negative shift multiplies exactly.
template <class unsigned_t>
std::uint32_t roundshifted(unsigned_t a, int shift) {
  if (shift <= 0) return static_cast<std::uint32_t>(a << -shift);
  const unsigned_t quotient = a >> shift;
  const unsigned_t rest = a & ((unsigned_t{1} << shift) - 1);
  const unsigned_t half = unsigned_t{1} << (shift - 1);
  const bool up = rest > half || (rest == half && (quotient & 1) != 0);
  return static_cast<std::uint32_t>(quotient) + (up ? 1u : 0u);
}

// a / b rounded to an integer, ties to even, from an estimate within one of the quotient.
std::uint32_t roundquotient(uint128 a, uint128 b, double estimate) {
  auto quotient = static_cast<std::uint64_t>(estimate);
  uint128 product = quotient * b;
  if (product > a) {
    --quotient;
    product -= b;
  }
  uint128 rest = a - product;
  if (rest >= b) {
    ++quotient;
    rest -= b;
  }
  const uint128 twice = rest << 1;
  const bool up = twice > b || (twice == b && (quotient & 1) != 0);
  return static_cast<std::uint32_t>(quotient) + (up ? 1u : 0u);
}

char* copyfield(const char (&text)[pointfieldwidth + 1], char* out) {
  std::memcpy(out, text, pointfieldwidth);
  return out + pointfieldwidth;
}

}  // namespace

char* formatpoint(float value, char* out) {
  const auto bits = std::bit_cast<std::uint32_t>(value);
  const bool negative = (bits >> 31) != 0;
  const std::uint32_t biased = (bits >> 23) & 0xffu;
  const std::uint32_t fraction = bits & 0x7fffffu;

  if (biased == 0xffu) {
    if (fraction != 0) return copyfield("          NaN", out);
    return copyfield(negative ? "    -Infinity" : "     Infinity", out);
  }

  // Six digits from 100000 to 999999 and the exponent of the first; zero is all zeros.
  std::uint32_t digits = 0;
  int exponent = 0;
  if (biased != 0 || fraction != 0) {
    const std::uint32_t m = biased != 0 ? fraction | 0x800000u : fraction;
    const int e = biased != 0 ? static_cast<int>(biased) - 150 : -149;
    const int top = e + std::bit_width(m) - 1;
    const double magnitude = static_cast<double>(value < 0 ? -value : value);
    exponent = floorlog10pow2(top);
    if (magnitude >= tenpower(exponent + 1)) ++exponent;

    const int k = exponent - 5;
    if (k <= 0) {
      const int j = -k;
      const int shift = -(e + j);
      if (j <= narrowfivepower) {
        const auto five = static_cast<std::uint64_t>(fivepowers[static_cast<std::size_t>(j)]);
        digits = roundshifted<std::uint64_t>(m * five, shift);
      } else {
        digits = roundshifted<uint128>(m * fivepowers[static_cast<std::size_t>(j)], shift);
      }
    } else {
      uint128 a = m;
      uint128 b = fivepowers[static_cast<std::size_t>(k)];
      if (e >= k) {
        a <<= e - k;
      } else {
        b <<= k - e;
      }
      digits = roundquotient(a, b, magnitude * tenpower(-k));
    }
    // 999999.5 and up rounds to the next power of ten.
    if (digits == 1000000) {
      digits = 100000;
      ++exponent;
    }
  }

  const std::uint32_t lead = digits / 10000;
  const std::uint32_t tail = digits % 10000;
  const auto magnitudeofexponent = static_cast<std::uint32_t>(exponent < 0 ? -exponent : exponent);
  out[0] = ' ';
  out[1] = negative ? '-' : ' ';
  out[2] = digitpairs[2 * lead];
  out[3] = '.';
  out[4] = digitpairs[2 * lead + 1];
  std::memcpy(out + 5, &digitpairs[2 * (tail / 100)], 2);
  std::memcpy(out + 7, &digitpairs[2 * (tail % 100)], 2);
  out[9] = 'E';
  out[10] = exponent < 0 ? '-' : '+';
  std::memcpy(out + 11, &digitpairs[2 * magnitudeofexponent], 2);
  return out + pointfieldwidth;
}

}  // namespace gridloftutilities
