#pragma once
// A scene's own music: started on the "Theme" controller when the scene starts (one
// playlist when the scene's dinosaur is usable, another when it is not), optionally with an
// extra playlist controller of its own. The object survives scene loads until the next
// theme ends the scene music; it then fades its controller out and removes itself.
#include <string>

#include "platform/audio/playlist_controller.h"
#include "platform/engine/object.h"
#include "platform/engine/routine.h"

namespace ca::zepho {

class PlaylistHelper : public engine::Behaviour {
 public:
  void Play(bool unlock);
  // Switches between the two playlists without replacing the end action.
  void Replay(bool unlock);
  void Stop();

  std::string _playlist;
  std::string _playlistLock;
  bool _addPlaylist = false;
  std::string _addedPlaylist;
  engine::Ref<engine::audio::PlaylistController> _playlistController;

 private:
  engine::Routine StopRoutine();
};

// Keeps a controller's music playing across a change of audio output device.
class AudioReset : public engine::Behaviour {
 public:
  void Start() override;
  void OnDestroy() override;

  engine::Ref<engine::audio::PlaylistController> _playlistController;

 private:
  void OnAudioConfigurationChanged(bool deviceWasChanged);
  engine::ListenerId _listener = 0;
  bool _subscribed = false;
};

// Moves its object to the scene root (dinosaur models detach their controller).
class ControllerParentNull : public engine::Behaviour {
 public:
  void Init();
};

}  // namespace ca::zepho
