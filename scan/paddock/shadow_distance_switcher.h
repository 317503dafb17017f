#pragma once
// Shadow-distance presets of the render settings, as the scenes switch them. This holds only
// the values last asked for; the presets themselves belong with the paddock set-up.
namespace ca::zepho {

class ShadowDistanceSwitcher {
 public:
  // Applies a shadow distance with its number of cascades.
  static void SwitchToDistance(float distance, int cascades);

  static float _lastDistance() { return _distance; }
  static int _lastCascades() { return _cascades; }
  static int _switchCount() { return _count; }
  static void ResetForTests();

 private:
  static inline float _distance = 0;
  static inline int _cascades = 0;
  static inline int _count = 0;
};

}  // namespace ca::zepho
