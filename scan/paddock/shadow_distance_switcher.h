#pragma once
// The shadow distance of every scene of the app, set on the app's own copy of the render
// pipeline's settings: the first use clones the settings of the current quality level and
// installs the clone (as the graphics settings' and the quality level's pipeline), so that
// run-time changes never touch the asset the build carries. The copy lives for the run.
#include "platform/engine/maths.h"

namespace ca::zepho {

class ShadowDistanceSwitcher {
 public:
  static constexpr float DEFAULT = 20.f;
  static constexpr float LAB = 1.8f;
  static constexpr float DIYR = 3.5f;
  static constexpr float GROUND_MULTIPLIER = 1.4f;
  static constexpr float UNDERWATER_MULTIPLIER = 1.8f;

  static void SwitchToDistance(float dist, int cascade);
  static void SwitchToStandardShadowDistance() { SwitchToDistance(DEFAULT, 1); }
  static void SwitchToLabShadowDistance() { SwitchToDistance(LAB, 1); }
  static void SwitchToDIYRShadowDistance(float multiplier) { SwitchToDistance(DIYR * multiplier, 1); }
  // Far enough for the whole camera orbit around the model and the camera's start point:
  // k x max(sqrt(maxRadius^2 + (dinoPosition.y + maxHeight)^2), |dinoCamStartPos|), k 1.4 on
  // dry ground and 1.8 under water, at least `min`; one cascade.
  static void SwitchToPaddockShadowDistance(engine::Vector3 dinoCamStartPos, engine::Vector3 dinoPosition,
                                            float maxRadius, float maxHeight, bool underwater, float min);
  // The distance the paddock formula gives (what SwitchToPaddockShadowDistance applies).
  static float PaddockShadowDistance(engine::Vector3 dinoCamStartPos, engine::Vector3 dinoPosition, float maxRadius,
                                     float maxHeight, bool underwater, float min);
};

}  // namespace ca::zepho
