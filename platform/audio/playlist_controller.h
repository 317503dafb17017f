#pragma once
// A music player on an object: plays one playlist at a time, clip after clip (looping at
// the end), at a volume that can fade. The controller's name is its object's name.
//
// A stopped controller has no current clip. Its active source is the first audio source
// on its object (none when the object has none); the controller plays only while that
// source plays, so a reset of the audio output pauses the music until the source is
// started again.
#include <string>
#include <vector>

#include "platform/audio/audio_manager.h"
#include "platform/audio/audio_source.h"
#include "platform/engine/object.h"

namespace engine::audio {

class PlaylistController : public Behaviour {
 public:
  // Authored: the playlist it holds when created, and whether it starts at once.
  std::string initialPlaylist;
  bool startPlaylistOnAwake = false;

  static std::vector<PlaylistController*> Instances();
  static PlaylistController* InstanceByName(const std::string& name);

  void Awake() override;
  void OnDestroy() override;
  void Update() override;

  const std::string& ControllerName() const { return gameObject()->name(); }
  const std::string& playlistName() const { return _playlist; }
  // The clip playing, or "" when the controller is stopped.
  std::string CurrentClipName() const;
  bool isPlaying() const;
  float clipTime() const { return _clipElapsed; }

  // Switches to `playlist`; starts its first clip when `playFirstClip`, else stays stopped.
  void ChangePlaylist(const std::string& playlist, bool playFirstClip = true);
  // Switches to `playlist` and plays it from the clip named `startClip` (the first when empty).
  void StartPlaylist(const std::string& playlist, const std::string& startClip = "");
  // Plays the current playlist again from its first clip.
  void RestartPlaylist();
  void StopPlaylist();

  float volume() const { return _volume; }
  void SetVolume(float v);
  void FadeToVolume(float target, float seconds);
  bool isFading() const { return _fading; }
  float fadeTarget() const { return _fadeTo; }

  AudioSource* activeAudioSource() const;

 private:
  bool PlayFrom(int clipIndex);
  std::string _playlist;
  int _clip = -1;
  float _clipElapsed = 0.f;
  bool _playing = false;
  float _volume = 1.f;
  bool _fading = false;
  float _fadeFrom = 1.f, _fadeTo = 1.f, _fadeDuration = 0.f, _fadeElapsed = 0.f;
};

}  // namespace engine::audio
