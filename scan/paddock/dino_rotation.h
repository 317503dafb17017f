#pragma once
// Turns a legacy model (its parent, where the observation view adds this component) about
// its up axis while one finger drags across the screen, and brings it back to where it
// started when the view closes: over half a second along an ease, then the dinosaur's card
// opens and the component removes itself.
#include "platform/engine/maths.h"
#include "platform/engine/object.h"
#include "platform/engine/routine.h"
#include "platform/ui/animation_curve.h"

namespace ca::zepho {

class DinoRotation : public engine::Behaviour {
 public:
  static constexpr float RETURN_TIME = 0.5f;

  void Start() override;
  void Update() override;
  // The observation view's close action.
  void OnClose();
  engine::Routine RepositionModel();

  float _rotationSpeed = 0.5f;  // degrees per pixel
  engine::Vector2 lastPos;
  engine::Vector3 _startRotation;
  engine::AnimationCurve _easeInOut = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
};

}  // namespace ca::zepho
