#pragma once
// The intro's turn of the globe: from a little past the dinosaur of the week's longitude to
// facing it, eased in and out. Skipping ends in the same place and state as letting it run.
#include "platform/engine/event.h"
#include "platform/engine/maths.h"
#include "platform/engine/object.h"

namespace ca::zepho {

class RotateWorldAnimation : public engine::Behaviour {
 public:
  static constexpr const char* Final = "Final";

  // Quadratic ease in and out over `duration`: 0 at the start, 1 at the end.
  static float EaseInOutQuad(float t, float duration);

  void Rotate(float longitude);
  void Skip();
  void ResestEarthOrientation();

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  bool rotating() const { return _rotating; }

  engine::Event<> _onCompleted;
  float _rotationDelay = 2.5f;
  float _startingRotationOffset = 35.f;
  engine::Vector3 _initialOrientation;
  engine::Quaternion _startOrientation;
  engine::Quaternion _endOrientation;

 private:
  // Shows the home window's and the menu shell's end state, when they are open.
  static void AppearOpenWindows();
  void Complete();

  bool _rotating = false;
  float _t = 0;
};

}  // namespace ca::zepho
