#pragma once
// The runner's music and sound groups: the motorbike music while riding, the rampage music
// during the rampage (the rampage switches them), and the game's sound groups, loaded as a
// template when the scene starts. Pausing the game silences the sound bus, not the music.
#include <memory>
#include <string>

#include "core/audio/playlist_helper.h"
#include "platform/content/addressables.h"

namespace ca::zepho::runner {

class AudioController : public PlaylistHelper {
 public:
  static inline const std::string SOUND = "Sound";

  static AudioController* _instance() { return _live.get(); }

  // The template carrying the game's sound groups.
  engine::content::AssetReference _soundTemplate;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void Pause(bool pause);
  // The motorbike music when true, the rampage music when false.
  void ChangePlaylist(bool isMoto) { Replay(isMoto); }
  void OnLoadCompleted(
      const engine::content::AsyncOperationHandle<std::shared_ptr<engine::content::PrefabAsset>>& handle);

  engine::GameObject* _sounds() const { return _soundsObject.get(); }

 private:
  static inline engine::Ref<AudioController> _live;
  engine::content::AsyncOperationHandle<std::shared_ptr<engine::content::PrefabAsset>> _handle;
  engine::Ref<engine::GameObject> _soundsObject;
};

}  // namespace ca::zepho::runner
