// The 13-column point number for eight floats at once, in AVX2 integer arithmetic.
//
// The same arithmetic as the scalar formatter's common path, lane by lane: for a value from
// 10^-12 below 10^6 with decimal exponent E, the six digits are m * 5^j / 2^s rounded to an
// integer, ties to even, with j = 5 - E, exactly in 64 bits. E comes from the binary exponent
// (floor of its product with log10(2)) and one comparison with the smallest float at or above the
// next power of ten. The small tables (powers of five, those floats) are looked up in registers
// by permutes, not gathers. From 10^-6 up (nearly every coordinate) the product is moved to a
// binary point at bit 32 and rounded with constants; below, each lane shifts by its own amount.
// The six digits are cut into two halves of three by an integer multiply whose error cannot
// reach the next integer, and both halves into digits at once in 16-bit lanes. Each lane then
// holds its field as four 32-bit words, and a 4x4 transpose gives each field in a 128-bit half
// of a register, stored at its column. A group of four lines that lies wholly in the short path
// is made stage by stage across its three batches of eight, which keeps the processor busy with
// independent work. Lanes outside the range (but zero) are rewritten afterwards by the scalar
// formatter, and a group mostly outside goes to it whole.
//
// Only this file is compiled for AVX2, function by function; the rest of the program stays
// baseline x86-64, and the choice is made at run time.
#include "geometry/pointformatavx2.h"

#include "geometry/pointformat.h"

#if defined(__x86_64__) || defined(__i386__)

#include <immintrin.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>

namespace gridloftutilities {

namespace {

#define GRIDLOFT_AVX2 __attribute__((target("avx2")))
#define GRIDLOFT_AVX2_INLINE __attribute__((target("avx2"), always_inline)) inline

// Lane tables of 24 entries, read by three permutes.
using lanetable = std::array<std::int32_t, 24>;

// The decimal exponent E0 of a binade's lowest value runs from -13 to 10 in table index E0 + 13:
// the bits of the smallest float at or above 10^(E0 + 1). A float compared with the double
// nearest to a power of ten compares as with the power itself (the scalar formatter proves it).
constexpr int lowestbinadeexponent = -13;
alignas(32) constexpr lanetable nextpowerbits = [] {
  constexpr std::array<double, 24> powers = {
      1e-12, 1e-11, 1e-10, 1e-9, 1e-8, 1e-7, 1e-6, 1e-5, 1e-4, 1e-3, 1e-2, 1e-1,
      1e0,   1e1,   1e2,   1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11};
  lanetable table{};
  for (std::size_t i = 0; i < powers.size(); ++i) {
    const auto nearest = static_cast<float>(powers[i]);
    auto bits = std::bit_cast<std::uint32_t>(nearest);
    if (static_cast<double>(nearest) < powers[i]) ++bits;
    table[i] = static_cast<std::int32_t>(bits);
  }
  return table;
}();

// The same from E0 = -8, for the short path's lookup of 16.
alignas(32) constexpr lanetable nextpowerbitsfrom8 = [] {
  lanetable table{};
  for (std::size_t i = 0; i + 5 < table.size(); ++i) table[i] = nextpowerbits[i + 5];
  return table;
}();

// 5^j for j = 5 - E from 0 to 17, in low and high 32-bit halves.
constexpr int highestfivepower = 17;
constexpr std::array<std::uint64_t, 24> fivepowers = [] {
  std::array<std::uint64_t, 24> table{};
  std::uint64_t p = 1;
  for (int j = 0; j <= highestfivepower; ++j) {
    table[static_cast<std::size_t>(j)] = p;
    p *= 5;
  }
  return table;
}();
// The largest product m * 5^j stays within 64 bits.
static_assert(fivepowers[highestfivepower] < (std::uint64_t{1} << 40));

constexpr lanetable half(bool high) {
  lanetable table{};
  for (std::size_t i = 0; i < table.size(); ++i) {
    const std::uint64_t p = fivepowers[i];
    table[i] = static_cast<std::int32_t>(static_cast<std::uint32_t>(high ? p >> 32 : p));
  }
  return table;
}
alignas(32) constexpr lanetable fivelow = half(false);
alignas(32) constexpr lanetable fivehigh = half(true);

// The three-digit cut in 16-bit lanes: x * 656 / 2^16 is x / 100 and x * 6554 / 2^16 is x / 10,
// rounded down, for every x below 1000.
constexpr bool cutholds() {
  for (int x = 0; x < 1000; ++x) {
    if ((x * 656) >> 16 != x / 100 || (x * 6554) >> 16 != x / 10) return false;
  }
  return true;
}
static_assert(cutholds());

// The six digits (at most 10^6) cut in two: digits * thousandth / 2^32 exceeds digits / 1000 by
// at most 10^6 * 704 / 2^32 / 1000 < 0.00017, less than the least distance (0.001) of a fraction
// below one from the next integer, so its integer part is the quotient.
constexpr std::uint64_t thousandth = 4294968;  // 2^32 / 1000 rounded up
static_assert(thousandth * 1000 - (std::uint64_t{1} << 32) == 704);
static_assert(704 * std::uint64_t{1000000} < (std::uint64_t{1} << 32));

// b where the 32-bit lane of mask is all ones, else a (the float blend reads one bit a lane).
GRIDLOFT_AVX2_INLINE __m256i pick(__m256i a, __m256i b, __m256i mask) {
  return _mm256_castps_si256(
      _mm256_blendv_ps(_mm256_castsi256_ps(a), _mm256_castsi256_ps(b), _mm256_castsi256_ps(mask)));
}

GRIDLOFT_AVX2_INLINE __m256i lookup(const lanetable& table, __m256i index) {
  const __m256i low = _mm256_load_si256(reinterpret_cast<const __m256i*>(table.data()));
  const __m256i middle = _mm256_load_si256(reinterpret_cast<const __m256i*>(table.data() + 8));
  const __m256i high = _mm256_load_si256(reinterpret_cast<const __m256i*>(table.data() + 16));
  __m256i r = _mm256_permutevar8x32_epi32(low, index);
  r = pick(r, _mm256_permutevar8x32_epi32(middle, index),
                         _mm256_cmpgt_epi32(index, _mm256_set1_epi32(7)));
  return pick(r, _mm256_permutevar8x32_epi32(high, index),
                            _mm256_cmpgt_epi32(index, _mm256_set1_epi32(15)));
}

// The first 16 entries only, for an index below 16.
GRIDLOFT_AVX2_INLINE __m256i lookupsixteen(const lanetable& table, __m256i index) {
  const __m256i low = _mm256_load_si256(reinterpret_cast<const __m256i*>(table.data()));
  const __m256i middle = _mm256_load_si256(reinterpret_cast<const __m256i*>(table.data() + 8));
  return pick(_mm256_permutevar8x32_epi32(low, index),
                            _mm256_permutevar8x32_epi32(middle, index),
                            _mm256_cmpgt_epi32(index, _mm256_set1_epi32(7)));
}

// a / 2^s rounded to an integer, ties to even, in each 64-bit lane (s from 1 to 63): adding
// just under half, or exactly half for an odd quotient, carries precisely when it rounds up.
GRIDLOFT_AVX2_INLINE __m256i roundshifted(__m256i a, __m256i s) {
  const __m256i one = _mm256_set1_epi64x(1);
  const __m256i odd = _mm256_and_si256(_mm256_srlv_epi64(a, s), one);
  const __m256i halfbelow = _mm256_sub_epi64(_mm256_sllv_epi64(one, _mm256_sub_epi64(s, one)), one);
  return _mm256_srlv_epi64(_mm256_add_epi64(_mm256_add_epi64(a, halfbelow), odd), s);
}

// m * five in the 64-bit lanes, from the low 32 bits of each: five has at most 40 bits, so the
// high half's product shifted up cannot overflow.
GRIDLOFT_AVX2_INLINE __m256i product(__m256i m, __m256i low, __m256i high) {
  return _mm256_add_epi64(_mm256_mul_epu32(m, low),
                          _mm256_slli_epi64(_mm256_mul_epu32(m, high), 32));
}

// The six digits of every lane with j from 0 to 17, s = 145 - biased + E as in the scalar
// formatter.
GRIDLOFT_AVX2_INLINE __m256i widedigits(__m256i m, __m256i j, __m256i shift) {
  const __m256i low = lookup(fivelow, j);
  const __m256i high = lookup(fivehigh, j);
  const __m256i lanelow = _mm256_set1_epi64x(0xffffffff);
  const __m256i even = roundshifted(product(m, low, high), _mm256_and_si256(shift, lanelow));
  const __m256i odd = roundshifted(
      product(_mm256_srli_epi64(m, 32), _mm256_srli_epi64(low, 32), _mm256_srli_epi64(high, 32)),
      _mm256_srli_epi64(shift, 32));
  return _mm256_blend_epi32(even, _mm256_slli_epi64(odd, 32), 0xaa);
}

// Nearly every coordinate has j up to 11 (from 10^-6 up): then 5^j has 27 bits and s is at
// most 32, so m * 5^j moved up to a binary point at bit 32 stays below 2^52, and one constant
// rounding leaves each lane's digits in the high half of its 64 bits.
constexpr int narrowfivepower = 11;
static_assert(fivepowers[narrowfivepower] < (std::uint64_t{1} << 28));

GRIDLOFT_AVX2_INLINE __m256i narrowdigits(__m256i m, __m256i j, __m256i shift) {
  const __m256i five = lookupsixteen(fivelow, j);
  const __m256i up = _mm256_sub_epi32(_mm256_set1_epi32(32), shift);
  const __m256i halfbelow = _mm256_set1_epi64x(0x7fffffff);
  const __m256i unit = _mm256_set1_epi64x(1);
  __m256i even = _mm256_sllv_epi64(_mm256_mul_epu32(m, five),
                                   _mm256_and_si256(up, _mm256_set1_epi64x(0xffffffff)));
  __m256i odd = _mm256_sllv_epi64(
      _mm256_mul_epu32(_mm256_srli_epi64(m, 32), _mm256_srli_epi64(five, 32)),
      _mm256_srli_epi64(up, 32));
  // Just under half, or half for an odd quotient, carries exactly when the value rounds up.
  even = _mm256_add_epi64(_mm256_add_epi64(even, halfbelow),
                          _mm256_and_si256(_mm256_srli_epi64(even, 32), unit));
  odd = _mm256_add_epi64(_mm256_add_epi64(odd, halfbelow),
                         _mm256_and_si256(_mm256_srli_epi64(odd, 32), unit));
  return _mm256_blend_epi32(_mm256_srli_epi64(even, 32), odd, 0xaa);
}

// Bytes 0, 1 and 2 of each 32-bit lane to bytes 0, 1 and 3, byte 2 cleared (the byte shuffle
// counts within each 128-bit half).
GRIDLOFT_AVX2_INLINE __m256i takedigits() {
  constexpr char z = static_cast<char>(0x80);
  return _mm256_setr_epi8(0, 1, z, 2, 4, 5, z, 6, 8, 9, z, 10, 12, 13, z, 14,  //
                          0, 1, z, 2, 4, 5, z, 6, 8, 9, z, 10, 12, 13, z, 14);
}

// 999999.5 and up rounds to the next power of ten; zero is 0.00000E+00.
GRIDLOFT_AVX2_INLINE void carryover(__m256i& digits, __m256i& exponent, __m256i zero) {
  const __m256i carry = _mm256_cmpeq_epi32(digits, _mm256_set1_epi32(1000000));
  digits = pick(digits, _mm256_set1_epi32(100000), carry);
  exponent = _mm256_sub_epi32(exponent, carry);
  digits = _mm256_andnot_si256(zero, digits);
  exponent = _mm256_andnot_si256(zero, exponent);
}

// The 13 bytes of eight fields as four little-endian words each: bytes 0-3 " sd.", 4-7 "dddd",
// 8-11 "dEse", 12 "e", from the six digits, the decimal exponent and the float's bits (its sign).
struct fieldwords {
  __m256i w0, w1, w2, w3;
};

GRIDLOFT_AVX2_INLINE fieldwords wordsof(__m256i digits, __m256i exponent, __m256i bits) {
  // The leading three digits: digits * thousandth / 2^32, taken from the high half of the
  // 64-bit product, in place for the odd lanes and shifted down for the even ones.
  const __m256i factor = _mm256_set1_epi32(static_cast<std::int32_t>(thousandth));
  const __m256i lead = _mm256_blend_epi32(
      _mm256_srli_epi64(_mm256_mul_epu32(digits, factor), 32),
      _mm256_mul_epu32(_mm256_srli_epi64(digits, 32), factor), 0xaa);
  const __m256i trail = _mm256_sub_epi32(digits, _mm256_mullo_epi32(lead, _mm256_set1_epi32(1000)));
  // Both halves side by side in 16-bit lanes, cut into digits together: in each 32-bit lane,
  // bytes 0 and 2 hold the digit of the lead and of the trail. Hundreds and tens of the whole
  // come from the half at once, not one after the other.
  const __m256i pair = _mm256_or_si256(lead, _mm256_slli_epi32(trail, 16));
  const __m256i hundreds = _mm256_mulhi_epu16(pair, _mm256_set1_epi16(656));
  const __m256i alltens = _mm256_mulhi_epu16(pair, _mm256_set1_epi16(6554));
  const __m256i ten = _mm256_set1_epi16(10);
  const __m256i tens = _mm256_sub_epi16(alltens, _mm256_mullo_epi16(hundreds, ten));
  const __m256i ones = _mm256_sub_epi16(pair, _mm256_mullo_epi16(alltens, ten));
  // Digits 1, 2, 4, 5 as bytes 0 to 3.
  const __m256i tensones = _mm256_or_si256(tens, _mm256_slli_epi16(ones, 8));

  const __m256i negativeexponent = _mm256_cmpgt_epi32(_mm256_setzero_si256(), exponent);
  const __m256i size = _mm256_abs_epi32(exponent);
  const __m256i twodigit = _mm256_cmpgt_epi32(size, _mm256_set1_epi32(9));
  const __m256i units = _mm256_sub_epi32(size, _mm256_and_si256(twodigit, _mm256_set1_epi32(10)));

  const __m256i w0 = _mm256_add_epi32(
      _mm256_set1_epi32(0x2e302020),
      _mm256_or_si256(_mm256_slli_epi32(hundreds, 16),
                      _mm256_and_si256(_mm256_srai_epi32(bits, 31), _mm256_set1_epi32(0x0d00))));
  const __m256i w1 = _mm256_add_epi32(
      _mm256_set1_epi32(0x30303030),
      _mm256_or_si256(
          _mm256_shuffle_epi8(tensones, takedigits()),
          _mm256_and_si256(hundreds, _mm256_set1_epi32(0xff0000))));
  const __m256i w2 = _mm256_add_epi32(
      _mm256_set1_epi32(0x302b4530),
      _mm256_or_si256(_mm256_or_si256(_mm256_srli_epi32(tensones, 24),
                                      _mm256_and_si256(negativeexponent, _mm256_set1_epi32(0x20000))),
                      _mm256_and_si256(twodigit, _mm256_set1_epi32(0x1000000))));
  const __m256i w3 = _mm256_add_epi32(_mm256_set1_epi32(0x30), units);
  return {w0, w1, w2, w3};
}

// Formats values[0..7] into the fields at out + offsets[0..7] (rising), each written as 16
// bytes whose last three the next field or line end overwrites. Returns the lanes that the
// vector arithmetic does not cover, one bit each; with all eight set, nothing is written.
template <int o0, int o1, int o2, int o3, int o4, int o5, int o6, int o7>
GRIDLOFT_AVX2_INLINE unsigned formateight(const float* values, char* out) {
  const __m256i bits = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(values));
  const __m256i magnitude = _mm256_and_si256(bits, _mm256_set1_epi32(0x7fffffff));
  const __m256i biased = _mm256_srli_epi32(magnitude, 23);

  // E0 = floor((biased - 127) * log10(2)), then one up where the value reaches 10^(E0 + 1).
  const __m256i binadeexponent = _mm256_srai_epi32(
      _mm256_mullo_epi32(_mm256_sub_epi32(biased, _mm256_set1_epi32(127)), _mm256_set1_epi32(78913)),
      18);
  const __m256i next = lookup(
      nextpowerbits, _mm256_sub_epi32(binadeexponent, _mm256_set1_epi32(lowestbinadeexponent)));
  const __m256i below = _mm256_cmpgt_epi32(next, magnitude);  // all ones: not up
  __m256i exponent = _mm256_sub_epi32(binadeexponent, _mm256_andnot_si256(below, _mm256_set1_epi32(-1)));
  const __m256i j = _mm256_sub_epi32(_mm256_set1_epi32(5), exponent);
  const __m256i zero = _mm256_cmpeq_epi32(magnitude, _mm256_setzero_si256());

  const __m256i m = _mm256_or_si256(_mm256_and_si256(bits, _mm256_set1_epi32(0x7fffff)),
                                    _mm256_set1_epi32(0x800000));
  // s = 145 - biased + E, as in the scalar formatter.
  const __m256i shift = _mm256_add_epi32(_mm256_sub_epi32(_mm256_set1_epi32(145), biased), exponent);
  const __m256i narrow = _mm256_or_si256(
      _mm256_cmpeq_epi32(_mm256_min_epu32(j, _mm256_set1_epi32(narrowfivepower)), j), zero);
  __m256i digits;
  unsigned outside = 0;
  if (_mm256_movemask_ps(_mm256_castsi256_ps(narrow)) == 0xff) {
    digits = narrowdigits(m, j, shift);
  } else {
    // Inside: j from 0 to 17 (which leaves out subnormals, infinities and NaN), or zero.
    const __m256i inside = _mm256_or_si256(
        _mm256_cmpeq_epi32(_mm256_min_epu32(j, _mm256_set1_epi32(highestfivepower)), j), zero);
    outside = ~static_cast<unsigned>(_mm256_movemask_ps(_mm256_castsi256_ps(inside))) & 0xffu;
    // With most lanes outside (as for arbitrary bit patterns) the scalar formatter writes all
    // eight: the vector's work would mostly be thrown away.
    if (std::popcount(outside) > 2) return 0xffu;
    digits = widedigits(m, j, shift);
  }

  carryover(digits, exponent, zero);
  const auto [w0, w1, w2, w3] = wordsof(digits, exponent, bits);

  const __m256i t0 = _mm256_unpacklo_epi32(w0, w1);
  const __m256i t1 = _mm256_unpackhi_epi32(w0, w1);
  const __m256i t2 = _mm256_unpacklo_epi32(w2, w3);
  const __m256i t3 = _mm256_unpackhi_epi32(w2, w3);
  const __m256i f04 = _mm256_unpacklo_epi64(t0, t2);
  const __m256i f15 = _mm256_unpackhi_epi64(t0, t2);
  const __m256i f26 = _mm256_unpacklo_epi64(t1, t3);
  const __m256i f37 = _mm256_unpackhi_epi64(t1, t3);
  _mm_storeu_si128(reinterpret_cast<__m128i*>(out + o0), _mm256_castsi256_si128(f04));
  _mm_storeu_si128(reinterpret_cast<__m128i*>(out + o1), _mm256_castsi256_si128(f15));
  _mm_storeu_si128(reinterpret_cast<__m128i*>(out + o2), _mm256_castsi256_si128(f26));
  _mm_storeu_si128(reinterpret_cast<__m128i*>(out + o3), _mm256_castsi256_si128(f37));
  _mm_storeu_si128(reinterpret_cast<__m128i*>(out + o4), _mm256_extracti128_si256(f04, 1));
  _mm_storeu_si128(reinterpret_cast<__m128i*>(out + o5), _mm256_extracti128_si256(f15, 1));
  _mm_storeu_si128(reinterpret_cast<__m128i*>(out + o6), _mm256_extracti128_si256(f26, 1));
  _mm_storeu_si128(reinterpret_cast<__m128i*>(out + o7), _mm256_extracti128_si256(f37, 1));
  return outside;
}

// Field k of a group of four lines starts at column (k % 6) * 13 of line k / 6.
constexpr int column(int k) { return (k / 6) * 79 + (k % 6) * 13; }

// A whole group of 24 on the short path, the three batches of eight stage by stage, so that the
// processor has the independent work of all three in view at once. The same arithmetic as
// formateight's short path. Returns done, or, having written nothing, when not every lane of the
// group is zero or has j from 0 to 11, the path the group should take instead: scalar when
// more than two lanes in eight lie outside the vector's range, as for arbitrary bit patterns.
enum class grouppath { done, mixed, scalar };

template <int batches>
GRIDLOFT_AVX2_INLINE grouppath formatgroupshort(const float* values, char* out) {
  __m256i bits[batches], exponent[batches], zero[batches], digits[batches];
  __m256i js[batches], ms[batches], shifts[batches];
  bool allshort = true;
  for (int b = 0; b < batches; ++b) {
    bits[b] = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(values + 8 * b));
    const __m256i magnitude = _mm256_and_si256(bits[b], _mm256_set1_epi32(0x7fffffff));
    const __m256i biased = _mm256_srli_epi32(magnitude, 23);
    const __m256i binadeexponent =
        _mm256_srai_epi32(_mm256_mullo_epi32(_mm256_sub_epi32(biased, _mm256_set1_epi32(127)),
                                             _mm256_set1_epi32(78913)),
                          18);
    // The short path needs E0 from -7 to 5 only; outside -8 to 7 the lookup gives any value,
    // which leaves E outside the short path's range all the same.
    const __m256i next = lookupsixteen(
        nextpowerbitsfrom8, _mm256_add_epi32(binadeexponent, _mm256_set1_epi32(8)));
    const __m256i below = _mm256_cmpgt_epi32(next, magnitude);
    exponent[b] =
        _mm256_sub_epi32(binadeexponent, _mm256_andnot_si256(below, _mm256_set1_epi32(-1)));
    const __m256i j = _mm256_sub_epi32(_mm256_set1_epi32(5), exponent[b]);
    zero[b] = _mm256_cmpeq_epi32(magnitude, _mm256_setzero_si256());
    const __m256i narrow = _mm256_or_si256(
        _mm256_cmpeq_epi32(_mm256_min_epu32(j, _mm256_set1_epi32(narrowfivepower)), j), zero[b]);
    allshort = allshort && _mm256_movemask_ps(_mm256_castsi256_ps(narrow)) == 0xff;

    const __m256i m = _mm256_or_si256(_mm256_and_si256(bits[b], _mm256_set1_epi32(0x7fffff)),
                                      _mm256_set1_epi32(0x800000));
    const __m256i shift =
        _mm256_add_epi32(_mm256_sub_epi32(_mm256_set1_epi32(145), biased), exponent[b]);
    js[b] = j;
    ms[b] = m;
    shifts[b] = shift;
  }
  if (!allshort) {
    // A rough count (E0 outside -8 to 7 has no true E here): it only chooses the way on.
    int outside = 0;
    for (int b = 0; b < batches; ++b) {
      const __m256i inside = _mm256_or_si256(
          _mm256_cmpeq_epi32(_mm256_min_epu32(js[b], _mm256_set1_epi32(highestfivepower)), js[b]),
          zero[b]);
      outside += std::popcount(
          ~static_cast<unsigned>(_mm256_movemask_ps(_mm256_castsi256_ps(inside))) & 0xffu);
    }
    return outside > 2 * batches ? grouppath::scalar : grouppath::mixed;
  }
  for (int b = 0; b < batches; ++b) digits[b] = narrowdigits(ms[b], js[b], shifts[b]);

  fieldwords words[batches];
  for (int b = 0; b < batches; ++b) carryover(digits[b], exponent[b], zero[b]);
  for (int b = 0; b < batches; ++b) words[b] = wordsof(digits[b], exponent[b], bits[b]);
  for (int b = 0; b < batches; ++b) {
    const auto& [w0, w1, w2, w3] = words[b];
    const __m256i t0 = _mm256_unpacklo_epi32(w0, w1);
    const __m256i t1 = _mm256_unpackhi_epi32(w0, w1);
    const __m256i t2 = _mm256_unpacklo_epi32(w2, w3);
    const __m256i t3 = _mm256_unpackhi_epi32(w2, w3);
    const __m256i f[4] = {_mm256_unpacklo_epi64(t0, t2), _mm256_unpackhi_epi64(t0, t2),
                          _mm256_unpacklo_epi64(t1, t3), _mm256_unpackhi_epi64(t1, t3)};
    for (int lane = 0; lane < 4; ++lane) {
      _mm_storeu_si128(reinterpret_cast<__m128i*>(out + column(8 * b + lane)),
                       _mm256_castsi256_si128(f[lane]));
    }
    for (int lane = 0; lane < 4; ++lane) {
      _mm_storeu_si128(reinterpret_cast<__m128i*>(out + column(8 * b + 4 + lane)),
                       _mm256_extracti128_si256(f[lane], 1));
    }
  }
  return grouppath::done;
}

// The lanes the vector did not cover, rewritten in place (13 bytes each, nothing around them).
template <int o0, int o1, int o2, int o3, int o4, int o5, int o6, int o7>
void patch(unsigned outside, const float* values, char* out) {
  constexpr int offsets[8] = {o0, o1, o2, o3, o4, o5, o6, o7};
  while (outside != 0) {
    const int lane = std::countr_zero(outside);
    outside &= outside - 1;
    formatpoint(values[lane], out + offsets[lane]);
  }
}


// Fields first to first + 7 by the scalar formatter, a run of whole fields at a time.
void scalarbatch(const float* values, int first, char* out) {
  for (int k = first; k < first + 8;) {
    const int stop = std::min((k / 6 + 1) * 6, first + 8);
    formatpoints({values + k, static_cast<std::size_t>(stop - k)}, out + column(k));
    k = stop;
  }
}

template <int first>
GRIDLOFT_AVX2_INLINE void formatbatch(const float* values, char* out) {
  const unsigned outside =
      formateight<column(first), column(first + 1), column(first + 2), column(first + 3),
                  column(first + 4), column(first + 5), column(first + 6), column(first + 7)>(
          values + first, out);
  if (outside == 0xffu) {
    scalarbatch(values, first, out);
  } else if (outside != 0) {
    patch<column(first), column(first + 1), column(first + 2), column(first + 3),
          column(first + 4), column(first + 5), column(first + 6), column(first + 7)>(
        outside, values + first, out);
  }
}

static_assert(column(24) == static_cast<int>(pointgroupbytes));

}  // namespace

bool avx2fieldavailable() {
  static const bool available = __builtin_cpu_supports("avx2");
  return available;
}

GRIDLOFT_AVX2 char* formatpointgroupsavx2(const float* values, std::size_t groups, char* out) {
  for (std::size_t g = 0; g < groups; ++g) {
    // Each batch's stores reach only into fields after its own, which later batches write;
    // the line ends, which the sixth field of each line reaches, go in last.
    const grouppath path = formatgroupshort<3>(values, out);
    if (path == grouppath::mixed) {
      formatbatch<0>(values, out);
      formatbatch<8>(values, out);
      formatbatch<16>(values, out);
    } else if (path == grouppath::scalar) {
      for (int line = 0; line < 4; ++line) formatpoints({values + 6 * line, 6}, out + column(6 * line));
    }
    out[column(6) - 1] = '\n';
    out[column(12) - 1] = '\n';
    out[column(18) - 1] = '\n';
    out[column(24) - 1] = '\n';
    values += pointgroupvalues;
    out += pointgroupbytes;
  }
  return out;
}

}  // namespace gridloftutilities

#else  // not x86: no vector field; the scalar formatter writes the same lines.

namespace gridloftutilities {

bool avx2fieldavailable() { return false; }

char* formatpointgroupsavx2(const float* values, std::size_t groups, char* out) {
  for (std::size_t line = 0; line < 4 * groups; ++line) {
    out = formatpoints({values + 6 * line, 6}, out);
    *out++ = '\n';
  }
  return out;
}

}  // namespace gridloftutilities

#endif
