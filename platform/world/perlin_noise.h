#pragma once
// The engine's 2D gradient (Perlin) noise: smooth, repeatable values in [0, 1], exactly 0.5
// at every whole-number lattice point. Pure and stateless, so any thread may sample it.
namespace engine {

class PerlinNoise {
 public:
  // Coordinates far beyond the range of a 64-bit lattice index are clamped to it, so any
  // finite input gives a value (a non-finite one gives 0.5).
  static double Sample(double x, double y);
};

}  // namespace engine
