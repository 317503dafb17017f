#pragma once
// A plain range of two floats.
namespace ca::zepho {

struct MinMax {
  float Min = 0.f;
  float Max = 0.f;

  MinMax() = default;
  MinMax(float min, float max) : Min(min), Max(max) {}
};

}  // namespace ca::zepho
