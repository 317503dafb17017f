#pragma once
// How a chunk's octave noise is made and normalised.
#include "platform/engine/maths.h"

namespace ca::zepho::orvinet {

enum class NoiseNormalizeMode { Local = 0, Global = 1 };

struct NoiseSettings {
  // Global: one scale for the whole world, so neighbouring chunks meet; Local: each chunk
  // stretched over its own range.
  NoiseNormalizeMode normalizeMode = NoiseNormalizeMode::Global;
  float scale = 7.f;
  int octaves = 7;
  // Amplitude factor per octave.
  float persistance = 0.5f;
  // Frequency factor per octave.
  float lacunarity = 7.f;
  engine::Vector2 offset;
};

}  // namespace ca::zepho::orvinet
