/*
 * Keeps the value in _value and mirrors it to the animator; the changes of value go through
 * SetValue, apart from the template setter. Only a click raises the event, so setting the value
 * from code stays silent.
 */
#include "framework/ui/switch.h"

namespace ca::zepho::ui {

using engine::ui::Animator;

const int Switch::SWITCHSTATE = Animator::StringToHash("SwitchState");
const int Switch::DISABLEDSTATE = Animator::StringToHash("Disabled");

Animator* Switch::_Animator() {
  // The lookup is repeated until an animator is found; callers that use the result test it for
  // null, so a switch without one still works.
  if (!_animator) _animator = GetComponent<Animator>();
  return _animator.get();
}

void Switch::Awake() {
  Button::Awake();
  _Animator();
  _clickListener = onClick().Add([this] { ValuedChanged(); });
  SetValue(_value);
  SetInteractable(interactable());
}

void Switch::OnEnable() {
  Button::OnEnable();
  if (Animator* a = _Animator()) a->SetBool(SWITCHSTATE, _value);
}

void Switch::OnDestroy() {
  Button::OnDestroy();
  onClick().Remove(_clickListener);
}

void Switch::SetValue(bool value) {
  _value = value;
  if (Animator* a = _Animator()) a->SetBool(SWITCHSTATE, value);
}

void Switch::SetInteractable(bool value) {
  // The animator's bool has the opposite sense: interactable true writes false.
  if (Animator* a = _Animator()) a->SetBool(DISABLEDSTATE, !value);
  Button::SetInteractable(value);
}

void Switch::SetState(bool value) {
  SetValue(value);
  if (Animator* a = _Animator()) a->Play(value ? IDLE_ON : IDLE_OFF, 0);
}

void Switch::ValuedChanged() {
  // The value flips before the event, so listeners read the new one.
  SetValue(!_value);
  _onValueChanged.Invoke();
}

}  // namespace ca::zepho::ui
