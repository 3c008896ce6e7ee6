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
#include <cstring>
#include <initializer_list>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

namespace quick {

// Eight bytes as one word, the first in the low byte.
inline std::uint64_t word(const char* p) {
  std::uint64_t v = 0;
  if constexpr (std::endian::native == std::endian::little) {
    std::memcpy(&v, p, sizeof v);
  } else {
    for (int i = 7; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(p[i]);
  }
  return v;
}

// Byte masks over a word, one byte in each position listed.
constexpr std::uint64_t bytes(std::initializer_list<int> at, std::uint64_t b) {
  std::uint64_t v = 0;
  for (int i : at) v |= b << (8 * i);
  return v;
}

// The field " sd.dddddE+dd" seen as p[0..7] (blank, sign, d, point, four digits) and p[5..12]
// (three of those digits again, the fifth, E, sign, two digits).
inline constexpr std::uint64_t headdigits = bytes({2, 4, 5, 6, 7}, 0xFF);
inline constexpr std::uint64_t taildigits = bytes({0, 1, 2, 3, 6, 7}, 0xFF);
// Digits are 0x30 to 0x39: the high nibble is 3 before and after adding 6.
inline constexpr std::uint64_t headmask = (headdigits & bytes({0, 1, 2, 3, 4, 5, 6, 7}, 0xF0)) | bytes({0, 3}, 0xFF);
inline constexpr std::uint64_t headwant = (headdigits & bytes({0, 1, 2, 3, 4, 5, 6, 7}, 0x30)) | bytes({0}, ' ') | bytes({3}, '.');
inline constexpr std::uint64_t tailmask = (taildigits & bytes({0, 1, 2, 3, 4, 5, 6, 7}, 0xF0)) | bytes({4}, 0xDF);
inline constexpr std::uint64_t tailwant = (taildigits & bytes({0, 1, 2, 3, 4, 5, 6, 7}, 0x30)) | bytes({4}, 'E');
inline constexpr std::uint64_t headsix = headdigits & bytes({0, 1, 2, 3, 4, 5, 6, 7}, 6);
inline constexpr std::uint64_t tailsix = taildigits & bytes({0, 1, 2, 3, 4, 5, 6, 7}, 6);
inline constexpr std::uint64_t headhigh = headdigits & bytes({0, 1, 2, 3, 4, 5, 6, 7}, 0xF0);
inline constexpr std::uint64_t tailhigh = taildigits & bytes({0, 1, 2, 3, 4, 5, 6, 7}, 0xF0);
inline constexpr std::uint64_t headthrees = headdigits & bytes({0, 1, 2, 3, 4, 5, 6, 7}, 0x30);
inline constexpr std::uint64_t tailthrees = taildigits & bytes({0, 1, 2, 3, 4, 5, 6, 7}, 0x30);

// Eight digit values, the first in the low byte, as the number they write.
inline std::uint64_t eightdigits(std::uint64_t v) {
  v = (v * 10 + (v >> 8)) & 0x00FF00FF00FF00FFu;
  v = (v * 100 + (v >> 16)) & 0x0000FFFF0000FFFFu;
  return (v * 10000 + (v >> 32)) & 0xFFFFFFFFu;
}

// w * 10^s with the sign, when ok; when not, the value is not used, but the table must not be
// read outside its bounds, and ok turns false if s is out of its reach.
inline float signedscaled(std::uint32_t w, int s, bool negative, bool& ok) {
  const bool reach = (s >= -10) & (s <= 10);
  ok &= reach;
  const float magnitude = scaled(w, reach ? s : 0);
  const std::uint32_t sign = static_cast<std::uint32_t>(negative) << 31;
  return std::bit_cast<float>(std::bit_cast<std::uint32_t>(magnitude) | sign);
}

}  // namespace quick

// One field of gridloft's width at p: a blank, a blank or a minus, then "d.dddddE+dd" as for
// quickfield, read as two overlapping words whose shape and digits are checked a word at a time.
// Whether it was one is and-ed into ok; the value is right only when it was.
inline float wordfield(const char* p, bool& ok) {
  const std::uint64_t head = quick::word(p);
  const std::uint64_t tail = quick::word(p + 5);
  const bool digits = ((head & quick::headmask) == quick::headwant) &
                      (((head + quick::headsix) & quick::headhigh) == quick::headthrees) &
                      ((tail & quick::tailmask) == quick::tailwant) &
                      (((tail + quick::tailsix) & quick::tailhigh) == quick::tailthrees);
  const bool negative = p[1] == '-';
  const bool down = p[10] == '-';
  const bool signs = ((p[1] == ' ') | negative) & ((p[10] == '+') | down);
  // p[1..8] with the sign and the point taken out and the first digit moved up to the point's
  // place: "00dddddd", the six digits of the mantissa.
  const std::uint64_t mantissa = quick::word(p + 1);
  const std::uint64_t six = (mantissa & 0x0F0F0F0F0F000000u) | ((mantissa & 0x0F00u) << 8);
  const auto w = static_cast<std::uint32_t>(quick::eightdigits(six));
  const int exponent = static_cast<int>(((tail >> 48) & 0xF) * 10 + ((tail >> 56) & 0xF));
  ok &= digits & signs;
  return quick::signedscaled(w, (down ? -exponent : exponent) - 5, negative, ok);
}

#if defined(__SSE2__)
// The same with one 16-byte load, for a field with three more bytes readable behind it.
inline float vectorfield(const char* p, bool& ok) {
  const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
  const __m128i d = _mm_sub_epi8(v, _mm_set1_epi8('0'));
  const int digits = _mm_movemask_epi8(_mm_cmpeq_epi8(_mm_min_epu8(d, _mm_set1_epi8(9)), d));
  // The blank, the point and the E (or e), in their places.
  const __m128i lower = _mm_setr_epi8(0, 0, 0, 0, 0, 0, 0, 0, 0, 0x20, 0, 0, 0, 0, 0, 0);
  const __m128i fixed = _mm_setr_epi8(' ', 0, 0, '.', 0, 0, 0, 0, 0, 'e', 0, 0, 0, 0, 0, 0);
  const int shape = _mm_movemask_epi8(_mm_cmpeq_epi8(_mm_or_si128(v, lower), fixed));
  const __m128i plain = _mm_setr_epi8(0, ' ', 0, 0, 0, 0, 0, 0, 0, 0, '+', 0, 0, 0, 0, 0);
  const int plus = _mm_movemask_epi8(_mm_cmpeq_epi8(v, plain));
  const int minus = _mm_movemask_epi8(_mm_cmpeq_epi8(v, _mm_set1_epi8('-')));
  constexpr int digitat = 0x19F4;  // 2, 4 to 8, 11, 12
  constexpr int fixedat = 0x0209;  // 0, 3, 9
  constexpr int signat = 0x0402;   // 1, 10
  const bool good = ((digits & digitat) == digitat) & ((shape & fixedat) == fixedat) &
                    (((plus | minus) & signat) == signat);
  // Digit values as 16-bit lanes, weighed and summed in pairs: 10^4 d0, 10^3 d1 + 10^2 d2 and
  // 10 d3 + d4 from the first eight bytes; d5, 10 e1 and e2 from the rest.
  const __m128i zero = _mm_setzero_si128();
  const __m128i first = _mm_madd_epi16(_mm_unpacklo_epi8(d, zero),
                                       _mm_setr_epi16(0, 0, 10000, 0, 1000, 100, 10, 1));
  const __m128i rest = _mm_madd_epi16(_mm_unpackhi_epi8(d, zero), _mm_setr_epi16(1, 0, 0, 10, 1, 0, 0, 0));
  const __m128i pairs = _mm_add_epi32(first, _mm_shuffle_epi32(first, _MM_SHUFFLE(1, 0, 3, 2)));
  const __m128i sum = _mm_add_epi32(pairs, _mm_shuffle_epi32(pairs, _MM_SHUFFLE(2, 3, 0, 1)));
  const auto w = static_cast<std::uint32_t>(_mm_cvtsi128_si32(sum) * 10 + _mm_cvtsi128_si32(rest));
  const int exponent = _mm_cvtsi128_si32(_mm_srli_si128(rest, 4)) + _mm_cvtsi128_si32(_mm_srli_si128(rest, 8));
  const bool down = (minus >> 10) & 1;
  ok &= good;
  return quick::signedscaled(w, (down ? -exponent : exponent) - 5, (minus >> 1) & 1, ok);
}
#endif

// Reads a line made of whole fields of gridloft's width into out, room for a value per field;
// false, with out left in any state, when any field is of another shape.
inline bool quickfields(const char* p, const char* last, float* out) {
  if (p == last || static_cast<std::size_t>(last - p) % fieldwidth != 0) return false;
  bool ok = true;
#if defined(__SSE2__)
  for (; last - p > static_cast<std::ptrdiff_t>(fieldwidth); p += fieldwidth) *out++ = vectorfield(p, ok);
#endif
  for (; p != last; p += fieldwidth) *out++ = wordfield(p, ok);
  return ok;
}

}  // namespace wgs
