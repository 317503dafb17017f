/*
 * Toggle::Set asks the group whether a change may happen, stores it, lets the group turn the
 * others off, then raises its own event. The group holds references that can go null, so they are
 * tested before a toggle is read through them.
 */
#include "platform/ui/toggle.h"

#include <algorithm>

namespace engine::ui {

void Toggle::SetGroup(ToggleGroup* group) {
  if (auto* old = _group.get()) old->UnregisterToggle(this);
  _group = group;
  if (group) {
    group->RegisterToggle(this);
    // A toggle that joins while on wins: a member already on goes off, and its listeners are told.
    if (_isOn) group->NotifyToggleOn(this);
  }
}

void Toggle::Set(bool value, bool notify) {
  if (_isOn == value) return;
  ToggleGroup* g = _group.get();
  // In a group that may not be empty, the last toggle on cannot be turned off.
  if (!value && g && !g->allowSwitchOff() && g->isActiveAndEnabled()) {
    auto on = g->ActiveToggles();
    if (on.size() == 1 && on.front() == this) return;
  }
  // Stored before the group is told: with A on and B coming on, A's listeners hear false while B
  // already reads true, and B's event comes last.
  _isOn = value;
  if (g && value && g->isActiveAndEnabled()) g->NotifyToggleOn(this, notify);
  if (notify) _onValueChanged.Invoke(_isOn);
}

void Toggle::OnPointerClick(PointerEventData& eventData) {
  if (eventData.button != PointerEventData::InputButton::Left) return;
  if (!IsActive() || !IsInteractable()) return;
  SetIsOn(!_isOn);
}

void Toggle::OnDestroy() {
  if (auto* g = _group.get()) g->UnregisterToggle(this);
}

bool ToggleGroup::AnyTogglesOn() const {
  return std::any_of(_toggles.begin(), _toggles.end(), [](const Ref<Toggle>& t) { return t && t->isOn(); });
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
  std::vector<Toggle*> out;
  for (auto& t : _toggles)
    if (t && t->isOn()) out.push_back(t.get());
  return out;
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
  bool old = _allowSwitchOff;
  // Lifts the rule in Toggle::Set that would keep the last one on.
  _allowSwitchOff = true;
  for (auto& t : _toggles)
    if (t) t->Set(false, sendCallback);
  _allowSwitchOff = old;
}

void ToggleGroup::RegisterToggle(Toggle* t) {
  if (std::none_of(_toggles.begin(), _toggles.end(), [t](const Ref<Toggle>& r) { return r.get() == t; }))
    _toggles.emplace_back(t);
}

void ToggleGroup::UnregisterToggle(Toggle* t) {
  std::erase_if(_toggles, [t](const Ref<Toggle>& r) { return !r || r.get() == t; });
}

void ToggleGroup::NotifyToggleOn(Toggle* t, bool sendCallback) {
  // Walks a copy, since a listener may register or unregister toggles and so invalidate iterators
  // into _toggles.
  auto toggles = _toggles;
  for (auto& other : toggles) {
    if (!other || other.get() == t || !other->isOn()) continue;
    other->_isOn = false;
    if (sendCallback) other->_onValueChanged.Invoke(false);
  }
}

}  // namespace engine::ui
