/*
 * Turns the angle between this object and a reference axis into show, fade or hide, once a frame.
 * Update does nothing until Init has derived the fade range and a target is set.
 */
#include "screens/home/hide_target_base.h"

#include <algorithm>
#include <cmath>

namespace ca::zepho {

void HideTargetBase::Init() {
  _init = true;
  _endLerp = _lerpStart + _lerpValue;
  _duration = _lerpValue * 10.f;
}

float HideTargetBase::FadeAlpha(float dot) const {
  // With the defaults, _endLerp is 0 and _duration is 3: a side value of -0.3 gives alpha 0.9,
  // -0.15 gives 0.45 and 0 gives 0.
  return _alpha.Min + std::min(1.f, std::fabs((dot - _endLerp) * _duration)) * (_alpha.Max - _alpha.Min);
}

float HideTargetBase::SideDot() const {
  engine::Transform* target = _target();
  if (!target) return _lerpStart;
  engine::Vector3 d = transform()->position() - target->position();
  d = d.magnitude() <= 0.00001f ? engine::Vector3::zero() : d.normalized();
  return engine::Vector3::Dot(d, target->forward());
}

void HideTargetBase::Apply(float dot) {
  if (dot <= _lerpStart) {
    Show();
    return;
  }
  Fade(dot);
  // Must follow Fade: past the end the absolute value makes the alpha rise again, and Hide
  // overrides that.
  if (dot > _endLerp) Hide();
}

void HideTargetBase::Update() {
  if (!_init || !_target()) return;
  Apply(SideDot());
}

}  // namespace ca::zepho
