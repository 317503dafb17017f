/*
 * Ties the life of a scene's music object to the theme that Audio is playing. Play hands Audio an
 * end action; when Audio runs it, Stop starts a coroutine that fades the object's own controller
 * and then destroys the object. AudioReset sits on the same object and starts the controller's
 * active source again after an audio configuration change.
 */
#include "core/audio/playlist_helper.h"

#include "core/audio/audio.h"
#include "platform/audio/audio_manager.h"
#include "platform/audio/audio_settings.h"
#include "platform/audio/audio_source.h"
#include "platform/engine/scene.h"

namespace ca::zepho {

using engine::audio::AudioManager;
using engine::audio::AudioSettings;
using engine::audio::AudioSource;
using engine::audio::PlaylistController;

void PlaylistHelper::Play(bool unlock) {
  engine::SceneManager::DontDestroyOnLoad(gameObject());
  if (_addPlaylist && !_playlistController) {
    gameObject()->AddComponent<AudioSource>();
    gameObject()->AddComponent<AudioSource>();
    _playlistController = gameObject()->AddComponent<PlaylistController>();
    // AudioReset looks up the controller on its own object in Start, so both must be on this one.
    gameObject()->AddComponent<AudioReset>();
    _addPlaylist = false;
  }
  if (PlaylistController* c = _playlistController.get()) c->ChangePlaylist(_addedPlaylist, Audio::_playlistEnabled);
  // Audio keeps the end action in static state, where it can outlive this object; the reference is
  // tested before use for that reason.
  engine::Ref<PlaylistHelper> self(this);
  Audio::PlayTheme(unlock ? _playlist : _playlistLock, "", false, [self] {
    if (self) self->Stop();
  });
}

// Passing true leaves the stored end action alone. A second Play would instead run this object's
// own Stop and so destroy it.
void PlaylistHelper::Replay(bool unlock) { Audio::PlayTheme(unlock ? _playlist : _playlistLock, "", true, {}); }

void PlaylistHelper::Stop() { StartCoroutine(StopRoutine()); }

engine::Routine PlaylistHelper::StopRoutine() {
  float fade = AudioManager::crossFadeTime();
  if (PlaylistController* c = _playlistController.get()) c->FadeToVolume(0.f, fade);
  // The wait uses the same value as the fade; destroying the object sooner would cut the fade
  // short.
  co_await engine::WaitForSecondsRealtime(fade);
  engine::Object::Destroy(gameObject());
}

void AudioReset::Start() {
  _playlistController = GetComponent<PlaylistController>();
  engine::Ref<AudioReset> self(this);
  _listener = AudioSettings::OnAudioConfigurationChanged().AddScoped(this, [self](bool deviceWasChanged) {
    if (self) self->OnAudioConfigurationChanged(deviceWasChanged);
  });
  _subscribed = true;
}

void AudioReset::OnDestroy() {
  // The flag covers an object destroyed before Start ran, when _listener is still 0 and names no
  // subscription.
  if (_subscribed) AudioSettings::OnAudioConfigurationChanged().Remove(_listener);
  _subscribed = false;
}

void AudioReset::OnAudioConfigurationChanged(bool deviceWasChanged) {
  // Only a device change resets the audio system; with false, just the active source is played
  // again.
  if (deviceWasChanged) AudioSettings::Reset(AudioSettings::GetConfiguration());
  if (PlaylistController* c = _playlistController.get()) {
    if (AudioSource* source = c->activeAudioSource()) source->Play();
  }
}

void ControllerParentNull::Init() { transform()->SetParent(nullptr); }

}  // namespace ca::zepho
