#pragma once
// Fades something on the globe out as it turns to the far side and in as it comes back:
// the side is the direction from the reference (`_target`) to this object against the
// reference's forward axis.
#include "platform/engine/object.h"
#include "screens/games/min_max.h"

namespace ca::zepho {

class HideTargetBase : public engine::Behaviour {
 public:
  virtual void Init();
  // The alpha for a side value between `_lerpStart` and `_endLerp`.
  float FadeAlpha(float dot) const;
  // The side value now: 1 straight along the reference's forward axis, -1 straight against.
  float SideDot() const;
  // One frame's decision for a side value.
  void Apply(float dot);

  void Update() override;

  engine::Transform* _target() const { return _targetRef.get(); }
  void SetTarget(engine::Transform* target) { _targetRef = target; }

  float _lerpStart = -0.3f;
  float _lerpValue = 0.3f;
  float _endLerp = 0;
  MinMax _alpha{0, 1};
  float _duration = 0;
  bool _init = false;

 protected:
  virtual void Fade(float dot) = 0;
  virtual void Hide() = 0;
  virtual void Show() = 0;

 private:
  engine::Ref<engine::Transform> _targetRef;
};

}  // namespace ca::zepho
