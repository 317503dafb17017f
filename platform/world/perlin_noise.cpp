#include "platform/world/perlin_noise.h"

#include <cmath>
#include <cstdint>

namespace engine {
namespace {

constexpr double kLatticeLimit = 4.0e18;

std::uint64_t Mix(std::uint64_t z) {
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
  return z ^ (z >> 31);
}

// The gradient of a lattice point is one of the four diagonals (+-1, +-1), picked by a hash
// of the point, so the noise needs no table and the range is exactly [-1, 1].
double Gradient(std::int64_t ix, std::int64_t iy, double dx, double dy) {
  std::uint64_t h = Mix(static_cast<std::uint64_t>(ix) * 0x9e3779b97f4a7c15ULL ^
                        Mix(static_cast<std::uint64_t>(iy) + 0x632be59bd9b4e019ULL));
  double gx = (h & 1) ? 1.0 : -1.0;
  double gy = (h & 2) ? 1.0 : -1.0;
  return gx * dx + gy * dy;
}

double Fade(double t) { return t * t * t * (t * (t * 6 - 15) + 10); }

double Lerp(double a, double b, double t) { return a + (b - a) * t; }

}  // namespace

double PerlinNoise::Sample(double x, double y) {
  if (!std::isfinite(x) || !std::isfinite(y)) return 0.5;
  if (x > kLatticeLimit) x = kLatticeLimit;
  if (x < -kLatticeLimit) x = -kLatticeLimit;
  if (y > kLatticeLimit) y = kLatticeLimit;
  if (y < -kLatticeLimit) y = -kLatticeLimit;
  double fx = std::floor(x), fy = std::floor(y);
  auto ix = static_cast<std::int64_t>(fx), iy = static_cast<std::int64_t>(fy);
  double dx = x - fx, dy = y - fy;
  double u = Fade(dx), v = Fade(dy);
  double n00 = Gradient(ix, iy, dx, dy);
  double n10 = Gradient(ix + 1, iy, dx - 1, dy);
  double n01 = Gradient(ix, iy + 1, dx, dy - 1);
  double n11 = Gradient(ix + 1, iy + 1, dx - 1, dy - 1);
  double n = Lerp(Lerp(n00, n10, u), Lerp(n01, n11, u), v);
  return 0.5 + 0.5 * n;
}

}  // namespace engine
