#pragma once
// A pseudo-random generator with a state of its own, made from a seed: one seed gives one
// sequence on every machine and standard library (the engine's global generator is shared
// main-thread state; this one belongs to whoever made it, on any thread).
#include <cstdint>

namespace engine {

class SeededRandom {
 public:
  explicit SeededRandom(std::int32_t seed);

  // An integer in [minValue, maxValue); minValue when maxValue <= minValue. Every call is
  // exactly one draw, whatever the bounds, so the sequence after it never shifts.
  int NextInt(int minValue, int maxValue);
  // A real in [0, 1).
  double NextDouble();

 private:
  std::uint64_t Next();
  std::uint64_t _s[4];
};

}  // namespace engine
