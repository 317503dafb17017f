/*
 * Packs a decimal's parts into its four stored words, after checking the scale.
 */
#include "savegame/decimal.h"

#include "savegame/errors.h"

namespace Tesselin::Bramblet::SaveGame {

Decimal Decimal::FromParts(std::uint32_t lo, std::uint32_t mid, std::uint32_t hi, bool isNegative,
                           std::uint8_t scale) {
  if (scale > kMaxScale) {
    throw ArgumentOutOfRangeException("scale", scale, "Decimal's scale value must be between 0 and 28, inclusive.");
  }
  // Scale 2 and negative: 0x00020000 | 0x80000000 = 0x80020000.
  return {lo, mid, hi, (static_cast<std::uint32_t>(scale) << 16) | (isNegative ? kSignMask : 0u)};
}

}  // namespace Tesselin::Bramblet::SaveGame
