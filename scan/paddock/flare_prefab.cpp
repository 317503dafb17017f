/*
 * Runs the flare from press to release. Init resets the state, builds the sparks if there are none
 * yet and prepares the light. A press starts StartFlare, which waits until both _flareReady (blend
 * time over, or night chosen) and _addedToStack (set by the light's routine) hold, then lights
 * everything through FlareControler. A release goes through CloseFlare, which cancels the wait or
 * puts the flare out.
 */
#include "scan/paddock/flare_prefab.h"

#include <algorithm>

#include "core/audio/audio.h"
#include "core/catalogue/dinosaur_database.h"
#include "core/selection/dino_selection.h"
#include "platform/engine/log.h"
#include "platform/ui/camera.h"
#include "platform/ui/canvas.h"
#include "scan/paddock/dinosaur_prefab.h"

namespace ca::zepho {

void FlarePrefab::Init(DinosaurPrefab* dino) {
  EnableLean(false);
  // Comes before the animator and sparks are replaced, so a flare still lit is put out with the
  // objects it was lit with.
  CloseFlare(nullptr);
  _flareReady = false;
  _addedToStack = false;
  _dinoAnimator = dino ? dino->GetComponentInChildren<engine::ui::Animator>() : nullptr;

  if (!_emission) {
    auto* main = engine::Camera::main();
    auto* own = GetComponent<engine::Camera>();
    if (main && own) {
      auto* data = main->GetComponent<engine::PipelineCameraData>();
      if (!data) data = main->gameObject()->AddComponent<engine::PipelineCameraData>();
      auto stack = data->cameraStack();
      // Once per scene, even when the sparks fail to build.
      if (std::find(stack.begin(), stack.end(), own) == stack.end()) data->InsertIntoCameraStack(0, own);
    }
    if (_flareRef.build) {
      auto* sparks = engine::GameObject::Instantiate(_flareRef.name, _flareRef.build);
      _emission = sparks ? sparks->GetComponent<FlareParticles>() : nullptr;
    }
    if (!_emission) engine::Debug::LogWarning("The night flare has no sparks");
  }
  if (auto* sparks = _emission.get()) sparks->Init(GetComponentInChildren<engine::ui::Canvas>());
  if (auto* light = _flareOscillation.get()) light->Init(_range, dino);

  DinosaurBase* current = DinoSelection::_current();
  // For an unlocked dinosaur the finger events stay off until ToggleDayNight(false) turns them on.
  if (current && !DinosaurDatabase::GetUnlocked(current) && !DinosaurDatabase::GetCurrentlyUnlocked(current, false)) {
    StartCoroutine(WaitForBlend());
    EnableLean(true);
  }
}

void FlarePrefab::ToggleDayNight(bool day) {
  CloseFlare(nullptr);
  EnableLean(!day);
  // Night counts as ready without the blend wait, but a press still waits for _addedToStack.
  _flareReady = !day;
}

void FlarePrefab::ActivateFlare(engine::touch::Finger*) {
  if (_activateFlare.IsRunning()) return;
  _activateFlare = StartCoroutine(StartFlare());
  _startStored = true;
}

engine::Routine FlarePrefab::StartFlare() {
  auto ready = engine::WaitUntil([this] { return _flareReady && _addedToStack; });
  co_await ready;
  // Without an animator the flare does not light: no sound, sparks or light.
  if (auto* animator = _dinoAnimator.get()) {
    animator->SetTrigger(_animationName);
    FlareControler(FLARE_OPEN, true);
    _lit = true;
  }
}

void FlarePrefab::CloseFlare(engine::touch::Finger*) {
  // Tests the flag and not IsRunning, because StartFlare has already finished when a lit flare is
  // released.
  if (!_startStored) return;
  // Cancels a press still waiting, which would otherwise light the flare after the finger has
  // gone.
  StopCoroutine(_activateFlare);
  _activateFlare = {};
  _startStored = false;
  // Nothing starts the loop sound on its own, so a lit flare closes whatever plays.
  if (_lit || Audio::IsSoundPlaying(FLARE_LOOP) || !Audio::_soundsEnabled) {
    Audio::StopSound(FLARE_LOOP);
    FlareControler(FLARE_CLOSE, false);
    _lit = false;
  }
}

void FlarePrefab::EnableLean(bool enable) {
  for (auto& b : _leansBehavior)
    if (auto* behaviour = b.get()) behaviour->SetEnabled(enable);
}

void FlarePrefab::FlareControler(const std::string& audioName, bool toggle) {
  Audio::PlaySound(audioName);
  if (auto* sparks = _emission.get()) sparks->EmissionToggle(toggle);
  if (auto* light = _flareOscillation.get()) light->ActivateLight(toggle);
}

engine::Routine FlarePrefab::WaitForBlend() {
  co_await engine::WaitForSeconds(_defaultBlendTime);
  _flareReady = true;
}

}  // namespace ca::zepho
