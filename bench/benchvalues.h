// The numbers the benchmarks format: a mix like a real geometry file, and arbitrary floats.
#pragma once

#include <bit>
#include <cstdint>
#include <random>
#include <vector>

namespace benchvalues {

inline constexpr std::size_t count = 1 << 14;

// Grid coordinates of a few units, thickness offsets of a few hundredths, and exact zeros (a
// wing's y and z at the root, a body's axis), in about the shares a wing and body file holds.
inline std::vector<float> realisticmix() {
  std::mt19937 random(12345);
  std::uniform_real_distribution<float> coordinate(-8.0f, 8.0f);
  std::uniform_real_distribution<float> offset(-0.06f, 0.06f);
  std::uniform_int_distribution<int> kind(0, 5);
  std::vector<float> values(count);
  for (float& v : values) {
    const int k = kind(random);
    v = k <= 2 ? coordinate(random) : k <= 4 ? offset(random) : 0.0f;
  }
  return values;
}

// Every bit pattern equally likely but the non-finite ones, which are redrawn.
inline std::vector<float> randombits() {
  std::mt19937 random(54321);
  std::vector<float> values(count);
  for (float& v : values) {
    do {
      v = std::bit_cast<float>(static_cast<std::uint32_t>(random()));
    } while (!(v - v == 0.0f));
  }
  return values;
}

}  // namespace benchvalues
