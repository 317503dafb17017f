#pragma once
// The 128-bit decimal of the save format: a 96-bit unsigned magnitude, a power-of-ten scale
// (0 to 28) that divides it, and a sign. The library only stores and moves these values;
// arithmetic is not its business.
#include <cstdint>

namespace Tesselin::Bramblet::SaveGame {

struct Decimal {
  static constexpr std::uint32_t kScaleMask = 0x00FF0000u;
  static constexpr std::uint32_t kSignMask = 0x80000000u;
  static constexpr std::uint8_t kMaxScale = 28;

  // The words exactly as stored: low, middle and high 32 bits of the magnitude, then the
  // flags word (scale in bits 16 to 23, sign in bit 31, every other bit zero).
  std::uint32_t lo = 0;
  std::uint32_t mid = 0;
  std::uint32_t hi = 0;
  std::uint32_t flags = 0;

  // Throws ArgumentOutOfRangeException for a scale above 28.
  static Decimal FromParts(std::uint32_t lo, std::uint32_t mid, std::uint32_t hi, bool isNegative,
                           std::uint8_t scale);

  std::uint8_t Scale() const { return static_cast<std::uint8_t>((flags & kScaleMask) >> 16); }
  bool IsNegative() const { return (flags & kSignMask) != 0; }
  // True when the flags word is one a writer can produce.
  bool IsValid() const { return (flags & ~(kScaleMask | kSignMask)) == 0 && Scale() <= kMaxScale; }

  friend bool operator==(const Decimal&, const Decimal&) = default;
};

}  // namespace Tesselin::Bramblet::SaveGame
