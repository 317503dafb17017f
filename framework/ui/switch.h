#pragma once
// An on/off switch button: a click flips its value (its animator animates to the other
// side through the bool "SwitchState") and raises OnValueChanged; a disabled switch shows
// its "Disabled" look. SetState jumps to "IdleOn" or "IdleOff" without the animation.
#include "platform/engine/event.h"
#include "platform/ui/animator.h"
#include "platform/ui/button.h"

namespace ca::zepho::ui {

class Switch : public engine::ui::Button {
 public:
  static const int SWITCHSTATE;    // the bool "SwitchState"
  static const int DISABLEDSTATE;  // the bool "Disabled"
  static constexpr const char* IDLE_ON = "IdleOn";
  static constexpr const char* IDLE_OFF = "IdleOff";

  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;

  bool Value() const { return _value; }
  void SetValue(bool value);
  // Replaces the button's own setter: the animator shows the disabled look too.
  void SetInteractable(bool value) override;
  void SetState(bool value);
  engine::ui::Animator* _Animator();
  engine::Event<>& OnValueChanged() { return _onValueChanged; }
  // The click handler.
  void ValuedChanged();

  // The state set in the template.
  void SetTemplateValue(bool value) { _value = value; }

 private:
  bool _value = false;
  engine::Ref<engine::ui::Animator> _animator;
  engine::Event<> _onValueChanged;
  engine::ListenerId _clickListener = 0;
};

}  // namespace ca::zepho::ui
