/*
 * Loads the sound template and ties the sound bus to the game's pause. Awake publishes the live
 * instance and starts the load, whose callback instantiates the template; Start subscribes to the
 * pause and begins the motorbike music without waiting for that load.
 */
#include "games/runner/audio_controller.h"

#include "core/audio/audio.h"
#include "games/runner/game_manager.h"
#include "platform/engine/log.h"

namespace ca::zepho::runner {

using engine::content::Addressables;
using engine::content::AsyncOperationHandle;
using engine::content::AsyncOperationStatus;
using engine::content::PrefabAsset;

void AudioController::Awake() {
  _live = this;
  // With no valid template key, `_handle` is never assigned a load, which is why OnDestroy checks
  // it before releasing.
  if (!_soundTemplate.RuntimeKeyIsValid()) return;
  _handle = Addressables::LoadAssetAsync<PrefabAsset>(engine::content::ContentKey(_soundTemplate));
  engine::Ref<AudioController> self(this);
  _handle.OnCompleted([self](AsyncOperationHandle<std::shared_ptr<PrefabAsset>> h) {
    if (auto* a = self.get()) a->OnLoadCompleted(h);
  });
}

void AudioController::OnLoadCompleted(const AsyncOperationHandle<std::shared_ptr<PrefabAsset>>& handle) {
  if (handle.Status() != AsyncOperationStatus::Succeeded || !handle.Result()) {
    engine::Debug::LogError("The runner's sound groups could not be loaded: " + handle.OperationException());
    return;
  }
  const PrefabAsset& asset = *handle.Result();
  // At the scene root, at the origin with no rotation.
  _soundsObject = engine::GameObject::Instantiate(asset.name, asset.build);
}

void AudioController::Start() {
  engine::Ref<AudioController> self(this);
  if (auto* gm = GameManager::_instance()) gm->_onPause.AddScoped(this, [self](bool pause) { self->Pause(pause); });
  Play(true);
}

void AudioController::Pause(bool pause) { Audio::ToggleBus(SOUND, pause); }

void AudioController::OnDestroy() {
  if (_handle.IsValid()) _handle.Release();
  // Cleared only if it still points here, so a controller that has since taken the place stays
  // registered.
  if (_live.get() == this) _live.reset();
}

}  // namespace ca::zepho::runner
