/*
 * Counts taps on a cage and turns the count into a visible damage stage, an effect and finally the
 * opening. Init must run first, since it finds the animator, stores the open action and starts the
 * camera search. _clickCounter and _isCageBroken hold the state between frames: Update moves them
 * towards broken, and CageSpawn makes the cage breakable again.
 */
#include "scan/paddock/cage_breakout.h"

#include "core/audio/audio.h"
#include "platform/device/device.h"
#include "platform/engine/input.h"
#include "platform/touch/gestures.h"
#include "platform/ui/event_system.h"

namespace ca::zepho {

void CageBreakout::Init(bool isCageBroken, std::function<void()> onCageOpen) {
  _cageAnimator = GetComponentInChildren<engine::ui::Animator>();
  _onCageOpen = std::move(onCageOpen);
  _isCageBroken = isCageBroken;
  StartCoroutine(FindCam());
  if (!isCageBroken) {
    ShowStage(0);
    return;
  }
  // A cage that starts out broken hides its intact stage and plays the lift, without calling the
  // open action.
  if (!_cageState.empty())
    if (auto* first = _cageState.front().get()) first->SetEnabled(false);
  if (auto* animator = _cageAnimator.get()) animator->SetTrigger(CAGE_GOING_UP);
}

engine::Routine CageBreakout::FindCam() {
  // The main camera may not exist yet when Init runs, so the search waits for it across frames.
  auto mainExists = engine::WaitUntil([] { return engine::Camera::main() != nullptr; });
  co_await mainExists;
  engine::Camera* main = engine::Camera::main();
  _cam = GetComponentInChildren<engine::Camera>();
  if (!main || !_cam) co_return;
  auto* data = main->GetComponent<engine::PipelineCameraData>();
  if (!data) data = main->gameObject()->AddComponent<engine::PipelineCameraData>();
  _cameraData = data;
  data->InsertIntoCameraStack(0, _cam.get());
  // Set only after the insertion, so OnDestroy removes nothing when an early return above was
  // taken.
  _camInserted = true;
}

bool CageBreakout::PrimaryPointerPressed() {
  // While a finger is down only the first touch is read and the mouse is ignored; only the frame
  // in which it begins counts, so holding is one tap.
  if (engine::Input::touchCount() > 0) return engine::Input::GetTouch(0).phase == engine::TouchPhase::Began;
  return engine::Input::GetMouseButtonDown(0);
}

bool CageBreakout::PointerOverUI() {
  auto* events = engine::ui::EventSystem::current();
  // With no event system the pointer counts as off the interface.
  return events && events->RaycastTop(engine::touch::Gestures::PointerPosition()).isValid();
}

void CageBreakout::Update() {
  if (_isCageBroken || !PrimaryPointerPressed() || PointerOverUI()) return;
  // Taps are dropped while the cage is still coming down, so they add no damage before it lands.
  if (auto* animator = _cageAnimator.get();
      animator && animator->GetCurrentAnimatorStateInfo(0).IsName(CAGE_GOING_DOWN))
    return;
  ++_clickCounter;
  // All stages are hidden before one is shown, which keeps a single damage stage visible.
  for (auto& stage : _cageState)
    if (auto* renderer = stage.get()) renderer->SetEnabled(false);
  int stages = static_cast<int>(_cageState.size());
  engine::device::Device::Vibrate();
  // With 4 stages, taps 1 to 3 show stages 1 to 3 and play effects 0 to 2; tap 4 fails this test,
  // plays effect 3 and opens the cage. With one stage or none, the first tap opens it.
  if (_clickCounter < stages) {
    Audio::PlaySound(_cageHit);
    PlayEffect(_clickCounter - 1);
    ShowStage(_clickCounter);
    return;
  }
  _isCageBroken = true;
  if (_onCageOpen) _onCageOpen();
  Audio::PlaySound(_cageRattle);
  PlayEffect(_clickCounter - 1);
  if (auto* cage = _cageRenderer.get()) cage->SetEnabled(false);
  if (auto* animator = _cageAnimator.get()) animator->SetTrigger(CAGE_GOING_UP);
  // Back to zero, so a cage that is asked back needs the full number of taps again.
  _clickCounter = 0;
}

void CageBreakout::CageSpawn() {
  _isCageBroken = false;
  ShowStage(0);
  if (auto* animator = _cageAnimator.get()) animator->SetTrigger(CAGE_GOING_DOWN);
}

void CageBreakout::OnDestroy() {
  if (!_camInserted) return;
  // The main camera's data may already be gone during teardown, hence the check on the Ref.
  if (auto* data = _cameraData.get()) data->RemoveFromCameraStack(_cam.get());
}

void CageBreakout::ShowStage(int index) {
  if (index < 0 || index >= static_cast<int>(_cageState.size())) return;
  if (auto* stage = _cageState[static_cast<size_t>(index)].get()) stage->SetEnabled(true);
}

// Content with fewer effects than damage stages plays none for the missing hits.
void CageBreakout::PlayEffect(int index) {
  if (index < 0 || index >= static_cast<int>(_FX.size())) return;
  if (auto* fx = _FX[static_cast<size_t>(index)].get()) fx->Play();
}

void CageAudioEvents::OnCageDroppedSound() { Audio::PlaySound(_cageDrop); }
void CageAudioEvents::OnCageBreakSound() { Audio::PlaySound(_cageBreak); }

// Returns false for a name it does not handle, which tells the caller that the event was not taken
// here.
bool CageAudioEvents::OnAnimationEvent(const engine::ui::AnimationEvent& event) {
  if (event.functionName == "OnCageDroppedSound") OnCageDroppedSound();
  else if (event.functionName == "OnCageBreakSound") OnCageBreakSound();
  else return false;
  return true;
}

}  // namespace ca::zepho
