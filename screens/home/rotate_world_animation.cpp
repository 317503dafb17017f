#include "screens/home/rotate_world_animation.h"

#include "framework/ui/ui.h"
#include "platform/engine/engine.h"
#include "platform/ui/animator.h"
#include "screens/home/home_intro.h"
#include "screens/home/home_window.h"
#include "screens/menu/menu_hud.h"

namespace ca::zepho {

float RotateWorldAnimation::EaseInOutQuad(float t, float duration) {
  if (duration <= 0) return 1.f;
  const float u = t / (duration / 2.f);
  if (u < 1.f) return 0.5f * u * u;
  return -0.5f * ((u - 1.f) * (u - 3.f) - 1.f);
}

void RotateWorldAnimation::Rotate(float longitude) {
  _initialOrientation = transform()->localEulerAngles();
  _startOrientation = engine::Quaternion::Euler(0, longitude + 90.f + _startingRotationOffset, 0);
  _endOrientation = engine::Quaternion::Euler(0, longitude + 90.f, 0);
  transform()->SetLocalRotation(_startOrientation);
  _t = 0;
  _rotating = true;
}

void RotateWorldAnimation::Update() {
  if (!_rotating) return;
  _t += engine::Time::deltaTime();
  if (_t < _rotationDelay) {
    transform()->SetLocalRotation(
        engine::Quaternion::Slerp(_startOrientation, _endOrientation, EaseInOutQuad(_t, _rotationDelay)));
    return;
  }
  AppearOpenWindows();
  Complete();
}

void RotateWorldAnimation::Skip() {
  if (auto* animator = GetComponentInParent<engine::ui::Animator>()) animator->SetTrigger(Final);
  HomeIntro::SetShown(true);
  AppearOpenWindows();
  Complete();
}

void RotateWorldAnimation::ResestEarthOrientation() { transform()->SetEulerAngles(engine::Vector3::zero()); }

void RotateWorldAnimation::OnEnable() {
  if (HomeIntro::_shown() && _rotating) Complete();
}

void RotateWorldAnimation::OnDisable() {
  if (_rotating) transform()->SetLocalRotation(_endOrientation);
}

void RotateWorldAnimation::AppearOpenWindows() {
  // Without a window manager nothing is open (and none is made just to ask).
  if (!engine::GameObject::FindObjectOfType<ui::UI>()) return;
  if (auto* home = ui::UI::GetWindow<ui::HomeWindow>()) home->Appear();
  if (auto* hud = ui::UI::GetWindow<ui::MenuHUD>()) hud->Appear();
}

// Runs the completion once per rotation: a skip after the end (or an end after a skip)
// must not show the icon and the markers twice.
void RotateWorldAnimation::Complete() {
  if (!_rotating) return;
  _rotating = false;
  transform()->SetLocalRotation(_endOrientation);
  _onCompleted.Invoke();
}

}  // namespace ca::zepho
