/*
 * Keeps the play and record controls in step by flipping or setting the active state of their
 * blockers, wheels and pulse. Init sets the starting state from the play button's list, and later
 * calls mostly invert it, so each start needs exactly one matching stop.
 */
#include "games/soundscape/ss_controller.h"

namespace ca::zepho {

bool SSController::HasPlayList() const {
  auto* play = _sSPlayButton.get();
  return play && !play->_AudioList().empty();
}

void SSController::Flip(const engine::Ref<engine::GameObject>& object) {
  if (auto* o = object.get()) o->SetActive(!o->activeSelf());
}

void SSController::SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (auto* o = object.get()) o->SetActive(shown);
}

// The play button is stored first because HasPlayList reads it; a null one counts as an empty
// list.
void SSController::Init(std::function<void()> callback, SSPlayButton* sSPlayButton) {
  _stopAllSound = std::move(callback);
  _sSPlayButton = sSPlayButton;
  bool list = HasPlayList();
  SetShown(_playBlocker, !list);
  SetShown(_pulse, list);
  if (list) SetAlphaPlayButton(1.f);
}

void SSController::ToggleUI(engine::GameObject* spinWheel) {
  if (spinWheel) spinWheel->SetActive(!spinWheel->activeSelf());
  if (HasPlayList()) Flip(_pulse);
}

void SSController::TogglePlayWithStopSound() {
  Flip(_recordBlocker);
  ToggleUI(_playSpinWheel.get());
  if (_stopAllSound) _stopAllSound();
}

// The wheel changes at once, the record blocker a frame later.
void SSController::TogglePlay() {
  ToggleUI(_playSpinWheel.get());
  StartCoroutine(BlockerDelay());
}

engine::Routine SSController::BlockerDelay() {
  co_await engine::NextFrame();
  Flip(_recordBlocker);
}

// SSRecordButton updates the list before this runs. A first recording therefore starts with no
// flip, and its saving stop flips the play blocker from shown to hidden.
void SSController::ToggleRecord() {
  ToggleUI(_recordSpinWheel.get());
  if (HasPlayList()) {
    Flip(_playBlocker);
    if (auto* image = _playButton.get(); image && image->color().a <= 0.5f) SetAlphaPlayButton(1.f);
  }
  if (_stopAllSound) _stopAllSound();
}

void SSController::SetAlphaPlayButton(float value) {
  auto* image = _playButton.get();
  if (!image) return;
  engine::Color c = image->color();
  c.a = value;
  image->SetColor(c);
}

bool SSController::IsPlaying() const {
  auto* wheel = _playSpinWheel.get();
  return wheel && wheel->activeSelf();
}

}  // namespace ca::zepho
