// The 13-column point number, made from the float's bits with integer arithmetic.
//
// A finite nonzero float is m * 2^e with m below 2^24. Its decimal exponent E comes from a table
// of the binades of normal floats and one integer comparison (for a subnormal, from its leading
// bit and one comparison). The six digits are then v / 10^(E-5) rounded to an integer, the
// remainder deciding exactly, ties to even:
// - below 10^6 the quotient is m * 5^j / 2^s, so the bits shifted out are the remainder; from
//   10^-12 up this fits in 64 bits, and nearly every coordinate takes that path;
// - from 10^6 up it is (m * 2^a) / (5^k * 2^b), estimated in double and corrected against the
//   exact remainder.
// The largest intermediate, m * 5^j for the smallest normal floats, stays below 2^127.
#include "geometry/pointformat.h"

#include "geometry/pointformatavx2.h"

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

namespace gridloftutilities {

namespace {

__extension__ typedef unsigned __int128 uint128;

constexpr int lowesttenpower = -45;

// 10^-45 .. 10^50, each the double nearest to it.
constexpr std::array<double, 96> tenpowers = {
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
    1e35,  1e36,  1e37,  1e38,  1e39,  1e40,  1e41,  1e42,   //
    1e43,  1e44,  1e45,  1e46,  1e47,  1e48,  1e49,  1e50,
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

// m * 5^j stays within 64 bits up to this j.
constexpr int narrowfivepower = 17;
static_assert(fivepowers[narrowfivepower] * (uint128{1} << 24) < (uint128{1} << 64));

// For each binade of normal floats (by biased exponent): the decimal exponent of its lowest
// value and the bits of the smallest float at or above the next power of ten, so that the
// magnitude's bits, compared as integers, give the exponent of every value in the binade. With
// them the two powers of five that scale the binade's values to six digits, one for each
// exponent, where they fit the 64-bit case (10^-12 up to 10^6), and 0 where they do not.
struct binade {
  std::array<std::uint64_t, 2> five;
  std::uint32_t nextpower;
  std::int32_t exponent;
};

constexpr std::array<binade, 255> binades = [] {
  std::array<binade, 255> table{};
  for (int biased = 1; biased <= 254; ++biased) {
    binade& b = table[static_cast<std::size_t>(biased)];
    b.exponent = floorlog10pow2(biased - 127);
    b.nextpower = 0x7f800000u;  // 10^39 is beyond every float
    if (b.exponent + 1 <= 38) {
      const double power = tenpower(b.exponent + 1);
      const auto nearest = static_cast<float>(power);
      b.nextpower = std::bit_cast<std::uint32_t>(nearest);
      if (static_cast<double>(nearest) < power) ++b.nextpower;
    }
    for (int up = 0; up <= 1; ++up) {
      const int j = 5 - (b.exponent + up);
      b.five[static_cast<std::size_t>(up)] =
          j >= 0 && j <= narrowfivepower
              ? static_cast<std::uint64_t>(fivepowers[static_cast<std::size_t>(j)])
              : 0;
    }
  }
  return table;
}();

constexpr std::array<char, 200> digitpairs = [] {
  std::array<char, 200> table{};
  for (std::size_t i = 0; i < 100; ++i) {
    table[2 * i] = static_cast<char>('0' + i / 10);
    table[2 * i + 1] = static_cast<char>('0' + i % 10);
  }
  return table;
}();

// a / 2^shift rounded to an integer, ties to even; shift is at least 1. Adding just under half,
// or exactly half for an odd quotient, carries into the quotient precisely when the value
// rounds up, with no branch on the digits.
template <class unsigned_t>
std::uint32_t roundshifted(unsigned_t a, int shift) {
  const unsigned_t odd = (a >> shift) & 1;
  const unsigned_t halfbelow = (unsigned_t{1} << (shift - 1)) - 1;
  return static_cast<std::uint32_t>((a + halfbelow + odd) >> shift);
}

// a / b rounded to an integer, ties to even, from an estimate within one of the quotient.
std::uint32_t roundquotient(uint128 a, uint128 b, double estimate) {
  auto quotient = static_cast<std::uint64_t>(static_cast<std::int64_t>(estimate));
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
  const auto above = static_cast<std::uint64_t>(twice > b);
  const auto tie = static_cast<std::uint64_t>(twice == b);
  return static_cast<std::uint32_t>(quotient + (above | (tie & quotient & 1)));
}

char* copyfield(const char (&text)[pointfieldwidth + 1], char* out) {
  std::memcpy(out, text, pointfieldwidth);
  return out + pointfieldwidth;
}

struct decimal {
  std::uint32_t digits;  // 100000 to 1000000, or 0 for zero
  int exponent;
};

// The values off the common path: zero, subnormals, below 10^-12 and from 10^6 up.
[[gnu::always_inline]] inline decimal widedecimal(std::uint32_t magnitudebits) {
  if (magnitudebits == 0) return {0, 0};
  const std::uint32_t biased = magnitudebits >> 23;
  const std::uint32_t fraction = magnitudebits & 0x7fffffu;
  const double magnitude = std::bit_cast<float>(magnitudebits);
  std::uint32_t m = fraction | 0x800000u;
  int e = static_cast<int>(biased) - 150;
  int exponent = 0;
  if (biased != 0) {
    const binade& b = binades[biased];
    exponent = b.exponent + (magnitudebits >= b.nextpower ? 1 : 0);
  } else {
    // A subnormal spans seven decades: its exponent comes from its leading bit.
    m = fraction;
    e = -149;
    exponent = floorlog10pow2(e + std::bit_width(m) - 1);
    if (magnitude >= tenpower(exponent + 1)) ++exponent;
  }

  const int k = exponent - 5;
  if (k <= 0) {
    // v * 10^j = m * 5^j / 2^s, the remainder in the bits shifted out.
    const int j = -k;
    return {roundshifted<uint128>(m * fivepowers[static_cast<std::size_t>(j)], -(e + j)),
            exponent};
  }
  // v / 10^k = (m * 2^(e-k)) / 5^k, the power of two on whichever side it is whole.
  uint128 a = m;
  uint128 b = fivepowers[static_cast<std::size_t>(k)];
  if (e >= k) {
    a <<= e - k;
  } else {
    b <<= k - e;
  }
  return {roundquotient(a, b, magnitude * tenpower(-k)), exponent};
}

// The formatter itself, inlined into both entry points so that a run of numbers costs no call
// per number.
[[gnu::always_inline]] inline char* formatone(float value, char* out) {
  const auto bits = std::bit_cast<std::uint32_t>(value);
  const bool negative = (bits >> 31) != 0;
  const std::uint32_t magnitudebits = bits & 0x7fffffffu;
  const std::uint32_t biased = magnitudebits >> 23;

  if (biased == 0xffu) {
    if ((bits & 0x7fffffu) != 0) return copyfield("          NaN", out);
    return copyfield(negative ? "    -Infinity" : "     Infinity", out);
  }

  // Nearly every coordinate lies from 10^-12 to 10^6, where v * 10^j = m * 5^j / 2^s fits in
  // 64 bits and the remainder is in the bits shifted out.
  decimal d;
  const binade& b = binades[biased];
  const bool up = magnitudebits >= b.nextpower;
  const std::uint64_t five = b.five[up ? 1 : 0];
  // Zero and the subnormals (biased 0) have no powers in the table and take the wide path too.
  if (five != 0) {
    d.exponent = b.exponent + (up ? 1 : 0);
    const std::uint64_t m = (bits & 0x7fffffu) | 0x800000u;
    // s = -(e + j) with e = biased - 150 and j = 5 - exponent.
    const int shift = 145 - static_cast<int>(biased) + d.exponent;
    d.digits = roundshifted<std::uint64_t>(m * five, shift);
  } else {
    d = widedecimal(magnitudebits);
  }
  std::uint32_t digits = d.digits;
  int exponent = d.exponent;
  // 999999.5 and up rounds to the next power of ten.
  if (digits == 1000000) {
    digits = 100000;
    ++exponent;
  }

  // Two digits at a time from a 32.32 fixed-point fraction: digits * 429497 / 2^32 exceeds
  // digits / 10^4 by less than 6.3e-5, which the three steps below never carry past a digit.
  constexpr std::uint64_t low32 = 0xffffffffu;
  std::uint64_t fixed = std::uint64_t{digits} * 429497u;
  const auto lead = static_cast<std::size_t>(fixed >> 32);
  fixed = (fixed & low32) * 100;
  const auto middle = static_cast<std::size_t>(fixed >> 32);
  fixed = (fixed & low32) * 100;
  const auto last = static_cast<std::size_t>(fixed >> 32);
  const auto magnitudeofexponent = static_cast<std::size_t>(exponent < 0 ? -exponent : exponent);
  out[0] = ' ';
  out[1] = negative ? '-' : ' ';
  out[2] = digitpairs[2 * lead];
  out[3] = '.';
  out[4] = digitpairs[2 * lead + 1];
  std::memcpy(out + 5, &digitpairs[2 * middle], 2);
  std::memcpy(out + 7, &digitpairs[2 * last], 2);
  out[9] = 'E';
  out[10] = exponent < 0 ? '-' : '+';
  std::memcpy(out + 11, &digitpairs[2 * magnitudeofexponent], 2);
  return out + pointfieldwidth;
}

}  // namespace

char* formatpoint(float value, char* out) { return formatone(value, out); }

char* formatpoints(std::span<const float> values, char* out) {
  for (const float value : values) out = formatone(value, out);
  return out;
}

fieldpath fastestfieldpath() {
  return avx2fieldavailable() ? fieldpath::vector : fieldpath::scalar;
}

// The room asked for covers what the vector stores spill past a group.
static_assert(pointlinesroom(pointgroupvalues) == pointgroupbytes + pointgroupspill);

char* formatpointlines(std::span<const float> values, char* out, fieldpath path) {
  // Asked for the vector path on a processor without it, the scalar one writes the same bytes.
  if (path == fieldpath::vector && avx2fieldavailable()) {
    const std::size_t groups = values.size() / pointgroupvalues;
    out = formatpointgroupsavx2(values.data(), groups, out);
    values = values.subspan(groups * pointgroupvalues);
  }
  while (!values.empty()) {
    const std::size_t count = values.size() < pointsperline ? values.size() : pointsperline;
    for (const float value : values.first(count)) out = formatone(value, out);
    *out++ = '\n';
    values = values.subspan(count);
  }
  return out;
}

}  // namespace gridloftutilities
