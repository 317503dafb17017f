#pragma once
// A toggle: a click flips isOn (raising onValueChanged with the new value). In a toggle
// group, turning one on turns the others off, and the last one on stays on unless the
// group allows switching off.
#include <vector>

#include "platform/engine/event.h"
#include "platform/ui/selectable.h"

namespace engine::ui {

class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler {
 public:
  bool isOn() const { return _isOn; }
  void SetIsOn(bool value) { Set(value, true); }
  void SetIsOnWithoutNotify(bool value) { Set(value, false); }
  Event<bool>& onValueChanged() { return _onValueChanged; }
  ToggleGroup* group() const { return _group.get(); }
  void SetGroup(ToggleGroup* group);

  void OnPointerClick(PointerEventData& eventData) override;
  void OnDestroy() override;

 private:
  friend class ToggleGroup;
  void Set(bool value, bool notify);
  bool _isOn = true;
  Event<bool> _onValueChanged;
  Ref<ToggleGroup> _group;
};

class ToggleGroup : public UIBehaviour {
 public:
  bool allowSwitchOff() const { return _allowSwitchOff; }
  void SetAllowSwitchOff(bool v) { _allowSwitchOff = v; }
  bool AnyTogglesOn() const;
  std::vector<Toggle*> ActiveToggles() const;
  void SetAllTogglesOff(bool sendCallback = true);

  void RegisterToggle(Toggle* t);
  void UnregisterToggle(Toggle* t);
  // Turns every other toggle off because `t` came on.
  void NotifyToggleOn(Toggle* t, bool sendCallback = true);

 private:
  std::vector<Ref<Toggle>> _toggles;
  bool _allowSwitchOff = false;
};

}  // namespace engine::ui
