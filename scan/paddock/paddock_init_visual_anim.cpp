/*
 * Fades a camera effect from full strength towards neutral, or sets it neutral at once. Both ways
 * go through AssignProfileComponent, which makes a fresh profile copy, hands it to the cameras and
 * finds the components to change. After a change RefreshSettings drops the cameras' cached
 * profile, so that the new values are picked up. OnClaw runs separately, driven by the overlay's
 * animation.
 */
#include "scan/paddock/paddock_init_visual_anim.h"

#include "core/catalogue/dinosaur.h"
#include "core/catalogue/filters.h"
#include "core/selection/dino_selection.h"
#include "framework/ui/ui.h"
#include "framework/ui/window_layers.h"
#include "platform/engine/engine.h"
#include "scan/paddock/dinosaur_audio_events.h"
#include "scan/paddock/dinosaur_prefab.h"

namespace ca::zepho {

using engine::Vector4;

void PaddockInitVisualAnim::Init(DinosaurPrefabUpdated* dino, bool fromScan) {
  if (!fromScan) {
    InitLocked();
    return;
  }
  // OnClaw takes its sounds from here, so the lookup precedes the routine; without a model the
  // claw is silent.
  _dinoAudioEvents = dino ? dino->GetComponentInChildren<DinosaurAudioEvents>() : nullptr;
  StartCoroutine(InitRoutine());
}

void PaddockInitVisualAnim::InitLocked() {
  AssignProfileComponent();
  if (_dof) _dof->focalLength = 0.f;
  if (_vignette) _vignette->intensity = 0.f;
  if (_gain) {
    _gain->gain = Vector4::zero();
    _gain->gamma = Vector4::zero();
  }
  RefreshSettings();
}

engine::Routine PaddockInitVisualAnim::InitRoutine() {
  for (auto& s : _settings)
    if (auto* settings = s.get()) settings->SetEnabled(true);
  if (auto* canvas = _canvasGameobject.get()) canvas->SetActive(true);
  auto loadingGone = engine::WaitUntil([] { return ui::UI::GetWindow(ui::WindowLayers::Loading) == nullptr; });
  co_await loadingGone;

  if (_UIEffectsActive) {
    bool carnivore = CurrentIsCarnivore(_carnivoreSO);
    for (auto& i : _effectImages)
      if (auto* image = i.get()) image->SetSprite(carnivore ? _clawSprite : _kickSprite);
    if (auto* animator = _UIEffectsAnimator.get()) animator->Play("Play");
  }

  if (!_volumeEffectsActive) co_return;
  AssignProfileComponent();
  co_await engine::WaitForSeconds(_beforeAnimationDuration);

  // These are the full strengths, read from the fresh copy and kept apart, since the loop
  // overwrites the components. Scaling the current values instead would compound the fade from
  // frame to frame.
  float focal = _dof ? _dof->focalLength : 0.f;
  float vignette = _vignette ? _vignette->intensity : 0.f;
  Vector4 gain = _gain ? _gain->gain : Vector4::zero();
  Vector4 gamma = _gain ? _gain->gamma : Vector4::zero();
  for (float t = 0.f; t < _animationDuration; t += engine::Time::deltaTime()) {
    // With the linear curve and a duration of 1, t = 0.25 leaves 0.75 of each strength. The clamp
    // keeps a curve that overshoots 1 from turning the values negative.
    float left = 1.f - engine::Mathf::Clamp01(_curve.Evaluate(t / _animationDuration));
    if (_dof) _dof->focalLength = focal * left;
    if (_vignette) _vignette->intensity = vignette * left;
    if (_gain) {
      _gain->gain = gain * left;
      _gain->gamma = gamma * left;
    }
    RefreshSettings();
    co_await engine::NextFrame();
  }
}

void PaddockInitVisualAnim::AssignProfileComponent() {
  // _dof, _vignette and _gain point into this copy without owning it, so replacing the copy and
  // looking the three up again belong together.
  _profileCopy = CopyProfile(_volume);
  for (auto& s : _settings) {
    if (auto* settings = s.get()) {
      settings->profile = _profileCopy;
      settings->InvalidateCachedProfile();
    }
  }
  _dof = _profileCopy ? _profileCopy->TryGet<engine::render::DepthOfField>() : nullptr;
  _vignette = _profileCopy ? _profileCopy->TryGet<engine::render::Vignette>() : nullptr;
  _gain = _profileCopy ? _profileCopy->TryGet<engine::render::LiftGammaGain>() : nullptr;
}

std::shared_ptr<engine::render::VolumeProfile> PaddockInitVisualAnim::CopyProfile(
    const std::shared_ptr<engine::render::VolumeProfile>& profile) {
  if (!profile) return nullptr;
  auto copy = profile->Clone();
  // The components are cloned one by one, so the copy shares none with the source; empty entries
  // keep their place.
  std::vector<std::shared_ptr<engine::render::VolumeComponent>> components;
  for (const auto& c : profile->components) components.push_back(c ? c->Clone() : nullptr);
  copy->components = std::move(components);
  return copy;
}

void PaddockInitVisualAnim::OnClaw() {
  if (!_impulseVelocities.empty()) {
    // An index outside the list restarts at 0. With three velocities the claws use 0, 1, 2, then 0
    // again.
    if (_impulseIndex < 0 || static_cast<size_t>(_impulseIndex) >= _impulseVelocities.size()) _impulseIndex = 0;
    if (auto* source = _impulseSource.get())
      source->GenerateImpulse(_impulseVelocities[static_cast<size_t>(_impulseIndex)]);
  }
  if (auto* sounds = _dinoAudioEvents.get()) {
    if (CurrentIsCarnivore(_carnivoreSO))
      sounds->DinoBite();
    else
      sounds->TailSmash();
  }
  if (!_impulseVelocities.empty()) _impulseIndex = (_impulseIndex + 1) % static_cast<int>(_impulseVelocities.size());
}

// Without a known dinosaur, diet or reference asset the answer is false, so the kick sprite and
// tail sound are used.
bool PaddockInitVisualAnim::CurrentIsCarnivore(const Diet* carnivore) {
  auto* dino = dynamic_cast<DinosaurUpdated*>(DinoSelection::_current());
  const Diet* diet = dino ? dino->_diet2.get() : nullptr;
  return carnivore && diet && diet->name() == carnivore->name();
}

void PaddockInitVisualAnim::RefreshSettings() {
  for (auto& s : _settings)
    if (auto* settings = s.get()) settings->InvalidateCachedProfile();
}

}  // namespace ca::zepho
