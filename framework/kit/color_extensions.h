#pragma once
// Colours packed as 0xAARRGGBB and back.
#include <cstdint>

#include "platform/engine/maths.h"

namespace ca::zepho {

class ColorExtensions {
 public:
  static std::uint32_t ToUInt(engine::Color32 color);
  // Channels clamped to 0..1 and rounded to bytes, halves to the even neighbour (0.5 -> 128).
  static std::uint32_t ToUInt(engine::Color color);
  static engine::Color32 ToColor32(std::uint32_t argb);
  static engine::Color ToColor(std::uint32_t argb);
  static engine::Color SetAlpha(engine::Color color, float alpha);
};

}  // namespace ca::zepho
