/*
 * Turns a 32-bit seed into a repeatable stream that double and integer draws each advance by one
 * step.
 */
#include "platform/world/seeded_random.h"

namespace engine {
namespace {

// Spreads one seed over the generator's whole state, so nearby seeds give unrelated
// sequences.
std::uint64_t SplitMix(std::uint64_t& x) {
  std::uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
  return z ^ (z >> 31);
}

constexpr std::uint64_t Rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

}  // namespace

SeededRandom::SeededRandom(std::int32_t seed) {
  // Going through uint32 avoids sign extension: -1 becomes 4294967295.
  std::uint64_t x = static_cast<std::uint32_t>(seed);
  for (auto& s : _s) s = SplitMix(x);
}

std::uint64_t SeededRandom::Next() {
  const std::uint64_t result = Rotl(_s[1] * 5, 7) * 9;
  const std::uint64_t t = _s[1] << 17;
  _s[2] ^= _s[0];
  _s[3] ^= _s[1];
  _s[1] ^= _s[2];
  _s[0] ^= _s[3];
  _s[2] ^= t;
  _s[3] = Rotl(_s[3], 45);
  return result;
}

// Keeps the top 53 bits, as many as a double holds exactly, giving [0, 1).
double SeededRandom::NextDouble() { return static_cast<double>(Next() >> 11) * 0x1.0p-53; }

int SeededRandom::NextInt(int minValue, int maxValue) {
  // Drawn before the range check, so an empty range still uses up one step. With 5 and 8, a draw
  // of 0.5 gives 5 + 1 = 6.
  double draw = NextDouble();
  std::int64_t range = static_cast<std::int64_t>(maxValue) - minValue;
  if (range <= 0) return minValue;
  return static_cast<int>(minValue + static_cast<std::int64_t>(draw * static_cast<double>(range)));
}

}  // namespace engine
