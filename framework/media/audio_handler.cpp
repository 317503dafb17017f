/*
 * Drives the object's audio source from the controller's events and reports start and end to it.
 * Awake finds the source; Init must follow, since it sets the clip and controller that Update
 * needs. Without a source, Init logs an error and neither subscribes nor reports the media as
 * loaded.
 */
#include "framework/media/audio_handler.h"

#include "platform/engine/log.h"

namespace ca::zepho::media {

void AudioHandler::Awake() { _player = GetComponent<engine::media::AudioSource>(); }

void AudioHandler::Init(MediaController* player, std::shared_ptr<const engine::media::AudioClip> clip, bool autoPlay) {
  // Clearing first means a second Init does not leave every event handled twice.
  _listeners.Clear();
  _controller = player;
  if (!_player) {
    engine::Debug::LogError("AudioHandler: no audio source on '" + gameObject()->Path() + "', the audio is left out");
    return;
  }
  _player->SetClip(std::move(clip));
  _listeners.Add(player, player->OnMediaStart, this, [this] { Play(); });
  _listeners.Add(player, player->OnMediaPause, this, [this] { Pause(); });
  _listeners.Add(player, player->OnMediaSeek, this, [this] { Pause(); });
  _listeners.Add(player, player->OnFrameChanged, this, [this](float t) { MoveTo(t); });
  _listeners.Add(player, player->OnMediaEnded, this, [this] { EndMedia(); });
  // Comes after the clip and the subscriptions are in place, so events the controller raises from
  // here on reach this handler, and before autoplay, so loading is reported ahead of the start.
  player->MediaLoaded();
  if (autoPlay) Play();
}

void AudioHandler::Update() {
  if (!_player || !_controller) return;
  const auto& clip = _player->clip();
  if (!clip) return;
  // The source holds its last frame at the clip's length while still playing: that is
  // the frame the end is seen in.
  if (_player->isPlaying() && _player->time() >= clip->length) _controller->TriggerEndEvent(this);
}

float AudioHandler::Duration() { return _player && _player->clip() ? _player->clip()->length : 0.f; }

float AudioHandler::CurrentTime() { return _player ? _player->time() : 0.f; }

bool AudioHandler::IsPlaying() { return _player && _player->isPlaying(); }

void AudioHandler::Play() {
  if (!_player) return;
  _player->Play();
  // Runs for autoplay, direct calls and OnMediaStart alike, so the controller hears of the start
  // whichever way playback began.
  if (_controller) _controller->TriggerStartEvent(this);
}

void AudioHandler::Pause() {
  if (_player) _player->Pause();
}

void AudioHandler::Stop() {
  if (_player) _player->Stop();
}

void AudioHandler::MoveTo(float time) {
  if (_player) _player->SetTime(time);
}

void AudioHandler::EndMedia() {
  if (!_player) return;
  _player->SetTime(0);
  Stop();
}

}  // namespace ca::zepho::media
