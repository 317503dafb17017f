#pragma once
// The success animation a scan view plays over the camera picture once a marker resolved
// to a dinosaur. The scan flow waits exactly GetAnimationTime() before it unlocks and
// hands the dinosaur over; the main scene puts the animation back to rest (Setup) when it
// shows the home scan view.
//
// The animations tint and flash the camera picture through their own copy of the material
// of the mesh "VideoBackground"; the AR start-up puts that material back to neutral.
#include "platform/engine/object.h"

namespace ca::zepho {

class ScanAnimation : public engine::Behaviour {
 public:
  // The roll, in degrees, that lays the animation along a portrait screen.
  float _zRotationWhenPortrait = 90.f;

  // Subclasses that need the hook call it first.
  void OnEnable() override;

  virtual void ToggleScanAnimation() = 0;
  virtual float GetAnimationTime() = 0;
  virtual void Setup() = 0;
  virtual void Stop() = 0;
};

}  // namespace ca::zepho
