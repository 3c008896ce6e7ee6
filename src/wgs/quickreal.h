// The quick way to read the reals that fill a WGS file: a sign, digits with or without a decimal
// point and an E exponent, "-1.27523E-03" or "0.125". When the digits and the power of ten are
// both exact in floating point, one multiplication or division gives the correctly rounded
// float, the same one std::from_chars gives, at a fraction of its cost. Anything else (more
// digits, large exponents, other spellings) is left to the slow way: false means "not read",
// never "not a number".
#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>

namespace wgs {

namespace quick {

template <typename real, std::size_t n>
constexpr std::array<real, n> powersoften() {
  std::array<real, n> p{};
  real v = 1;
  for (std::size_t i = 0; i < n; ++i, v *= 10) p[i] = v;
  return p;
}

// 10^0 .. 10^22 are exact in double (5^22 < 2^53).
inline constexpr auto doublepowers = powersoften<double, 23>();

// 10^s for s from -10 to 10 in double, the negative powers rounded.
inline constexpr std::array<double, 21> scales{1e-10, 1e-9, 1e-8, 1e-7, 1e-6, 1e-5, 1e-4, 1e-3, 1e-2,
                                               1e-1,  1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                               1e8,   1e9,  1e10};

// w * 10^s rounded to float, for w <= 2^24 and s from -10 to 10, by a multiplication alone.
// For s >= 0 the product is exact in double (w 5^s < 2^48) and the cast is the one rounding.
// For s < 0 the double w * 10^s is off from w / 10^-s by less than 2^-51 of it, from the
// rounding of 10^s and of the product. A point halfway between two floats is never w / 10^-s
// itself, and the nearest is at least 2^-25 5^-10 of it away (more than 2^-49), so the double
// rounds to the float that w / 10^-s rounds to.
inline float scaled(std::uint32_t w, int s) {
  return static_cast<float>(static_cast<double>(w) * scales[static_cast<std::size_t>(s + 10)]);
}

// The largest digits w for which w * 5^e, and so w * 10^e, is exact in double.
inline constexpr auto exactproduct = [] {
  std::array<std::uint64_t, 23> limit{};
  std::uint64_t five = 1;
  for (std::size_t e = 0; e < limit.size(); ++e, five *= 5) limit[e] = ((std::uint64_t{1} << 53) - 1) / five;
  return limit;
}();

constexpr bool digit(char c) { return c >= '0' && c <= '9'; }

}  // namespace quick

// Reads [first, last) when the quick way can; see above.
inline bool quickreal(const char* first, const char* last, float& value) {
  const char* p = first;
  const bool negative = p != last && *p == '-';
  if (negative) ++p;
  std::uint64_t w = 0;  // the significant digits, leading zeros left out
  int count = 0;        // how many there are
  int scale = 0;        // the power of ten w is to be multiplied by
  bool any = false;
  for (; p != last && quick::digit(*p); ++p) {
    any = true;
    if (w == 0 && *p == '0') continue;
    if (count == 19) return false;  // 10^19 still fits 64 bits
    w = w * 10 + static_cast<unsigned>(*p - '0');
    ++count;
  }
  if (p != last && *p == '.') {
    for (++p; p != last && quick::digit(*p); ++p) {
      any = true;
      --scale;
      if (w == 0 && *p == '0') continue;
      if (count == 19) return false;
      w = w * 10 + static_cast<unsigned>(*p - '0');
      ++count;
    }
  }
  if (!any) return false;
  if (p != last && (*p == 'E' || *p == 'e')) {
    ++p;
    const bool down = p != last && *p == '-';
    if (p != last && (*p == '+' || *p == '-')) ++p;
    if (p == last) return false;
    int exponent = 0;
    for (; p != last && quick::digit(*p); ++p) {
      if (exponent > 999) return false;
      exponent = exponent * 10 + (*p - '0');
    }
    scale += down ? -exponent : exponent;
  }
  if (p != last) return false;

  float magnitude = 0;
  if (w == 0) {
    magnitude = 0;
  } else if (w <= (std::uint64_t{1} << 24) && scale >= -10 && scale <= 10) {
    magnitude = quick::scaled(static_cast<std::uint32_t>(w), scale);
  } else if (scale >= 0 && scale <= 22 && w <= quick::exactproduct[static_cast<std::size_t>(scale)]) {
    // The product is exact in double, so rounding it to float is the only rounding.
    magnitude = static_cast<float>(static_cast<double>(w) * quick::doublepowers[static_cast<std::size_t>(scale)]);
  } else if (scale < 0 && scale >= -11 && w < (std::uint64_t{1} << 52)) {
    // The quotient w / 10^k is rounded twice, to double and then to float. A nonzero distance
    // from w / 10^k to a point halfway between two floats is at least its 2^-52 (w < 2^52) or
    // 1 / (2^25 5^k) of it, either more than double's rounding error of 2^-53, so both
    // roundings fall on the same side of every halfway point and give the float that one would.
    magnitude = static_cast<float>(static_cast<double>(w) / quick::doublepowers[static_cast<std::size_t>(-scale)]);
  } else {
    return false;
  }
  value = negative ? -magnitude : magnitude;
  return true;
}

// The field gridloft writes, "d.dddddE+dd" after an optional minus, read without a branch on its
// digits or signs. Returns the end of the field, or nullptr when the text at p does not begin
// with one inside [p, last); whether the field ends there is for the caller to see.
inline const char* quickfield(const char* p, const char* last, float& value) {
  const bool negative = p != last && *p == '-';
  const char* f = negative ? p + 1 : p;
  if (last - f < 11) return nullptr;
  const auto at = [f](int i) { return static_cast<unsigned>(static_cast<unsigned char>(f[i])) - '0'; };
  const unsigned d0 = at(0), d1 = at(2), d2 = at(3), d3 = at(4), d4 = at(5), d5 = at(6);
  const unsigned e1 = at(9), e2 = at(10);
  const bool digits = !((d0 > 9) | (d1 > 9) | (d2 > 9) | (d3 > 9) | (d4 > 9) | (d5 > 9) | (e1 > 9) | (e2 > 9));
  const bool shape = (f[1] == '.') & ((f[7] | 0x20) == 'e') & ((f[8] == '+') | (f[8] == '-'));
  if (!(digits & shape)) return nullptr;
  const unsigned w = ((((d0 * 10 + d1) * 10 + d2) * 10 + d3) * 10 + d4) * 10 + d5;
  const int exponent = static_cast<int>(e1 * 10 + e2);
  const int scale = (f[8] == '-' ? -exponent : exponent) - 5;
  if (scale < -10 || scale > 10) return quickreal(p, f + 11, value) ? f + 11 : nullptr;
  const float magnitude = quick::scaled(w, scale);
  value = negative ? -magnitude : magnitude;
  return f + 11;
}

// gridloft writes its points in fields of 13 characters, "  4.00000E+00" and " -5.00000E-01",
// so a line of its points is a row of these fields, each read with quickfield.
inline constexpr std::size_t fieldwidth = 13;

// Reads a line made of whole fields of gridloft's width into out, room for a value per field;
// false, with out left in any state, when any field is of another shape. The field is taken at
// fixed places, so the loop has no branch on the text: a blank, a blank or a minus, then
// "d.dddddE+dd" as for quickfield.
inline bool quickfields(const char* p, const char* last, float* out) {
  if (p == last || static_cast<std::size_t>(last - p) % fieldwidth != 0) return false;
  bool ok = true;
  for (; p != last; p += fieldwidth, ++out) {
    const auto at = [p](int i) { return static_cast<unsigned>(static_cast<unsigned char>(p[i])) - '0'; };
    const unsigned d0 = at(2), d1 = at(4), d2 = at(5), d3 = at(6), d4 = at(7), d5 = at(8);
    const unsigned e1 = at(11), e2 = at(12);
    const bool digits = !((d0 > 9) | (d1 > 9) | (d2 > 9) | (d3 > 9) | (d4 > 9) | (d5 > 9) | (e1 > 9) | (e2 > 9));
    const bool negative = p[1] == '-';
    const bool down = p[10] == '-';
    const bool shape = (p[0] == ' ') & ((p[1] == ' ') | negative) & (p[3] == '.') &
                       ((p[9] | 0x20) == 'e') & ((p[10] == '+') | down);
    const unsigned w = ((((d0 * 10 + d1) * 10 + d2) * 10 + d3) * 10 + d4) * 10 + d5;
    const int exponent = static_cast<int>(e1 * 10 + e2);
    const int scale = (down ? -exponent : exponent) - 5;
    const bool reach = (scale >= -10) & (scale <= 10);
    ok &= digits & shape & reach;
    // Out of reach the value is not used, but the table must not be read outside its bounds.
    const float magnitude = quick::scaled(w, reach ? scale : 0);
    const std::uint32_t sign = static_cast<std::uint32_t>(negative) << 31;
    *out = std::bit_cast<float>(std::bit_cast<std::uint32_t>(magnitude) | sign);
  }
  return ok;
}

}  // namespace wgs
