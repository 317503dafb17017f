/*
 * Update counts the idle time down and flips _callingToAction when the hint starts or ends, so
 * StartAction and EndAction run once per hint and not once per frame. Both do nothing without a
 * fader.
 */
#include "screens/utilities/call_to_action.h"

#include "platform/engine/engine.h"
#include "screens/utilities/primary_pointer.h"

namespace ca::zepho {

void CallToAction::Init() {
  _cGA = GetComponentInChildren<ui::CanvasGroupAnimations>(/*includeInactive=*/true);
  _inactionTimer = _delayBeforeFirstCTA;
  _resetCallback = [] { return PrimaryPointer::IsHeld(); };
}

void CallToAction::Update() {
  if (_resetCallback && _resetCallback()) {
    // Runs in every frame the pointer is held, so the wait counts from the release and not from
    // the first contact.
    _inactionTimer = _delayBeforeCTA;
    if (!_callingToAction) return;
    EndAction();
    _callingToAction = false;
  }
  if (_inactionTimer <= 0) {
    // The timer is left as it is: the hint stays until the next touch.
    if (!_callingToAction) {
      _callingToAction = true;
      StartAction();
    }
    return;
  }
  _inactionTimer -= engine::Time::deltaTime();
}

void CallToAction::StartAction() {
  if (auto* fader = _cGA.get()) fader->Show();
}

void CallToAction::EndAction() {
  if (auto* fader = _cGA.get()) fader->Hide();
}

void CallToAction::ResetTimer() { _inactionTimer = _delayBeforeCTA; }

}  // namespace ca::zepho
