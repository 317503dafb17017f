/*
 * Converts colours between engine types and one packed integer, with alpha in the top byte. Float
 * colours go through ToByte and then Pack; the way back goes through ToColor32, so both directions
 * share one byte layout.
 */
#include "framework/kit/color_extensions.h"

#include <cmath>

namespace ca::zepho {
namespace {

std::uint32_t ToByte(float channel) {
  // Clamping comes before the cast because converting a negative float to an unsigned type is
  // undefined.
  float clamped = engine::Mathf::Clamp01(channel);
  // nearbyint rounds halves to even under the default rounding mode.
  return static_cast<std::uint32_t>(std::nearbyint(clamped * 255.f));
}

std::uint32_t Pack(std::uint32_t a, std::uint32_t r, std::uint32_t g, std::uint32_t b) {
  // Each argument must fit in a byte or it spills into its neighbour: 255, 18, 52, 86 packs to
  // 0xFF123456.
  return (a << 24) | (r << 16) | (g << 8) | b;
}

}  // namespace

std::uint32_t ColorExtensions::ToUInt(engine::Color32 c) { return Pack(c.a, c.r, c.g, c.b); }

std::uint32_t ColorExtensions::ToUInt(engine::Color c) {
  return Pack(ToByte(c.a), ToByte(c.r), ToByte(c.g), ToByte(c.b));
}

engine::Color32 ColorExtensions::ToColor32(std::uint32_t argb) {
  // The narrowing casts keep the low eight bits, so no masks are needed; alpha is passed last
  // here.
  return engine::Color32(static_cast<std::uint8_t>(argb >> 16), static_cast<std::uint8_t>(argb >> 8),
                         static_cast<std::uint8_t>(argb), static_cast<std::uint8_t>(argb >> 24));
}

engine::Color ColorExtensions::ToColor(std::uint32_t argb) {
  engine::Color32 c = ToColor32(argb);
  return engine::Color(c.r / 255.f, c.g / 255.f, c.b / 255.f, c.a / 255.f);
}

engine::Color ColorExtensions::SetAlpha(engine::Color color, float alpha) {
  color.a = alpha;
  return color;
}

}  // namespace ca::zepho
