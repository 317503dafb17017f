#pragma once
// An animation curve: keyframes (time, value, in and out tangents) joined by cubic Hermite
// segments; outside its keys it holds the first or last value.
#include <vector>

namespace engine {

struct Keyframe {
  float time = 0;
  float value = 0;
  float inTangent = 0;
  float outTangent = 0;
};

class AnimationCurve {
 public:
  AnimationCurve() = default;
  explicit AnimationCurve(std::vector<Keyframe> keys);

  // Flat tangents at both ends: 3t^2 - 2t^3 between (timeStart, valueStart) and (timeEnd, valueEnd).
  static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);
  static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
  static AnimationCurve Constant(float timeStart, float timeEnd, float value);

  float Evaluate(float time) const;
  const std::vector<Keyframe>& keys() const { return _keys; }
  int AddKey(Keyframe key);

 private:
  std::vector<Keyframe> _keys;
};

}  // namespace engine
